// The OIML page's "Export…" of the Win32 window under wine, down the path its button takes: the
// export dialog (answered by the test, or the real one filled in by a timer as a user would),
// the file name answered instead of the system's save dialog, the file opened and read.
//
// Expected: every cell is what one request of that table gives for its labels (the catalogue's
// Evaluate, as `destimer-calc oiml` answers); the header is the grid's labels, written by the test
// from the grid in decimal steps; the printed VIIIb gives 46.16 for 45 % vol at 17 °C and IVb
// 42.43 for 50 % vol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/extended_precision.h"
#include "form/Pages.h"
#include "form/TableExport.h"
#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "win32/TableExport.h"
#include "win32/WideText.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace destimer::win32::test {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The file's lines, without a leading comment ('#') that a header note may be.
std::vector<std::string> TableLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (lines.empty() && line.starts_with('#')) continue;
    lines.push_back(line);
  }
  return lines;
}

std::string SingleRequest(int table, const std::vector<std::string>& arguments, char mark) {
  std::vector<std::string_view> views(arguments.begin(), arguments.end());
  Settings settings;
  settings.coefficients = &OfficialCoefficients;
  const Evaluation answer = Evaluate(form::OimlTableEntry(table), views, settings);
  std::string text = answer.outcome == Outcome::ok ? answer.texts[0] : "-";
  for (char& c : text)
    if (c == '.') c = mark;
  return text;
}

struct Box {
  std::string text;
  form::Icon icon;
};

class Export : public ::testing::Test {
 protected:
  Export() {
    folder = std::filesystem::temp_directory_path() / L"destimer export \u017e\u013e";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    window.showMessage = [this](const std::wstring&, const std::wstring& text, form::Icon icon) {
      boxes.push_back({Utf8(text), icon});
    };
    window.askSaveFileName = [this](const std::wstring&, const std::wstring& suggested) {
      suggestedFile = suggested;
      return file.wstring();
    };
    SendMessageW(window.TabControl(), TCM_SETCURSEL, form::PageOiml, 0);
    NMHDR header{window.TabControl(), static_cast<UINT_PTR>(TabControlId), TCN_SELCHANGE};
    SendMessageW(window.Handle(), WM_NOTIFY, TabControlId, reinterpret_cast<LPARAM>(&header));
  }
  ~Export() override { std::filesystem::remove_all(folder); }

  void answer(form::ExportFields fields) {
    window.askExportFields = [fields](const form::ExportDialog&, form::ExportFields& asked) {
      asked = fields;
      return true;
    };
  }
  void clickExport() { SendMessageW(window.Control("OimlExport"), BM_CLICK, 0, 0); }

  MainWindow window{OfficialCoefficients};
  std::filesystem::path folder;
  std::filesystem::path file;
  std::wstring suggestedFile;
  std::vector<Box> boxes;
};

// VIIIb over 45 to 96 % vol by 0.5 and its default temperatures, with decimal commas, over an
// older file of the same name (a Slovak name, in a folder with a space).
TEST_F(Export, WritesTheWholeTableAsSingleRequestsAnswer) {
  file = folder / L"tabu\u013eka VIIIb.csv";
  std::ofstream(file) << "an older table\n";
  answer({"45:96:0,5", "-20:40:1", "2", true});
  clickExport();
  EXPECT_EQ(suggestedFile, L"OIML-VIIIb.csv");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, form::Icon::none);
  const std::vector<std::string> lines = TableLines(file);
  ASSERT_EQ(lines.size(), 104u);
  std::string header;
  std::vector<std::string> columns;
  for (int t = -20; t <= 40; ++t) {
    columns.push_back(std::to_string(t));
    header += ';' + columns.back();
  }
  EXPECT_EQ(lines[0], header);
  for (int tenths = 450, r = 1; tenths <= 960; tenths += 5, ++r) {
    const std::string row = std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10);
    const std::vector<std::string> cells = Split(lines[static_cast<std::size_t>(r)], ';');
    ASSERT_EQ(cells.size(), columns.size() + 1) << row;
    EXPECT_EQ(cells[0], row);
    for (std::size_t c = 0; c < columns.size(); ++c)
      EXPECT_EQ(cells[c + 1], SingleRequest(11, {row, columns[c]}, ',')) << row << " " << c;
  }
  EXPECT_EQ(Split(lines[1], ';')[38], "46,16");  // 45 at 17 °C, printed in OIML R 22
  EXPECT_FALSE(std::filesystem::exists(file.wstring() + L".part"));
  // The next save dialog opens in the folder of this one.
  clickExport();
  EXPECT_EQ(std::filesystem::path(suggestedFile), folder / L"OIML-VIIIb.csv");
}

TEST_F(Export, AFolderThatIsNotThereSaysItIsNotSaved) {
  file = folder / L"missing" / L"t.csv";
  answer({"0:100:1", "-20:40:1", "2", true});
  clickExport();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, form::Icon::critical);
  EXPECT_TRUE(boxes[0].text.starts_with("Tabuľka nie je uložená")) << boxes[0].text;
}

// The real dialog, filled in as a user would once it is open: rows, decimal points, "Uložiť…".
TEST_F(Export, TheDialogGivesWhatIsTypedIntoIt) {
  file = folder / L"IVb.csv";
  SendMessageW(window.Control("OimlTable"), CB_SETCURSEL, 5, 0);  // IVb
  SendMessageW(window.PagePanel(form::PageOiml), WM_COMMAND,
               MAKEWPARAM(ControlId("OimlTable"), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(window.Control("OimlTable")));
  SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowW(L"DestimerExport", nullptr);
    if (!dialog) return;
    KillTimer(nullptr, timer);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, ExportColumnsId)));
    EXPECT_EQ(Utf8(WindowText(GetDlgItem(dialog, ExportDecimalsId))), "2");
    SetWindowTextW(GetDlgItem(dialog, ExportRowsId), L"50:51:1");
    SendMessageW(GetDlgItem(dialog, ExportDecimalMarkId), CB_SETCURSEL, 1, 0);
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  });
  clickExport();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(TableLines(file),
            (std::vector<std::string>{";p", "50;42.43", "51;" + SingleRequest(5, {"51"}, '.')}));
}

// Nothing for the first half second; then the window, whose "Zrušiť" stops the table.
TEST(ExportProgressWindow, OpensLateAndCancels) {
  MainWindow window{OfficialCoefficients};
  ExportProgress progress(window.Handle(), nullptr, 96, L"Počíta sa");
  EXPECT_TRUE(progress(1, 10));
  EXPECT_EQ(progress.Window(), nullptr);
  Sleep(static_cast<DWORD>(form::ExportProgressDelay.count()) + 100);
  EXPECT_TRUE(progress(2, 10));
  ASSERT_NE(progress.Window(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(window.Handle()));
  HWND bar = GetDlgItem(progress.Window(), ExportProgressBarId);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 2);
  SendMessageW(GetDlgItem(progress.Window(), IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_FALSE(progress(3, 10));
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
