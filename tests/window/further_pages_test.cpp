// The official window's further pages through the real widgets, found by their objectNames:
// every component of the pages is there (and none in the window without the option), typing and
// clicking give the results, the table list changes the labels and the fields it uses, bad input
// shows the box, and every result is what the built destimer-calc prints for the same input.
//
// Expected texts: the 60-digit decimal model (tests/calc/oracle/mixing.py, official_pages.py)
// and the examples printed in OIML R 22 (IVb 50 -> 42.43, IXb 900 0 -> 70.53).
#include <QLabel>
#include <QProcess>

#include "calc/catalogue.h"
#include "form/Pages.h"
#include "form_harness.h"

namespace {

// Every editable field of the further pages. The first test checks that none of them exists in the
// legacy window and that each is writable in the official one. The quantity and OIML cases below
// type into subsets of these names.
const QStringList Inputs = {
    "OimlArgument1",       "OimlArgument2",  "OimlGlass",        "DiluteVolume", "DiluteStrength",
    "DiluteTarget",        "MakeUpVolume",   "MakeUpStrength",   "MakeUpTarget", "BlendVolume1",
    "BlendStrength1",      "BlendVolume2",   "BlendStrength2",   "BlendTarget",  "QuantityStrength",
    "QuantityTemperature", "QuantityVolume", "QuantityVolume20", "QuantityMass"};
// The read-only fields where results are shown. They are absent from the legacy window, and each
// is emptied again when any input changes.
const QStringList Results = {"OimlResult",           "DiluteWaterMass",     "DiluteWaterVolume",
                             "DiluteFinalVolume",    "DiluteContraction",   "MakeUpSpiritVolume",
                             "MakeUpWaterVolume",    "MakeUpWaterMass",     "MakeUpContraction",
                             "BlendStrength",        "BlendVolume",         "BlendContraction",
                             "BlendSecondVolume",    "QuantityVolumeAt20",  "QuantityVolumeAt",
                             "QuantityVolumeOfMass", "QuantityMassOfVolume"};
// Every button of the further pages, OimlExport included. buttonsAreInView also checks that each
// lies inside the visible page area.
const QStringList Buttons = {"OimlCalculate",
                             "OimlExport",
                             "DiluteCalculate",
                             "MakeUpCalculate",
                             "BlendCalculate",
                             "BlendTargetCalculate",
                             "QuantityVolumeAt20Calculate",
                             "QuantityVolumeAtCalculate",
                             "QuantityVolumeOfMassCalculate",
                             "QuantityMassOfVolumeCalculate"};

// Runs the built calculator with the given arguments and returns everything it printed on standard
// output. A run that does not finish gives "<no run>", which can never equal a joined result line,
// so the comparison fails instead of hanging.
QString CommandLine(const QStringList& arguments) {
  QProcess calc;
  calc.start(QStringLiteral(DESTIMER_CALC_PROGRAM), arguments);
  // waitForFinished without an argument waits up to 30 seconds.
  if (!calc.waitForFinished()) return QStringLiteral("<no run>");
  return QString::fromUtf8(calc.readAllStandardOutput());
}

}  // namespace

class TestFurtherPages : public QObject {
  Q_OBJECT

 private slots:
  // A default harness builds the legacy window with PageCount tabs. The official coefficients add
  // the further pages, so the same widget names must be missing in one window and present in the
  // other.
  void areOnlyInTheOfficialWindow() {
    FormHarness legacy;
    QCOMPARE(legacy.form.PageControl1->count(), destimer::form::PageCount);
    // The legacy window is searched for every name of the three lists and the OIML table list.
    // Finding any one of them fails with that name.
    for (const QString& name : Inputs + Results + Buttons + QStringList{"OimlTable"})
      QVERIFY2(!legacy.form.findChild<QWidget*>(name), qPrintable(name));

    FormHarness official(destimer::OfficialCoefficients);
    QCOMPARE(official.form.PageControl1->count(), destimer::form::OfficialPageCount);
    QCOMPARE(official.form.PageControl1->tabButton(destimer::form::PageOiml)->text(), "OIML");
    QCOMPARE(official.form.PageControl1->tabButton(destimer::form::PageBlend)->text(), "Miešanie");
    QCOMPARE(official.form.PageControl1->tabButton(destimer::form::PageQuantity)->text(),
             "Množstvo");
    // Inputs must accept typing and results must not. A swapped name would flip one of these
    // checks.
    for (const QString& name : Inputs) QVERIFY(!official.edit(name)->isReadOnly());
    for (const QString& name : Results) QVERIFY(official.edit(name)->isReadOnly());
    for (const QString& name : Buttons) QVERIFY(official.find<QPushButton>(name));
    // The table list holds 20 items and opens on OimlStartTable, so a test that needs another
    // table must pick it explicitly.
    QCOMPARE(official.find<QComboBox>("OimlTable")->count(), 20);
    QCOMPARE(official.find<QComboBox>("OimlTable")->currentIndex(), destimer::form::OimlStartTable);
    // Pages 1B-1 and 1B-2 say the limits of the set's rule: the prepared table's without the
    // option, Tables IXb and VIIIb's with it.
    QCOMPARE(legacy.find<QLabel>("Label28")->text(), QStringLiteral("Teplota merania (0 až 30)°C"));
    // The same Label28 shows a different temperature range depending on the coefficient set. The
    // set therefore decides the text at construction.
    QCOMPARE(official.find<QLabel>("Label28")->text(),
             QStringLiteral("Teplota merania (-20 až 40)°C"));
    QCOMPARE(official.find<QLabel>("Label56")->text(),
             QStringLiteral("Údaj teplomera (-20 až 40)°C"));
  }

