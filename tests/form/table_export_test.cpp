// The export's shared rules without a window: what its dialog starts with, how the fields become
// a table's layout or the box that names the wrong field, and how the file is saved (whole or not
// at all, an existing file kept when the export is cancelled or fails).
//
// Expected: the grids of the tables as OIML R 22 prints them (strengths 0 to 100, temperatures
// -20 to 40 °C, densities 770 to 1000 kg/m3, all by 1); the file's lines written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "calc/catalogue.h"
#include "form/TableExport.h"

namespace destimer::form {
namespace {

// Builds a request for table index `table` with the official coefficients and an empty third
// member. PlanLayout shows that member becoming the plan's glassExpansion, so every test that uses
// this helper plans with it unset.
ExportRequest Request(int table) { return {table, &OfficialCoefficients, std::nullopt}; }

// One table's expected dialog, file name and save title. An empty `columns` marks a table that the
// dialog shows without a columns field.
struct DialogCase {
  const char* name;
  int table;
  const char* title;
  const char* rowsLabel;
  const char* rows;
  const char* columnsLabel;
  const char* columns;
  const char* file;
};

// Lets gtest print a failing parameter as its table name instead of a dump of its bytes.
void PrintTo(const DialogCase& row, std::ostream* os) { *os << row.name; }

class Dialog : public ::testing::TestWithParam<DialogCase> {};

// Table indices 11, 5 and 13 must give the dialogs of VIIIb, IVb and IXb. The start grid is the
// table's own range by 1, as the rows label states it.
TEST_P(Dialog, StartsWithTheTablesOwnGrid) {
  const DialogCase& row = GetParam();
  const ExportDialog dialog = ExportDialogFor(Request(row.table));
  EXPECT_EQ(dialog.title, row.title);
  EXPECT_EQ(dialog.rowsLabel, row.rowsLabel);
  EXPECT_EQ(dialog.start.rows, row.rows);
  EXPECT_EQ(dialog.columnsLabel, row.columnsLabel);
  // For IVb the columns text is empty, so hasColumns must be false and start.columns empty as
  // well.
  EXPECT_EQ(dialog.hasColumns, *row.columns != '\0');
  EXPECT_EQ(dialog.start.columns, row.columns);
  // Two decimals and the decimal comma are the start for every table, whatever its grid.
  EXPECT_EQ(dialog.start.decimals, "2");
  EXPECT_TRUE(dialog.start.decimalComma);
  EXPECT_EQ(ExportFileName(Request(row.table)), row.file);
  // The save title is the fixed prefix plus the table name, so it follows `name` for every row.
  EXPECT_EQ(ExportFileTitle(Request(row.table)), std::string("Uložiť tabuľku ") + row.name);
}

// The name generator makes each case's test name end in its table name, for example
// Tables/Dialog.StartsWithTheTablesOwnGrid/VIIIb.
INSTANTIATE_TEST_SUITE_P(
    Tables, Dialog,
    ::testing::Values(DialogCase{"VIIIb", 11, "Export tabuľky VIIIb",
                                 "Riadky od:do:krok – Údaj liehomera v % obj. (0 až 100)",
                                 "0:100:1", "Stĺpce od:do:krok – Teplota (-20 až 40)°C", "-20:40:1",
                                 "OIML-VIIIb.csv"},
                      DialogCase{"IVb", 5, "Export tabuľky IVb",
                                 "Riadky od:do:krok – Objemová koncentrácia q (0 až 100) %",
                                 "0:100:1", "", "", "OIML-IVb.csv"},
                      DialogCase{"IXb", 13, "Export tabuľky IXb",
                                 "Riadky od:do:krok – Údaj hustomera v kg/m3", "770:1000:1",
                                 "Stĺpce od:do:krok – Teplota (-20 až 40)°C", "-20:40:1",
                                 "OIML-IXb.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlanCase {
  const char* name;
  int table;
  ExportFields fields;
  std::string reason;  // after "Chybne zadané vstupné údaje: "; empty when the plan is made
};

void PrintTo(const PlanCase& row, std::ostream* os) { *os << row.name; }

class Plan : public ::testing::TestWithParam<PlanCase> {};

// The common tail of a bad-grid message. Each case puts "riadky" or "stĺpce" before it to name the
// field that failed.
constexpr const char* GridReason =
    " musia byť od:do:krok, tri čísla s kladným krokom a do nie menším ako od, najviac 100000 "
    "hodnôt";

TEST_P(Plan, ReadsTheFieldsOrNamesTheWrongOne) {
  const PlanCase& row = GetParam();
  const auto plan = PlanExport(Request(row.table), row.fields);
  if (row.reason.empty()) {
    // The message is streamed only when the assertion fails, which is when the variant holds a
    // Message, so this get does not throw.
    ASSERT_TRUE(std::holds_alternative<ExportPlan>(plan)) << std::get<Message>(plan).text;
  } else {
    ASSERT_TRUE(std::holds_alternative<Message>(plan));
    // Every refusal has the same title; only the text after the fixed prefix names the field and
    // the rule.
    EXPECT_EQ(std::get<Message>(plan).title, "Chybne údaje");
    EXPECT_EQ(std::get<Message>(plan).text, "Chybne zadané vstupné údaje: " + row.reason);
  }
}

// Worked counts: TooManyPoints runs 0 to 100 by 0,0001, which is 1000001 rows, above the 100000 a
// field may hold. AMillionCells has 10000 rows (0 to 99,99 by 0,01) times 100 columns (-20 to 79),
// exactly 1000000, so the cell limit includes its bound. OneArgumentIgnoresColumns shows that IVb
// never reads "junk" and that 6 decimals is still allowed. Steps are typed with a comma and still
// parse.
INSTANTIATE_TEST_SUITE_P(
    Fields, Plan,
    ::testing::Values(
        PlanCase{"TheStart", 11, {"0:100:1", "-20:40:1", "2", true}, ""},
        PlanCase{"TwoNumbers",
                 11,
                 {"0:100", "-20:40:1", "2", true},
                 (std::string("riadky") + GridReason)},
        PlanCase{
            "NoStep", 11, {"0:100:1", "-20:40:0", "2", true}, (std::string("stĺpce") + GridReason)},
        PlanCase{"Backwards",
                 11,
                 {"100:0:1", "-20:40:1", "2", true},
                 (std::string("riadky") + GridReason)},
        PlanCase{"Words",
                 11,
                 {"0:100:1", "od:do:krok", "2", true},
                 (std::string("stĺpce") + GridReason)},
        PlanCase{"TooManyPoints",
                 5,
                 {"0:100:0,0001", "", "2", true},
                 (std::string("riadky") + GridReason)},
        PlanCase{"OneArgumentIgnoresColumns", 5, {"0:100:0,5", "junk", "6", false}, ""},
        PlanCase{"SevenDecimals",
                 11,
                 {"0:100:1", "-20:40:1", "7", true},
                 "desatinné miesta musia byť celé číslo od 0 do 6"},
        PlanCase{"HalfADecimal",
                 11,
                 {"0:100:1", "-20:40:1", "1,5", true},
                 "desatinné miesta musia byť celé číslo od 0 do 6"},
        PlanCase{"NoDecimals",
                 11,
                 {"0:100:1", "-20:40:1", "", true},
                 "desatinné miesta musia byť celé číslo od 0 do 6"},
        // 10,001 rows of 101 columns: one row short of a million cells would pass.
        PlanCase{"AMillionCellsAndMore",
                 11,
                 {"0:100:0,01", "-20:80:1", "2", true},
                 "tabuľka môže mať najviac 1000000 hodnôt (má 1010101); zväčšite krok"},
        PlanCase{"AMillionCells", 11, {"0:99,99:0,01", "-20:79:1", "2", true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The step "0,5" parses to 0.5 even though decimalComma is false, so the typed grid does not
// depend on the chosen output mark.
TEST(PlanLayout, IsTheFieldsGridsDecimalsAndMark) {
  const auto made =
      PlanExport({11, &OfficialCoefficients, 1e-5}, {"45:46:0,5", "17:18:1", "3", false});
  ASSERT_TRUE(std::holds_alternative<ExportPlan>(made));
  const ExportPlan& plan = std::get<ExportPlan>(made);
  // Table 11 resolves to the VIIIb catalogue entry.
  EXPECT_EQ(plan.entry->name, "VIIIb");
  EXPECT_EQ(plan.settings.coefficients, &OfficialCoefficients);
  // The third member of the request goes straight into the settings.
  EXPECT_EQ(plan.settings.glassExpansion, 1e-5);
  EXPECT_EQ(plan.settings.decimals, 3);
  // Both axes are present for this two-argument table; the assertion guards the dereferences
  // below.
  ASSERT_TRUE(plan.layout.rows && plan.layout.columns);
  EXPECT_EQ(plan.layout.rows->first, 45);
  EXPECT_EQ(plan.layout.rows->last, 46);
  EXPECT_EQ(plan.layout.rows->step, 0.5);
  EXPECT_EQ(plan.layout.columns->first, 17);
  // With the '.' mark the fields are separated by ';'.
  EXPECT_EQ(plan.layout.separator, ';');
  EXPECT_EQ(plan.layout.decimalMark, '.');
  // The dialog's start fields plan without error, and their decimalComma choice gives ',' as the
  // mark.
  const auto comma = PlanExport(Request(11), ExportDialogFor(Request(11)).start);
  EXPECT_EQ(std::get<ExportPlan>(comma).layout.decimalMark, ',');
}

// ---- Saving ----------------------------------------------------------------------------------

class Saving : public ::testing::Test {
 protected:
  // The random seed and the test name keep runs and tests from sharing a folder. remove_all first
  // clears anything left by an earlier run that stopped before the destructor.
  Saving() {
    folder =
        std::filesystem::temp_directory_path() /
        ("destimer-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // Removes the folder with whatever a test left in it, even when the test failed.
  ~Saving() override { std::filesystem::remove_all(folder); }

  // Reads in binary so line ends come back as written. A missing file reads as an empty string.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static void Write(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the export runs.
    std::ofstream(file, std::ios::binary) << text;
  }

  // Rows 0 and 50 of IVb with decimal points: water, and OIML R 22's printed 50 -> 42.43.
  ExportPlan smallPlan() const {
    // From 0 to 50 by 50 gives exactly two rows, the count that the cancel test expects its
    // callback to be told. IVb has no columns, so that field stays empty.
    return std::get<ExportPlan>(PlanExport(Request(5), {"0:50:50", "", "2", false}));
  }

  // True only when the folder holds nothing but `file`. Any extra file left beside the target
  // during a save makes it false.
  bool onlyFile(const std::filesystem::path& file) const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry);
    return files == std::vector{file};
  }

  std::filesystem::path folder;
};

// The existing file must be replaced by the new table.
TEST_F(Saving, WritesTheTableAndSaysWhere) {
  const std::filesystem::path file = folder / "IVb.csv";
  Write(file, "an older table\n");
  const auto box = ExportTable(smallPlan(), file);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->icon, Icon::none);
  // Success comes with Icon::none and the table name, then the full path on its own line.
  EXPECT_EQ(box->text, "Tabuľka IVb je uložená:\n" + file.string());
  // Only the text from the header's last column ";p\n" on is compared, so earlier header lines are
  // not pinned. Row 0 gives 0.00 and row 50 gives 42.43, with ';' between fields and '.' as the
  // mark.
  EXPECT_EQ(Read(file).substr(Read(file).find(";p\n")), ";p\n0;0.00\n50;42.43\n");
  EXPECT_TRUE(onlyFile(file));
}

// The callback gets the rows written so far and the total. Returning false stops the export.
TEST_F(Saving, ACancelKeepsTheFileThatWasThere) {
  const std::filesystem::path file = folder / "IVb.csv";
  Write(file, "an older table\n");
  std::vector<std::size_t> told;
  const auto box = ExportTable(smallPlan(), file, [&](std::size_t rows, std::size_t count) {
    told.push_back(rows);
    EXPECT_EQ(count, 2u);
    return false;
  });
  // A cancelled export gives no box at all.
  EXPECT_FALSE(box);
  // The callback is told once, after the first of the two rows, and nothing more is written after
  // it returns false.
  EXPECT_EQ(told, std::vector<std::size_t>{1});
  // The earlier table is still there byte for byte.
  EXPECT_EQ(Read(file), "an older table\n");
  EXPECT_TRUE(onlyFile(file));
}

TEST_F(Saving, AFolderThatIsNotThereSaysItIsNotSaved) {
  // The missing folder is two levels under the test folder, so the export has no directory to
  // create the file in.
  const std::filesystem::path file = folder / "no such folder" / "IVb.csv";
  const auto box = ExportTable(smallPlan(), file);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->icon, Icon::critical);
  EXPECT_EQ(box->text,
            "Tabuľka nie je uložená: súbor sa nedá vytvoriť (priečinok neexistuje alebo doň "
            "nemožno zapisovať).\n" +
                file.string());
  // The export does not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST_F(Saving, AFullDeviceSaysItIsNotSaved) {
  // Opening /dev/full succeeds and every write to it fails for lack of space. This reaches the
  // write-failure text instead of the one for a file that cannot be created.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const auto box = ExportTable(smallPlan(), "/dev/full");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->icon, Icon::critical);
  EXPECT_EQ(box->text,
            "Tabuľka nie je uložená: zápis do súboru zlyhal (napríklad je plný disk).\n/dev/full");
}

}  // namespace
}  // namespace destimer::form
