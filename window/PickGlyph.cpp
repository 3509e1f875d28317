/*
 * Draws the pick buttons' icon at run time: three antialiased, round-capped strokes of width 2
 * crossing at the centre of a transparent 16 x 16 pixmap, returned as a QIcon.
 */
#include "window/PickGlyph.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace destimer {

QIcon PickGlyph() {
  constexpr int Size = 16;
  constexpr double ArmLength = 6.0;
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(Size / 2.0, Size / 2.0);
    // Three strokes through the centre, 60 degrees apart, the first one upright.
    for (int stroke = 0; stroke < 3; ++stroke) {
      const double angle = std::numbers::pi / 2 + stroke * std::numbers::pi / 3;
      // Screen y grows downward, so sin is negated: stroke 0 at 90 degrees gives arm (0, -6), a
      // line from (8, 14) to (8, 2).
      const QPointF arm(ArmLength * std::cos(angle), -ArmLength * std::sin(angle));
      painter.drawLine(centre - arm, centre + arm);
    }
  }
  return QIcon(pixmap);
}

}  // namespace destimer
