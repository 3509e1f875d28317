// The OIML page's "Export…" through the real window, down the path its button takes: the button,
// the export dialog's fields and the save dialog's file name answered by the test (no native
// dialog is driven), the file written, then opened and read cell by cell.
//
// Expected: the header is the grid's labels, written by the test from the grid in decimal steps;
// every cell is what one request of that table gives for its row and column labels (the
// catalogue's Evaluate, as `destimer-calc oiml` answers); two cells are the printed tables' own
// (VIIIb: 45.5 % vol at 17.5 °C is 46.46, 96 at 17.5 is 96.51).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "calc/catalogue.h"
#include "calc/oiml.h"
#include "form/Pages.h"
#include "form/TableExport.h"
#include "form_harness.h"

namespace {

using destimer::form::ExportDialog;
using destimer::form::ExportFields;

// The labels FROM, FROM + STEP, ... TO of a grid given in tenths, as the table writes them with
// one decimal, or with none when `whole`.
QStringList Labels(int fromTenths, int toTenths, int stepTenths, bool whole, QChar mark) {
  QStringList labels;
  for (int tenths = fromTenths; tenths <= toTenths; tenths += stepTenths) {
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(tenths);
    labels << (whole ? sign + QString::number(magnitude / 10)
                     : sign + QString::number(magnitude / 10) + mark +
                           QString::number(magnitude % 10));
  }
  return labels;
}

// The lines of the file, without a leading comment ('#') that a header note may be.
QStringList TableLines(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
  QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  while (!lines.isEmpty() && lines.front().startsWith(u'#')) lines.pop_front();
  return lines;
}

// What one request of the table answers for these argument texts, with the table's decimal mark.
QString SingleRequest(const destimer::CatalogueEntry& entry, const QStringList& arguments,
                      std::optional<double> glass, QChar mark, int decimals = 2) {
  std::vector<std::string> texts;
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  std::vector<std::string_view> views(texts.begin(), texts.end());
  destimer::Settings settings;
  settings.coefficients = &destimer::OfficialCoefficients;
  settings.glassExpansion = glass;
  settings.decimals = decimals;
  const destimer::Evaluation answer = destimer::Evaluate(entry, views, settings);
  const QString text = answer.outcome == destimer::Outcome::ok
                           ? QString::fromStdString(answer.texts[0])
                           : QStringLiteral("-");
  return QString(text).replace(u'.', mark);
}

struct Export {
  explicit Export(FormHarness& h) : harness(h) {
    h.form.askExportFields = [this](const ExportDialog& shown, ExportFields& fields) {
      dialog = shown;
      ++dialogs;
      if (answers.empty()) return false;
      fields = answers.front();
      answers.erase(answers.begin());
      return true;
    };
    h.form.askSaveFileName = [this](const QString& title, const QString& suggested) {
      saveTitle = title;
      suggestedFile = suggested;
      return file;
    };
  }

  void pickTable(int index) {
    harness.clickTab(destimer::form::PageOiml);
    QComboBox* list = harness.find<QComboBox>("OimlTable");
    list->setCurrentIndex(index);
    emit list->activated(index);  // the signal of a user's pick
  }

  FormHarness& harness;
  std::vector<ExportFields> answers;  // the dialog's fields, one per time it opens
  QString file;                       // the save dialog's answer
  ExportDialog dialog;
  int dialogs = 0;
  QString saveTitle;
  QString suggestedFile;
};

}  // namespace

class TestTableExport : public QObject {
  Q_OBJECT

