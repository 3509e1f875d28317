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
#include "form/Texts.h"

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

// A text of the protocol in the language chosen at start-up (form/Texts.h).
QString Shown(std::string_view text) {
  const std::string translated = form::TranslateMessage(text);
  return QString::fromUtf8(translated.data(), static_cast<qsizetype>(translated.size()));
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
  QString html = QStringLiteral("<h2>%1</h2>").arg(Shown("Protokol o výpočte"));
  html +=
      QStringLiteral("<p><b>%1</b><br>%2</p>")
          .arg(record.heading.toHtmlEscaped(),
               Shown("Strana " + record.page.toStdString() + " programu Destimer").toHtmlEscaped());
  html += QStringLiteral("<h3>%1</h3>").arg(Shown("Vstupné údaje")) + Table(record.inputs);
  html += QStringLiteral("<h3>%1</h3>").arg(Shown("Výsledky"));
  html += record.failure.isEmpty()
              ? Table(record.results)
              : QStringLiteral("<p>%1</p>").arg(record.failure.toHtmlEscaped());
  html += QStringLiteral("<h3>%1</h3>").arg(Shown("Údaje o výpočte"));
  html += Table({
      {Shown("Sada koeficientov"), record.coefficients},
      {QStringLiteral("Program"), QStringLiteral("Destimer " DESTIMER_VERSION)},
      {Shown("Dátum a čas"), record.time.toString(QStringLiteral("d.M.yyyy HH:mm:ss"))},
      {Shown("Časové pásmo"), OffsetText(record.time)},
      {Shown("Vypracoval"), record.operatorName},
      {Shown("Označenie vzorky"), fields.sample},
      {Shown("Poznámka"), fields.note},
  });
  html += QStringLiteral("<p><br><br>%1 ______________________________</p>").arg(Shown("Podpis:"));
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
