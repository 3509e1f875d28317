// The random-use test's own account of the window: its pages with their inputs, results and
// buttons, the pop-up menu and the material lists. The tables live in this header, whole, because
// the planner, the text generators and the rules all walk them and need their sizes.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <iterator>
#include <vector>

#include "calc/vypocty.h"

namespace destimer::random_use {

// ---- The window as the user sees it ----------------------------------------------------------

constexpr int PopupMenu = -1;

// An input with the span of values its label asks for, from which typed numbers are mostly drawn
// so that calculations often succeed.
struct Input {
  const char* name;
  double low;
  double high;
};

// A pick button, the input it stands beside and the page it shows, or PopupMenu; SpeedButton5
// also copies one input first.
struct Pick {
  const char* name;
  const char* beside;
  int shows;
  const char* copyFrom = nullptr;
  const char* copyTo = nullptr;
};

struct Page {
  const char* tab;
  std::vector<Input> inputs;
  std::vector<const char*> results;
  const char* calculate;
  const char* back = nullptr;
  std::vector<Pick> picks = {};
  const char* list = nullptr;
};

// The pages as a user meets them: which inputs, results and buttons each has. Written out here
// rather than read from the window's own tables, so that the rules below check the window against
// an account of its own.
inline const Page Pages[] = {
    {"1A-1",
     {{"Edit2", 0, 100}, {"Edit1", -20, 40}},
     {"Edit26"},
     "Button1",
     "Button16",
     {{"SpeedButton6", "Edit2", 2}}},
    {"1A-2", {{"Edit3", 0, 100}}, {"Edit27"}, "Button2", "Button17"},
    {"1A-3",
     {{"Edit4", 0, 100}},
     {"Edit28"},
     "Button3",
     "Button18",
     {{"SpeedButton7", "Edit4", PopupMenu}}},
    {"1A-4",
     {{"Edit6", 0, 0.00003}, {"Edit5", 0, 30}},
     {"Edit29"},
     "Button4",
     nullptr,
     {},
     "ComboBox1"},
    {"1A-5",
     {{"Edit15", 500, 2000}, {"Edit16", 1, 1.3}},
     {"Edit30"},
     "Button9",
     nullptr,
     {{"SpeedButton8", "Edit15", 0}, {"SpeedButton4", "Edit16", 5}}},
    {"1A-6",
     {{"Edit7", 850, 1050}, {"Edit8", -10, 40}, {"Edit9", 0, 100}},
     {"Edit31"},
     "Button5",
     "Button21"},
    {"1A-7",
     {{"Edit17", 1, 1.3}, {"Edit18", 0, 40}, {"Edit50", 0, 1000}},
     {"Edit32", "Edit51"},
     "Button10",
     nullptr,
     {{"SpeedButton1", "Edit17", 5}}},
    {"1A-8", {{"Edit14", 0, 40}}, {"Edit33", "Edit34"}, "Button8"},
    {"1B-1", {{"Edit10", 780, 1000}, {"Edit11", 0, 30}}, {"Edit35"}, "Button6", "Button24"},
    {"1B-2", {{"Edit19", 0, 100}, {"Edit20", 0, 30}}, {"Edit36"}, "Button11", "Button25"},
    {"2-1",
     {{"Edit47", 0, 1000}, {"Edit21", 0, 100}},
     {"Edit37", "Edit48"},
     "Button12",
     nullptr,
     {{"SpeedButton9", "Edit21", PopupMenu}}},
    {"2-2",
     {{"Edit24", 0, 1000}, {"Edit22", 0, 100}, {"Edit23", -20, 40}, {"Edit49", 0.99, 1.01}},
     {"Edit38", "Edit25"},
     "Button13",
     "Button15",
     {{"SpeedButton10", "Edit22", PopupMenu}, {"SpeedButton5", "Edit49", 12, "Edit23", "Edit13"}}},
    {"2-3",
     {{"Edit12", 0, 0.0001}, {"Edit13", -20, 40}},
     {"Edit39"},
     "Button7",
     "Button27",
     {},
     "ComboBox2"},
    {"2-4",
     {{"Edit40", 0, 1000},
      {"Edit41", -10, 10},
      {"Edit42", 0, 10},
      {"Edit45", 0.99, 1.01},
      {"Edit46", 0.99, 1.01},
      {"Edit43", 0, 1}},
     {"Edit44"},
     "Button14",
     nullptr,
     {{"SpeedButton2", "Edit45", 12}, {"SpeedButton3", "Edit43", 11}}},
};
constexpr int PageCount = std::size(Pages);

// The pop-up menu's items, in order, and the page each shows.
inline const char* const PopupItems[] = {"zhmotnostnhozlomku1", "zdajahustomera1",
                                         "zdajaliehomera1"};
inline const int PopupItemPages[] = {1, 8, 9};

struct Material {
  const char* list;
  const char* coefficient;
  int page;
  const char* const* coefficientTexts;
  int count;
};

inline const Material Materials[] = {
    {"ComboBox1", "Edit6", 3, destimer::PycnometerCoefficients,
     static_cast<int>(destimer::PycnometerMaterialCount)},
    {"ComboBox2", "Edit12", 12, destimer::MeasureCoefficients,
     static_cast<int>(destimer::MeasureMaterialCount)},
};

inline const QSet<int> PickPages = {0, 2, 4, 6, 10, 11, 13};

int PageOf(const QString& field);
bool IsResult(const QString& field);
QStringList ResultsOf(int page);
QStringList InputsOf(int page);
const Material* MaterialBeside(const QString& coefficient);
const Material& MaterialOf(const QString& list);
const Pick* FindPick(const QString& name);

}  // namespace destimer::random_use