  // Each page's buttons lie inside the page area below the tabs, however many rows they take.
  void buttonsAreInView() {
    // The window must be exposed first so the layout has given buttons their final geometry.
    FormHarness h(destimer::OfficialCoefficients);
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    for (const QString& name : Buttons) {
      const QPushButton* button = h.find<QPushButton>(name);
      // A button's geometry is relative to its page, so pagesTop is added to bring its bottom into
      // PageControl1's coordinates. The comparison is strict: the bottom must be below the
      // control's height.
      QVERIFY2(h.form.PageControl1->pagesTop() + button->geometry().bottom() <
                   h.form.PageControl1->height(),
               qPrintable(name));
    }
  }

  // One row per calculation. The fields receive the texts pair by pair, the button is clicked, and
  // the named result fields must show the texts in results. The same results, tab-separated, must
  // also come from the calculator run with the command list.
  void agreeWithTheCommandLine_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("table");  // the OIML list's item, or -1
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("resultFields");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("command");
    using namespace destimer::form;
    // Diluting 100 at 96 down to 40 needs 146.789 mass units of water, or 147.05 volume. That
    // yields 240.00 final volume, and contraction accounts for the 7.05 difference.
    QTest::newRow("dilute 100 96 40")
        << int(PageDilute) << -1 << QStringList{"DiluteVolume", "DiluteStrength", "DiluteTarget"}
        << QStringList{"100", "96", "40"} << "DiluteCalculate"
        << QStringList{"DiluteWaterMass", "DiluteWaterVolume", "DiluteFinalVolume",
                       "DiluteContraction"}
        << QStringList{"146.789", "147.05", "240.00", "7.05"}
        << QStringList{"dilute", "100", "96", "40"};
    QTest::newRow("make-up 500 96 40")
        << int(PageMakeUp) << -1 << QStringList{"MakeUpVolume", "MakeUpStrength", "MakeUpTarget"}
        << QStringList{"500", "96", "40"} << "MakeUpCalculate"
        << QStringList{"MakeUpSpiritVolume", "MakeUpWaterVolume", "MakeUpWaterMass",
                       "MakeUpContraction"}
        << QStringList{"208.33", "306.36", "305.810", "14.69"}
        << QStringList{"make-up", "500", "96", "40"};
    // Decimal commas are typed into the window and passed unchanged to the calculator. Both must
    // read "70,3" the same way for the outputs to match.
    QTest::newRow("make-up 1000 70,3 42,7")
        << int(PageMakeUp) << -1 << QStringList{"MakeUpVolume", "MakeUpStrength", "MakeUpTarget"}
        << QStringList{"1000", "70,3", "42,7"} << "MakeUpCalculate"
        << QStringList{"MakeUpSpiritVolume", "MakeUpWaterVolume", "MakeUpWaterMass",
                       "MakeUpContraction"}
        << QStringList{"607.40", "406.87", "406.137", "14.27"}
        << QStringList{"make-up", "1000", "70,3", "42,7"};
    QTest::newRow("blend 100 96 100 40")
        << int(PageBlend) << -1
        << QStringList{"BlendVolume1", "BlendStrength1", "BlendVolume2", "BlendStrength2"}
        << QStringList{"100", "96", "100", "40"} << "BlendCalculate"
        << QStringList{"BlendStrength", "BlendVolume", "BlendContraction"}
        << QStringList{"68.83", "197.59", "2.41"} << QStringList{"blend", "100", "96", "100", "40"};
    QTest::newRow("blend-target 100 40 96 60")
        << int(PageBlend) << -1
        << QStringList{"BlendVolume1", "BlendStrength1", "BlendStrength2", "BlendTarget"}
        << QStringList{"100", "40", "96", "60"} << "BlendTargetCalculate"
        << QStringList{"BlendSecondVolume"} << QStringList{"52.84"}
        << QStringList{"blend-target", "100", "40", "96", "60"};
    // The table argument is the list position: item 11 is the table the command calls VIIIb. Item
    // 5 is IVb and item 13 is IXb in the rows below.
    QTest::newRow("oiml VIIIb 96 17,5")
        << int(PageOiml) << 11 << QStringList{"OimlArgument1", "OimlArgument2"}
        << QStringList{"96", "17,5"} << "OimlCalculate" << QStringList{"OimlResult"}
        << QStringList{"96.51"} << QStringList{"oiml", "VIIIb", "96", "17,5"};
    // IVb takes one argument, so only OimlArgument1 is typed. This is the published example
    // expecting 42.43.
    QTest::newRow("oiml IVb 50") << int(PageOiml) << 5 << QStringList{"OimlArgument1"}
                                 << QStringList{"50"} << "OimlCalculate"
                                 << QStringList{"OimlResult"} << QStringList{"42.43"}
                                 << QStringList{"oiml", "IVb", "50"};
    QTest::newRow("oiml IXb 900 0")
        << int(PageOiml) << 13 << QStringList{"OimlArgument1", "OimlArgument2"}
        << QStringList{"900", "0"} << "OimlCalculate" << QStringList{"OimlResult"}
        << QStringList{"70.53"} << QStringList{"oiml", "IXb", "900", "0"};
    // The quantity page: the fields a button reads, in the command's argument order. Model
    // (mixing.py): 1003.46337, 256.57990, 1482.03405, 1007.28334, 240.02229, 105.48022,
    // 619.25701, 80.74192, 998.20123.
    const QStringList atT{"QuantityVolume", "QuantityStrength", "QuantityTemperature"};
    // Converting to the measuring temperature reads the volume at 20 °C, so it takes
    // QuantityVolume20 where atT takes QuantityVolume.
    const QStringList at20{"QuantityVolume20", "QuantityStrength", "QuantityTemperature"};
    const QStringList mass{"QuantityMass", "QuantityStrength"};
    const QStringList volume20{"QuantityVolume20", "QuantityStrength"};
    // Builds a quantity row with a single result field. The command is the subcommand name
    // followed by the typed texts, so each field list must already be in the command's argument
    // order.
    const auto quantity = [](const char* name, const QStringList& fields, const QStringList& texts,
                             const QString& button, const QString& result, const QString& shown,
                             const QString& command) {
      QTest::newRow(name) << int(PageQuantity) << -1 << fields << texts << button
                          << QStringList{result} << QStringList{shown}
                          << (QStringList{command} + texts);
    };
    // The model gives 1003.46337, which shows as 1003.46 with two decimals.
    quantity("volume-at-20 1000 40 15", atT, {"1000", "40", "15"}, "QuantityVolumeAt20Calculate",
             "QuantityVolumeAt20", "1003.46", "volume-at-20");
    quantity("volume-at-20 250 96 -5", atT, {"250", "96", "-5"}, "QuantityVolumeAt20Calculate",
             "QuantityVolumeAt20", "256.58", "volume-at-20");
    quantity("volume-at-20 1500 70,5 32,5", atT, {"1500", "70,5", "32,5"},
             "QuantityVolumeAt20Calculate", "QuantityVolumeAt20", "1482.03", "volume-at-20");
    quantity("volume-at 1000 40 30", at20, {"1000", "40", "30"}, "QuantityVolumeAtCalculate",
             "QuantityVolumeAt", "1007.28", "volume-at");
    quantity("volume-at 250 96 -20", at20, {"250", "96", "-20"}, "QuantityVolumeAtCalculate",
             "QuantityVolumeAt", "240.02", "volume-at");
    quantity("volume-of-mass 100 40", mass, {"100", "40"}, "QuantityVolumeOfMassCalculate",
             "QuantityVolumeOfMass", "105.48", "volume-of-mass");
    quantity("volume-of-mass 500 96", mass, {"500", "96"}, "QuantityVolumeOfMassCalculate",
             "QuantityVolumeOfMass", "619.26", "volume-of-mass");
    // Mass results show three decimals: the model's 80.74192 becomes 80.742, and 998.20123 below
    // becomes 998.201.
    quantity("mass-of-volume 100 96", volume20, {"100", "96"}, "QuantityMassOfVolumeCalculate",
             "QuantityMassOfVolume", "80.742", "mass-of-volume");
    quantity("mass-of-volume 1000 0", volume20, {"1000", "0"}, "QuantityMassOfVolumeCalculate",
             "QuantityMassOfVolume", "998.201", "mass-of-volume");
  }

  void agreeWithTheCommandLine() {
    QFETCH(int, page);
    QFETCH(int, table);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, button);
    QFETCH(QStringList, resultFields);
    QFETCH(QStringList, results);
    QFETCH(QStringList, command);
    FormHarness h(destimer::OfficialCoefficients);
    // The tab is clicked first so that typing reaches a page the user could see.
    h.clickTab(page);
    // A table of -1 means the page has no table list to set.
    if (table >= 0) {
      QComboBox* list = h.find<QComboBox>("OimlTable");
      list->setCurrentIndex(table);
      // setCurrentIndex alone emits currentIndexChanged but not activated. The form's relabelling
      // follows the pick, so the signal is emitted by hand.
      emit list->activated(table);  // the signal of a user's pick
    }
    // fields and texts are paired by index, so each row must list them in equal numbers.
    for (qsizetype i = 0; i < fields.size(); ++i) h.type(fields[i], texts[i]);
    h.click(button);
    // Any message box means the input was refused, which no row here expects.
    QCOMPARE(h.messages.size(), 0u);
    QStringList shown;
    for (const QString& field : resultFields) shown << h.text(field);
    QCOMPARE(shown, results);
    // The calculator prints the same texts, in the same order, on one tab-separated line ending in
    // a newline.
    QCOMPARE(CommandLine(command), results.join(u'\t') + u'\n');
    // A change of any input empties them again.
    h.type(fields.front(), QStringLiteral("1"));
    for (const QString& field : resultFields) QVERIFY(h.text(field).isEmpty());
  }

  // Picking a one-argument table relabels the first field and disables the second and the glass;
  // an instrument's table enables them again with its glass.
  void tableListSetsTheFields() {
    FormHarness h(destimer::OfficialCoefficients);
    h.clickTab(destimer::form::PageOiml);
    QComboBox* list = h.find<QComboBox>("OimlTable");
    // Item 5 is a one-argument table. After the pick, the first label shows the strength range and
    // the other two fields are disabled.
    list->setCurrentIndex(5);
    emit list->activated(5);
    QCOMPARE(h.find<QLabel>("OimlArgument1Label")->text(),
             QStringLiteral("Objemová koncentrácia q (0 až 100) %"));
    QVERIFY(!h.edit("OimlArgument2")->isEnabled());
    QVERIFY(!h.edit("OimlGlass")->isEnabled());
    // Item 15 is an instrument's table. It re-enables the second argument and refills the glass
    // field with that table's coefficient, shown with six decimals.
    list->setCurrentIndex(15);
    emit list->activated(15);
    QCOMPARE(h.find<QLabel>("OimlArgument1Label")->text(),
             QStringLiteral("Údaj hustomera v kg/m3"));
    QVERIFY(h.edit("OimlArgument2")->isEnabled());
    QVERIFY(h.edit("OimlGlass")->isEnabled());
    QCOMPARE(h.text("OimlGlass"), QStringLiteral("0.000010"));
  }

  // Three refused inputs on three pages. The harness collects boxes in order, so each case checks
  // the next index of messages.
  void badInputShowsTheBox() {
    FormHarness h(destimer::OfficialCoefficients);
    h.clickTab(destimer::form::PageDilute);
    h.type("DiluteVolume", "100");
    h.type("DiluteStrength", "40");
    // A target of 96 above the starting strength of 40 is refused. The box quotes the offending
    // value, and no result is filled.
    h.type("DiluteTarget", "96");
    h.click("DiluteCalculate");
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Chybne údaje"));
    QCOMPARE(h.messages[0].text,
             QStringLiteral("Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)"));
    QVERIFY(h.text("DiluteWaterMass").isEmpty());
    h.clickTab(destimer::form::PageBlend);
    // 1e400 is beyond the range of double, so the blend reports a floating point overflow. That
    // report comes with a Critical icon, unlike the plain data errors.
    h.type("BlendVolume1", "1e400");
    h.click("BlendCalculate");
    QCOMPARE(h.messages.size(), 2u);
    QCOMPARE(h.messages[1].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(h.messages[1].icon, QMessageBox::Critical);
    h.clickTab(destimer::form::PageQuantity);
    h.type("QuantityStrength", "40");
    // 41 °C lies outside the -20 to 40 range of the official set. The box names the parameter and
    // quotes the value.
    h.type("QuantityTemperature", "41");
    h.type("QuantityVolume", "1000");
    h.click("QuantityVolumeAt20Calculate");
    QCOMPARE(h.messages.size(), 3u);
    QCOMPARE(h.messages[2].title, QStringLiteral("Chybne údaje"));
    QCOMPARE(h.messages[2].text,
             QStringLiteral("Chybne zadané vstupné údaje: temperature musí byť od -20 do 40 (41)"));
    QVERIFY(h.text("QuantityVolumeAt20").isEmpty());
  }
};

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot in
// declaration order.
QTEST_MAIN(TestFurtherPages)
#include "further_pages_test.moc"
