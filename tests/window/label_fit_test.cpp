// Every label of every page ends before its row's field, and every heading line inside the
// window, measured with the font each label actually has on this system.
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include "form/Pages.h"
#include "form/Texts.h"
#include "form_harness.h"

namespace {

// The least room between the end of a label's text and its field, in pixels.
constexpr int LabelGap = 4;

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
    for (const destimer::form::Page& page : destimer::form::Pages()) {
      for (const destimer::form::Row& row : page.rows)
        QTest::newRow(row.label) << QString::fromLatin1(row.label)
                                 << QString::fromLatin1(row.field);
    }
  }

  void rowLabelEndsBeforeItsField() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    FormHarness h;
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

  void headingLineInsideTheWindow_data() {
    QTest::addColumn<QString>("label");
    for (const destimer::form::Page& page : destimer::form::Pages()) {
      for (const destimer::form::HeadingLine& line : page.heading)
        QTest::newRow(line.label) << QString::fromLatin1(line.label);
    }
  }

  void headingLineInsideTheWindow() {
    QFETCH(QString, label);
    FormHarness h;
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
};

QTEST_MAIN(TestLabelFit)
#include "label_fit_test.moc"