 private slots:
  // VIIIb over 45 to 96 % vol by 0.5 and its default temperatures, with decimal commas: the
  // header, every row label and every cell.
  void writesTheWholeTableAsSingleRequestsAnswer() {
    QTemporaryDir folder;
    FormHarness h(destimer::OfficialCoefficients);
    Export e(h);
    e.pickTable(11);
    e.answers = {{"45:96:0,5", "-20:40:1", "2", true}};
    e.file = folder.filePath(QStringLiteral("VIIIb.csv"));
    h.click("OimlExport");
    QCOMPARE(e.dialogs, 1);
    QCOMPARE(QString::fromStdString(e.dialog.title), QStringLiteral("Export tabuľky VIIIb"));
    QCOMPARE(QString::fromStdString(e.dialog.start.rows), QStringLiteral("0:100:1"));
    QCOMPARE(QString::fromStdString(e.dialog.start.columns), QStringLiteral("-20:40:1"));
    QCOMPARE(e.saveTitle, QStringLiteral("Uložiť tabuľku VIIIb"));
    QVERIFY(e.suggestedFile.endsWith(QStringLiteral("/OIML-VIIIb.csv")));
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].icon, QMessageBox::NoIcon);
    QVERIFY(h.messages[0].text.contains(e.file));

    const QStringList lines = TableLines(e.file);
    const QStringList rows = Labels(450, 960, 5, false, u',');
    const QStringList columns = Labels(-200, 400, 10, true, u',');
    QCOMPARE(lines.size(), rows.size() + 1);
    QCOMPARE(lines[0], u';' + columns.join(u';'));
    const destimer::CatalogueEntry& entry = destimer::form::OimlTableEntry(11);
    for (qsizetype r = 0; r < rows.size(); ++r) {
      const QStringList cells = lines[r + 1].split(u';');
      QCOMPARE(cells.size(), columns.size() + 1);
      QCOMPARE(cells[0], rows[r]);
      for (qsizetype c = 0; c < columns.size(); ++c) {
        QCOMPARE(cells[c + 1], SingleRequest(entry, {rows[r], columns[c]}, 25e-6, u','));
      }
    }
    // The printed tables: row 45.5 and row 96 at 17.5 °C are not on this grid's columns; the
    // next export takes them.
    e.answers = {{"45,5:96:50,5", "17,5:17,5:1", "2", false}};
    h.click("OimlExport");
    QCOMPARE(TableLines(e.file), (QStringList{";17.5", "45.5;46.46", "96.0;96.51"}));
  }

  // A table of one argument (IVb), its own grid with decimal points: the header names the
  // result, 101 rows.
  void writesATableOfOneArgument() {
    QTemporaryDir folder;
    FormHarness h(destimer::OfficialCoefficients);
    Export e(h);
    e.pickTable(5);
    ExportFields fields =
        destimer::form::ExportDialogFor({5, &destimer::OfficialCoefficients, {}}).start;
    fields.decimalComma = false;
    e.answers = {fields};
    e.file = folder.filePath(QStringLiteral("IVb.csv"));
    h.click("OimlExport");
    QVERIFY(!e.dialog.hasColumns);
    const QStringList lines = TableLines(e.file);
    const QStringList rows = Labels(0, 1000, 10, true, u'.');
    QCOMPARE(lines.size(), rows.size() + 1);
    QCOMPARE(lines[0], QStringLiteral(";p"));
    const destimer::CatalogueEntry& entry = destimer::form::OimlTableEntry(5);
    for (qsizetype r = 0; r < rows.size(); ++r)
      QCOMPARE(lines[r + 1], rows[r] + u';' + SingleRequest(entry, {rows[r]}, {}, u'.'));
    QCOMPARE(lines[51], QStringLiteral("50;42.43"));  // printed in OIML R 22
  }

  // The glass the page shows is the table's: a borosilicate instrument read with VIIIb's table.
  void takesThePagesGlass() {
    QTemporaryDir folder;
    FormHarness h(destimer::OfficialCoefficients);
    Export e(h);
    e.pickTable(11);
    h.type("OimlGlass", "0,000010");
    e.answers = {{"40:41:1", "10:12:2", "3", true}};
    e.file = folder.filePath(QStringLiteral("glass.csv"));
    h.click("OimlExport");
    const destimer::CatalogueEntry& entry = destimer::form::OimlTableEntry(11);
    const QStringList lines = TableLines(e.file);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], "40;" + SingleRequest(entry, {"40", "10"}, 10e-6, u',', 3) + ";" +
                           SingleRequest(entry, {"40", "12"}, 10e-6, u',', 3));
    QVERIFY(lines[1] != "40;" + SingleRequest(entry, {"40", "10"}, 25e-6, u',', 3) + ";" +
                            SingleRequest(entry, {"40", "12"}, 25e-6, u',', 3));
  }

  // Wrong fields: the box, and the dialog again with what was typed; cancelling it saves nothing.
  void badFieldsShowTheBoxAndTheDialogAgain() {
    QTemporaryDir folder;
    FormHarness h(destimer::OfficialCoefficients);
    Export e(h);
    e.answers = {{"0:100", "-20:40:1", "2", true}};
    e.file = folder.filePath(QStringLiteral("never.csv"));
    h.click("OimlExport");
    QCOMPARE(e.dialogs, 2);
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Chybne údaje"));
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Chybne zadané vstupné údaje: riadky")));
    QVERIFY(!QFile::exists(e.file));
  }

  // A folder that is not there and a full device: a critical box that says it is not saved.
  void aFailedWriteSaysSo() {
    for (const QString& file :
         {QStringLiteral("/nonexistent-folder/table.csv"), QStringLiteral("/dev/full")}) {
      FormHarness h(destimer::OfficialCoefficients);
      Export e(h);
      e.answers = {{"0:100:1", "-20:40:1", "2", true}};
      e.file = file;
      h.click("OimlExport");
      QCOMPARE(h.messages.size(), 1u);
      QCOMPARE(h.messages[0].icon, QMessageBox::Critical);
      QVERIFY2(h.messages[0].text.startsWith(QStringLiteral("Tabuľka nie je uložená")),
               qPrintable(h.messages[0].text));
    }
    QVERIFY(!QFile::exists(QStringLiteral("/nonexistent-folder/table.csv.part")));
  }
};

QTEST_MAIN(TestTableExport)
#include "table_export_test.moc"
