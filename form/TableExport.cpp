/*
 * Turns an OIML table export into three steps that the window calls in order. ExportDialogFor
 * fills the dialog from the table's default grids. PlanExport checks the typed fields and builds
 * an ExportPlan, or returns a refusal box. ExportTable computes the whole table into memory and
 * only then saves it. The table is always found through the catalogue entry at `request.table`,
 * and no state is kept between the calls.
 */
#include "form/TableExport.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "calc/oiml.h"
#include "calc/vypocty.h"

namespace destimer::form {
namespace {

constexpr std::string_view ExportTitle = "Export";

// Assumes `request.table` is an index of the OIML list and that its entry has a table.
const oiml::Table& TableOf(const ExportRequest& request) {
  return *OimlTableEntry(request.table).table;
}

std::string TableName(const ExportRequest& request) { return std::string(TableOf(request).name); }

// A grid as the dialog shows it: FROM:TO:STEP with decimal commas, as a Slovak user types it.
std::string GridField(const oiml::Grid& grid) {
  std::string text = oiml::GridText(grid);
  // Every point becomes a comma, so a grid that reads "-20.5" shows as "-20,5".
  std::ranges::replace(text, '.', ',');
  return text;
}

// "Riadky od:do:krok – Teplota (-20 až 40)°C": a grid field's label, its argument named as the
// page names it.
std::string AxisLabel(std::string_view axis, const oiml::Quantity& argument,
                      const oiml::Table& table) {
  std::string label(axis);
  label.append(" od:do:krok – ").append(OimlQuantityLabel(argument, false, table.name));
  return label;
}

Message Refusal(std::string_view reason) {
  return {std::string(ErrorTitle), std::string(RejectionMessage) + ": " + std::string(reason),
          Icon::none};
}

// The grid of a dialog field, or the reason it is none, naming the field.
std::optional<oiml::Grid> ReadGrid(std::string_view text, std::string_view field,
                                   std::string& reason) {
  std::string ignored;
  // The parser's own reason is dropped, because the box names the dialog field and states the
  // whole rule instead.
  std::optional<oiml::Grid> grid = oiml::ParseGrid(text, ignored);
  if (!grid) {
    reason = std::string(field) +
             " musia byť od:do:krok, tri čísla s kladným krokom a do nie menším ako od, "
             "najviac " +
             std::to_string(oiml::MaxGridPoints) + " hodnôt";
  }
  return grid;
}

std::optional<int> ReadDecimals(std::string_view text) {
  double value = 0;
  if (ReadValue(text, value).outcome != Outcome::ok) return std::nullopt;
  // The negated range test also rejects NaN, and the second test rejects fractions: "3" gives 3,
  // while "2,5" and "7" are refused. The cast is only reached once the value is known to fit.
  if (!(value >= 0 && value <= 6) || value != static_cast<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::string Utf8Name(const std::filesystem::path& file) {
  // The path is copied byte by byte from its UTF-8 form, so the box shows it as UTF-8 on every
  // platform.
  const std::u8string name = file.u8string();
  return std::string(name.begin(), name.end());
}

Message NotSaved(const std::filesystem::path& file, std::string_view why) {
  return {std::string(ExportTitle),
          "Tabuľka nie je uložená: " + std::string(why) + "\n" + Utf8Name(file), Icon::critical};
}

// Writes `bytes` as `target`; false when it cannot be created or a write fails (a full disk
// shows only when the bytes are flushed, so the stream is flushed and closed before it counts).
enum class WriteFailure { none, create, write };
WriteFailure WriteFile(const std::filesystem::path& target, std::string_view bytes) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return WriteFailure::create;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  out.close();
  // The fail bit is sticky, so one test after close catches a failed write, flush or close.
  return out.fail() ? WriteFailure::write : WriteFailure::none;
}

constexpr std::string_view CannotCreate =
    "súbor sa nedá vytvoriť (priečinok neexistuje alebo doň nemožno zapisovať).";
constexpr std::string_view CannotWrite = "zápis do súboru zlyhal (napríklad je plný disk).";
constexpr std::string_view CannotReplace =
    "súbor sa nedá prepísať (je otvorený v inom programe alebo je iba na čítanie).";

// Saves the bytes as `file`: a regular file (or a new one) through a temporary file beside it,
// renamed over it once whole; anything else (a device) directly. The box of a failure, or none.
std::optional<Message> Save(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A path that does not exist gives a status of not found, so it takes the temporary-file route.
  // Only an existing non-regular file, such as a device, is written in place, because a rename
  // cannot replace it.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    switch (WriteFile(file, bytes)) {
      case WriteFailure::none:
        return std::nullopt;
      case WriteFailure::create:
        return NotSaved(file, CannotCreate);
      case WriteFailure::write:
        return NotSaved(file, CannotWrite);
    }
  }
  std::filesystem::path part = file;
  // The temporary file is the chosen name plus ".part" (for example "OIML-VIIIb.csv.part"). It
  // sits in the same folder, so the rename stays within one file system.
  part += ".part";
  const WriteFailure failure = WriteFile(part, bytes);
  if (failure != WriteFailure::none) {
    std::filesystem::remove(part, error);
    return NotSaved(file, failure == WriteFailure::create ? CannotCreate : CannotWrite);
  }
  // On success the old content is replaced in a single step, and a reader never sees half a table.
  std::filesystem::rename(part, file, error);
  if (error && std::filesystem::exists(file)) {
    // Where a rename does not replace a file (some Windows libraries), the old one goes first.
    std::error_code removed;
    if (std::filesystem::remove(file, removed)) std::filesystem::rename(part, file, error);
  }
  if (error) {
    // `error` is reused here because the box has already been decided. The leftover temporary file
    // is deleted.
    std::filesystem::remove(part, error);
    return NotSaved(file, CannotReplace);
  }
  return std::nullopt;
}

}  // namespace

