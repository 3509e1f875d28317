// The random-use test's actions: what each kind of action draws from the dice, what it does to the
// window and what it reports. The draws happen while planning, in a fixed order, so that a seed
// replays the same actions.
#include "tests/window/random_use/actions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace destimer::random_use {
namespace {

// An action whose own course needs no check; the rules look at what it did.
Action Plain(Kind kind, int page, const QString& field, const QString& what,
             std::function<void()> steps) {
  // Every action built here returns an empty complaint from its own run, so a failure can only
  // come from the rules that later compare the window before and after.
  return {kind, page, field, what, [steps = std::move(steps)] {
            steps();
            return QString();
          }};
}

// The index of PageControl1 is used directly to index Pages in plan, so it must lie within that
// table.
int PageInFront(const FormHarness& h) { return h.form.PageControl1->currentIndex(); }

// The clipboard is overwritten before Ctrl+V is sent, so a later paste of the clipboard in
// typeAtCursor gets whatever this paste, or a cut or copy since, left there.
void PasteInto(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void PressWithControl(QWidget* widget, Qt::Key key) {
  QTest::keyClick(widget, key, Qt::ControlModifier);
}

// Keys that move the cursor or the focus, or would calculate if Enter were a default button.
const Qt::Key NeutralKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                               Qt::Key_Escape, Qt::Key_Home,  Qt::Key_End,
                               Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up};

// Keys that move through a closed material list.
const Qt::Key ListKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

// Gives the key's readable name for the report, as the what text of an action.
QString KeyName(Qt::Key key) { return QKeySequence(key).toString(); }

}  // namespace

// Each draw below comes in a fixed order (kind first, then the kind's own choices), so that a seed
// replays the same run; reordering any draw changes every later action.
void Planner::plan() {
  const int page = PageInFront(h_);
  const Page& shown = Pages[page];
  // Weights of the kinds of action, by what the page offers.
  const int weights[] = {
      40,                           // edit an input
      5,                            // fill in the whole page
      18,                           // Vypočítať
      4,                            // type into a result
      9,                            // another tab
      shown.picks.empty() ? 0 : 8,  // a pick button
      shown.back ? 7 : 0,           // Návrat
      shown.list ? 14 : 0,          // a material
      1,                            // O programe
  };
  // The roll lies in 0 up to the sum of the weights. On a page with no picks, no Návrat and no
  // list, the sum is 40+5+18+4+9+1 = 77.
  int roll = dice_.below(std::accumulate(std::begin(weights), std::end(weights), 0));
  // The loop walks the weights, subtracting each until the roll falls inside one. For a roll of
  // 60, it subtracts 40 (leaving 20) and 5 (leaving 15), then stops because 15 < 18, so kind 2 is
  // Vypočítať. A zero weight is never chosen, since the remainder is always at least zero.
  int kind = 0;
  while (roll >= weights[kind]) roll -= weights[kind++];
  // The case numbers must follow the order of the weights array above.
  switch (kind) {
    case 0:
      return queue(editInput(page, dice_.oneOf(shown.inputs)));
    case 1:
      return fillIn(page);
    case 2:
      return queue(calculate(page));
    case 3:
      return queue(typeInResult(page));
    case 4:
      // The target tab is drawn from every page, the one already in front included.
      return queue(clickTab(dice_.below(PageCount)));
    case 5:
      return queue(pick(page));
    case 6:
      return queue(back(page));
    case 7:
      return queue(material(page));
    default:
      return queue(about(page));
  }
}

// Actions leave in the order they were queued, since next takes from the front.
void Planner::queue(Action action) { queued_.push_back(std::move(action)); }

// What a user does to fill a form in: a fitting number into each input, then often Vypočítať.
void Planner::fillIn(int page) {
  // All of the page's texts are drawn now, at planning. The actions run later, one per call of
  // next, in input order.
  for (const Input& input : Pages[page].inputs)
    queue(replaceByTyping(page, input.name, PlausibleNumber(dice_, input)));
  // A calculation follows the filled-in inputs in 70 of 100 cases.
  if (dice_.chance(70)) queue(calculate(page));
}

// The roll splits into six bands. 0 to 5: a new text, typed or pasted. 6 to 8: always pasted. 9 to
// 12: typing at the cursor. 13 to 16: deleting. 17: undo or redo. 18 and 19: a neutral key.
Action Planner::editInput(int page, const Input& input) {
  const int roll = dice_.below(20);
  if (roll < 6) {
    const QString text = TextFor(dice_, input);
    // Text that Typeable rejects goes in by paste, so this branch never fails just because the
    // text cannot be typed.
    return Typeable(text) ? replaceByTyping(page, input.name, text)
                          : replaceByPasting(page, input.name, text);
  }
  if (roll < 9) return replaceByPasting(page, input.name, TextFor(dice_, input));
  if (roll < 13) return typeAtCursor(page, input.name);
  if (roll < 17) return deleteCharacters(page, input.name);
  if (roll < 18) return undoOrRedo(page, input.name);
  return pressKey(page, input.name);
}

