// How the pages' fields meet the calculators and each other: which inputs a "Vypočítať" reads and
// in which order they become the calculator's arguments, what "Návrat" copies where, what the pick
// buttons do, and which coefficient field each material list follows.
#include "calc/vypocty.h"
#include "window/Pages.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

// The reading order is the screen order except on page 2-2, whose calculator takes the volume of
// the solution (the top row there) as its third argument.
const std::vector<CalculateBinding> Bindings = {
    {&TForm1::Button1,
     {&TForm1::Edit2, &TForm1::Edit1},
     [](const double* v, std::string* r) { return CalcMixtureDensity(r[0], v[0], v[1]); },
     {&TForm1::Edit26}},
    {&TForm1::Button2,
     {&TForm1::Edit3},
     [](const double* v, std::string* r) { return CalcVolumeConcentration(r[0], v[0]); },
     {&TForm1::Edit27}},
    {&TForm1::Button3,
     {&TForm1::Edit4},
     [](const double* v, std::string* r) { return CalcMassFraction(r[0], v[0]); },
     {&TForm1::Edit28}},
    {&TForm1::Button4,
     {&TForm1::Edit6, &TForm1::Edit5},
     [](const double* v, std::string* r) { return CalcPycnometerFactor(r[0], v[0], v[1]); },
     {&TForm1::Edit29}},
    {&TForm1::Button9,
     {&TForm1::Edit15, &TForm1::Edit16},
     [](const double* v, std::string* r) { return CalcBuoyancyFactor(r[0], v[0], v[1]); },
     {&TForm1::Edit30}},
    {&TForm1::Button5,
     {&TForm1::Edit7, &TForm1::Edit8, &TForm1::Edit9},
     [](const double* v, std::string* r) { return CalcAirDensity(r[0], v[0], v[1], v[2]); },
     {&TForm1::Edit31}},
    {&TForm1::Button10,
     {&TForm1::Edit17, &TForm1::Edit18, &TForm1::Edit50},
     [](const double* v, std::string* r) { return CalcWaterVolume(r[0], r[1], v[0], v[1], v[2]); },
     {&TForm1::Edit32, &TForm1::Edit51}},
    {&TForm1::Button8,
     {&TForm1::Edit14},
     [](const double* v, std::string* r) { return CalcWaterDensity(r[0], r[1], v[0]); },
     {&TForm1::Edit33, &TForm1::Edit34}},
    {&TForm1::Button6,
     {&TForm1::Edit10, &TForm1::Edit11},
     [](const double* v, std::string* r) { return CalcHydrometer(r[0], v[0], v[1]); },
     {&TForm1::Edit35}},
    {&TForm1::Button11,
     {&TForm1::Edit19, &TForm1::Edit20},
     [](const double* v, std::string* r) { return CalcAlcoholmeter(r[0], v[0], v[1]); },
     {&TForm1::Edit36}},
    {&TForm1::Button12,
     {&TForm1::Edit47, &TForm1::Edit21},
     [](const double* v, std::string* r) { return CalcEthanolFromMass(r[0], r[1], v[0], v[1]); },
     {&TForm1::Edit37, &TForm1::Edit48}},
    {&TForm1::Button13,
     {&TForm1::Edit22, &TForm1::Edit23, &TForm1::Edit24, &TForm1::Edit49},
     [](const double* v, std::string* r) {
       // Four readings feed this calculator: v[0] to v[3] come from Edit22, Edit23, Edit24 and
       // Edit49 in the listed order, and the two result strings belong to Edit38 and Edit25.
       // Edit23 is also the field SpeedButton5 copies into Edit13 before opening page 12.
       return CalcEthanolFromVolume(r[0], r[1], v[0], v[1], v[2], v[3]);
     },
     {&TForm1::Edit38, &TForm1::Edit25}},
    {&TForm1::Button7,
     {&TForm1::Edit12, &TForm1::Edit13},
     [](const double* v, std::string* r) { return CalcMeasureFactor(r[0], v[0], v[1]); },
     {&TForm1::Edit39}},
    {&TForm1::Button14,
     {&TForm1::Edit40, &TForm1::Edit41, &TForm1::Edit42, &TForm1::Edit45, &TForm1::Edit46,
      &TForm1::Edit43},
     [](const double* v, std::string* r) {
       // The six inputs are not in numeric order: Edit43 is read last, so it arrives as v[5] after
       // Edit45 and Edit46. Edit43 is also where Button15 hands back Edit38 when page 13 is
       // remembered.
       return CalcMeterEthanol(r[0], v[0], v[1], v[2], v[3], v[4], v[5]);
     },
     {&TForm1::Edit44}},
};

