#pragma once

#include <QIcon>

namespace destimer {

// The 16 x 16 glyph of the pick buttons: a six-armed asterisk, drawn here rather than shipped as
// an image so that all ten buttons share one picture without a resource file.
QIcon PickGlyph();

}  // namespace destimer
