// The window's records through its real widgets: the protocol saved as PDF by the official
// window's menu (its file name and the dialog's fields answered by the test) and read back by
// pdftotext and pdfinfo (poppler-utils); the log of --log read back as JSON and its chain checked;
// a log that cannot be written said once while the window computes on.
//
// Expected texts: the labels and headings of the pages as designed, the inputs as typed, and the
// results of the worked examples (Table VIIIb of OIML R 22: 45.5 at 17.5 °C reads 46.46 % vol;
// diluting 100 dm3 of 96 % to 40 %: 146.789 kg of water, as tests/calc/oracle/mixing.py gives).
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "calc/version.h"
#include "form/Pages.h"
#include "form_harness.h"
#include "record/verify_log.h"

namespace {

QStringList Lines(const QByteArray& text) {
  QStringList lines;
  for (const QString& line : QString::fromUtf8(text).split(u'\n')) {
    // pdftotext's layout puts blanks between the columns, and the face's ligatures ("fi") come
    // out as one character each.
    const QString simplified = line.simplified().normalized(QString::NormalizationForm_KC);
    if (!simplified.isEmpty()) lines << simplified;
  }
  return lines;
}

QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    qFatal("%s failed", qPrintable(program));
  return process.readAllStandardOutput();
}

// Page 1B-2 or a dilution computed in the official window.
void Calculate(FormHarness& h, const QString& what) {
  using namespace destimer::form;
  if (what == "1B-2") {
    h.clickTab(Page1B2);
    h.type("Edit19", "45,5");
    h.type("Edit20", "17,5");
    h.click("Button11");
  } else {
    h.clickTab(PageDilute);
    h.type("DiluteVolume", "100");
    h.type("DiluteStrength", "96");
    h.type("DiluteTarget", "40");
    h.click("DiluteCalculate");
  }
}

}  // namespace

