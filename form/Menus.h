// The window's menus as data: the menu bar and the pop-up menu of the pick buttons, each command
// by its design name and caption (UTF-8) and with what it does, so that every front end builds the
// same menus and hands a chosen command to the model by its name (Form::Click).
#pragma once

#include <span>
#include <string_view>

#include "form/Pages.h"

namespace destimer::form {

enum class Command {
  dropDown,  // opens the entry's own items and does nothing else
  exit,      // ends the program at once with ExitStatus
  about,     // the About box
  showPage,  // brings `page` to the front
};

// "Ukončiť" ends the program with this status; closing the window ends it with 0.
inline constexpr int ExitStatus = 1;

struct MenuItem {
  std::string_view name;
  std::string_view caption;
  Command command = Command::dropDown;
  int page = 0;                          // for Command::showPage
  std::span<const MenuItem> items = {};  // for Command::dropDown
};

struct Menu {
  std::string_view name;
  std::span<const MenuItem> items;
};

// "Súbor" with "Ukončiť", then "O programe", an entry of the bar with no drop-down: it acts when
// clicked.
const Menu& MenuBar();

// The ways to a volume concentration that three pick buttons offer instead of showing one page.
const Menu& PopupMenu();

// The command named `name` in either menu, or nullptr.
const MenuItem* MenuCommand(std::string_view name);

// The captions of the buttons every page has, and of those that hand a result back.
inline constexpr std::string_view CalculateCaption = "Vypočítať";
inline constexpr std::string_view BackCaption = "Návrat";

}  // namespace destimer::form
