// The fourteen pages. Tops are those of the design; texts are written by InitPageTexts.
#include "form/Pages.h"

#include "calc/catalogue.h"

namespace destimer::form {
namespace {

// Fills a row from its design names and texts: the label's top, name and text, then the field's
// kind, name, top and start text. The pick button is left at Row's defaults until WithPick adds
// one. A field given no start text gets an empty one.
Row Field(FieldKind kind, int labelTop, const char* label, const char* text, const char* field,
          int fieldTop, const char* startText = "") {
  return {.labelTop = labelTop,
          .label = label,
          .labelText = text,
          .kind = kind,
          .field = field,
          .fieldTop = fieldTop,
          .startText = startText};
}

// An input always names its start text, the text InitPageTexts gives the field. Most start at "0",
// TabSheet9's water mass at "1", and the Fb and Kb factors at "1.0".
Row Input(int labelTop, const char* label, const char* text, const char* edit, int fieldTop,
          const char* startText) {
  return Field(FieldKind::input, labelTop, label, text, edit, fieldTop, startText);
}

// A result starts empty unless its page passes a text; of all the results in this file, only
// Edit35 on TabSheet6 does.
Row Result(int labelTop, const char* label, const char* text, const char* edit, int fieldTop,
           const char* startText = "") {
  return Field(FieldKind::result, labelTop, label, text, edit, fieldTop, startText);
}

// A material list takes no start text, so its row's startText stays empty.
Row Material(int labelTop, const char* label, const char* text, const char* list, int fieldTop) {
  return Field(FieldKind::materialList, labelTop, label, text, list, fieldTop);
}

// Takes the row by value and returns the changed copy, so it can wrap any builder call inside the
// page list. The button has its own top, one or two pixels off the field's: 52 beside a field at
// 51 on TabSheet1.
Row WithPick(Row row, const char* pick, int pickTop) {
  row.pick = pick;
  row.pickTop = pickTop;
  return row;
}

// Page numbers are positions in this vector, since TabCaption reads EveryPage[page], so the sheet
// names do not run in order: TabSheet8 is page 4 and TabSheet14 is page 13. Each page gives its
// sheet, its heading lines as label and text, its rows, a button name and a second button name or
// nullptr. Its caption stays null and its button list empty, because TabCaption takes these tabs'
// captions from PageCalculators.
const std::vector<Page> AllPages = {
    {"TabSheet1",
     {{"Label9", "Výpočet hustoty liehu z hmotnostného zlomku etanolu a teploty"}},
     {WithPick(Input(56, "Label2", "Hmotnostný zlomok etanolu (0 až 100) %", "Edit2", 51, "0"),
               "SpeedButton6", 52),
      Input(80, "Label1", "Teplota liehu (-20 až 40)°C", "Edit1", 76, "0"),
      Result(104, "Label3", "Hustota liehu v kg/m3", "Edit26", 101)},
     "Button1",
     "Button16",
     nullptr,
     {}},

    {"TabSheet2",
     {{"Label10", "Prepočet hmotnostného zlomku na objemovú koncentráciu pri 20°C"}},
     {Input(56, "Label11", "Hmotnostný zlomok etanolu (0 až 100) %", "Edit3", 52, "0"),
      Result(80, "Label4", "Objemová koncentrácia etanolu pri 20°C v %", "Edit27", 77)},
     "Button2",
     "Button17",
     nullptr,
     {}},

    {"TabSheet3",
     {{"Label12", "Prepočet objemovej koncentrácie pri 20°C na hmotnostný zlomok"}},
     {WithPick(
          Input(56, "Label13", "Objemová koncentrácia pri 20°C (0 až 100) %", "Edit4", 52, "0"),
          "SpeedButton7", 52),
      Result(80, "Label15", "Hmotnostný zlomok etanolu v %", "Edit28", 77)},
     "Button3",
     "Button18",
     nullptr,
     {}},

    {"TabSheet4",
     {{"Label7", "Výpočet korekcie na tepelnú rozťažnosť pyknometra"}},
     {Material(56, "Label25", "Materiál pyknometra", "ComboBox1", 52),
      Input(80, "Label18", "Teplotný koeficient objemovej rozťažnosti 1/°C", "Edit6", 76, "0"),
      Input(104, "Label8", "Teplota merania (0 až 30) °C", "Edit5", 100, "0"),
      Result(128, "Label14", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", "Edit29", 124)},
     "Button4",
     nullptr,
     nullptr,
     {}},

    {"TabSheet8",
     {{"Label43", "Výpočet korekčného súčiniteľa Fa na vztlak vzduchu pri vážení"}},
     {WithPick(Input(56, "Label44", "Hustota látky v kg/m3", "Edit15", 52, "0"), "SpeedButton8",
               53),
      WithPick(Input(80, "Label45", "Hustota vzduchu (1 až 1,3)kg/m3", "Edit16", 76, "0"),
               "SpeedButton4", 77),
      Result(104, "Label46", "Korekčný súčiniteľ Fa na vztlak vzduchu", "Edit30", 100)},
     "Button9",
     nullptr,
     nullptr,
     {}},

    {"TabSheet5",
     {{"Label19", "Výpočet hustoty vzduchu"}},
     {Input(56, "Label20", "Atmosférický tlak (850 až 1050) hPa", "Edit7", 52, "0"),
      Input(80, "Label21", "Teplota vzduchu v °C", "Edit8", 75, "0"),
      Input(104, "Label24", "Relatívna vlhkosť (0 až 100) % r.v.", "Edit9", 99, "0"),
      Result(128, "Label22", "Hustota vzduchu v kg/m3", "Edit31", 123)},
     "Button5",
     "Button21",
     nullptr,
     {}},

    {"TabSheet9",
     {{"Label49", "Výpočet objemu vody zo zdanlivej hmotnosti a teploty"}},
     {WithPick(Input(56, "Label50", "Hustota vzduchu (1 až 1,3) kg/m3", "Edit17", 52, "0"),
               "SpeedButton1", 53),
      Input(80, "Label51", "Teplota vody (0 až 40)°C", "Edit18", 75, "0"),
      Input(104, "Label72", "Hmotnosť vody v kg", "Edit50", 99, "1"),
      Result(128, "Label52", "Prevodový koeficient kw v dm3/kg", "Edit32", 123),
      Result(152, "Label73", "Objem vody v dm3", "Edit51", 147)},
     "Button10",
     nullptr,
     nullptr,
     {}},

    {"TabSheet10",
     {{"Label37", "Výpočet hustoty a merného objemu vody"}},
     {Input(56, "Label38", "Teplota vody (0 až 40)°C", "Edit14", 52, "0"),
      Result(80, "Label39", "Hustota vody v kg/m3", "Edit33", 75),
      Result(104, "Label40", "Merný objem vody v m3/kg", "Edit34", 99)},
     "Button8",
     nullptr,
     nullptr,
     {}},

    {"TabSheet6",
     {{"Label26", "Výpočet objemovej koncentrácie pri 20°C"},
      {"Label60", "z údaja hustomera a teploty merania"}},
     {Input(56, "Label27", "Údaj hustomera (780 až 830) kg/m3 a (980 až 1000) kg/m3", "Edit10", 52,
            "0"),
      Input(80, "Label28", "Teplota merania (0 až 30)°C", "Edit11", 75, "0"),
      // The one result with a start text: the page shows its own answer for the start inputs.
      Result(104, "Label29", "Objemová koncentrácia etanolu pri 20°C v %", "Edit35", 99, "0")},
     "Button6",
     "Button24",
     nullptr,
     {}},

    {"TabSheet11",
     {{"Label54", "Výpočet objemovej koncentrácie etanolu pri 20°C"},
      {"Label59", "z údaja liehomera a teploty merania"}},
     {Input(56, "Label55", "Údaj liehomera (0 až 100) %", "Edit19", 52, "0"),
      Input(80, "Label56", "Údaj teplomera (0 až 30)°C", "Edit20", 75, "0"),
      Result(104, "Label57", "Objemová koncentrácia etanolu pri 20°C v %", "Edit36", 99)},
     "Button11",
     "Button25",
     nullptr,
     {}},

    {"TabSheet12",
     {{"Label61", "Výpočet objemu etanolu zo zdanlivej hmotnosti liehu"},
      {"Label62", "a objemovej koncentrácie pri 20°C"}},
     {Input(56, "Label53", "Zdanlivá hmotnosť liehu (zmesi) v kg", "Edit47", 52, "0"),
      WithPick(Input(80, "Label63", "Objemová koncentrácia pri 20°C v rozsahu (0 až 100) %",
                     "Edit21", 76, "0"),
               "SpeedButton9", 77),
      Result(104, "Label65", "Prevodový koeficient km v dm3/kg", "Edit37", 99),
      Result(128, "Label58", "Objem etanolu v dm3", "Edit48", 123)},
     "Button12",
     nullptr,
     nullptr,
     {}},

    {"TabSheet13",
     {{"Label64", "Výpočet objemu etanolu z objemu liehu, objemovej koncentrácie"},
      {"Label67", "a teploty"}},
     {Input(56, "Label5", "Objem roztoku v dm3", "Edit24", 51, "0"),
      WithPick(
          Input(80, "Label68", "Objemová koncentrácia pri 20°C (0 až 100) %", "Edit22", 76, "0"),
          "SpeedButton10", 77),
      Input(104, "Label69", "Teplota liehu (zmesi) (-20 až 40)°C", "Edit23", 99, "0"),
      WithPick(Input(128, "Label66", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", "Edit49", 123,
                     "1.0"),
               "SpeedButton5", 124),
      Result(152, "Label70", "Prevodový koeficient kv v dm3/dm3", "Edit38", 147),
      Result(176, "Label6", "Objem etanolu v dm3", "Edit25", 171)},
     "Button13",
     "Button15",
     nullptr,
     {}},

    {"TabSheet7",
     {{"Label31", "Výpočet korekcie na tepelnú rozťažnosť meradla"}},
     {Material(56, "Label32", "Materiál meradla", "ComboBox2", 52),
      Input(80, "Label33", "Teplotný koeficient objemovej rozťažnosti v 1/°C", "Edit12", 76, "0"),
      Input(104, "Label34", "Teplota merania (-20 až 40)°C", "Edit13", 100, "0"),
      Result(128, "Label35", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", "Edit39", 123)},
     "Button7",
     "Button27",
     nullptr,
     {}},

    {"TabSheet14",
     {{"Label16", "Výpočet objemu etanolu z objemu zmesi zisteného"},
      {"Label17", "kontrolným liehovým meradlom"}},
     {Input(56, "Label23", "Objem liehu (zmesi) v dm3", "Edit40", 52, "0"),
      Input(80, "Label30", "Rozdiel stavov záložného počítadla meradla v dm3", "Edit41", 75, "0"),
      Input(104, "Label36", "Objem nezaznamenaný liehovým meradlom v dm3", "Edit42", 99, "0"),
      WithPick(Input(128, "Label47", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", "Edit45", 123,
                     "1.0"),
               "SpeedButton2", 124),
      Input(152, "Label48", "Korekčný súčiniteľ Kb na chybu liehového meradla", "Edit46", 147,
            "1.0"),
      WithPick(Input(176, "Label41", "Prevodový koeficient kv v dm3/dm3", "Edit43", 171, "0"),
               "SpeedButton3", 172),
      Result(200, "Label42", "Objem etanolu v dm3", "Edit44", 195)},
     "Button14",
     nullptr,
     nullptr,
     {}},
};

// ---- The official window's further pages ------------------------------------------------------
// Their components are named after what they hold (DiluteVolume), their labels after the field
// with "Label" after it. Seven rows fit as on page 2-4; the blending page's nine rows, which share
// the two components between the blend and the target, come 22 pixels apart from the top, and so
// do the quantity page's nine (five quantities, four conversions).

Row Wide(Row row) {
  // Sets the flag that puts the row's field at WideFieldLeft (form/Geometry.h) instead of
  // FieldLeft, for long item names; in this file only the OIML page's table list uses it.
  row.wide = true;
  return row;
}

// The row of `top` on a page of the usual 24-pixel rows from 56; the field 4 or 5 pixels higher.
constexpr int RowTop(int index) { return 56 + 24 * index; }
// A field stands 4 pixels above its label: row 2 has its label at 104 and its field at 100, as the
// fourteen pages place them on TabSheet4.
constexpr int FieldTop(int index) { return RowTop(index) - 4; }
// The rows of the blending page, 22 pixels apart from 32.
constexpr int DenseTop(int index) { return 32 + 22 * index; }

// Every input built this way starts at "0". The OIML glass row is built with Input directly, so it
// starts empty instead.
Row InputRow(int index, const char* label, const char* text, const char* field) {
  return Input(RowTop(index), label, text, field, FieldTop(index), "0");
}
Row ResultRow(int index, const char* label, const char* text, const char* field) {
  return Result(RowTop(index), label, text, field, FieldTop(index));
}
// The dense rows keep the same 4-pixel offset on a 22-pixel step. Row 8 has its label at 32 + 176
// = 208 and its field at 204, so the field ends at 225, just above the buttons at 228.
Row DenseInput(int index, const char* label, const char* text, const char* field) {
  return Input(DenseTop(index), label, text, field, DenseTop(index) - 4, "0");
}
Row DenseResult(int index, const char* label, const char* text, const char* field) {
  return Result(DenseTop(index), label, text, field, DenseTop(index) - 4);
}

// The blending page's second button is 115 wide from 224, so it ends at 339, where BackArea ends
// and 5 pixels before "Vypočítať" at 344, with the same top and height. It reads BlendTarget where
// "Vypočítať" reads BlendVolume2, and it fills only BlendSecondVolume.
constexpr Area TargetArea{224, CalculateArea.top, 115, CalculateArea.height};
// The quantity page's four buttons side by side where "Vypočítať" stands, the last one there.
constexpr Area ConversionArea(int index) {
  // Lays the four 99-pixel buttons 103 apart, aligned to the right end of CalculateArea at 419.
  // Index 3 starts at 344 + 75 - 99 = 320 and index 0 at 320 - 309 = 11, leaving 4 pixels between
  // neighbours.
  return {CalculateArea.left + CalculateArea.width - 99 - 103 * (3 - index), CalculateArea.top, 99,
          CalculateArea.height};
}

// These pages come after the fourteen, and only the official window shows them. Their first button
// slot is empty and their buttons are listed in full: name, caption and area, then for a
// calculation an action name, the fields it reads and the fields it fills. The OIML page's two
// buttons carry no action or fields, and its argument and result labels start empty.
const std::vector<Page> FurtherPages = {
    {"TabSheetOiml",
     {{"OimlHeading", "Medzinárodné alkoholometrické tabuľky (OIML R 22)"}},
     {Wide(Field(FieldKind::tableList, RowTop(0), "OimlTableLabel", "Tabuľka", "OimlTable",
                 FieldTop(0))),
      // The argument and result labels follow the chosen table (form/Form.cpp).
      InputRow(1, "OimlArgument1Label", "", "OimlArgument1"),
      InputRow(2, "OimlArgument2Label", "", "OimlArgument2"),
      Input(RowTop(3), "OimlGlassLabel", "Koeficient rozťažnosti skla prístroja v 1/°C",
            "OimlGlass", FieldTop(3), ""),
      ResultRow(4, "OimlResultLabel", "", "OimlResult")},
     "",
     nullptr,
     "OIML",
     {{"OimlExport", "Export…", BackArea, {}, {}, {}},
      {"OimlCalculate", "Vypočítať", CalculateArea, {}, {}, {}}}},

    {"TabSheetDilute",
     {{"DiluteHeading", "Riedenie liehu vodou na nižšiu objemovú koncentráciu"}},
     {InputRow(0, "DiluteVolumeLabel", "Objem liehu pri 20°C v dm3", "DiluteVolume"),
      InputRow(1, "DiluteStrengthLabel", "Objemová koncentrácia liehu (0 až 100) %",
               "DiluteStrength"),
      InputRow(2, "DiluteTargetLabel", "Požadovaná objemová koncentrácia (0 až q1) %",
               "DiluteTarget"),
      ResultRow(3, "DiluteWaterMassLabel", "Hmotnosť pridanej vody v kg", "DiluteWaterMass"),
      ResultRow(4, "DiluteWaterVolumeLabel", "Objem pridanej vody pri 20°C v dm3",
                "DiluteWaterVolume"),
      ResultRow(5, "DiluteFinalVolumeLabel", "Objem zriedeného liehu pri 20°C v dm3",
                "DiluteFinalVolume"),
      ResultRow(6, "DiluteContractionLabel", "Objemová kontrakcia v dm3", "DiluteContraction")},
     "",
     nullptr,
     "Riedenie",
     {{"DiluteCalculate",
       "Vypočítať",
       CalculateArea,
       "dilute",
       {"DiluteVolume", "DiluteStrength", "DiluteTarget"},
       {"DiluteWaterMass", "DiluteWaterVolume", "DiluteFinalVolume", "DiluteContraction"}}}},

    {"TabSheetMakeUp",
     {{"MakeUpHeading", "Príprava požadovaného objemu liehu z liehu vyššej koncentrácie"}},
     {InputRow(0, "MakeUpVolumeLabel", "Požadovaný objem pri 20°C v dm3", "MakeUpVolume"),
      InputRow(1, "MakeUpStrengthLabel", "Objemová koncentrácia liehu (0 až 100) %",
               "MakeUpStrength"),
      InputRow(2, "MakeUpTargetLabel", "Požadovaná objemová koncentrácia (0 až q1) %",
               "MakeUpTarget"),
      ResultRow(3, "MakeUpSpiritVolumeLabel", "Objem liehu pri 20°C v dm3", "MakeUpSpiritVolume"),
      ResultRow(4, "MakeUpWaterVolumeLabel", "Objem vody pri 20°C v dm3", "MakeUpWaterVolume"),
      ResultRow(5, "MakeUpWaterMassLabel", "Hmotnosť vody v kg", "MakeUpWaterMass"),
      ResultRow(6, "MakeUpContractionLabel", "Objemová kontrakcia v dm3", "MakeUpContraction")},
     "",
     nullptr,
     "Príprava",
     {{"MakeUpCalculate",
       "Vypočítať",
       CalculateArea,
       "make-up",
       {"MakeUpVolume", "MakeUpStrength", "MakeUpTarget"},
       {"MakeUpSpiritVolume", "MakeUpWaterVolume", "MakeUpWaterMass", "MakeUpContraction"}}}},

    {"TabSheetBlend",
     {{"BlendHeading", "Miešanie dvoch liehov; objem 2. zložky pre cieľovú koncentráciu"}},
     {DenseInput(0, "BlendVolume1Label", "Objem 1. zložky pri 20°C v dm3", "BlendVolume1"),
      DenseInput(1, "BlendStrength1Label", "Objemová koncentrácia 1. zložky (0 až 100) %",
                 "BlendStrength1"),
      DenseInput(2, "BlendVolume2Label", "Objem 2. zložky pri 20°C v dm3", "BlendVolume2"),
      DenseInput(3, "BlendStrength2Label", "Objemová koncentrácia 2. zložky (0 až 100) %",
                 "BlendStrength2"),
      DenseResult(4, "BlendStrengthLabel", "Objemová koncentrácia zmesi v %", "BlendStrength"),
      DenseResult(5, "BlendVolumeLabel", "Objem zmesi pri 20°C v dm3", "BlendVolume"),
      DenseResult(6, "BlendContractionLabel", "Objemová kontrakcia v dm3", "BlendContraction"),
      DenseInput(7, "BlendTargetLabel", "Cieľová objemová koncentrácia zmesi %", "BlendTarget"),
      DenseResult(8, "BlendSecondVolumeLabel", "Potrebný objem 2. zložky pri 20°C v dm3",
                  "BlendSecondVolume")},
     "",
     nullptr,
     "Miešanie",
     {{"BlendTargetCalculate",
       "Dopočítať objem",
       TargetArea,
       "blend-target",
       {"BlendVolume1", "BlendStrength1", "BlendStrength2", "BlendTarget"},
       {"BlendSecondVolume"}},
      {"BlendCalculate",
       "Vypočítať",
       CalculateArea,
       "blend",
       {"BlendVolume1", "BlendStrength1", "BlendVolume2", "BlendStrength2"},
       {"BlendStrength", "BlendVolume", "BlendContraction"}}}},

    // Quantities as people have them: a volume measured at t, a volume at 20 °C, a mass. Each
    // button converts one of them with the strength (and the temperature) above; its result
    // stands in the row of the same order as the button, left to right.
    {"TabSheetQuantity",
     {{"QuantityHeading", "Objem liehu pri 20°C z objemu pri teplote t a z hmotnosti, a späť"}},
     {DenseInput(0, "QuantityStrengthLabel", "Objemová koncentrácia liehu (0 až 100) %",
                 "QuantityStrength"),
      DenseInput(1, "QuantityTemperatureLabel", "Teplota liehu t (-20 až 40)°C",
                 "QuantityTemperature"),
      DenseInput(2, "QuantityVolumeLabel", "Objem liehu pri teplote t v dm3", "QuantityVolume"),
      DenseInput(3, "QuantityVolume20Label", "Objem liehu pri 20°C v dm3", "QuantityVolume20"),
      DenseInput(4, "QuantityMassLabel", "Hmotnosť liehu v kg", "QuantityMass"),
      DenseResult(5, "QuantityVolumeAt20Label", "Objem pri 20°C z objemu pri t v dm3",
                  "QuantityVolumeAt20"),
      DenseResult(6, "QuantityVolumeAtLabel", "Objem pri t z objemu pri 20°C v dm3",
                  "QuantityVolumeAt"),
      DenseResult(7, "QuantityVolumeOfMassLabel", "Objem pri 20°C z hmotnosti v dm3",
                  "QuantityVolumeOfMass"),
      DenseResult(8, "QuantityMassOfVolumeLabel", "Hmotnosť z objemu pri 20°C v kg",
                  "QuantityMassOfVolume")},
     "",
     nullptr,
     "Množstvo",
     {{"QuantityVolumeAt20Calculate",
       "Na 20°C",
       ConversionArea(0),
       "volume-at-20",
       {"QuantityVolume", "QuantityStrength", "QuantityTemperature"},
       {"QuantityVolumeAt20"}},
      {"QuantityVolumeAtCalculate",
       "Na teplotu t",
       ConversionArea(1),
       "volume-at",
       {"QuantityVolume20", "QuantityStrength", "QuantityTemperature"},
       {"QuantityVolumeAt"}},
      {"QuantityVolumeOfMassCalculate",
       "Z hmotnosti",
       ConversionArea(2),
       "volume-of-mass",
       {"QuantityMass", "QuantityStrength"},
       {"QuantityVolumeOfMass"}},
      {"QuantityMassOfVolumeCalculate",
       "Na hmotnosť",
       ConversionArea(3),
       "mass-of-volume",
       {"QuantityVolume20", "QuantityStrength"},
       {"QuantityMassOfVolume"}}}},
};

// The fourteen, then the further pages, in one array so that a window's pages are one span.
const std::vector<Page> EveryPage = [] {
  // Copies the fourteen and then the further pages into one vector. AllPages and FurtherPages are
  // defined above this in the same file, so they are built before this copy reads them. Pages and
  // WindowPages both take prefixes of it, so a page has the same number in either window.
  std::vector<Page> pages = AllPages;
  pages.insert(pages.end(), FurtherPages.begin(), FurtherPages.end());
  return pages;
}();

// Twenty captions for the OIML page's table list, in the order OimlTableItems hands them out, as
// the UTF-8 pointers that ListItems carries.
constexpr const char* TableItems[] = {
    "I – hustota z p a t",
    "II – hustota z q a t",
    "IIIa – hustota pri 20°C z p",
    "IIIb – q z p",
    "IVa – hustota pri 20°C z q",
    "IVb – p z q",
    "Va – p z hustoty pri 20°C",
    "Vb – q z hustoty pri 20°C",
    "VI – p z hustoty a t",
    "VII – q z hustoty a t",
    "VIIIa – p z liehomera (% hm.) a t",
    "VIIIb – q z liehomera (% obj.) a t",
    "IXa – p z hustomera a t",
    "IXb – q z hustomera a t",
    "Xa – p z hustomera (borosilikát) a t",
    "Xb – q z hustomera (borosilikát) a t",
    "XIa – etanol v 100 dm3 z p a t",
    "XIb – etanol v 100 dm3 z q a t",
    "XIIa – etanol v 100 kg z p a t",
    "XIIb – etanol v 100 kg z q a t",
};

}  // namespace

// The fourteen pages alone, whatever set the window computes with.
std::span<const Page> Pages() { return std::span(EveryPage).first(PageCount); }

// Compares addresses, so only the OfficialCoefficients object itself gets the further pages; a set
// with equal values, or any other set, gets the fourteen.
std::span<const Page> WindowPages(const DensityCoefficients& set) {
  return std::span(EveryPage).first(&set == &OfficialCoefficients ? OfficialPageCount : PageCount);
}

// Pages from PageCount on carry their own caption. For the fourteen the caption is null, and the
// tab shows the pageAlias of the matching entry of PageCalculators instead.
std::string_view TabCaption(int page) {
  if (page >= PageCount) return EveryPage[static_cast<std::size_t>(page)].caption;
  return PageCalculators()[static_cast<std::size_t>(page)].pageAlias;
}

std::span<const char* const> OimlTableItems() { return TableItems; }

// Replaces the text of three labels of the fourteen pages when the official set is in use,
// widening their stated ranges; for example, Label28 reads "(-20 až 40)" instead of "(0 až 30)".
// Every other label, and every label under another set, keeps the row's text.
const char* LabelText(const Row& row, const DensityCoefficients& set) {
  struct OfficialLabel {
    std::string_view label;
    const char* text;
  };
  // The official texts, matched by label name; a label not listed here keeps its text under the
  // official set too.
  static constexpr OfficialLabel OfficialLabels[] = {
      {"Label27", "Údaj hustomera (hustota etanolu až vody) kg/m3"},
      {"Label28", "Teplota merania (-20 až 40)°C"},
      {"Label56", "Údaj teplomera (-20 až 40)°C"},
  };
  // The same address test as WindowPages, so a copy of the official set keeps the design's ranges.
  if (&set != &OfficialCoefficients) return row.labelText;
  for (const OfficialLabel& official : OfficialLabels)
    if (official.label == row.label) return official.text;
  return row.labelText;
}

// Numbers the OIML tables by their order among the Family::oimlTable entries of Catalogue(),
// collected once on the first call. at() throws std::out_of_range for an index past the last
// table; a negative index, cast to size_t, lands there too.
const CatalogueEntry& OimlTableEntry(int index) {
  static const std::vector<const CatalogueEntry*> tables = [] {
    std::vector<const CatalogueEntry*> entries;
    for (const CatalogueEntry& entry : Catalogue())
      if (entry.family == Family::oimlTable) entries.push_back(&entry);
    return entries;
  }();
  return *tables.at(static_cast<std::size_t>(index));
}

// Chooses a label by the quantity's name, and for "reading" by its unit. p and q read differently
// as argument and result, while t and the densities read the same either way. A reading in "%
// mass" or "% vol" gets an alcoholmeter label and any other reading a hydrometer label. Every
// returned view points at a string literal.
std::string_view OimlQuantityLabel(const oiml::Quantity& quantity, bool isResult,
                                   std::string_view table) {
  const std::string_view name = quantity.name;
  const std::string_view unit = quantity.unit;
  if (name == "p")
    return isResult ? "Hmotnostný zlomok etanolu p v %" : "Hmotnostný zlomok p (0 až 100) %";
  if (name == "q")
    return isResult ? "Objemová koncentrácia q pri 20°C v %"
                    : "Objemová koncentrácia q (0 až 100) %";
  if (name == "t") return "Teplota (-20 až 40)°C";
  if (name == "rho20") return "Hustota pri 20°C v kg/m3";
  if (name == "rho") return "Hustota pri teplote t v kg/m3";
  if (name == "reading" && unit == "% mass") return "Údaj liehomera v % hm. (0 až 100)";
  if (name == "reading" && unit == "% vol") return "Údaj liehomera v % obj. (0 až 100)";
  if (name == "reading") return "Údaj hustomera v kg/m3";
  // Any other name is taken as an ethanol volume: per 100 kg for a table whose name starts with
  // "XII", otherwise per 100 dm3. A name such as "XIb" does not start with "XII" and gets the
  // per-100-dm3 text.
  if (table.starts_with("XII")) return "Objem etanolu pri 20°C v 100 kg liehu, dm3";
  return "Objem etanolu pri 20°C v 100 dm3 liehu, dm3";
}

}  // namespace destimer::form
