// The program's start-up builds the first page before the first frame and the others after it:
// once finishPages has run, the window is the one the whole constructor builds, component for
// component, and code that looks components up by name finds them all.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form_harness.h"

using destimer::TForm1;

namespace {

// The set the program's own start-up gives the window when no argument names one.
const destimer::DensityCoefficients& DefaultSet() {
  return destimer::DefaultCoefficients(destimer::Family::page);
}

// What a person or a test can see of one named component, as one line of text.
QString Describe(const QWidget* widget) {
  QStringList parts{
      QString::fromLatin1(widget->metaObject()->className()),
      widget->objectName(),
      widget->parentWidget() ? widget->parentWidget()->objectName() : QString(),
      QStringLiteral("%1,%2 %3x%4")
          .arg(widget->x())
          .arg(widget->y())
          .arg(widget->width())
          .arg(widget->height()),
      QFontInfo(widget->font()).family(),
      QString::number(QFontInfo(widget->font()).pixelSize()),
      widget->font().bold() ? QStringLiteral("bold") : QStringLiteral("regular"),
      QString::number(widget->focusPolicy()),
      widget->isVisibleTo(widget->window()) ? QStringLiteral("visible") : QStringLiteral("hidden")};
  if (const auto* label = qobject_cast<const QLabel*>(widget)) parts << label->text();
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
    parts << field->text() << (field->isReadOnly() ? QStringLiteral("read-only") : QString())
          << field->palette().color(QPalette::Base).name();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    parts << button->text() << QString::number(button->isChecked());
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
    for (int i = 0; i < list->count(); ++i) parts << list->itemText(i);
    parts << QString::number(list->currentIndex());
  }
  return parts.join(QLatin1Char('|'));
}

// Every named component of the window, in creation order.
QStringList Components(const TForm1& form) {
  QStringList lines;
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (!widget->objectName().isEmpty()) lines << Describe(widget);
  }
  lines.sort();
  return lines;
}

// The names along the focus chain from the window round to it again.
QStringList FocusChain(TForm1& form) {
  QStringList names;
  for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
    if (!w->objectName().isEmpty()) names << w->objectName();
  }
  return names;
}

}  // namespace

class TestDeferredPages : public QObject {
  Q_OBJECT

 private slots:
  void firstPageOnlyBeforeFinishing() {
    TForm1 form{TForm1::FirstPageOnly{}, DefaultSet()};
    QCOMPARE(form.PageControl1->count(), 14);
    QCOMPARE(form.PageControl1->page(13)->objectName(), QStringLiteral("TabSheet14"));
    QCOMPARE(Find(form, "Edit2")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLabel>(form, "Label9")->text(),
             QStringLiteral("Výpočet hustoty liehu z hmotnostného zlomku etanolu a teploty"));
    QVERIFY(form.findChild<QAbstractButton*>(QStringLiteral("Button16")));
    QVERIFY(!form.findChild<QLineEdit*>(QStringLiteral("Edit40")));
    QVERIFY(!form.findChild<QComboBox*>(QStringLiteral("ComboBox1")));
  }

  void finishedWindowEqualsTheWholeOne() {
    TForm1 whole;
    whole.show();
    TForm1 deferred{TForm1::FirstPageOnly{}, DefaultSet()};
    deferred.show();
    QVERIFY(QTest::qWaitForWindowExposed(&deferred));
    deferred.finishPages();
    QCOMPARE(Components(deferred), Components(whole));
    QCOMPARE(FocusChain(deferred), FocusChain(whole));
    QCOMPARE(destimer::ReturnPage, 0);
  }

  void finishingTwiceChangesNothing() {
    TForm1 form{TForm1::FirstPageOnly{}, DefaultSet()};
    form.finishPages();
    Find(form, "Edit40")->setText(QStringLiteral("12"));
    const QStringList before = Components(form);
    form.finishPages();
    QCOMPARE(Components(form), before);
  }
};

QTEST_MAIN(TestDeferredPages)
#include "deferred_pages_test.moc"
