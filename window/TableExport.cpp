// The OIML page's "Export…" in the Qt window: the rules are form/TableExport.h; here are the
// dialog of rows, columns and decimals, the platform's save dialog and the progress dialog.
#include "form/TableExport.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <variant>

#include "form/Texts.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

// Passes the view's length along with its data, so the text needs no terminating zero and is
// converted as UTF-8 exactly as far as the view reaches.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of form/ (a label, a caption, a box) in the language chosen at start-up.
QString Shown(std::string_view text) { return ToQString(form::TranslateMessage(text)); }

// The save dialog's filter: "Súbory CSV (*.csv);;Všetky súbory (*.*)".
QString FileFilter() {
  QStringList types;
  // One entry per export file type, in the order of form::ExportFileTypes, each name in the chosen
  // language; QFileDialog reads ";;" as the separator between entries.
  for (const form::FileType& type : form::ExportFileTypes) types << Shown(type.name);
  return types.join(QStringLiteral(";;"));
}

}  // namespace

bool AskExportFields(QWidget* parent, const form::ExportDialog& description,
                     form::ExportFields& fields) {
  // The dialog lives on the stack: the layout, fields and buttons are its children and go with it,
  // so their texts are copied out before returning.
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setWindowTitle(Shown(description.title));
  auto* layout = new QFormLayout(&dialog);
  const auto addField = [&](const char* name, std::string_view label, const std::string& text) {
    auto* field = new QLineEdit(ToQString(text), &dialog);
    field->setObjectName(QString::fromLatin1(name));
    layout->addRow(Shown(label), field);
    return field;
  };
  QLineEdit* rows = addField("ExportRows", description.rowsLabel, fields.rows);
  QLineEdit* columns = addField("ExportColumns", description.columnsLabel, fields.columns);
  // Without columns the field is still shown and its text still copied back, but the user cannot
  // change it.
  columns->setEnabled(description.hasColumns);
  QLineEdit* decimals = addField("ExportDecimals", form::ExportDecimalsLabel, fields.decimals);
  auto* mark = new QComboBox(&dialog);
  mark->setObjectName(QStringLiteral("ExportDecimalMark"));
  for (std::string_view item : form::ExportDecimalMarks) mark->addItem(Shown(item));
  mark->setCurrentIndex(fields.decimalComma ? 0 : 1);
  layout->addRow(Shown(form::ExportDecimalMarkLabel), mark);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(Shown(form::ExportSaveCaption), QDialogButtonBox::AcceptRole)
      ->setObjectName(QStringLiteral("ExportSave"));
  buttons->addButton(Shown(form::ExportCancelCaption), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("ExportCancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);
  // On cancel `fields` is left as it was, so the caller's values survive.
  if (dialog.exec() != QDialog::Accepted) return false;
  fields.rows = rows->text().toStdString();
  fields.columns = columns->text().toStdString();
  fields.decimals = decimals->text().toStdString();
  fields.decimalComma = mark->currentIndex() == 0;
  return true;
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested) {
  // Qt returns an empty string when the user cancels; `suggested` preselects the folder and the
  // file name.
  return QFileDialog::getSaveFileName(parent, title, suggested, FileFilter());
}

// The dialog until its fields make a table (a box for each try that does not), the file, then
// the table with a progress dialog once it has taken half a second, and the box of how it went.
void TForm1::exportTable(const form::ExportRequest& request) {
  const form::ExportDialog description = form::ExportDialogFor(request);
  form::ExportFields fields = description.start;
  form::ExportPlan plan;
  for (;;) {
    // `fields` keeps what was typed, so after a refusal the dialog opens again with the same
    // entries; only a cancel or a valid plan leaves the loop.
    if (!askExportFields(description, fields)) return;
    auto planned = form::PlanExport(request, fields);
    if (auto* ready = std::get_if<form::ExportPlan>(&planned)) {
      plan = *ready;
      break;
    }
    const form::Message& refusal = std::get<form::Message>(planned);
    showMessage(Shown(refusal.title), Shown(refusal.text), QMessageBox::NoIcon);
  }
  // The Documents folder only the first time; afterwards the folder of the last saved file, set
  // below.
  if (exportFolder_.isEmpty())
    exportFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString suggested =
      exportFolder_ + QLatin1Char('/') + ToQString(form::ExportFileName(request));
  const QString file = askSaveFileName(Shown(form::ExportFileTitle(request)), suggested);
  if (file.isEmpty()) return;
  exportFolder_ = QFileInfo(file).absolutePath();

  QProgressDialog progress(Shown(form::ExportProgressText(request)),
                           Shown(form::ExportCancelCaption), 0, 1, this);
  progress.setObjectName(QStringLiteral("ExportProgress"));
  progress.setWindowModality(Qt::WindowModal);
  // The dialog appears only if the export is still running after this delay, counted in
  // milliseconds.
  progress.setMinimumDuration(static_cast<int>(form::ExportProgressDelay.count()));
  // Without this, reaching the maximum would reset the dialog before the export has returned.
  progress.setAutoReset(false);
  // Setting the minimum starts the clock that the minimum duration counts from.
  progress.setValue(0);
  const std::optional<form::Message> outcome =
      form::ExportTable(plan, std::filesystem::path(file.toStdU16String()),
                        [&progress](std::size_t rowsWritten, std::size_t rowCount) {
                          // The maximum follows the row count each time, so 250 of 1000 rows shows
                          // 25%; the starting range of 0 to 1 only holds until the first call.
                          progress.setMaximum(static_cast<int>(rowCount));
                          progress.setValue(static_cast<int>(rowsWritten));
                          // Returning false asks form::ExportTable to stop writing after the user
                          // presses Cancel.
                          return !progress.wasCanceled();
                        });
  // Closed first, so that the box with the outcome is not left behind the progress dialog.
  progress.close();
  // With no outcome, no box is shown; only a critical outcome gets the critical icon.
  if (outcome) {
    showMessage(
        Shown(outcome->title), Shown(outcome->text),
        outcome->icon == form::Icon::critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  }
}

}  // namespace destimer
