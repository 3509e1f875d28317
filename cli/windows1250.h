// Windows-1250, the code page of a Slovak or Czech Windows: what Excel writes when told to save
// "CSV (oddelený bodkočiarkou)". Every byte is one character; five bytes mean none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace destimer::cli {

// Appends `bytes`, Windows-1250 text, to `text` as UTF-8. A byte the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) becomes U+FFFD, which no command or number takes; returns the
// offset of the first such byte, or npos when there is none.
std::size_t AppendWindows1250(std::string_view bytes, std::string& text);

}  // namespace destimer::cli
