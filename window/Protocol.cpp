#include "window/Protocol.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdlib>

#include "calc/version.h"

namespace destimer {
namespace {

QString Row(const QString& label, const QString& text) {
  return QStringLiteral("<tr><td width=\"60%\">%1</td><td><b>%2</b></td></tr>")
      .arg(label.toHtmlEscaped(), text.toHtmlEscaped());
}

QString Table(const std::vector<ProtocolLine>& lines) {
  QString table = QStringLiteral("<table width=\"100%\" cellpadding=\"3\">");
  for (const ProtocolLine& line : lines) table += Row(line.label, line.text);
  return table + QStringLiteral("</table>");
}

// "UTC+01:00": the offset of local time from UTC at `time`.
QString OffsetText(const QDateTime& time) {
  const int minutes = time.offsetFromUtc() / 60;
  return QStringLiteral("UTC%1%2:%3")
      .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
      .arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'))
      .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString OperatorName() {
  for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return name;
  }
  return {};
}

QString ProtocolHtml(const ProtocolRecord& record, const ProtocolFields& fields) {
  QString html = QStringLiteral("<h2>Protokol o výpočte</h2>");
  html += QStringLiteral("<p><b>%1</b><br>Strana %2 programu Destimer</p>")
              .arg(record.heading.toHtmlEscaped(), record.page.toHtmlEscaped());
  html += QStringLiteral("<h3>Vstupné údaje</h3>") + Table(record.inputs);
  html += QStringLiteral("<h3>Výsledky</h3>");
  html += record.failure.isEmpty()
              ? Table(record.results)
              : QStringLiteral("<p>%1</p>").arg(record.failure.toHtmlEscaped());
  html += QStringLiteral("<h3>Údaje o výpočte</h3>");
  html += Table({
      {QStringLiteral("Sada koeficientov"), record.coefficients},
      {QStringLiteral("Program"), QStringLiteral("Destimer " DESTIMER_VERSION)},
      {QStringLiteral("Dátum a čas"), record.time.toString(QStringLiteral("d.M.yyyy HH:mm:ss"))},
      {QStringLiteral("Časové pásmo"), OffsetText(record.time)},
      {QStringLiteral("Vypracoval"), record.operatorName},
      {QStringLiteral("Označenie vzorky"), fields.sample},
      {QStringLiteral("Poznámka"), fields.note},
  });
  html += QStringLiteral("<p><br><br>Podpis: ______________________________</p>");
  return html;
}

void PaintProtocol(const QString& html, QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  QTextDocument document;
  // Laid out for the device itself, so that a point is a point on paper.
  document.documentLayout()->setPaintDevice(&device);
  document.setDocumentMargin(0);
  QFont font;
  // Faces with every Slovak letter on both systems; 11 points read well on paper, and a long note
  // makes them smaller rather than the protocol longer than its one page.
  font.setFamilies(
      {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  for (int points = 11; points >= 6; --points) {
    font.setPointSize(points);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.setTextWidth(page.width());
    if (document.size().height() <= page.height()) break;
  }
  QPainter painter(&device);
  document.drawContents(&painter, QRectF(0, 0, page.width(), page.height()));
}

bool WriteProtocolPdf(const QString& html, const QString& fileName) {
  // QPdfWriter says nothing when its file cannot be written: it is tried first.
  if (QFile probe(fileName); !probe.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(fileName);
  writer.setCreator(QStringLiteral("Destimer " DESTIMER_VERSION));
  writer.setTitle(QStringLiteral("Protokol o výpočte"));
  PaintProtocol(html, writer);
  return QFile(fileName).size() > 0;
}

}  // namespace destimer
