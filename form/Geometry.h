// Where the window's parts go, in pixels of the design (96 dpi), for every front end: each scales
// these to its screen and builds the pages' rows (form/Pages.h) at the same places.
#pragma once

namespace destimer::form {

struct Size {
  int width = 0;
  int height = 0;
};

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The client area below the menu bar, and the page control within it.
inline constexpr Size ClientArea{432, 320};
inline constexpr Area PageControlArea{0, 8, 433, 313};
// Within a page: the heading lines, then the rows (label, field, pick button), then the buttons.
inline constexpr int HeadingLeft = 8;
inline constexpr int HeadingTop = 8;
inline constexpr int HeadingLineStep = 16;
// Labels get their box from the design instead of from their text: a line of the 12-pixel font
// across the page. A label's text ends at least LabelGap before its field.
inline constexpr int TextLineHeight = 16;
inline constexpr int LabelLeft = 8;
inline constexpr int FieldLeft = 296;
// A field of long item names (the OIML page's list of tables) starts further left.
inline constexpr int WideFieldLeft = 120;
inline constexpr int LabelGap = 4;
inline constexpr Size FieldSize{105, 21};
inline constexpr int PickLeft = 405;
inline constexpr Size PickSize{19, 19};
inline constexpr Size GlyphSize{16, 16};
inline constexpr Area CalculateArea{344, 228, 75, 25};
inline constexpr Area BackArea{264, 228, 75, 25};
// The design's pixel heights of the faces: the labels and fields, and the bold tab captions.
inline constexpr int TextPixels = 12;
inline constexpr int TabPixels = 12;

}  // namespace destimer::form
