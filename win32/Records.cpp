// The log of --log: each calculation the window shows, as the model describes it (form/Record.cpp),
// appended as one chained line (record/).
#include "calc/version.h"
#include "form/Pages.h"
#include "record/log_line.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

namespace destimer::win32 {

void MainWindow::StartLog(const std::string& path) {
  std::string error;
  log_ = record::LogFile::Open(path, error);
  logPath_ = path;
  if (!log_) {
    const form::Message box = form::LogUnwritableMessage(path, error);
    showMessage(Shown(box.title), Shown(box.text), box.icon);
  }
}

void MainWindow::recordCalculation(const form::Calculated& calculation) {
  if (!log_) return;
  record::Calculation logged;
  logged.program = "destimer";
  logged.coefficients = calculation.coefficients;
  logged.page = true;
  logged.name = std::string(form::TabCaption(calculation.page));
  for (const form::RecordedField& field : calculation.inputs) {
    // A field the chosen OIML table does not read is not part of the calculation.
    const HWND control = Control(field.field);
    if (control == nullptr || IsWindowEnabled(control)) logged.inputs.push_back(field.text);
  }
  for (const form::RecordedField& field : calculation.results) logged.results.push_back(field.text);
  logged.outcome = calculation.outcome;
  logged.message = calculation.message;
  std::string error;
  if (log_->Append(record::LineBody(logged, record::UtcTimeNow(), DESTIMER_VERSION), error)) return;
  log_.reset();
  const form::Message box = form::LogFailedMessage(logPath_, error);
  showMessage(Shown(box.title), Shown(box.text), box.icon);
}

}  // namespace destimer::win32
