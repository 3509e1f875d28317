// What one action of the random-use test did: the window before and after, the boxes it showed,
// the inputs it touched and whether it left a pop-up open.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "tests/window/form_harness.h"
#include "tests/window/random_use/actions.h"
#include "tests/window/random_use/user_view.h"

namespace destimer::random_use {

// ---- What an action did ------------------------------------------------------------------------

using State = QMap<QString, QString>;

// The inputs whose text changed at any moment during an action, even if it changed back.
class EditWatch {
 public:
  explicit EditWatch(FormHarness& h) {
    for (const Page& page : Pages) {
      for (const Input& input : page.inputs) {
        QLineEdit* edit = h.edit(QString::fromLatin1(input.name));
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this, name = edit->objectName()] { edited_.insert(name); });
      }
    }
  }
  QSet<QString> take() { return std::exchange(edited_, {}); }

 private:
  QSet<QString> edited_;
};

struct Step {
  const Action& action;
  QString complaint{};  // from the action itself
  State before{};
  State after{};
  std::vector<ShownMessage> boxes{};
  QSet<QString> editedInputs{};
  bool somethingLeftOpen = false;
};

Step Perform(FormHarness& h, EditWatch& watch, const Action& action);

QString Differences(const State& before, const State& after);
QStringList ChangedKeys(const Step& step);

bool ErrorBox(const ShownMessage& box);
bool FloatingPointReport(const ShownMessage& box);
bool AboutBox(const ShownMessage& box);
bool SuccessfulCalculation(const Step& step);

}  // namespace destimer::random_use
