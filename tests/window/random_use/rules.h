// The rules of the window that the random-use test checks after every action.
#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "tests/window/random_use/step.h"

namespace destimer::random_use {

// ---- The rules that hold after every action ----------------------------------------------------

// Each rule returns what it found broken after a step, or nothing.
using Rule = QString (*)(const Step&);
// In the order they are checked; the rules themselves are private to their file.
extern const std::span<const Rule> Rules;

// The calculators keep no state: the same input texts on a page always end the same way.
class Outcomes {
 public:
  QString check(const Step& step);

 private:
  QHash<QString, QString> seen_;
};

}  // namespace destimer::random_use
