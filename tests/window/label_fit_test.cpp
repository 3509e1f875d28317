// Every label of every page ends before its row's field, and every heading line inside the
// window, measured with the font each label actually has on this system; the same for the
// official window (its labels of pages 1B-1 and 1B-2 and its further pages), whose further
// pages' buttons also hold their whole captions.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "form/Pages.h"
#include "form/Texts.h"
#include "form_harness.h"

namespace {

// The least room between the end of a label's text and its field, in pixels.
constexpr int LabelGap = 4;

const destimer::DensityCoefficients& Legacy() {
  return destimer::DefaultCoefficients(destimer::Family::page);
}

void AddRows(std::span<const destimer::form::Page> pages) {
  for (const destimer::form::Page& page : pages) {
    for (const destimer::form::Row& row : page.rows)
      QTest::newRow(row.label) << QString::fromLatin1(row.label) << QString::fromLatin1(row.field);
  }
}

void AddHeadingLines(std::span<const destimer::form::Page> pages) {
  for (const destimer::form::Page& page : pages) {
    for (const destimer::form::HeadingLine& line : page.heading)
      QTest::newRow(line.label) << QString::fromLatin1(line.label);
  }
}

void RowLabelEndsBeforeItsField(const destimer::DensityCoefficients& set) {
  QFETCH(QString, label);
  QFETCH(QString, field);
  FormHarness h(set);
  const auto* text = h.find<QLabel>(label);
  const auto* input = h.find<QWidget>(field);
  QCOMPARE(text->parentWidget(), input->parentWidget());
  QCOMPARE(QFontInfo(text->font()).pixelSize(), 12);
  const int end = text->x() + text->fontMetrics().horizontalAdvance(text->text());
  QVERIFY2(end <= input->x() - LabelGap,
           qPrintable(QStringLiteral("%1 ends at %2 in %3, its field starts at %4")
                          .arg(text->text())
                          .arg(end)
                          .arg(QFontInfo(text->font()).family())
                          .arg(input->x())));
}

void HeadingLineInsideTheWindow(const destimer::DensityCoefficients& set) {
  QFETCH(QString, label);
  FormHarness h(set);
  const auto* heading = h.find<QLabel>(label);
  QCOMPARE(QFontInfo(heading->font()).pixelSize(), 12);
  const QPoint start = heading->mapTo(&h.form, QPoint(0, 0));
  const int end = start.x() + heading->fontMetrics().horizontalAdvance(heading->text());
  QVERIFY2(end <= h.form.width() - LabelGap,
           qPrintable(QStringLiteral("%1 ends at %2, the window at %3")
                          .arg(heading->text())
                          .arg(end)
                          .arg(h.form.width())));
}

}  // namespace

class TestLabelFit : public QObject {
  Q_OBJECT

 private slots:
  // The window in the language DESTIMER_TEST_LANGUAGE names (CMake runs this test once for each),
  // Slovak without it.
  void initTestCase() {
    const QByteArray name = qgetenv("DESTIMER_TEST_LANGUAGE");
    if (name.isEmpty()) return;
    const auto language = destimer::form::LanguageNamed(name.toStdString());
    QVERIFY2(language, name.constData());
    destimer::form::SetLanguage(*language);
  }

  void rowLabelEndsBeforeItsField_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    AddRows(destimer::form::Pages());
  }

  void rowLabelEndsBeforeItsField() { RowLabelEndsBeforeItsField(Legacy()); }

  void headingLineInsideTheWindow_data() {
    QTest::addColumn<QString>("label");
    AddHeadingLines(destimer::form::Pages());
  }

  void headingLineInsideTheWindow() { HeadingLineInsideTheWindow(Legacy()); }

  void officialRowLabelEndsBeforeItsField_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    AddRows(destimer::form::WindowPages(destimer::OfficialCoefficients));
  }

  // The further pages' labels as they start (the OIML page's follow its start table).
  void officialRowLabelEndsBeforeItsField() {
    RowLabelEndsBeforeItsField(destimer::OfficialCoefficients);
  }

  void officialHeadingLineInsideTheWindow_data() {
    QTest::addColumn<QString>("label");
    AddHeadingLines(destimer::form::WindowPages(destimer::OfficialCoefficients)
                        .subspan(destimer::form::PageCount));
  }

  void officialHeadingLineInsideTheWindow() {
    HeadingLineInsideTheWindow(destimer::OfficialCoefficients);
  }

  void buttonCaptionFitsItsButton_data() {
    QTest::addColumn<QString>("button");
    for (const destimer::form::Page& page :
         destimer::form::WindowPages(destimer::OfficialCoefficients)) {
      for (const destimer::form::Action& action : page.actions)
        QTest::newRow(action.button) << QString::fromLatin1(action.button);
    }
  }

  // A further page's button holds its caption with LabelGap at each side. (Its size hint says
  // more: the style's least width of a push button, 80 pixels, which "Vypočítať" never needed.)
  void buttonCaptionFitsItsButton() {
    QFETCH(QString, button);
    FormHarness h(destimer::OfficialCoefficients);
    const auto* push = h.find<QPushButton>(button);
    const int needed = push->fontMetrics().horizontalAdvance(push->text()) + 2 * LabelGap;
    QVERIFY2(needed <= push->width(),
             qPrintable(QStringLiteral("\"%1\" needs %2 pixels, its button has %3")
                            .arg(push->text())
                            .arg(needed)
                            .arg(push->width())));
  }
};

QTEST_MAIN(TestLabelFit)
#include "label_fit_test.moc"