// Typed text arrives whole: the window changes nothing of what the user typed.
Action Planner::replaceByTyping(int page, const QString& field, const QString& text) {
  // The description is made at planning; the check runs at perform time against the exact text
  // that was typed.
  return {Kind::typeInInput, page, field, QStringLiteral("type %1 over %2").arg(Shown(text), field),
          [this, field, text] {
            h_.type(field, text);
            // An empty QString means nothing went wrong; anything else is the step's complaint.
            if (h_.text(field) == text) return QString();
            return QStringLiteral("the field holds %1 after typing").arg(Shown(h_.text(field)));
          }};
}

// Select all and paste: a paste takes every character, and all of a long text.
Action Planner::replaceByPasting(int page, const QString& field, const QString& text) {
  return {Kind::typeInInput, page, field,
          QStringLiteral("paste %1 over %2").arg(Shown(text), field), [this, field, text] {
            QLineEdit* edit = h_.edit(field);
            // Ctrl+A first, so the paste replaces the whole text instead of being inserted.
            PressWithControl(edit, Qt::Key_A);
            PasteInto(edit, text);
            if (edit->text() == text) return QString();
            return QStringLiteral("the field holds %1 after the paste").arg(Shown(edit->text()));
          }};
}

// A click somewhere in the text, then a few keys, or a paste of what is on the clipboard.
Action Planner::typeAtCursor(int page, const QString& field) {
  QLineEdit* edit = h_.edit(field);
  // The position is drawn from the field's text at planning and runs from 0 to the length
  // inclusive. Text "12" gives 0, 1 or 2.
  const int position = dice_.below(static_cast<int>(edit->text().size()) + 1);
  if (dice_.chance(20)) {
    // The clipboard is read for the description at planning; this action is performed as the very
    // next one.
    const QString what = QStringLiteral("paste the clipboard %1 into %2 at %3")
                             .arg(Shown(QGuiApplication::clipboard()->text()), field)
                             .arg(position);
    // The pasted content depends on the clipboard, so no expected text is checked here.
    return Plain(Kind::typeInInput, page, field, what, [edit, position] {
      edit->setCursorPosition(position);
      PressWithControl(edit, Qt::Key_V);
    });
  }
  // Half the time one to four stray characters are typed, otherwise one digit from '0' to '9'.
  const QString keys = dice_.chance(50) ? StrayCharacters(dice_, 1 + dice_.below(4), false)
                                        : QString(QChar(u'0' + dice_.below(10)));
  const QString what =
      QStringLiteral("type %1 into %2 at %3").arg(Shown(keys), field).arg(position);
  return {Kind::typeInInput, page, field, what, [edit, position, keys] {
            // The expected text is built at perform time from the current text. For "12", position
            // 1 and keys "5", the expected text is "152".
            const QString expected = QString(edit->text()).insert(position, keys);
            edit->setCursorPosition(position);
            FormHarness::typeKeys(edit, keys);
            if (edit->text() == expected) return QString();
            return QStringLiteral("the field holds %1 after typing").arg(Shown(edit->text()));
          }};
}

