// The window in each language: every text it shows is translated (compared with the Slovak
// window, widget by widget), every input and result field is announced by its label's text to a
// screen reader (QAccessible), and the numbers are the same in every language.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <map>

#include "form/Pages.h"
#include "form/Texts.h"
#include "form_harness.h"

namespace {

using destimer::form::Language;

// Every text a person reads in the window, by the component that shows it.
std::map<QString, QString> ShownTexts(const destimer::TForm1& window) {
  std::map<QString, QString> texts;
  texts[QStringLiteral("title")] = window.windowTitle();
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (!label->objectName().isEmpty()) texts[label->objectName()] = label->text();
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->objectName().isEmpty()) texts[button->objectName()] = button->text();
    if (!button->toolTip().isEmpty())
      texts[button->objectName() + QStringLiteral(".tip")] = button->toolTip();
  }
  for (int page = 0; page < window.PageControl1->count(); ++page)
    texts[QStringLiteral("tab%1").arg(page)] = window.PageControl1->tabButton(page)->text();
  for (const QAction* action : window.findChildren<QAction*>())
    if (!action->objectName().isEmpty()) texts[action->objectName()] = action->text();
  for (const QMenu* menu : window.findChildren<QMenu*>())
    if (!menu->objectName().isEmpty()) texts[menu->objectName()] = menu->title();
  for (const QComboBox* list : window.findChildren<QComboBox*>())
    for (int item = 0; item < list->count(); ++item)
      texts[list->objectName() + QString::number(item)] = list->itemText(item);
  return texts;
}

struct Window {
  explicit Window(Language language, const destimer::DensityCoefficients& set) {
    destimer::form::SetLanguage(language);
    harness = std::make_unique<FormHarness>(set);
  }
  ~Window() { destimer::form::SetLanguage(Language::sk); }
  std::unique_ptr<FormHarness> harness;
};

const destimer::DensityCoefficients* Sets[] = {&destimer::LegacyCoefficients,
                                               &destimer::OfficialCoefficients};

}  // namespace

