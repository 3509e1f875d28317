// "Vypočítať" on every page and the clear rule of every input, driven through the real widgets,
// and every page against the command line. Expected result texts were checked against the
// formulas by hand (for example 1 - (25 - 20) * 0.000024 = 0.9998800 on page 1A-4).
#include <QProcess>
#include <QSignalSpy>
#include <set>

#include "calc/catalogue.h"
#include "form/Pages.h"
#include "form_harness.h"

namespace {

using Entries = QList<QPair<QString, QString>>;  // field name, text

const QString ErrorTitle = QStringLiteral("Chybne údaje");
const QString ErrorText = QStringLiteral("Chybne zadané vstupné údaje");

}  // namespace

class TestCalculate : public QObject {
  Q_OBJECT

 private slots:
  // Every calculator of the catalogue, through the window and through the built destimer-calc
  // with the same texts (the inputs in the page's order, top to bottom): the window shows the
  // expected texts, and the command line prints the same, or rejects or reports alike.
  void agreesWithTheCommandLine_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");  // empty: a box, whose text stderr repeats
    const struct {
      const char* name;
      int page;
      QStringList inputs;
      QStringList results;
    } rows[] = {
        {"1A-1 density at 0 % and 20 °C", 0, {"0", "20"}, {"998.20"}},
        {"1A-1 density", 0, {"40", "15"}, {"938.80"}},
        {"1A-1 decimal comma", 0, {"40,5", "15"}, {"937.80"}},
        {"1A-1 decimal point", 0, {"40.5", "15"}, {"937.80"}},
        {"1A-1 out of range", 0, {"101", "20"}, {}},
        {"1A-1 two bad inputs", 0, {"abc", "1..5"}, {}},
        {"1A-1 1e400 beside a bad input", 0, {"abc", "1e400"}, {}},
        {"1A-2 volume concentration", 1, {"40"}, {"47.39"}},
        {"1A-2 1e400", 1, {"1e400"}, {}},
        {"1A-3 mass fraction", 2, {"40"}, {"33.30"}},
        {"1A-3 letter outside ASCII", 2, {"4é"}, {}},
        {"1A-4 pycnometer factor", 3, {"0.000024", "25"}, {"0.9998800"}},
        {"1A-5 buoyancy factor", 4, {"998.2", "1.2"}, {"1.0010522"}},
        {"1A-6 air density", 5, {"1013.25", "20", "50"}, {"1.1993"}},
        {"1A-7 both results", 6, {"1.2", "20", "2.5"}, {"1.002856", "2.51"}},
        {"1A-7 one of two results never half written", 6, {"1.2", "41", "1"}, {}},
        {"1A-8 both results", 7, {"20"}, {"998.20", "0.00100180"}},
        {"1B-1 hydrometer", 8, {"990", "20"}, {"5.79"}},
        {"1B-1 lighter than ethanol", 8, {"780", "20"}, {"-"}},
        {"1B-2 alcoholmeter", 9, {"40", "15"}, {"42.00"}},
        {"2-1 both results", 10, {"100", "40"}, {"0.42239", "42.24"}},
        // The volume is typed in the top field but is the calculator's third argument; read in
        // the calculator's order, these inputs would give 1.00541 and 40.22.
        {"2-2 argument order", 11, {"100", "40", "15", "1.0"}, {"0.40139", "40.14"}},
        {"2-3 measure factor", 12, {"0.000036", "25"}, {"1.000180"}},
        {"2-3 1e400 with a comma", 12, {"1,5e400", "0"}, {}},
        {"2-4 meter ethanol", 13, {"100", "2", "1", "1.0", "1.0", "0.4"}, {"41.20"}},
        {"2-4 commas everywhere", 13, {"100", "2", "1", "1,0", "1,0", "0,4"}, {"41.20"}},
        {"2-4 overflow inside the calculation", 13, {"1e300", "0", "0", "1", "1", "1e300"}, {}},
    };
    std::set<int> pages;
    for (const auto& row : rows) {
      QTest::newRow(row.name) << row.page << row.inputs << row.results;
      pages.insert(row.page);
    }
    QCOMPARE(pages.size(), destimer::PageCalculators().size());
  }

  void agreesWithTheCommandLine() {
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    FormHarness h;
    h.clickTab(page);
    QStringList inputFields;
    QStringList resultFields;
    for (const destimer::form::Row& row : destimer::form::Pages()[page].rows) {
      const QString field = QString::fromLatin1(row.field);
      if (row.kind == destimer::form::FieldKind::input) inputFields << field;
      if (row.kind == destimer::form::FieldKind::result) resultFields << field;
    }
    QCOMPARE(inputFields.size(), inputs.size());
    for (qsizetype i = 0; i < inputs.size(); ++i) h.type(inputFields[i], inputs[i]);
    for (const QString& field : resultFields) QVERIFY(h.text(field).isEmpty());
    const QMap<QString, QString> before = h.snapshot();
    h.click(QString::fromLatin1(destimer::form::Pages()[page].calculate));

    const destimer::CatalogueEntry& entry = destimer::PageCalculators()[page];
    QProcess calc;
    calc.start(QStringLiteral(DESTIMER_CALC_PROGRAM),
               QStringList{QString::fromUtf8(entry.pageAlias)} + inputs);
    QVERIFY(calc.waitForFinished());
    const QString out = QString::fromUtf8(calc.readAllStandardOutput());
    const QString err = QString::fromUtf8(calc.readAllStandardError());

    if (!results.isEmpty()) {
      QCOMPARE(h.messages.size(), 0u);
      QMap<QString, QString> expected = before;
      for (qsizetype i = 0; i < results.size(); ++i) expected[resultFields[i]] = results[i];
      QCOMPARE(h.snapshot(), expected);
      QCOMPARE(calc.exitCode(), 0);
      QCOMPARE(out, results.join(u'\t') + u'\n');
      QCOMPARE(err, QString());
    } else {
      QCOMPARE(h.messages.size(), 1u);
      QCOMPARE(h.snapshot(), before);
      QCOMPARE(calc.exitCode(), h.messages[0].title == ErrorTitle ? 1 : 3);
      QCOMPARE(out, QString());
      QCOMPARE(err, h.messages[0].text + u'\n');
    }
    // The inputs keep the text the user typed, comma and all.
    for (qsizetype i = 0; i < inputs.size(); ++i) QCOMPARE(h.text(inputFields[i]), inputs[i]);
  }

  void rejectsInput_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Entries>("inputs");
    QTest::addColumn<QString>("button");
    QTest::newRow("two bad inputs, one box")
        << 0 << Entries{{"Edit2", "abc"}, {"Edit1", "1..5"}} << "Button1";
    QTest::newRow("empty input") << 1 << Entries{{"Edit3", ""}} << "Button2";
    QTest::newRow("out of range") << 0 << Entries{{"Edit2", "101"}, {"Edit1", "20"}} << "Button1";
    QTest::newRow("one of two results never half written")
        << 6 << Entries{{"Edit17", "1.2"}, {"Edit18", "41"}, {"Edit50", "1"}} << "Button10";
    QTest::newRow("letter outside ASCII") << 2 << Entries{{"Edit4", "4é"}} << "Button3";
    QTest::newRow("all six inputs bad")
        << 13 << Entries{{"Edit40", "x"}, {"Edit41", "x"}, {"Edit42", "x"},
                         {"Edit45", "x"}, {"Edit46", "x"}, {"Edit43", "x"}}
        << "Button14";
    QTest::newRow("1B-1 start inputs keep the start result") << 8 << Entries{} << "Button6";
  }

  void rejectsInput() {
    QFETCH(int, page);
    QFETCH(Entries, inputs);
    QFETCH(QString, button);
    FormHarness h;
    h.clickTab(page);
    for (const auto& [field, text] : inputs) h.type(field, text);
    const QMap<QString, QString> before = h.snapshot();
    h.click(button);

    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, ErrorTitle);
    QCOMPARE(h.messages[0].text, ErrorText);
    QCOMPARE(h.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(h.snapshot(), before);
  }

  // Texts a user can only paste: characters that are not plain ASCII digits or signs.
  void rejectsPastedText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("full-width digits") << QStringLiteral("４０");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٤٠");
    QTest::newRow("no-break space before") << QStringLiteral("\u00a040");
    QTest::newRow("tab before") << QStringLiteral("\t40");
    QTest::newRow("blank after") << QStringLiteral("40 ");
    QTest::newRow("minus sign") << QStringLiteral("\u22124");
  }

  void rejectsPastedText() {
    QFETCH(QString, text);
    FormHarness h;
    h.clickTab(1);
    h.edit("Edit3")->setText(text);
    h.click("Button2");
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].text, ErrorText);
    QVERIFY(h.edit("Edit27")->text().isEmpty());
  }

  void reportsFloatingPointError_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Entries>("inputs");
    QTest::addColumn<QString>("button");
    QTest::newRow("1e400 typed") << 1 << Entries{{"Edit3", "1e400"}} << "Button2";
    QTest::newRow("1e400 beside a bad input, report wins")
        << 0 << Entries{{"Edit2", "abc"}, {"Edit1", "1e400"}} << "Button1";
    QTest::newRow("1e400 with a comma") << 12 << Entries{{"Edit12", "1,5e400"}} << "Button7";
    QTest::newRow("overflow inside the calculation")
        << 13 << Entries{{"Edit40", "1e300"}, {"Edit43", "1e300"}} << "Button14";
  }

  void reportsFloatingPointError() {
    QFETCH(int, page);
    QFETCH(Entries, inputs);
    QFETCH(QString, button);
    FormHarness h;
    h.clickTab(page);
    for (const auto& [field, text] : inputs) h.type(field, text);
    const QMap<QString, QString> before = h.snapshot();
    h.click(button);

    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("DESTIMER"));
    QCOMPARE(h.messages[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(h.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(h.snapshot(), before);
  }

  // The program carries on after the report: the next click calculates as usual.
  void calculatesAfterReport() {
    FormHarness h;
    h.clickTab(1);
    h.type("Edit3", "1e400");
    h.click("Button2");
    h.type("Edit3", "40");
    h.click("Button2");
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.edit("Edit27")->text(), QStringLiteral("47.39"));
  }

  void secondClickChangesNothing() {
    FormHarness h;
    h.click("Button1");
    QCOMPARE(h.edit("Edit26")->text(), QStringLiteral("999.84"));
    QSignalSpy changes(h.edit("Edit26"), &QLineEdit::textChanged);
    h.click("Button1");
    QCOMPARE(h.edit("Edit26")->text(), QStringLiteral("999.84"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(h.messages.size(), 0u);
  }

  void enterDoesNotCalculate() {
    FormHarness h;
    h.type("Edit2", "40");
    QTest::keyClick(h.edit("Edit2"), Qt::Key_Return);
    QTest::keyClick(h.edit("Edit2"), Qt::Key_Enter);
    QVERIFY(h.edit("Edit26")->text().isEmpty());
    QCOMPARE(h.messages.size(), 0u);
  }

  void coefficientSets_data() {
    QTest::addColumn<bool>("official");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("density");
    // 80 % by mass at 20 °C: 843.3839... kg/m3 with the legacy A2, 843.3861... with the official
    // one, worked out from the formula with exact rational arithmetic.
    QTest::newRow("legacy, 1A-1 80 % at 20 °C") << false << "Destimer"
                                                << "843.38";
    QTest::newRow("official, 1A-1 80 % at 20 °C") << true << "Destimer (OIML R 22)"
                                                  << "843.39";
  }

  // The window computes with the set it was made with and says which in its title; the command
  // line prints the same text with the same set. A window made without a set is the legacy one.
  void coefficientSets() {
    QFETCH(bool, official);
    QFETCH(QString, title);
    QFETCH(QString, density);
    FormHarness h(official ? destimer::OfficialCoefficients : destimer::LegacyCoefficients);
    QCOMPARE(h.form.windowTitle(), title);
    h.type("Edit2", "80");
    h.type("Edit1", "20");
    h.click("Button1");
    QCOMPARE(h.edit("Edit26")->text(), density);
    QCOMPARE(h.messages.size(), 0u);

    QProcess calc;
    calc.start(QStringLiteral(DESTIMER_CALC_PROGRAM),
               {"--coefficients", official ? "official" : "legacy", "density", "80", "20"});
    QVERIFY(calc.waitForFinished());
    QCOMPARE(QString::fromUtf8(calc.readAllStandardOutput()), density + u'\n');

    if (!official) {
      destimer::TForm1 plain;
      QCOMPARE(plain.windowTitle(), title);
      Find(plain, "Edit2")->setText(QStringLiteral("80"));
      Find(plain, "Edit1")->setText(QStringLiteral("20"));
      Find<QPushButton>(plain, "Button1")->click();
      QCOMPARE(Find(plain, "Edit26")->text(), density);
    }
  }

  // A result wider than its field shows its first digits (QLineEdit shows the end of a text it is
  // given) and its tooltip holds it whole; a result that fits has no tooltip, nor has the emptied
  // field after a long result. The long figure is the one a user reported on page 1A-7.
  void longResultShowsItsStart() {
    FormHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    h.clickTab(destimer::form::Page1A7);
    h.type("Edit17", "1,2");
    h.type("Edit18", "20");
    h.type("Edit50", "1e15");
    h.click("Button10");
    QLineEdit* volume = h.edit("Edit51");
    volume->repaint();  // QLineEdit scrolls to its cursor when it paints
    QCOMPARE(volume->text(), QStringLiteral("1002856069826406.38"));
    QCOMPARE(volume->cursorPosition(), 0);
    QVERIFY2(volume->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < volume->width() / 4,
             "the first digit is out of view");
    QCOMPARE(volume->toolTip(), QStringLiteral("1002856069826406.38"));
    QCOMPARE(h.edit("Edit32")->text(), QStringLiteral("1.002856"));
    QCOMPARE(h.edit("Edit32")->toolTip(), QString());

    h.type("Edit50", "2");
    QCOMPARE(volume->text(), QString());
    QCOMPARE(volume->toolTip(), QString());
    h.click("Button10");
    QCOMPARE(volume->text(), QStringLiteral("2.01"));
    QCOMPARE(volume->toolTip(), QString());
  }

  void clearRule_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("results");
    const struct {
      int page;
      QStringList inputs;
      QStringList results;
    } clearTable[] = {
        {0, {"Edit2", "Edit1"}, {"Edit26"}},
        {1, {"Edit3"}, {"Edit27"}},
        {2, {"Edit4"}, {"Edit28"}},
        {3, {"Edit6", "Edit5"}, {"Edit29"}},
        {4, {"Edit15", "Edit16"}, {"Edit30"}},
        {5, {"Edit7", "Edit8", "Edit9"}, {"Edit31"}},
        {6, {"Edit17", "Edit18", "Edit50"}, {"Edit32", "Edit51"}},
        {7, {"Edit14"}, {"Edit33", "Edit34"}},
        {8, {"Edit10", "Edit11"}, {"Edit35"}},
        {9, {"Edit19", "Edit20"}, {"Edit36"}},
        {10, {"Edit47", "Edit21"}, {"Edit37", "Edit48"}},
        {11, {"Edit24", "Edit22", "Edit23", "Edit49"}, {"Edit38", "Edit25"}},
        {12, {"Edit12", "Edit13"}, {"Edit39"}},
        {13, {"Edit40", "Edit41", "Edit42", "Edit45", "Edit46", "Edit43"}, {"Edit44"}},
    };
    for (const auto& row : clearTable) {
      for (const QString& input : row.inputs)
        QTest::newRow(qPrintable(input)) << row.page << input << row.results;
    }
  }

  // Typing one character and deleting it again leaves the page's results empty, and only those.
  void clearRule() {
    QFETCH(int, page);
    QFETCH(QString, input);
    QFETCH(QStringList, results);
    FormHarness h;
    h.clickTab(page);
    // Results of every page stand filled, as after earlier calculations.
    for (QLineEdit* field : h.form.findChildren<QLineEdit*>()) {
      if (field->isReadOnly()) field->setText(QStringLiteral("1.00"));
    }
    const QString startText = h.text(input);
    const QMap<QString, QString> before = h.snapshot();
    QLineEdit* edit = h.edit(input);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_7);
    QTest::keyClick(edit, Qt::Key_Backspace);

    QCOMPARE(h.text(input), startText);
    QMap<QString, QString> expected = before;
    for (const QString& result : results) expected[result] = QString();
    QCOMPARE(h.snapshot(), expected);
  }
};

QTEST_MAIN(TestCalculate)
#include "calculate_test.moc"