// Each row is a button, a page number, a source field and a target field. The page numbers are the
// same values Picks stores as returnPage (0, 2, 4, 6, 10, 11, 13), so one button can send its
// result to different fields. For example, Button17 copies Edit27 into Edit4 for page 2, into
// Edit21 for page 10 and into Edit22 for page 11. Button24 and Button25 follow the same three-way
// pattern for their own result fields.
const std::vector<HandBackRow> HandBacks = {
    {&TForm1::Button16, 4, &TForm1::Edit26, &TForm1::Edit15},
    {&TForm1::Button17, 2, &TForm1::Edit27, &TForm1::Edit4},
    {&TForm1::Button17, 10, &TForm1::Edit27, &TForm1::Edit21},
    {&TForm1::Button17, 11, &TForm1::Edit27, &TForm1::Edit22},
    {&TForm1::Button18, 0, &TForm1::Edit28, &TForm1::Edit2},
    {&TForm1::Button21, 4, &TForm1::Edit31, &TForm1::Edit16},
    {&TForm1::Button21, 6, &TForm1::Edit31, &TForm1::Edit17},
    {&TForm1::Button24, 2, &TForm1::Edit35, &TForm1::Edit4},
    {&TForm1::Button24, 10, &TForm1::Edit35, &TForm1::Edit21},
    {&TForm1::Button24, 11, &TForm1::Edit35, &TForm1::Edit22},
    {&TForm1::Button25, 2, &TForm1::Edit36, &TForm1::Edit4},
    {&TForm1::Button25, 10, &TForm1::Edit36, &TForm1::Edit21},
    {&TForm1::Button25, 11, &TForm1::Edit36, &TForm1::Edit22},
    {&TForm1::Button15, 13, &TForm1::Edit38, &TForm1::Edit43},
    {&TForm1::Button27, 11, &TForm1::Edit39, &TForm1::Edit49},
    {&TForm1::Button27, 13, &TForm1::Edit39, &TForm1::Edit45},
};

// Each button remembers its own page in ReturnPage. SpeedButton5 also carries the spirit's
// temperature over, because page 2-3 needs it as its measuring temperature.
const std::vector<PickRow> Picks = {
    {.button = &TForm1::SpeedButton6, .returnPage = 0, .showPage = 2},
    {.button = &TForm1::SpeedButton7, .returnPage = 2, .showPage = OpenPopupMenu},
    {.button = &TForm1::SpeedButton8, .returnPage = 4, .showPage = 0},
    {.button = &TForm1::SpeedButton4, .returnPage = 4, .showPage = 5},
    {.button = &TForm1::SpeedButton1, .returnPage = 6, .showPage = 5},
    {.button = &TForm1::SpeedButton9, .returnPage = 10, .showPage = OpenPopupMenu},
    {.button = &TForm1::SpeedButton10, .returnPage = 11, .showPage = OpenPopupMenu},
    {.button = &TForm1::SpeedButton5,
     .copyFrom = &TForm1::Edit23,
     .copyTo = &TForm1::Edit13,
     .returnPage = 11,
     .showPage = 12},
    {.button = &TForm1::SpeedButton2, .returnPage = 13, .showPage = 12},
    {.button = &TForm1::SpeedButton3, .returnPage = 13, .showPage = 11},
};

// Each material list is tied to the first input of one calculator and to that calculator's result
// field. ComboBox1 goes with Edit6 and Edit29, which belong to Button4's pycnometer calculation.
// ComboBox2 goes with Edit12 and Edit39, which belong to Button7. The names and coefficients come
// in matching pairs of lists.
const std::vector<MaterialBinding> Materials = {
    {&TForm1::ComboBox1, &TForm1::Edit6, &TForm1::Edit29, PycnometerMaterials,
     PycnometerCoefficients},
    {&TForm1::ComboBox2, &TForm1::Edit12, &TForm1::Edit39, MeasureMaterials, MeasureCoefficients},
};

}  // namespace

// Returns a std::span over the file-scope vector without copying it. The view stays valid for as
// long as that vector lives, and callers can only read through it.
std::span<const CalculateBinding> CalculateBindings() { return Bindings; }

// This is a read-only view of HandBacks. A button listed in several rows shows up in the span once
// per row, in declaration order.
std::span<const HandBackRow> HandBackTable() { return HandBacks; }

// This is a read-only view of Picks. Only the SpeedButton5 row sets copyFrom and copyTo; the other
// rows leave them at their defaults.
std::span<const PickRow> PickTable() { return Picks; }

// This is a read-only view of the two material bindings, in declaration order: the ComboBox1 row
// comes first, then the ComboBox2 row.
std::span<const MaterialBinding> MaterialBindings() { return Materials; }

}  // namespace destimer
