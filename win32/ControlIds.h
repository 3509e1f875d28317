// The Win32 window's control IDs, fixed so that a tester, a screen reader's script or an
// automation tool finds each component by the number its design name gives it:
//
//   component of the design   control ID
//   EditN                     1000 + N    (an edit control; result fields are read-only)
//   ButtonN                   2000 + N    ("Vypočítať" and "Návrat")
//   ComboBoxN                 3000 + N    (a drop-down list of materials)
//   LabelN                    4000 + N    (a static text: headings and row labels)
//   SpeedButtonN              5000 + N    (a pick button)
//   the page control          6000        (a tab control, one tab a page)
//   menu commands             7000 + i    (i: the command's place in MenuCommandNames())
//   the official window's     8000 + i    (i: the component's place in
//   further pages                          FurtherPageComponentNames(): page by page, the
//                                          heading, each row's label and field, the buttons)
//   the export dialog         9001..9004  (rows, columns, decimals, the decimal-mark list;
//                                          "Uložiť…" is IDOK, "Zrušiť" IDCANCEL)
//   the export's progress bar 9010        (its window's "Zrušiť" is IDCANCEL)
//
// Every control of every page is a child of the main window; the controls of a page not in front
// are hidden.
#pragma once

#include <span>
#include <string_view>

namespace destimer::win32 {

inline constexpr int TabControlId = 6000;
inline constexpr int FirstMenuCommandId = 7000;
inline constexpr int FirstFurtherPageId = 8000;
inline constexpr int ExportRowsId = 9001;
inline constexpr int ExportColumnsId = 9002;
inline constexpr int ExportDecimalsId = 9003;
inline constexpr int ExportDecimalMarkId = 9004;
inline constexpr int ExportProgressBarId = 9010;

// The components of the official window's further pages, in the order of their IDs: OimlHeading
// 8000, OimlTableLabel 8001, OimlTable 8002, ... (README.md lists them).
std::span<const std::string_view> FurtherPageComponentNames();

// The control ID of a design name ("Edit26" -> 1026), or 0 for a name of no such kind.
int ControlId(std::string_view name);

// The commands of the menu bar and of the pop-up menu, in the order of their IDs.
std::span<const std::string_view> MenuCommandNames();

// The menu command ID of a command's name, or 0.
int MenuCommandId(std::string_view name);

}  // namespace destimer::win32
