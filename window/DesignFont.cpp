/*
 * Picks the design's regular and condensed families once from the installed families and builds
 * fonts at a pixel size from them. LabelFont measures a label in the regular face and switches to
 * the condensed face only when the text would pass its right edge.
 */
#include "window/DesignFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <initializer_list>

namespace destimer {
namespace {

struct Faces {
  QString regular;    // empty: none of the list; Qt's own sans-serif face
  QString condensed;  // empty: no condensed face installed
};

// The first of `wanted` that is installed, or an empty name.
QString FirstInstalled(const QStringList& installed, std::initializer_list<const char*> wanted) {
  for (const char* family : wanted) {
    const QString name = QString::fromLatin1(family);
    if (installed.contains(name, Qt::CaseInsensitive)) return name;
  }
  return {};
}

const Faces& InstalledFaces() {
  // Built on the first call and kept for the whole process, so a face installed later is not seen.
  static const Faces faces = [] {
    const QStringList installed = QFontDatabase::families();
    return Faces{FirstInstalled(installed, {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                            "Liberation Sans", "Arimo", "DejaVu Sans"}),
                 FirstInstalled(installed, {"Arial Narrow", "Liberation Sans Narrow",
                                            "DejaVu Sans Condensed"})};
  }();
  return faces;
}

QFont Face(const QString& family, int pixelSize, bool bold) {
  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont DesignFont(int pixelSize, bool bold) {
  return Face(InstalledFaces().regular, pixelSize, bold);
}

QFont LabelFont(const QString& text, int pixelSize, int left, int right) {
  const QFont regular = DesignFont(pixelSize, false);
  const QString& condensed = InstalledFaces().condensed;
  // For example, with left at 10, a text 120 pixels wide and right at 128, the text would end at
  // 130, past 128, so the condensed face is used when one is installed.
  if (condensed.isEmpty() || left + QFontMetrics(regular).horizontalAdvance(text) <= right)
    return regular;
  return Face(condensed, pixelSize, false);
}

}  // namespace destimer