class TestRecords : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("USER", "kontrolor"); }

  void protocolPdf_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("expected");
    const QStringList common = {
        "Údaje o výpočte",
        "Sada koeficientov official",
        "Program Destimer " DESTIMER_VERSION,
        "Vypracoval kontrolor",
        "Označenie vzorky Vzorka č. 12/2026",
        "Poznámka Odber z tanku T3, „kontrola“",
        "Podpis: ______________________________",
    };
    QTest::newRow("page 1B-2") << "1B-2"
                               << QStringList{"Protokol o výpočte",
                                              "Výpočet objemovej koncentrácie etanolu pri 20°C z "
                                              "údaja liehomera a teploty",
                                              "merania",
                                              "Strana 1B-2 programu Destimer",
                                              "Vstupné údaje",
                                              "Údaj liehomera (0 až 100) % 45,5",
                                              "Údaj teplomera (-20 až 40)°C 17,5",
                                              "Výsledky",
                                              "Objemová koncentrácia etanolu pri 20°C v % 46.46"} +
                                      common;
    QTest::newRow("dilution") << "dilute"
                              << QStringList{"Protokol o výpočte",
                                             "Riedenie liehu vodou na nižšiu objemovú koncentráciu",
                                             "Strana Riedenie programu Destimer",
                                             "Vstupné údaje",
                                             "Objem liehu pri 20°C v dm3 100",
                                             "Objemová koncentrácia liehu (0 až 100) % 96",
                                             "Požadovaná objemová koncentrácia (0 až q1) % 40",
                                             "Výsledky",
                                             "Hmotnosť pridanej vody v kg 146.789",
                                             "Objem pridanej vody pri 20°C v dm3 147.05",
                                             "Objem zriedeného liehu pri 20°C v dm3 240.00",
                                             "Objemová kontrakcia v dm3 7.05"} +
                                     common;
  }

  // Through the menu's own action, the dialog and the file name answered as a user would.
  void protocolPdf() {
    QFETCH(QString, what);
    QFETCH(QStringList, expected);
    QTemporaryDir directory;
    const QString file = qEnvironmentVariableIsSet("DESTIMER_KEEP_PROTOCOL")
                             ? qEnvironmentVariable("DESTIMER_KEEP_PROTOCOL") + what + ".pdf"
                             : directory.filePath("protokol.pdf");
    FormHarness h(destimer::OfficialCoefficients);
    Calculate(h, what);
    h.form.askProtocolFields = [] {
      return destimer::ProtocolFields{"Vzorka č. 12/2026", "Odber z tanku T3, „kontrola“"};
    };
    h.form.choosePdfFile = [&] { return file; };
    h.find<QAction>("ProtocolSavePdf")->trigger();
    QCOMPARE(h.messages.size(), 0u);

    QStringList lines = Lines(Run("pdftotext", {"-layout", file, "-"}));
    // The date, time and offset are the moment's: their form is checked, not their value.
    for (const char* pattern : {R"(^Dátum a čas \d{1,2}\.\d{1,2}\.\d{4} \d\d:\d\d:\d\d$)",
                                R"(^Časové pásmo UTC[+-]\d\d:\d\d$)"}) {
      const qsizetype line = lines.indexOf(QRegularExpression(QString::fromUtf8(pattern)));
      QVERIFY2(line >= 0, qPrintable(pattern + ("\n" + lines.join('\n'))));
      lines.removeAt(line);
    }
    QCOMPARE(lines, expected);
    const QByteArray info = Run("pdfinfo", {file});
    QVERIFY2(info.contains("\nPages:           1\n"), info.constData());
    QVERIFY2(info.contains("(A4)"), info.constData());
  }

  void protocolOnlyOfAShownCalculation() {
    FormHarness h(destimer::OfficialCoefficients);
    bool asked = false;
    h.form.askProtocolFields = [&] {
      asked = true;
      return std::optional<destimer::ProtocolFields>();
    };
    h.find<QAction>("ProtocolSavePdf")->trigger();
    Calculate(h, "1B-2");
    h.type("Edit20", "18");  // the result is gone
    h.find<QAction>("ProtocolPrint")->trigger();
    QCOMPARE(h.messages.size(), 2u);
    QCOMPARE(h.messages[0].title, "Protokol");
    QVERIFY(!asked);
  }

  void windowWithoutOptionsHasNoProtocolMenu() {
    FormHarness h;
    QVERIFY(!h.form.findChild<QMenu*>("ProtocolMenu"));
    FormHarness official(destimer::OfficialCoefficients);
    const QList<QAction*> bar = official.form.MainMenu1->actions();
    QCOMPARE(bar.last()->text(), "Protokol");
  }

  void logOfTheWindow() {
    QTemporaryDir directory;
    const QString path = directory.filePath("záznam.log");
    FormHarness h(destimer::OfficialCoefficients);
    h.form.startLog(path);
    Calculate(h, "1B-2");
    Calculate(h, "dilute");
    h.type("DiluteTarget", "97");
    h.click("DiluteCalculate");  // rejected: q2 above q1
    QCOMPARE(h.messages.size(), 1u);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    std::istringstream log(raw.toStdString());
    const destimer::record::Verdict verdict = destimer::record::VerifyLog(log);
    QCOMPARE(verdict.lines, 3u);
    QCOMPARE(QString::fromStdString(verdict.problem), QString());
    const QList<QByteArray> lines = raw.trimmed().split('\n');
    const auto member = [&](int line, const char* name) {
      return QJsonDocument::fromJson(lines[line]).object().value(name);
    };
    QCOMPARE(member(0, "program").toString(), "destimer");
    QCOMPARE(member(0, "coefficients").toString(), "official");
    QCOMPARE(member(0, "page").toString(), "1B-2");
    QCOMPARE(member(0, "inputs").toArray(), QJsonArray({"45,5", "17,5"}));
    QCOMPARE(member(0, "results").toArray(), QJsonArray({"46.46"}));
    QCOMPARE(member(1, "page").toString(), "Riedenie");
    QCOMPARE(member(1, "results").toArray(), QJsonArray({"146.789", "147.05", "240.00", "7.05"}));
    QCOMPARE(member(2, "outcome").toString(), "rejected");
    QCOMPARE(member(2, "message").toString(), h.messages[0].text);
  }

  void logThatCannotBeWrittenIsSaidOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("boxesBeforeCalculating");
    QTest::newRow("no such folder") << "/nonexistent/folder/x.log" << 1;
    QTest::newRow("full disk") << "/dev/full" << 0;
  }

  void logThatCannotBeWrittenIsSaidOnce() {
    QFETCH(QString, path);
    QFETCH(int, boxesBeforeCalculating);
    FormHarness h(destimer::OfficialCoefficients);
    h.form.startLog(path);
    QCOMPARE(h.messages.size(), std::size_t(boxesBeforeCalculating));
    Calculate(h, "1B-2");
    Calculate(h, "dilute");
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, "Záznam výpočtov");
    QVERIFY2(h.messages[0].text.contains(path), qPrintable(h.messages[0].text));
    QCOMPARE(h.text("Edit36"), "46.46");
    QCOMPARE(h.text("DiluteWaterMass"), "146.789");
  }
};

QTEST_MAIN(TestRecords)
#include "records_test.moc"
