// The random-use test's chance and the texts a user might enter: numbers fitting an input, numbers
// of any size, stray and invisible characters, texts far longer than a field.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <iterator>
#include <random>

#include "tests/window/random_use/user_view.h"

namespace destimer::random_use {

// ---- Randomness --------------------------------------------------------------------------------

// The run's one source of chance. Only the engine's raw output is used, which the standard fixes,
// so a seed replays the same actions wherever the test is built.
class Dice {
 public:
  explicit Dice(quint64 seed) : engine_(seed) {}

  int below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  double between(double low, double high) {
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
  }
  template <class List>
  const auto& oneOf(const List& list) {
    return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
  }

 private:
  std::mt19937_64 engine_;
};

// ---- Texts a user might enter ------------------------------------------------------------------

// A number in the input's own span, now and then exactly at one end of it.
QString PlausibleNumber(Dice& dice, const Input& input);

// A run of characters a user might type, and with `pastedOnly` also those only a paste brings.
QString StrayCharacters(Dice& dice, int length, bool pastedOnly);

// Any kind of text a user might put into the input: a number in its span, a number of any size, an
// extreme one, stray characters, a long text, nothing, a material's coefficient, a number with a
// stray character in it.
QString TextFor(Dice& dice, const Input& input);

// Whether a user could type the text key by key: short, and nothing a key cannot give.
bool Typeable(const QString& text);

// A text for a report: quoted, invisible characters escaped, long ones cut.
QString Shown(const QString& text);

}  // namespace destimer::random_use
