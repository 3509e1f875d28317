// The design's fonts, resolved once against the faces the system has.
#pragma once

#include <QFont>

class QString;

namespace destimer {

// The design's face at `pixelSize` pixels: MS Sans Serif where the system has it, elsewhere the
// first installed sans-serif of the same pixel height from a fixed list (Microsoft Sans Serif,
// Arial, Liberation Sans, Arimo, DejaVu Sans). The family is looked up once per process, by name
// among the installed families, so that Qt never searches its fall-backs for a missing face.
QFont DesignFont(int pixelSize, bool bold);

// The face for a label of `text` that must end by `right` when it starts at `left`: the design's
// face, or a condensed face of the same pixel height (Arial Narrow, Liberation Sans Narrow,
// DejaVu Sans Condensed) where the design's face would run past `right` and a condensed one is
// installed.
QFont LabelFont(const QString& text, int pixelSize, int left, int right);

}  // namespace destimer
