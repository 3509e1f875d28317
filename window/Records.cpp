// The window's records of its calculations: the log of --log, and the protocol of the official
// window's "Protokol" menu. The model (form/Record.cpp) says what a calculation read and wrote;
// the texts of its labels and heading are read here from the widgets that show them.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

#include "calc/version.h"
#include "form/Pages.h"
#include "form/Texts.h"
#include "record/log_file.h"
#include "record/log_line.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

constexpr std::string_view ProtocolTitle = "Protokol";

QString Qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A text of the records (a caption, a box) in the language chosen at start-up.
QString Shown(std::string_view text) { return Qt(form::TranslateMessage(text)); }

// The dialog of the two fields a protocol asks for; nothing when it is cancelled.
std::optional<ProtocolFields> AskFields(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Shown(ProtocolTitle));
  auto* sample = new QLineEdit(&dialog);
  sample->setObjectName(QStringLiteral("ProtocolSample"));
  auto* note = new QLineEdit(&dialog);
  note->setObjectName(QStringLiteral("ProtocolNote"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QFormLayout(&dialog);
  layout->addRow(Shown("Označenie vzorky:"), sample);
  layout->addRow(Shown("Poznámka:"), note);
  layout->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ProtocolFields{sample->text(), note->text()};
}

}  // namespace

TForm1::~TForm1() = default;

void TForm1::startLog(const QString& path) {
  std::string error;
  log_ = record::LogFile::Open(Utf8(path), error);
  logPath_ = path;
  if (!log_) {
    const form::Message box = form::LogUnwritableMessage(Utf8(path), error);
    showMessage(Shown(box.title), Shown(box.text), QMessageBox::Warning);
  }
}

// Called once the widgets show the calculation's results, before any box it brings.
void TForm1::recordCalculation(const form::Calculated& calculation) {
  ProtocolRecord shown;
  shown.page = Shown(form::TabCaption(calculation.page));
  for (const form::HeadingLine& line : model_.WindowPages()[calculation.page].heading) {
    if (!shown.heading.isEmpty()) shown.heading += QLatin1Char(' ');
    shown.heading += labels_.at(line.label)->text();
  }
  shown.coefficients = Qt(calculation.coefficients);
  const auto lines = [this](const std::vector<form::RecordedField>& fields) {
    std::vector<ProtocolLine> shownLines;
    for (const form::RecordedField& field : fields) {
      // A field the chosen OIML table does not read is not part of the calculation.
      if (!edits_.at(field.field)->isEnabled()) continue;
      shownLines.push_back({labels_.at(field.label)->text(), Qt(field.text)});
    }
    return shownLines;
  };
  shown.inputs = lines(calculation.inputs);
  shown.results = lines(calculation.results);
  shown.failure = Shown(calculation.message);
  shown.time = QDateTime::currentDateTime();
  shown.operatorName = OperatorName();
  lastCalculation_ = shown;
  lastFields_.clear();
  for (const auto* fields : {&calculation.inputs, &calculation.results})
    for (const form::RecordedField& field : *fields)
      lastFields_.emplace_back(field.field, field.text);

  if (!log_) return;
  record::Calculation logged;
  logged.program = "destimer";
  logged.coefficients = calculation.coefficients;
  logged.page = true;
  logged.name = Utf8(shown.page);
  for (const ProtocolLine& line : shown.inputs) logged.inputs.push_back(Utf8(line.text));
  for (const ProtocolLine& line : shown.results) logged.results.push_back(Utf8(line.text));
  logged.outcome = calculation.outcome;
  logged.message = calculation.message;
  std::string error;
  if (log_->Append(record::LineBody(logged, record::UtcTimeNow(), DESTIMER_VERSION), error)) return;
  log_.reset();
  const form::Message box = form::LogFailedMessage(Utf8(logPath_), error);
  showMessage(Shown(box.title), Shown(box.text), QMessageBox::Warning);
}

void TForm1::createProtocolMenu() {
  QMenu* menu = MainMenu1->addMenu(Shown(ProtocolTitle));
  menu->setObjectName(QStringLiteral("ProtocolMenu"));
  QAction* print = menu->addAction(Shown("Tlačiť…"));
  print->setObjectName(QStringLiteral("ProtocolPrint"));
  connect(print, &QAction::triggered, this, [this] { makeProtocol(false); });
  QAction* save = menu->addAction(Shown("Uložiť ako PDF…"));
  save->setObjectName(QStringLiteral("ProtocolSavePdf"));
  connect(save, &QAction::triggered, this, [this] { makeProtocol(true); });

  askProtocolFields = [this] { return AskFields(this); };
  choosePdfFile = [this] {
    return QFileDialog::getSaveFileName(this, Shown("Uložiť protokol ako PDF"),
                                        QStringLiteral("protokol.pdf"),
                                        QStringLiteral("PDF (*.pdf)"));
  };
  choosePrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
}

// The protocol of the calculation whose inputs and results the window still shows.
void TForm1::makeProtocol(bool pdf) {
  bool shown = lastCalculation_.has_value();
  for (const auto& [field, text] : lastFields_) shown = shown && model_.Text(field) == text;
  if (!shown) {
    showMessage(Shown(ProtocolTitle),
                Shown("Okno neukazuje výsledok výpočtu. Protokol vznikne z výpočtu, "
                      "ktorého výsledok je na strane po stlačení „Vypočítať“."),
                QMessageBox::NoIcon);
    return;
  }
  const std::optional<ProtocolFields> fields = askProtocolFields();
  if (!fields) return;
  const QString html = ProtocolHtml(*lastCalculation_, *fields);
  if (pdf) {
    const QString fileName = choosePdfFile();
    if (fileName.isEmpty()) return;
    if (!WriteProtocolPdf(html, fileName)) {
      showMessage(Shown(ProtocolTitle),
                  Shown("Protokol nemožno uložiť do súboru „" + Utf8(fileName) + "“."),
                  QMessageBox::Warning);
    }
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (choosePrinter(printer)) PaintProtocol(html, printer);
}

}  // namespace destimer
