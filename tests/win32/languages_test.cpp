// destimer.exe in English and Czech: every text of its controls translated (compared with the
// Slovak window, control by control), each row's label just before its field in the Z order, as
// screen readers pair them, and the same numbers in every language.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/coefficients.h"
#include "calc/extended_precision.h"
#include "form/Pages.h"
#include "form/Texts.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace destimer::win32::test {
namespace {

using form::Language;

// A window in `language`, hidden, its boxes recorded; Slovak again afterwards.
struct Window {
  Window(Language language, const DensityCoefficients& set)
      : chosen((form::SetLanguage(language), language)), window(set) {
    window.showMessage = [this](const std::wstring& title, const std::wstring& text, form::Icon) {
      boxes.push_back(Utf8(title) + "\n" + Utf8(text));
    };
  }
  ~Window() { form::SetLanguage(Language::sk); }
  std::string text(std::string_view name) const { return Utf8(WindowText(window.Control(name))); }

  Language chosen;
  MainWindow window;
  std::vector<std::string> boxes;
};

BOOL CALLBACK Collect(HWND hwnd, LPARAM texts) {
  if (const int id = GetDlgCtrlID(hwnd); id > 0)
    (*reinterpret_cast<std::map<int, std::string>*>(texts))[id] = Utf8(WindowText(hwnd));
  return TRUE;
}

// Every control's text by its ID, the window's title and the tabs' captions.
std::map<int, std::string> ShownTexts(const MainWindow& window) {
  std::map<int, std::string> texts;
  EnumChildWindows(window.Handle(), Collect, reinterpret_cast<LPARAM>(&texts));
  texts[-1] = Utf8(WindowText(window.Handle()));
  for (int page = 0; page < window.PageCount(); ++page) {
    wchar_t caption[128] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 128;
    SendMessageW(window.TabControl(), TCM_GETITEMW, static_cast<WPARAM>(page),
                 reinterpret_cast<LPARAM>(&item));
    texts[-2 - page] = Utf8(caption);
  }
  return texts;
}

const DensityCoefficients* const Sets[] = {&LegacyCoefficients, &OfficialCoefficients};

TEST(Languages, EveryTextIsTranslated) {
  for (const DensityCoefficients* set : Sets) {
    const std::map<int, std::string> slovak = ShownTexts(Window(Language::sk, *set).window);
    for (const Language language : {Language::en, Language::cs}) {
      const Window w(language, *set);
      const std::map<int, std::string> shown = ShownTexts(w.window);
      ASSERT_EQ(shown.size(), slovak.size());
      int translated = 0;
      for (const auto& [id, text] : slovak) {
        if (text.empty() || !shown.contains(id)) continue;
        if (shown.at(id) != text) {
          ++translated;
          continue;
        }
        // The same text in both: a number, or a text the catalogue keeps as it is ("1A-1").
        if (text.find_first_not_of("0123456789.,-") == std::string::npos) continue;
        EXPECT_EQ(form::CatalogueText(language, text), text) << id << ": " << text;
      }
      EXPECT_GT(translated, 50);
    }
  }
}

// Each row's label is created just before its field, so that it comes right before the field in
// the Z order, where a screen reader looks for a field's name.
TEST(Languages, EachLabelPrecedesItsFieldInTheZOrder) {
  const Window w(Language::en, OfficialCoefficients);
  for (const form::Page& page : form::WindowPages(OfficialCoefficients)) {
    for (const form::Row& row : page.rows) {
      EXPECT_EQ(GetWindow(w.window.Control(row.field), GW_HWNDPREV), w.window.Control(row.label))
          << row.field;
    }
  }
}

TEST(Languages, NumbersAreTheSameInEveryLanguage) {
  struct Case {
    const char* button;
    std::vector<std::pair<const char*, const wchar_t*>> inputs;
    std::vector<const char*> results;
  };
  const Case cases[] = {
      {"Button1", {{"Edit2", L"45,5"}, {"Edit1", L"17"}}, {"Edit26"}},
      {"Button11", {{"Edit19", L"96,3"}, {"Edit20", L"14"}}, {"Edit36"}},
      {"DiluteCalculate",
       {{"DiluteVolume", L"100"}, {"DiluteStrength", L"96"}, {"DiluteTarget", L"40"}},
       {"DiluteWaterMass", "DiluteWaterVolume", "DiluteFinalVolume", "DiluteContraction"}},
  };
  for (const Case& c : cases) {
    std::map<Language, std::vector<std::string>> results;
    for (const Language language : form::Languages) {
      Window w(language, OfficialCoefficients);
      for (const auto& [field, text] : c.inputs)
        SendMessageW(w.window.Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
      SendMessageW(w.window.Control(c.button), BM_CLICK, 0, 0);
      EXPECT_TRUE(w.boxes.empty()) << c.button;
      for (const char* result : c.results) results[language].push_back(w.text(result));
    }
    EXPECT_FALSE(results[Language::sk].front().empty()) << c.button;
    EXPECT_EQ(results[Language::en], results[Language::sk]) << c.button;
    EXPECT_EQ(results[Language::cs], results[Language::sk]) << c.button;
  }
}

TEST(Languages, BoxesAreTranslated) {
  Window w(Language::cs, OfficialCoefficients);
  SendMessageW(w.window.Control("DiluteTarget"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"96"));
  SendMessageW(w.window.Control("DiluteStrength"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"40"));
  SendMessageW(w.window.Control("DiluteCalculate"), BM_CLICK, 0, 0);
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0], "Chybné údaje\nChybně zadané vstupní údaje: q2 musí být menší než q1 (96)");
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
