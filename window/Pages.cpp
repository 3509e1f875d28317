// The fourteen pages: heading, labelled rows and buttons, in page-index order. Tops are those of
// the design; TForm1::buildPage turns each description into widgets.
#include "window/Pages.h"

#include "window/Unit1.h"

namespace destimer {
namespace {

// Builds an editable row: a label, and a line edit with its start text and its EditNChange
// handler. Label and field tops are given apart because the design places them a few pixels apart,
// as on 1A-1, where label 56 sits beside field 51. The list and every pick member keep their
// defaults (a Named with null name and member, a zero top, a null handler) until WithPick fills
// the pick ones.
RowDescription Input(int labelTop, Named<QLabel> label, const char* text, Named<QLineEdit> edit,
                     int fieldTop, const char* startText, Handler change) {
  // Designated initializers must name the members in RowDescription's declaration order, so .edit
  // comes before .fieldTop and .startText before .change; moving one breaks the build. Members
  // left out take their default member initializers.
  return {.labelTop = labelTop,
          .label = label,
          .labelText = text,
          .kind = FieldKind::input,
          .edit = edit,
          .fieldTop = fieldTop,
          .startText = startText,
          .change = change};
}

// A row that only the calculation writes, so it gets no change handler. startText defaults to the
// empty string, so a result field starts blank unless a caller passes a text.
RowDescription Result(int labelTop, Named<QLabel> label, const char* text, Named<QLineEdit> edit,
                      int fieldTop, const char* startText = "") {
  // Same order rule as in Input; .change is left out and stays nullptr.
  return {.labelTop = labelTop,
          .label = label,
          .labelText = text,
          .kind = FieldKind::result,
          .edit = edit,
          .fieldTop = fieldTop,
          .startText = startText};
}

// A material row fills list instead of edit, so edit stays a null Named and startText stays empty;
// its handler is the combo box's change handler rather than an edit's.
RowDescription Material(int labelTop, Named<QLabel> label, const char* text, Named<QComboBox> list,
                        int fieldTop, Handler change) {
  // list is declared between edit and fieldTop, which fixes its place in this initializer list.
  return {.labelTop = labelTop,
          .label = label,
          .labelText = text,
          .kind = FieldKind::materialList,
          .list = list,
          .fieldTop = fieldTop,
          .change = change};
}

// Takes the row by value and returns the changed copy, so it can wrap an Input(...) call in place
// inside the catalogue's braces. Each of the ten uses in the catalogue wraps an input row. The
// pick top is given apart from the field top because the two can differ by a pixel, e.g. field 52
// and pick 53 for Edit15 on 1A-5.
RowDescription WithPick(RowDescription row, Named<QToolButton> pick, int pickTop, Handler click) {
  // Only the pick members change; label, field, kind, texts and change handler of the wrapped row
  // pass through as built.
  row.pick = pick;
  // pickTop is a top in design pixels like fieldTop and labelTop, not an offset from either.
  row.pickTop = pickTop;
  // A TForm1 member function called through the pointer, e.g. &TForm1::SpeedButton6Click for the
  // first row of 1A-1.
  row.pickClick = click;
  return row;
}

const char* const Calculate = "Vypočítať";

// The pages in tab order, which is not the order of the sheets' numbers: TabSheet8 comes fifth as
// 1A-5, before TabSheet5 as 1A-6, and TabSheet6 is ninth as 1B-1. Each entry gives sheet, tab
// caption, one or two heading lines, rows, the calculate button and the back button. An empty {}
// for back leaves a ButtonDescription with null members, as on 1A-4, 1A-5, 1A-7, 1A-8, 2-1 and
// 2-4. Label tops step by 24 pixels from 56, so the seven rows of 2-4 reach 200.
const std::vector<PageDescription> Catalogue = {
    {NAMED(TabSheet1),
     "1A-1",
     {{NAMED(Label9), "Výpočet hustoty liehu z hmotnostného zlomku etanolu a teploty"}},
     {WithPick(Input(56, NAMED(Label2), "Hmotnostný zlomok etanolu (0 až 100) %", NAMED(Edit2), 51,
                     "0", &TForm1::Edit2Change),
               NAMED(SpeedButton6), 52, &TForm1::SpeedButton6Click),
      Input(80, NAMED(Label1), "Teplota liehu (-20 až 40)°C", NAMED(Edit1), 76, "0",
            &TForm1::Edit1Change),
      Result(104, NAMED(Label3), "Hustota liehu v kg/m3", NAMED(Edit26), 101)},
     {NAMED(Button1), &TForm1::Button1Click},
     {NAMED(Button16), &TForm1::Button16Click}},

    {NAMED(TabSheet2),
     "1A-2",
     {{NAMED(Label10), "Prepočet hmotnostného zlomku na objemovú koncentráciu pri 20°C"}},
     {Input(56, NAMED(Label11), "Hmotnostný zlomok etanolu (0 až 100) %", NAMED(Edit3), 52, "0",
            &TForm1::Edit3Change),
      Result(80, NAMED(Label4), "Objemová koncentrácia etanolu pri 20°C v %", NAMED(Edit27), 77)},
     {NAMED(Button2), &TForm1::Button2Click},
     {NAMED(Button17), &TForm1::Button17Click}},

    {NAMED(TabSheet3),
     "1A-3",
     {{NAMED(Label12), "Prepočet objemovej koncentrácie pri 20°C na hmotnostný zlomok"}},
     {WithPick(Input(56, NAMED(Label13), "Objemová koncentrácia pri 20°C (0 až 100) %",
                     NAMED(Edit4), 52, "0", &TForm1::Edit4Change),
               NAMED(SpeedButton7), 52, &TForm1::SpeedButton7Click),
      Result(80, NAMED(Label15), "Hmotnostný zlomok etanolu v %", NAMED(Edit28), 77)},
     {NAMED(Button3), &TForm1::Button3Click},
     {NAMED(Button18), &TForm1::Button18Click}},

    {NAMED(TabSheet4),
     "1A-4",
     {{NAMED(Label7), "Výpočet korekcie na tepelnú rozťažnosť pyknometra"}},
     {Material(56, NAMED(Label25), "Materiál pyknometra", NAMED(ComboBox1), 52,
               &TForm1::ComboBox1Change),
      Input(80, NAMED(Label18), "Teplotný koeficient objemovej rozťažnosti 1/°C", NAMED(Edit6), 76,
            "0", &TForm1::Edit6Change),
      Input(104, NAMED(Label8), "Teplota merania (0 až 30) °C", NAMED(Edit5), 100, "0",
            &TForm1::Edit5Change),
      Result(128, NAMED(Label14), "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", NAMED(Edit29),
             124)},
     {NAMED(Button4), &TForm1::Button4Click},
     {}},

    {NAMED(TabSheet8),
     "1A-5",
     {{NAMED(Label43), "Výpočet korekčného súčiniteľa Fa na vztlak vzduchu pri vážení"}},
     {WithPick(Input(56, NAMED(Label44), "Hustota látky v kg/m3", NAMED(Edit15), 52, "0",
                     &TForm1::Edit15Change),
               NAMED(SpeedButton8), 53, &TForm1::SpeedButton8Click),
      WithPick(Input(80, NAMED(Label45), "Hustota vzduchu (1 až 1,3)kg/m3", NAMED(Edit16), 76, "0",
                     &TForm1::Edit16Change),
               NAMED(SpeedButton4), 77, &TForm1::SpeedButton4Click),
      Result(104, NAMED(Label46), "Korekčný súčiniteľ Fa na vztlak vzduchu", NAMED(Edit30), 100)},
     {NAMED(Button9), &TForm1::Button9Click},
     {}},

    {NAMED(TabSheet5),
     "1A-6",
     {{NAMED(Label19), "Výpočet hustoty vzduchu"}},
     {Input(56, NAMED(Label20), "Atmosférický tlak (850 až 1050) hPa", NAMED(Edit7), 52, "0",
            &TForm1::Edit7Change),
      Input(80, NAMED(Label21), "Teplota vzduchu v °C", NAMED(Edit8), 75, "0",
            &TForm1::Edit8Change),
      Input(104, NAMED(Label24), "Relatívna vlhkosť (0 až 100) % r.v.", NAMED(Edit9), 99, "0",
            &TForm1::Edit9Change),
      Result(128, NAMED(Label22), "Hustota vzduchu v kg/m3", NAMED(Edit31), 123)},
     {NAMED(Button5), &TForm1::Button5Click},
     {NAMED(Button21), &TForm1::Button21Click}},

    {NAMED(TabSheet9),
     "1A-7",
     {{NAMED(Label49), "Výpočet objemu vody zo zdanlivej hmotnosti a teploty"}},
     {WithPick(Input(56, NAMED(Label50), "Hustota vzduchu (1 až 1,3) kg/m3", NAMED(Edit17), 52, "0",
                     &TForm1::Edit17Change),
               NAMED(SpeedButton1), 53, &TForm1::SpeedButton1Click),
      Input(80, NAMED(Label51), "Teplota vody (0 až 40)°C", NAMED(Edit18), 75, "0",
            &TForm1::Edit18Change),
      Input(104, NAMED(Label72), "Hmotnosť vody v kg", NAMED(Edit50), 99, "1",
            &TForm1::Edit50Change),
      Result(128, NAMED(Label52), "Prevodový koeficient kw v dm3/kg", NAMED(Edit32), 123),
      Result(152, NAMED(Label73), "Objem vody v dm3", NAMED(Edit51), 147)},
     {NAMED(Button10), &TForm1::Button10Click},
     {}},

    {NAMED(TabSheet10),
     "1A-8",
     {{NAMED(Label37), "Výpočet hustoty a merného objemu vody"}},
     {Input(56, NAMED(Label38), "Teplota vody (0 až 40)°C", NAMED(Edit14), 52, "0",
            &TForm1::Edit14Change),
      Result(80, NAMED(Label39), "Hustota vody v kg/m3", NAMED(Edit33), 75),
      Result(104, NAMED(Label40), "Merný objem vody v m3/kg", NAMED(Edit34), 99)},
     {NAMED(Button8), &TForm1::Button8Click},
     {}},

    {NAMED(TabSheet6),
     "1B-1",
     {{NAMED(Label26), "Výpočet objemovej koncentrácie pri 20°C"},
      {NAMED(Label60), "z údaja hustomera a teploty merania"}},
     {Input(56, NAMED(Label27), "Údaj hustomera (780 až 830) kg/m3 a (980 až 1000) kg/m3",
            NAMED(Edit10), 52, "0", &TForm1::Edit10Change),
      Input(80, NAMED(Label28), "Teplota merania (0 až 30)°C", NAMED(Edit11), 75, "0",
            &TForm1::Edit11Change),
      // The one result with a start text: the page shows its own answer for the start inputs.
      Result(104, NAMED(Label29), "Objemová koncentrácia etanolu pri 20°C v %", NAMED(Edit35), 99,
             "0")},
     {NAMED(Button6), &TForm1::Button6Click},
     {NAMED(Button24), &TForm1::Button24Click}},

    {NAMED(TabSheet11),
     "1B-2",
     {{NAMED(Label54), "Výpočet objemovej koncentrácie etanolu pri 20°C"},
      {NAMED(Label59), "z údaja liehomera a teploty merania"}},
     {Input(56, NAMED(Label55), "Údaj liehomera (0 až 100) %", NAMED(Edit19), 52, "0",
            &TForm1::Edit19Change),
      Input(80, NAMED(Label56), "Údaj teplomera (0 až 30)°C", NAMED(Edit20), 75, "0",
            &TForm1::Edit20Change),
      Result(104, NAMED(Label57), "Objemová koncentrácia etanolu pri 20°C v %", NAMED(Edit36), 99)},
     {NAMED(Button11), &TForm1::Button11Click},
     {NAMED(Button25), &TForm1::Button25Click}},

    {NAMED(TabSheet12),
     "2-1",
     {{NAMED(Label61), "Výpočet objemu etanolu zo zdanlivej hmotnosti liehu"},
      {NAMED(Label62), "a objemovej koncentrácie pri 20°C"}},
     {Input(56, NAMED(Label53), "Zdanlivá hmotnosť liehu (zmesi) v kg", NAMED(Edit47), 52, "0",
            &TForm1::Edit47Change),
      WithPick(Input(80, NAMED(Label63), "Objemová koncentrácia pri 20°C v rozsahu (0 až 100) %",
                     NAMED(Edit21), 76, "0", &TForm1::Edit21Change),
               NAMED(SpeedButton9), 77, &TForm1::SpeedButton9Click),
      Result(104, NAMED(Label65), "Prevodový koeficient km v dm3/kg", NAMED(Edit37), 99),
      Result(128, NAMED(Label58), "Objem etanolu v dm3", NAMED(Edit48), 123)},
     {NAMED(Button12), &TForm1::Button12Click},
     {}},

    {NAMED(TabSheet13),
     "2-2",
     {{NAMED(Label64), "Výpočet objemu etanolu z objemu liehu, objemovej koncentrácie"},
      {NAMED(Label67), "a teploty"}},
     {Input(56, NAMED(Label5), "Objem roztoku v dm3", NAMED(Edit24), 51, "0",
            &TForm1::Edit24Change),
      WithPick(Input(80, NAMED(Label68), "Objemová koncentrácia pri 20°C (0 až 100) %",
                     NAMED(Edit22), 76, "0", &TForm1::Edit22Change),
               NAMED(SpeedButton10), 77, &TForm1::SpeedButton10Click),
      Input(104, NAMED(Label69), "Teplota liehu (zmesi) (-20 až 40)°C", NAMED(Edit23), 99, "0",
            &TForm1::Edit23Change),
      WithPick(Input(128, NAMED(Label66), "Korekčný súčiniteľ Fb na teplotnú rozťažnosť",
                     NAMED(Edit49), 123, "1.0", &TForm1::Edit49Change),
               NAMED(SpeedButton5), 124, &TForm1::SpeedButton5Click),
      Result(152, NAMED(Label70), "Prevodový koeficient kv v dm3/dm3", NAMED(Edit38), 147),
      Result(176, NAMED(Label6), "Objem etanolu v dm3", NAMED(Edit25), 171)},
     {NAMED(Button13), &TForm1::Button13Click},
     {NAMED(Button15), &TForm1::Button15Click}},

    {NAMED(TabSheet7),
     "2-3",
     {{NAMED(Label31), "Výpočet korekcie na tepelnú rozťažnosť meradla"}},
     {Material(56, NAMED(Label32), "Materiál meradla", NAMED(ComboBox2), 52,
               &TForm1::ComboBox2Change),
      Input(80, NAMED(Label33), "Teplotný koeficient objemovej rozťažnosti v 1/°C", NAMED(Edit12),
            76, "0", &TForm1::Edit12Change),
      Input(104, NAMED(Label34), "Teplota merania (-20 až 40)°C", NAMED(Edit13), 100, "0",
            &TForm1::Edit13Change),
      Result(128, NAMED(Label35), "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", NAMED(Edit39),
             123)},
     {NAMED(Button7), &TForm1::Button7Click},
     {NAMED(Button27), &TForm1::Button27Click}},

    {NAMED(TabSheet14),
     "2-4",
     {{NAMED(Label16), "Výpočet objemu etanolu z objemu zmesi zisteného"},
      {NAMED(Label17), "kontrolným liehovým meradlom"}},
     {Input(56, NAMED(Label23), "Objem liehu (zmesi) v dm3", NAMED(Edit40), 52, "0",
            &TForm1::Edit40Change),
      Input(80, NAMED(Label30), "Rozdiel stavov záložného počítadla meradla v dm3", NAMED(Edit41),
            75, "0", &TForm1::Edit41Change),
      Input(104, NAMED(Label36), "Objem nezaznamenaný liehovým meradlom v dm3", NAMED(Edit42), 99,
            "0", &TForm1::Edit42Change),
      WithPick(Input(128, NAMED(Label47), "Korekčný súčiniteľ Fb na teplotnú rozťažnosť",
                     NAMED(Edit45), 123, "1.0", &TForm1::Edit45Change),
               NAMED(SpeedButton2), 124, &TForm1::SpeedButton2Click),
      Input(152, NAMED(Label48), "Korekčný súčiniteľ Kb na chybu liehového meradla", NAMED(Edit46),
            147, "1.0", &TForm1::Edit46Change),
      WithPick(Input(176, NAMED(Label41), "Prevodový koeficient kv v dm3/dm3", NAMED(Edit43), 171,
                     "0", &TForm1::Edit43Change),
               NAMED(SpeedButton3), 172, &TForm1::SpeedButton3Click),
      Result(200, NAMED(Label42), "Objem etanolu v dm3", NAMED(Edit44), 195)},
     {NAMED(Button14), &TForm1::Button14Click},
     {}},
};

}  // namespace

// A view over the whole vector, with no copy; entry i is page index i. The span stays valid for
// the whole run because Catalogue has static storage and is const, so it never reallocates. A call
// made from another translation unit's static initializer could still find it not yet constructed,
// since it is built by dynamic initialization.
std::span<const PageDescription> PageCatalogue() { return Catalogue; }

}  // namespace destimer
