// What the random-use test's user does: the kinds of action, and the planner that chooses them.
#pragma once

#include <QMenu>
#include <QString>
#include <deque>
#include <functional>
#include <utility>

#include "tests/window/form_harness.h"
#include "tests/window/random_use/user_texts.h"
#include "tests/window/random_use/user_view.h"

namespace destimer::random_use {

// ---- Actions -----------------------------------------------------------------------------------

enum class Kind { typeInInput, typeInResult, calculate, back, pick, tab, material, about };

struct Action {
  Kind kind;
  int page;       // the page in front when the action was chosen; tab: the page clicked
  QString field;  // the field typed into, the pick button or the material list
  QString what;   // for the report of a failure
  std::function<QString()> perform;  // returns what went wrong on the way, or nothing
  int choice = -1;  // pick: the pop-up item chosen (-1 none); material: the item clicked (-1 none)
};

// Makes the user's next actions. Most come one at a time, chosen from what the page in front
// offers; filling in a whole page queues one action per input.
class Planner {
 public:
  Planner(FormHarness& h, Dice& dice) : h_(h), dice_(dice) {}

  Action next() {
    if (queued_.empty()) plan();
    Action action = std::move(queued_.front());
    queued_.pop_front();
    return action;
  }

 private:
  void plan();
  void queue(Action action);
  void fillIn(int page);
  Action editInput(int page, const Input& input);
  Action replaceByTyping(int page, const QString& field, const QString& text);
  Action replaceByPasting(int page, const QString& field, const QString& text);
  Action typeAtCursor(int page, const QString& field);
  Action deleteCharacters(int page, const QString& field);
  Action undoOrRedo(int page, const QString& field);
  Action pressKey(int page, const QString& field);
  Action typeInResult(int page);
  Action calculate(int page);
  Action back(int page);
  Action clickTab(int target);
  Action pick(int page);
  void answerMenu(QMenu& menu, int item);
  Action material(int page);
  Action about(int page);

  FormHarness& h_;
  Dice& dice_;
  std::deque<Action> queued_;
};

}  // namespace destimer::random_use