ExportDialog ExportDialogFor(const ExportRequest& request) {
  const oiml::Table& table = TableOf(request);
  ExportDialog dialog;
  dialog.title = "Export tabuľky " + TableName(request);
  dialog.rowsLabel = AxisLabel("Riadky", table.arguments[0], table);
  // Only tables of two arguments get a columns grid. For other tables the label and start text
  // stay empty.
  dialog.hasColumns = table.argumentCount == 2;
  dialog.start.rows = GridField(oiml::DefaultGrid(table.arguments[0]));
  if (dialog.hasColumns) {
    dialog.columnsLabel = AxisLabel("Stĺpce", table.arguments[1], table);
    dialog.start.columns = GridField(oiml::DefaultGrid(table.arguments[1]));
  }
  // The decimals start at those of a default Settings, so they match the window's own default.
  dialog.start.decimals = std::to_string(Settings{}.decimals);
  dialog.start.decimalComma = true;
  return dialog;
}

std::string ExportFileTitle(const ExportRequest& request) {
  return "Uložiť tabuľku " + TableName(request);
}

std::string ExportFileName(const ExportRequest& request) {
  return "OIML-" + TableName(request) + "." + std::string(ExportFileExtension);
}

std::string ExportProgressText(const ExportRequest& request) {
  return "Počíta sa tabuľka " + TableName(request) + "…";
}

std::variant<ExportPlan, Message> PlanExport(const ExportRequest& request,
                                             const ExportFields& fields) {
  const CatalogueEntry& entry = OimlTableEntry(request.table);
  ExportPlan plan;
  plan.entry = &entry;
  plan.settings.coefficients = request.coefficients;
  plan.settings.glassExpansion = request.glassExpansion;
  std::string reason;
  plan.layout.rows = ReadGrid(fields.rows, "riadky", reason);
  if (!plan.layout.rows) return Refusal(reason);
  long cells =
      oiml::GridSize(plan.layout.rows->first, plan.layout.rows->last, plan.layout.rows->step);
  if (entry.table->argumentCount == 2) {
    plan.layout.columns = ReadGrid(fields.columns, "stĺpce", reason);
    if (!plan.layout.columns) return Refusal(reason);
    cells *= oiml::GridSize(plan.layout.columns->first, plan.layout.columns->last,
                            plan.layout.columns->step);
  }
  // Decimals are checked before the cell limit, so a wrong decimals field is reported even when
  // the table would also be too big.
  const std::optional<int> decimals = ReadDecimals(fields.decimals);
  if (!decimals) return Refusal("desatinné miesta musia byť celé číslo od 0 do 6");
  plan.settings.decimals = *decimals;
  if (cells > oiml::MaxTableCells) {
    return Refusal("tabuľka môže mať najviac " + std::to_string(oiml::MaxTableCells) +
                   " hodnôt (má " + std::to_string(cells) + "); zväčšite krok");
  }
  // The separator is a semicolon so that it never clashes with a decimal comma inside a cell.
  plan.layout.separator = ';';
  plan.layout.decimalMark = fields.decimalComma ? ',' : '.';
  return plan;
}

std::optional<Message> ExportTable(const ExportPlan& plan, const std::filesystem::path& file,
                                   const oiml::TableProgress& progress) {
  // The whole table goes into memory first, so a cancelled export or a floating-point error never
  // touches the disk.
  std::ostringstream table;
  const oiml::TableOutcome outcome =
      oiml::WriteTable(*plan.entry, plan.settings, plan.layout, table, progress);
  switch (outcome.kind) {
    case oiml::TableOutcome::Kind::cancelled:
      // Cancelling returns no box, and the window shows nothing.
      return std::nullopt;
    case oiml::TableOutcome::Kind::refused:
      // PlanExport lets through no layout that WriteTable refuses.
      return Refusal(outcome.message);
    case oiml::TableOutcome::Kind::floatError: {
      // The floating-point error is wrapped in an Evaluation so that AppendFailureMessage words it
      // as for a page's calculation.
      Evaluation failed;
      failed.outcome = Outcome::floatError;
      failed.floatError = outcome.floatError;
      Message message{std::string(ApplicationTitle), {}, Icon::critical};
      AppendFailureMessage(failed, message.text);
      message.text += "\nTabuľka nie je uložená.";
      return message;
    }
    case oiml::TableOutcome::Kind::written:
      break;
  }
  // A failure from Save is returned as it is. Otherwise the box names the table and the UTF-8 path
  // where it was saved.
  if (std::optional<Message> failure = Save(file, table.str())) return failure;
  return Message{
      std::string(ExportTitle),
      "Tabuľka " + std::string(plan.entry->table->name) + " je uložená:\n" + Utf8Name(file),
      Icon::none};
}

}  // namespace destimer::form
