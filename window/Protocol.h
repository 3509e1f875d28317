// The protocol of a calculation: one A4 page in Slovak that says what was computed, from what, with
// which coefficients, by whom and when, printed or saved as PDF through one QTextDocument.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace destimer {

// What the user adds in the small dialog before a protocol is made; both may stay empty.
struct ProtocolFields {
  QString sample;  // "Označenie vzorky"
  QString note;    // "Poznámka"
};

struct ProtocolLine {
  QString label;  // as the page shows it, with its unit
  QString text;   // as typed, or as the result field shows it
};

// A calculation as the window showed it.
struct ProtocolRecord {
  QString page;     // the tab's caption, "1B-2"
  QString heading;  // the page's heading lines, one after the other
  QString coefficients;
  std::vector<ProtocolLine> inputs;
  std::vector<ProtocolLine> results;
  QString failure;  // the box's text when the calculation was rejected
  QDateTime time;   // local, with its offset from UTC
  QString operatorName;
};

// The account the program runs under: USER, or USERNAME on Windows.
QString OperatorName();

// The protocol as the rich text of a QTextDocument.
QString ProtocolHtml(const ProtocolRecord& record, const ProtocolFields& fields);

// Lays the protocol out on `device` (a printer or a PDF writer), A4, and paints it.
void PaintProtocol(const QString& html, QPagedPaintDevice& device);

// The protocol saved as a PDF file; false when the file cannot be written.
bool WriteProtocolPdf(const QString& html, const QString& fileName);

}  // namespace destimer
