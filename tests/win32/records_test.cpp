// destimer.exe --log under wine: the calculations the window shows, appended as chained lines
// through the system's hashing (CNG) and a file opened for appending, and the one box of a log
// that cannot be written.
//
// Expected: page 1B-2 at 45.5 % vol and 17.5 °C gives 46.46 in the official window, as Table VIIIb
// prints it; the chain is checked by the same verifier as destimer-calc verify-log, whose own
// tests recompute it with Python's hashlib.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended_precision.h"
#include "form/Pages.h"
#include "record/verify_log.h"
#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace destimer::win32::test {
namespace {

struct Box {
  std::string text;
  form::Icon icon;
};

class Log : public ::testing::Test {
 protected:
  Log() {
    folder = std::filesystem::temp_directory_path() / L"destimer z\u00e1znam";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    window.showMessage = [this](const std::wstring&, const std::wstring& text, form::Icon icon) {
      boxes.push_back({Utf8(text), icon});
    };
  }
  ~Log() override {
    // Windows removes no file that is open: the window closes its log first.
    owned.reset();
    std::filesystem::remove_all(folder);
  }

  void clickTab(int page) {
    SendMessageW(window.TabControl(), TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    NMHDR header{window.TabControl(), static_cast<UINT_PTR>(TabControlId), TCN_SELCHANGE};
    SendMessageW(window.Handle(), WM_NOTIFY, TabControlId, reinterpret_cast<LPARAM>(&header));
  }
  void paste(std::string_view field, const std::wstring& text) {
    SendMessageW(window.Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void click(std::string_view name) { SendMessageW(window.Control(name), BM_CLICK, 0, 0); }
  std::string text(std::string_view name) { return Utf8(WindowText(window.Control(name))); }

  void alcoholmeter(const std::wstring& reading, const std::wstring& temperature) {
    clickTab(form::Page1B2);
    paste("Edit19", reading);
    paste("Edit20", temperature);
    click("Button11");
  }

  std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> read;
    for (std::string line; std::getline(in, line);) read.push_back(line);
    return read;
  }

  std::unique_ptr<MainWindow> owned = std::make_unique<MainWindow>(OfficialCoefficients);
  MainWindow& window = *owned;
  std::filesystem::path folder;
  std::vector<Box> boxes;
};

TEST_F(Log, EveryCalculationIsAChainedLine) {
  const std::filesystem::path file = folder / L"z\u00e1znam.jsonl";
  window.StartLog(Utf8(file.wstring()));
  alcoholmeter(L"45,5", L"17,5");
  EXPECT_EQ(text("Edit36"), "46.46");
  clickTab(form::PageDilute);
  paste("DiluteVolume", L"100");
  paste("DiluteStrength", L"96");
  paste("DiluteTarget", L"40");
  click("DiluteCalculate");
  alcoholmeter(L"45,5", L"99");  // beyond -20 to 40 degrees C: the error box
  ASSERT_EQ(boxes.size(), 1u);

  const std::vector<std::string> logged = lines(file);
  ASSERT_EQ(logged.size(), 3u);
  const auto has = [](const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
  };
  EXPECT_TRUE(has(logged[0], "\"program\":\"destimer\"")) << logged[0];
  EXPECT_TRUE(has(logged[0], "\"coefficients\":\"official\"")) << logged[0];
  EXPECT_TRUE(has(logged[0],
                  "\"page\":\"1B-2\",\"inputs\":[\"45,5\",\"17,5\"],"
                  "\"results\":[\"46.46\"],\"outcome\":\"ok\""))
      << logged[0];
  EXPECT_TRUE(has(logged[1], "\"page\":\"Riedenie\",\"inputs\":[\"100\",\"96\",\"40\"]"))
      << logged[1];
  EXPECT_TRUE(has(logged[2],
                  "\"results\":[],\"outcome\":\"rejected\",\"message\":\"" + boxes[0].text + "\""))
      << logged[2];
  std::ifstream in(file, std::ios::binary);
  const record::Verdict verdict = record::VerifyLog(in);
  EXPECT_EQ(verdict.lines, 3u);
  EXPECT_EQ(verdict.broken, 0u) << verdict.problem;
}

// A log in a folder that is not there: one warning box, and the window computes on.
TEST_F(Log, AnUnwritableLogIsSaidOnceAndTheWindowComputesOn) {
  window.StartLog(Utf8((folder / L"missing" / L"log.jsonl").wstring()));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, form::Icon::warning);
  EXPECT_EQ(boxes[0].text.rfind("Do súboru „", 0), 0u) << boxes[0].text;
  alcoholmeter(L"45,5", L"17,5");
  EXPECT_EQ(text("Edit36"), "46.46");
  EXPECT_EQ(boxes.size(), 1u);
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
