// Each component of the design bound to its member of TForm1 and, where it reacts to the user,
// to its handler. The builder looks components up here by the names form/Pages.cpp gives.
#include "window/Components.h"

#include "window/Unit1.h"

namespace destimer {
namespace {

// Turns the member's identifier into the entry's name and takes a pointer to that member of
// TForm1, so the name that Named compares against is always spelled exactly as the member;
// renaming a member changes the name the pages must use.
#define NAMED(component) {#component, &TForm1::component}

// Pages and labels are plain Member entries, which carry no handler; the fourteen sheets are
// looked up by name like every other component.
const Member<QWidget> SheetMembers[] = {
    NAMED(TabSheet1), NAMED(TabSheet2), NAMED(TabSheet3), NAMED(TabSheet4),
    NAMED(TabSheet5), NAMED(TabSheet6), NAMED(TabSheet7), NAMED(TabSheet8),
    NAMED(TabSheet9), NAMED(TabSheet10), NAMED(TabSheet11), NAMED(TabSheet12),
    NAMED(TabSheet13), NAMED(TabSheet14),
};

// Only the labels listed here can be looked up: a page that names any other label reaches the
// std::abort in Named at start-up, so a label added to the design needs its entry here too.
const Member<QLabel> LabelMembers[] = {
    NAMED(Label1), NAMED(Label2), NAMED(Label3), NAMED(Label4), NAMED(Label5),
    NAMED(Label6), NAMED(Label7), NAMED(Label8), NAMED(Label9), NAMED(Label10),
    NAMED(Label11), NAMED(Label12), NAMED(Label13), NAMED(Label14), NAMED(Label15),
    NAMED(Label16), NAMED(Label17), NAMED(Label18), NAMED(Label19), NAMED(Label20),
    NAMED(Label21), NAMED(Label22), NAMED(Label23), NAMED(Label24), NAMED(Label25),
    NAMED(Label26), NAMED(Label27), NAMED(Label28), NAMED(Label29), NAMED(Label30),
    NAMED(Label31), NAMED(Label32), NAMED(Label33), NAMED(Label34), NAMED(Label35),
    NAMED(Label36), NAMED(Label37), NAMED(Label38), NAMED(Label39), NAMED(Label40),
    NAMED(Label41), NAMED(Label42), NAMED(Label43), NAMED(Label44), NAMED(Label45),
    NAMED(Label46), NAMED(Label47), NAMED(Label48), NAMED(Label49), NAMED(Label50),
    NAMED(Label51), NAMED(Label52), NAMED(Label53), NAMED(Label54), NAMED(Label55),
    NAMED(Label56), NAMED(Label57), NAMED(Label58), NAMED(Label59), NAMED(Label60),
    NAMED(Label61), NAMED(Label62), NAMED(Label63), NAMED(Label64), NAMED(Label65),
    NAMED(Label66), NAMED(Label67), NAMED(Label68), NAMED(Label69), NAMED(Label70),
    NAMED(Label72), NAMED(Label73),
};

// Result fields have no handler.
const Bound<QLineEdit> EditMembers[] = {
    {NAMED(Edit1), &TForm1::Edit1Change},
    {NAMED(Edit2), &TForm1::Edit2Change},
    {NAMED(Edit3), &TForm1::Edit3Change},
    {NAMED(Edit4), &TForm1::Edit4Change},
    {NAMED(Edit5), &TForm1::Edit5Change},
    {NAMED(Edit6), &TForm1::Edit6Change},
    {NAMED(Edit7), &TForm1::Edit7Change},
    {NAMED(Edit8), &TForm1::Edit8Change},
    {NAMED(Edit9), &TForm1::Edit9Change},
    {NAMED(Edit10), &TForm1::Edit10Change},
    {NAMED(Edit11), &TForm1::Edit11Change},
    {NAMED(Edit12), &TForm1::Edit12Change},
    {NAMED(Edit13), &TForm1::Edit13Change},
    {NAMED(Edit14), &TForm1::Edit14Change},
    {NAMED(Edit15), &TForm1::Edit15Change},
    {NAMED(Edit16), &TForm1::Edit16Change},
    {NAMED(Edit17), &TForm1::Edit17Change},
    {NAMED(Edit18), &TForm1::Edit18Change},
    {NAMED(Edit19), &TForm1::Edit19Change},
    {NAMED(Edit20), &TForm1::Edit20Change},
    {NAMED(Edit21), &TForm1::Edit21Change},
    {NAMED(Edit22), &TForm1::Edit22Change},
    {NAMED(Edit23), &TForm1::Edit23Change},
    {NAMED(Edit24), &TForm1::Edit24Change},
    {NAMED(Edit25)},
    {NAMED(Edit26)},
    {NAMED(Edit27)},
    {NAMED(Edit28)},
    {NAMED(Edit29)},
    {NAMED(Edit30)},
    {NAMED(Edit31)},
    {NAMED(Edit32)},
    {NAMED(Edit33)},
    {NAMED(Edit34)},
    {NAMED(Edit35)},
    {NAMED(Edit36)},
    {NAMED(Edit37)},
    {NAMED(Edit38)},
    {NAMED(Edit39)},
    {NAMED(Edit40), &TForm1::Edit40Change},
    {NAMED(Edit41), &TForm1::Edit41Change},
    {NAMED(Edit42), &TForm1::Edit42Change},
    {NAMED(Edit43), &TForm1::Edit43Change},
    {NAMED(Edit44)},
    {NAMED(Edit45), &TForm1::Edit45Change},
    {NAMED(Edit46), &TForm1::Edit46Change},
    {NAMED(Edit47), &TForm1::Edit47Change},
    {NAMED(Edit48)},
    {NAMED(Edit49), &TForm1::Edit49Change},
    {NAMED(Edit50), &TForm1::Edit50Change},
    {NAMED(Edit51)},
};

// The two lists; a change of selection calls the list's handler, which hands the list's current
// index to the model as the picked material.
const Bound<QComboBox> ListMembers[] = {
    {NAMED(ComboBox1), &TForm1::ComboBox1Change},
    {NAMED(ComboBox2), &TForm1::ComboBox2Change},
};

// Every button listed here has a click handler; a button left out of this table cannot be named by
// a page without ending start-up in std::abort.
const Bound<QPushButton> ButtonMembers[] = {
    {NAMED(Button1), &TForm1::Button1Click},
    {NAMED(Button2), &TForm1::Button2Click},
    {NAMED(Button3), &TForm1::Button3Click},
    {NAMED(Button4), &TForm1::Button4Click},
    {NAMED(Button5), &TForm1::Button5Click},
    {NAMED(Button6), &TForm1::Button6Click},
    {NAMED(Button7), &TForm1::Button7Click},
    {NAMED(Button8), &TForm1::Button8Click},
    {NAMED(Button9), &TForm1::Button9Click},
    {NAMED(Button10), &TForm1::Button10Click},
    {NAMED(Button11), &TForm1::Button11Click},
    {NAMED(Button12), &TForm1::Button12Click},
    {NAMED(Button13), &TForm1::Button13Click},
    {NAMED(Button14), &TForm1::Button14Click},
    {NAMED(Button15), &TForm1::Button15Click},
    {NAMED(Button16), &TForm1::Button16Click},
    {NAMED(Button17), &TForm1::Button17Click},
    {NAMED(Button18), &TForm1::Button18Click},
    {NAMED(Button21), &TForm1::Button21Click},
    {NAMED(Button24), &TForm1::Button24Click},
    {NAMED(Button25), &TForm1::Button25Click},
    {NAMED(Button27), &TForm1::Button27Click},
};

// A pick button's click goes to the model just as a button's does, and the model may answer with a
// pop-up menu that apply() opens at that button's position within the window's frame.
const Bound<QToolButton> PickMembers[] = {
    {NAMED(SpeedButton1), &TForm1::SpeedButton1Click},
    {NAMED(SpeedButton2), &TForm1::SpeedButton2Click},
    {NAMED(SpeedButton3), &TForm1::SpeedButton3Click},
    {NAMED(SpeedButton4), &TForm1::SpeedButton4Click},
    {NAMED(SpeedButton5), &TForm1::SpeedButton5Click},
    {NAMED(SpeedButton6), &TForm1::SpeedButton6Click},
    {NAMED(SpeedButton7), &TForm1::SpeedButton7Click},
    {NAMED(SpeedButton8), &TForm1::SpeedButton8Click},
    {NAMED(SpeedButton9), &TForm1::SpeedButton9Click},
    {NAMED(SpeedButton10), &TForm1::SpeedButton10Click},
};

#undef NAMED

}  // namespace

// Each accessor returns a span over its static array, so the span stays valid for the whole run.
// Named walks a span in declaration order and returns the first entry whose name equals the one
// asked for, so if a name appeared twice, the later entry could never be reached.
std::span<const Member<QWidget>> Sheets() { return SheetMembers; }
std::span<const Member<QLabel>> Labels() { return LabelMembers; }
std::span<const Bound<QLineEdit>> Edits() { return EditMembers; }
std::span<const Bound<QComboBox>> Lists() { return ListMembers; }
std::span<const Bound<QPushButton>> Buttons() { return ButtonMembers; }
std::span<const Bound<QToolButton>> PickButtons() { return PickMembers; }

}  // namespace destimer