class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  // A text that stays as in Slovak must be one the catalogue keeps as it is ("1A-1", "OIML").
  void everyTextIsTranslated() {
    for (const destimer::DensityCoefficients* set : Sets) {
      std::map<QString, QString> slovak;
      {
        Window window(Language::sk, *set);
        slovak = ShownTexts(window.harness->form);
      }
      for (const Language language : {Language::en, Language::cs}) {
        Window window(language, *set);
        const std::map<QString, QString> shown = ShownTexts(window.harness->form);
        QCOMPARE(shown.size(), slovak.size());
        for (const auto& [component, text] : slovak) {
          if (text.isEmpty() || shown.at(component) != text) continue;
          const std::string source = text.toStdString();
          QVERIFY2(destimer::form::CatalogueText(language, source) == source,
                   qPrintable(component + QStringLiteral(" untranslated: ") + text));
        }
      }
    }
  }

  // The accessible name of every field is its label's text, in every language, and changes with
  // it (the OIML page's argument labels follow the chosen table); a list is labelled by it.
  void fieldsAreNamedByTheirLabels() {
    for (const Language language : destimer::form::Languages) {
      Window window(language, destimer::OfficialCoefficients);
      window.harness->form.finishPages();
      for (const destimer::form::Page& page :
           destimer::form::WindowPages(destimer::OfficialCoefficients)) {
        for (const destimer::form::Row& row : page.rows) {
          const auto* label = window.harness->find<QLabel>(QString::fromLatin1(row.label));
          auto* field = window.harness->find<QWidget>(QString::fromLatin1(row.field));
          QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
          QVERIFY(accessible);
          QVERIFY2(!label->text().isEmpty() || !field->isEnabled(), row.label);
          if (qobject_cast<QComboBox*>(field)) {
            // Qt on Linux names a list by its item and announces its label through the relation
            // (AT-SPI's "labelled by"), as screen readers there expect.
            const auto labels = accessible->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->text(QAccessible::Name), label->text());
          } else {
            QCOMPARE(accessible->text(QAccessible::Name), label->text());
          }
        }
      }
      // Another table (I: p and t, after VIIIb's reading and t): the argument's name follows its
      // label's new text.
      QAccessibleInterface* argument = QAccessible::queryAccessibleInterface(
          window.harness->find<QWidget>(QStringLiteral("OimlArgument1")));
      const QString before = argument->text(QAccessible::Name);
      auto* table = window.harness->find<QComboBox>(QStringLiteral("OimlTable"));
      table->setCurrentIndex(0);
      emit table->activated(0);
      QCOMPARE(argument->text(QAccessible::Name),
               window.harness->find<QLabel>(QStringLiteral("OimlArgument1Label"))->text());
      QVERIFY(argument->text(QAccessible::Name) != before);
    }
  }

  // The same inputs give the same result texts, byte for byte, in every language, decimal comma
  // and all: a page of the fourteen, a further page and an OIML table.
  void numbersAreTheSameInEveryLanguage() {
    struct Case {
      const char* button;
      std::vector<std::pair<const char*, const char*>> inputs;
      std::vector<const char*> results;
    };
    const Case cases[] = {
        {"Button1", {{"Edit2", "45,5"}, {"Edit1", "17"}}, {"Edit26"}},
        {"Button11", {{"Edit19", "96,3"}, {"Edit20", "14"}}, {"Edit36"}},
        {"Button13",
         {{"Edit24", "1000"}, {"Edit22", "40"}, {"Edit23", "12,5"}, {"Edit49", "1.0"}},
         {"Edit38", "Edit25"}},
        {"DiluteCalculate",
         {{"DiluteVolume", "100"}, {"DiluteStrength", "96"}, {"DiluteTarget", "40"}},
         {"DiluteWaterMass", "DiluteWaterVolume", "DiluteFinalVolume", "DiluteContraction"}},
        {"OimlCalculate", {{"OimlArgument1", "96,3"}, {"OimlArgument2", "14"}}, {"OimlResult"}},
    };
    for (const Case& c : cases) {
      std::map<Language, QStringList> results;
      for (const Language language : destimer::form::Languages) {
        Window window(language, destimer::OfficialCoefficients);
        FormHarness& h = *window.harness;
        h.form.finishPages();
        for (const auto& [field, text] : c.inputs) h.type(field, text);
        h.click(c.button);
        QVERIFY2(h.messages.empty(), c.button);
        for (const char* result : c.results) results[language] << h.text(result);
      }
      QVERIFY2(!results[Language::sk].join(QString()).isEmpty(), c.button);
      for (const QString& result : results[Language::sk])
        QVERIFY(result.contains(QRegularExpression(QStringLiteral("^-?[0-9]+[.,]?[0-9]*$"))));
      QCOMPARE(results[Language::en], results[Language::sk]);
      QCOMPARE(results[Language::cs], results[Language::sk]);
    }
  }

  // A box in English: the words translated, the numbers and the names as they were.
  void boxesAreTranslated() {
    Window window(Language::en, destimer::OfficialCoefficients);
    FormHarness& h = *window.harness;
    h.form.finishPages();
    h.clickTab(destimer::form::PageDilute);
    h.type(QStringLiteral("DiluteVolume"), QStringLiteral("100"));
    h.type(QStringLiteral("DiluteStrength"), QStringLiteral("40"));
    h.type(QStringLiteral("DiluteTarget"), QStringLiteral("96"));
    h.click(QStringLiteral("DiluteCalculate"));
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Incorrect data"));
    QCOMPARE(h.messages[0].text,
             QStringLiteral("Incorrect input data: q2 must be less than q1 (96)"));
  }
};

QTEST_MAIN(TestLanguages)
#include "languages_test.moc"
