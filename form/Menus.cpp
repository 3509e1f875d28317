/*
 * Holds the two menus as constant arrays of MenuItem. The bar's "Súbor" entry points at its own
 * array of items. MenuCommand turns a design name into its command by searching the bar first and
 * then the pop-up menu, going down into each entry's items.
 */
#include "form/Menus.h"

namespace destimer::form {
namespace {

constexpr MenuItem FileItems[] = {
    {.name = "Exit1", .caption = "Ukončiť", .command = Command::exit},
};

constexpr MenuItem BarEntries[] = {
    {.name = "Sbor1", .caption = "Súbor", .items = FileItems},
    {.name = "Oprograme1", .caption = "O programe", .command = Command::about},
};

constexpr MenuItem PopupItems[] = {
    {.name = "zhmotnostnhozlomku1",
     .caption = "z hmotnostného zlomku",
     .command = Command::showPage,
     .page = Page1A2},
    {.name = "zdajahustomera1",
     .caption = "z údaja hustomera",
     .command = Command::showPage,
     .page = Page1B1},
    {.name = "zdajaliehomera1",
     .caption = "z údaja liehomera",
     .command = Command::showPage,
     .page = Page1B2},
};

constexpr Menu Bar{"MainMenu1", BarEntries};
constexpr Menu Popup{"PopupMenu1", PopupItems};

const MenuItem* Find(std::span<const MenuItem> items, std::string_view name) {
  for (const MenuItem& item : items) {
    // A drop-down entry is never returned itself, only searched through, so "Sbor1" finds no
    // command. When a name occurs twice, the first match in depth-first order wins.
    if (item.command != Command::dropDown && item.name == name) return &item;
    if (const MenuItem* inner = Find(item.items, name)) return inner;
  }
  return nullptr;
}

}  // namespace

const Menu& MenuBar() { return Bar; }
const Menu& PopupMenu() { return Popup; }

const MenuItem* MenuCommand(std::string_view name) {
  for (const Menu* menu : {&Bar, &Popup}) {
    if (const MenuItem* item = Find(menu->items, name)) return item;
  }
  return nullptr;
}

}  // namespace destimer::form
