// The OIML page's "Export…": a whole International Alcoholometric Table saved as a file that a
// Slovak spreadsheet opens as numbers. The rules both windows share: what the export dialog asks
// and starts with, how its fields become a table's layout, the file name offered, the progress
// indication's delay, and the writing of the file with the box that says how it went.
//
// A window's part (window/TableExport.cpp, win32/TableExport.cpp): on Changes::exportTable, show
// ExportDialogFor's dialog, PlanExport the fields (a box and the dialog again while they are
// wrong), ask for a file in the platform's save dialog, then ExportTable with a progress
// indication shown once the table has taken ExportProgressDelay, and show its box.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/catalogue.h"
#include "calc/oiml_grid.h"
#include "form/Form.h"

namespace destimer::form {

// What the user sets in the export dialog, as typed.
struct ExportFields {
  std::string rows;          // FROM:TO:STEP of the first argument
  std::string columns;       // FROM:TO:STEP of the second; unused by a table of one argument
  std::string decimals;      // of every cell, 0 to 6
  bool decimalComma = true;  // ',' as the decimal mark, else '.'
};

// The export dialog of a table: its title, the rows' and columns' labels (the columns' empty for
// a table of one argument, whose columns field is then disabled) and the fields it starts with:
// the table's own grid with decimal commas, 2 decimals.
struct ExportDialog {
  std::string title;
  std::string rowsLabel;
  std::string columnsLabel;
  bool hasColumns = false;
  ExportFields start;
};
ExportDialog ExportDialogFor(const ExportRequest& request);

inline constexpr std::string_view ExportDecimalsLabel = "Desatinné miesta (0 až 6)";
inline constexpr std::string_view ExportDecimalMarkLabel = "Desatinný oddeľovač";
// The decimal-mark list: item 0 the comma (ExportFields::decimalComma), item 1 the point.
inline constexpr std::string_view ExportDecimalMarks[] = {"čiarka (45,5)", "bodka (45.5)"};
inline constexpr std::string_view ExportSaveCaption = "Uložiť…";
inline constexpr std::string_view ExportCancelCaption = "Zrušiť";

// The save dialog: its title, the file name it offers ("OIML-VIIIb.csv") and its file types.
std::string ExportFileTitle(const ExportRequest& request);
std::string ExportFileName(const ExportRequest& request);
struct FileType {
  std::string_view name;
  std::string_view pattern;
};
inline constexpr FileType ExportFileTypes[] = {{"Súbory CSV (*.csv)", "*.csv"},
                                               {"Všetky súbory (*.*)", "*.*"}};
inline constexpr std::string_view ExportFileExtension = "csv";

// The progress indication: shown only once a table has taken this long, so that the usual table
// (a few thousand cells, a fraction of that) shows none; its text and its cancel button.
inline constexpr std::chrono::milliseconds ExportProgressDelay{500};
std::string ExportProgressText(const ExportRequest& request);

// What the export writes: the table's entry, its settings (the window's set, the decimals, the
// page's glass) and its layout (';' and the chosen decimal mark).
struct ExportPlan {
  const CatalogueEntry* entry = nullptr;
  Settings settings;
  oiml::TableLayout layout;
};

// The plan of the fields, or the box that says which field is wrong and what it must be: a grid
// that is not FROM:TO:STEP (three numbers, a positive step, TO not below FROM, at most
// oiml::MaxGridPoints points), decimals that are not a whole number 0 to 6, more than
// oiml::MaxTableCells cells.
std::variant<ExportPlan, Message> PlanExport(const ExportRequest& request,
                                             const ExportFields& fields);

// Computes the whole table (telling `progress` after each row; false from it cancels) and saves
// it as `file`. Returns the box to show: that the table is saved, or why it is not (a folder that
// cannot be written to, a write that fails, as on a full disk, a floating-point error); none
// when cancelled. A regular file is written whole under a temporary name beside it and then
// renamed over `file`, so a failed or cancelled export leaves an existing file as it was and no
// part of a table under the name chosen; a device (a printer's port, /dev/full) is written
// directly.
std::optional<Message> ExportTable(const ExportPlan& plan, const std::filesystem::path& file,
                                   const oiml::TableProgress& progress = {});

}  // namespace destimer::form
