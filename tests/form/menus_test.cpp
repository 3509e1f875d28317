// The menus as data and what their commands do to the model: the same for every front end.
#include "form/Menus.h"

#include <string>
#include <vector>

#include "tests/form/form_fixture.h"

namespace destimer::form::test {
namespace {

struct Item {
  std::string name;
  std::string caption;
  Command command;
  int page;
  std::vector<Item> items;
  bool operator==(const Item&) const = default;
};

std::vector<Item> Items(std::span<const MenuItem> items) {
  std::vector<Item> out;
  for (const MenuItem& item : items) {
    out.push_back({std::string(item.name), std::string(item.caption), item.command,
                   item.command == Command::showPage ? item.page : 0, Items(item.items)});
  }
  return out;
}

// The design's menu bar: "Súbor" with "Ukončiť", and "O programe" on the bar itself.
TEST(Menus, MenuBar) {
  EXPECT_EQ(MenuBar().name, "MainMenu1");
  const std::vector<Item> expected = {
      {"Sbor1", "Súbor", Command::dropDown, 0, {{"Exit1", "Ukončiť", Command::exit, 0, {}}}},
      {"Oprograme1", "O programe", Command::about, 0, {}},
  };
  EXPECT_EQ(Items(MenuBar().items), expected);
}

// The pop-up menu's items show pages 1A-2, 1B-1 and 1B-2.
TEST(Menus, PopupMenu) {
  EXPECT_EQ(PopupMenu().name, "PopupMenu1");
  const std::vector<Item> expected = {
      {"zhmotnostnhozlomku1", "z hmotnostného zlomku", Command::showPage, 1, {}},
      {"zdajahustomera1", "z údaja hustomera", Command::showPage, 8, {}},
      {"zdajaliehomera1", "z údaja liehomera", Command::showPage, 9, {}},
  };
  EXPECT_EQ(Items(PopupMenu().items), expected);
}

TEST(Menus, ButtonCaptions) {
  EXPECT_EQ(CalculateCaption, "Vypočítať");
  EXPECT_EQ(BackCaption, "Návrat");
}

// "Ukončiť" ends the program with status 1 and changes nothing on the way.
TEST_F(Started, ExitEndsWithStatusOne) {
  FillResults();
  page = Page2_4;
  form.TextChanged("Edit40", "x");
  const State before = Snapshot();
  const Changes changes = Click("Exit1");
  ASSERT_TRUE(changes.exitStatus.has_value());
  EXPECT_EQ(*changes.exitStatus, 1);
  EXPECT_FALSE(changes.message.has_value());
  EXPECT_TRUE(changes.texts.empty());
  EXPECT_EQ(changes.showPage, NoPage);
  EXPECT_EQ(Snapshot(), before);
}

// "O programe" shows the About box, one line with no icon, and changes nothing else.
TEST_F(Started, AboutShowsTheBox) {
  FillResults();
  const State before = Snapshot();
  const Changes changes = Click("Oprograme1");
  ASSERT_TRUE(changes.message.has_value());
  EXPECT_EQ(changes.message->title, "O programe");
  EXPECT_EQ(changes.message->text,
            "Destimer v 1.72 (26.9.2008) Vydáva tím vývojárov programu Destimer.");
  EXPECT_EQ(changes.message->icon, Icon::none);
  EXPECT_FALSE(changes.exitStatus.has_value());
  EXPECT_TRUE(changes.texts.empty());
  EXPECT_EQ(changes.showPage, NoPage);
  EXPECT_EQ(Snapshot(), before);
}

// Opening "Súbor" is no command, and no other component ends the program.
TEST_F(Started, OnlyExitEndsTheProgram) {
  const State before = Snapshot();
  const Changes file = Click("Sbor1");
  EXPECT_FALSE(file.exitStatus.has_value());
  EXPECT_FALSE(file.message.has_value());
  EXPECT_EQ(file.showPage, NoPage);
  EXPECT_EQ(Snapshot(), before);
  for (const char* component : {"Button1", "Button16", "SpeedButton7", "zdajahustomera1"})
    EXPECT_FALSE(Click(component).exitStatus.has_value()) << component;
}

}  // namespace
}  // namespace destimer::form::test
