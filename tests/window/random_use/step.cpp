// Performing one action of the random-use test and recording what it did.
#include "tests/window/random_use/step.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMenu>
#include <utility>

#include "tests/window/random_use/user_texts.h"

namespace destimer::random_use {
namespace {

// Every field, list, ReturnPage and the page in front, as the harness sees them, and which tab
// looks selected.
State Observe(const FormHarness& h) {
  State state = h.snapshot();
  // Stays -1 when no tab button is checked; if several are checked, the last one counted wins.
  int checked = -1;
  for (int page = 0; page < h.form.PageControl1->count(); ++page) {
    if (h.form.PageControl1->tabButton(page)->isChecked()) checked = page;
  }
  // Storing the tab under its own key lets Differences and ChangedKeys report a tab change like
  // any field.
  state.insert(QStringLiteral("checked tab"), QString::number(checked));
  return state;
}

bool AnyPopupOpen(const FormHarness& h) {
  if (h.form.PopupMenu1->isVisible()) return true;
  for (const QComboBox* list : h.form.findChildren<QComboBox*>()) {
    if (list->view()->isVisible()) return true;
  }
  return false;
}

}  // namespace

Step Perform(FormHarness& h, EditWatch& watch, const Action& action) {
  Step step{action};
  step.before = Observe(h);
  // Taking and clearing here drops edits and boxes left by earlier work, so the step records only
  // what this action caused.
  watch.take();
  h.messages.clear();
  step.complaint = action.perform();
  // Lets the events the action queued run before the window is observed again.
  QCoreApplication::processEvents();
  step.after = Observe(h);
  // std::exchange hands the boxes to the step and leaves the harness empty for the next action.
  step.boxes = std::exchange(h.messages, {});
  step.editedInputs = watch.take();
  step.somethingLeftOpen = AnyPopupOpen(h);
  return step;
}

QString Differences(const State& before, const State& after) {
  QStringList lines;
  // Only keys in the after state are walked, and a key missing from before reads as an empty
  // string, so a new key appears as "" -> value.
  for (auto it = after.begin(); it != after.end(); ++it) {
    if (before.value(it.key()) != it.value())
      lines << QStringLiteral("%1: %2 -> %3")
                   .arg(it.key(), Shown(before.value(it.key())), Shown(it.value()));
  }
  return lines.join(QStringLiteral("; "));
}

QStringList ChangedKeys(const Step& step) {
  QStringList keys;
  for (auto it = step.after.begin(); it != step.after.end(); ++it) {
    if (step.before.value(it.key()) != it.value()) keys << it.key();
  }
  return keys;
}

bool ErrorBox(const ShownMessage& box) {
  return box.title == QStringLiteral("Chybne údaje") &&
         box.text == QStringLiteral("Chybne zadané vstupné údaje") &&
         box.icon == QMessageBox::NoIcon;
}

bool FloatingPointReport(const ShownMessage& box) {
  static const QStringList texts = {"Floating point overflow.", "Floating point division by zero.",
                                    "Invalid floating point operation."};
  return box.title == QStringLiteral("DESTIMER") && texts.contains(box.text) &&
         box.icon == QMessageBox::Critical;
}

bool AboutBox(const ShownMessage& box) {
  return box.title == QStringLiteral("O programe") && box.icon == QMessageBox::NoIcon;
}

// Any box at all, even an about box, makes the calculation count as failed.
bool SuccessfulCalculation(const Step& step) {
  return step.action.kind == Kind::calculate && step.boxes.empty();
}

}  // namespace destimer::random_use