Action Planner::deleteCharacters(int page, const QString& field) {
  QLineEdit* edit = h_.edit(field);
  const int length = static_cast<int>(edit->text().size());
  // The cursor position runs from 0 to the length inclusive, as in typeAtCursor.
  const int position = dice_.below(length + 1);
  switch (dice_.below(4)) {
    case 0: {
      // One to three presses of Backspace.
      const int count = 1 + dice_.below(3);
      const QString what =
          QStringLiteral("Backspace %1 times in %2 at %3").arg(count).arg(field).arg(position);
      return Plain(Kind::typeInInput, page, field, what, [edit, position, count] {
        edit->setCursorPosition(position);
        for (int i = 0; i < count; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
      });
    }
    case 1: {
      const QString what = QStringLiteral("Delete in %1 at %2").arg(field).arg(position);
      return Plain(Kind::typeInInput, page, field, what, [edit, position] {
        edit->setCursorPosition(position);
        QTest::keyClick(edit, Qt::Key_Delete);
      });
    }
    case 2: {
      // The count runs from 0 to the number of characters after the position, so the selection
      // stays inside the text. For length 5 and position 2, the count is 0 to 3.
      const int count = dice_.below(length - position + 1);
      const QString what = QStringLiteral("select %1 characters of %2 from %3 and delete them")
                               .arg(count)
                               .arg(field)
                               .arg(position);
      return Plain(Kind::typeInInput, page, field, what, [edit, position, count] {
        edit->setSelection(position, count);
        QTest::keyClick(edit, Qt::Key_Backspace);
      });
    }
    default:
      // A cut also puts the field's text on the clipboard, for later clipboard pastes.
      return Plain(Kind::typeInInput, page, field,
                   QStringLiteral("select all of %1 and cut it").arg(field), [edit] {
                     PressWithControl(edit, Qt::Key_A);
                     PressWithControl(edit, Qt::Key_X);
                   });
  }
}

Action Planner::undoOrRedo(int page, const QString& field) {
  // Undo in 70 of 100 cases, otherwise redo.
  const bool undo = dice_.chance(70);
  const QString what = QStringLiteral("%1 in %2").arg(undo ? "undo" : "redo", field);
  return Plain(Kind::typeInInput, page, field, what, [this, field, undo] {
    // Redo is sent as Ctrl+Shift+Z.
    const Qt::KeyboardModifiers modifiers =
        undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
    QTest::keyClick(h_.edit(field), Qt::Key_Z, modifiers);
  });
}

Action Planner::pressKey(int page, const QString& field) {
  // One of the NeutralKeys above, each equally likely.
  const Qt::Key key = dice_.oneOf(NeutralKeys);
  const QString what = QStringLiteral("press %1 in %2").arg(KeyName(key), field);
  return Plain(Kind::typeInInput, page, field, what,
               [this, field, key] { QTest::keyClick(h_.edit(field), key); });
}

// Keys, deletions, cut and paste in a read-only result field; copying its text is allowed.
Action Planner::typeInResult(int page) {
  // The result field is drawn from the page's own results before the variant is chosen.
  const QString field = QString::fromLatin1(dice_.oneOf(Pages[page].results));
  QLineEdit* edit = h_.edit(field);
  // Five variants, each equally likely. What each one may change is judged afterwards by the
  // rules.
  switch (dice_.below(5)) {
    case 0: {
      const QString keys = StrayCharacters(dice_, 1 + dice_.below(4), false);
      const QString what = QStringLiteral("type %1 into the result %2").arg(Shown(keys), field);
      return Plain(Kind::typeInResult, page, field, what, [edit, keys] {
        // The cursor moves to the end without selecting, so the typed keys land after the text.
        edit->end(false);
        FormHarness::typeKeys(edit, keys);
      });
    }
    case 1:
      return Plain(Kind::typeInResult, page, field,
                   QStringLiteral("Backspace and Delete in the result %1").arg(field), [edit] {
                     // With the cursor at 1, both Backspace and Delete have a character to act on
                     // whenever the text is not empty.
                     edit->setCursorPosition(1);
                     QTest::keyClick(edit, Qt::Key_Backspace);
                     QTest::keyClick(edit, Qt::Key_Delete);
                   });
    case 2: {
      const QString pasted = TextFor(dice_, {"", 0, 100});
      const QString what = QStringLiteral("paste %1 over the result %2").arg(Shown(pasted), field);
      return Plain(Kind::typeInResult, page, field, what, [edit, pasted] {
        PressWithControl(edit, Qt::Key_A);
        PasteInto(edit, pasted);
      });
    }
    case 3:
      return Plain(Kind::typeInResult, page, field,
                   QStringLiteral("cut the result %1, then undo").arg(field), [edit] {
                     PressWithControl(edit, Qt::Key_A);
                     PressWithControl(edit, Qt::Key_X);
                     // The cut is undone at once. The rules then judge whatever the result field
                     // holds after both keys.
                     PressWithControl(edit, Qt::Key_Z);
                   });
    default:
      return Plain(Kind::typeInResult, page, field, QStringLiteral("copy the result %1").arg(field),
                   [edit] {
                     PressWithControl(edit, Qt::Key_A);
                     PressWithControl(edit, Qt::Key_C);
                   });
  }
}

Action Planner::calculate(int page) {
  // The action's field is left empty; calculations are identified by their page.
  const QString button = QString::fromLatin1(Pages[page].calculate);
  const QString what = QStringLiteral("click Vypočítať (%1) on %2").arg(button, Pages[page].tab);
  return Plain(Kind::calculate, page, QString(), what, [this, button] { h_.click(button); });
}

Action Planner::back(int page) {
  const QString button = QString::fromLatin1(Pages[page].back);
  // The ReturnPage shown in the report is its value at planning, which is when this action runs.
  const QString what = QStringLiteral("click Návrat (%1) on %2 with ReturnPage %3")
                           .arg(button, Pages[page].tab)
                           .arg(destimer::ReturnPage);
  return Plain(Kind::back, page, QString(), what, [this, button] { h_.click(button); });
}

Action Planner::clickTab(int target) {
  const QString what = QStringLiteral("click the tab %1").arg(Pages[target].tab);
  // For a tab, the action's page is the tab clicked, not the page in front; the rules expect that
  // page afterwards.
  return Plain(Kind::tab, target, QString(), what, [this, target] { h_.clickTab(target); });
}

// A pick button; the pop-up menu it may open is answered at once, as it takes all input.
Action Planner::pick(int page) {
  // plan gives picks a zero weight when the page has none, so the list is never empty here.
  const Pick& pick = dice_.oneOf(Pages[page].picks);
  const QString button = QString::fromLatin1(pick.name);
  // A button that shows a page directly is only clicked; where it leads is checked by the rules.
  if (pick.shows != PopupMenu) {
    const QString what = QStringLiteral("click %1 on %2").arg(button, Pages[page].tab);
    return Plain(Kind::pick, page, button, what, [this, button] { h_.click(button); });
  }
  // The item runs from -2 to 2. 0 to 2 name entries of PopupItems, -1 is Escape and -2 is a click
  // outside.
  const int item = dice_.below(5) - 2;  // -2: a click outside the menu, -1: Escape
  const QString answer = item >= 0    ? QStringLiteral("choose %1").arg(PopupItems[item])
                         : item == -1 ? QStringLiteral("dismiss it with Escape")
                                      : QStringLiteral("dismiss it with a click outside");
  Action action{Kind::pick, page, button,
                QStringLiteral("click %1 on %2, %3").arg(button, Pages[page].tab, answer),
                [this, button, item] {
                  h_.click(button);
                  QMenu* menu = h_.form.PopupMenu1;
                  // If the menu stays shut, this text becomes the step's complaint.
                  if (!menu->isVisible()) return QStringLiteral("the pop-up menu did not open");
                  answerMenu(*menu, item);
                  return QString();
                }};
  // Both ways of dismissing the menu record -1, so the rules expect the page in front to stay for
  // either.
  action.choice = std::max(item, -1);
  return action;
}

void Planner::answerMenu(QMenu& menu, int item) {
  if (item >= 0) {
    QAction* action = h_.find<QAction>(QString::fromLatin1(PopupItems[item]));
    // The action is found by name, then clicked at the centre of its place inside the open menu.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
  } else if (item == -1) {
    QTest::keyClick(&menu, Qt::Key_Escape);
  } else {
    // The open menu receives every click; one beyond its edge closes it.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(-20, -20));
  }
}

// A user's pick: a key on the closed list, or the list opened and an item clicked (the one
// already chosen included), or the list opened and closed with Escape.
Action Planner::material(int page) {
  const QString list = QString::fromLatin1(Pages[page].list);
  auto* box = h_.find<QComboBox>(list);
  // 0 to 2 is a key (30 of 100), 3 opens the list and presses Escape, and 4 to 9 click an item (60
  // of 100).
  const int how = dice_.below(10);
  if (how < 3) {
    const Qt::Key key = dice_.oneOf(ListKeys);
    const QString what = QStringLiteral("press %1 on %2").arg(KeyName(key), list);
    return Plain(Kind::material, page, list, what, [box, key] { QTest::keyClick(box, key); });
  }
  if (how == 3) {
    return Plain(Kind::material, page, list, QStringLiteral("open %1 and press Escape").arg(list),
                 [box] {
                   box->showPopup();
                   QTest::keyClick(box->view(), Qt::Key_Escape);
                 });
  }
  // The item is drawn from the list's item count at planning.
  const int item = dice_.below(box->count());
  Action action =
      Plain(Kind::material, page, list,
            QStringLiteral("open %1 and click item %2").arg(list).arg(item), [box, item] {
              box->showPopup();
              QAbstractItemView* view = box->view();
              // The click lands at the centre of the item's rectangle in the opened list, in
              // viewport coordinates.
              const QRect place = view->visualRect(view->model()->index(item, 0));
              QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
            });
  // The clicked index is recorded so the rules can check that this item is the one shown.
  action.choice = item;
  return action;
}

Action Planner::about(int page) {
  return Plain(Kind::about, page, QString(), QStringLiteral("click O programe"), [this] {
    QMenuBar* bar = h_.form.MainMenu1;
    // The menu entry is found by object name and clicked where it sits in the menu bar; the About
    // box it opens is judged by the rules.
    QAction* entry = h_.find<QAction>("Oprograme1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
  });
}

}  // namespace destimer::random_use
