// How the random-use test makes up what a user types or pastes. The exported generators are defined
// after the private ones they are built from; each draws from the dice in a fixed order, so that a
// seed replays the same texts.
#include "tests/window/random_use/user_texts.h"

#include <QChar>
#include <QList>
#include <QStringList>

namespace destimer::random_use {
namespace {

const QString SlovakLetters = QStringLiteral("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
// Printable, yet no part of a number: signs and digits of other scripts, spaces that are not the
// blank, a combining accent, a character beyond the 16-bit range.
const QStringList OtherCharacters = {"ß",      "€",      "°",  "±", "µ",  "²",      "½",
                                     "×",      "ё",      "中", "٤", "４", "\u00a0", "\u2212",
                                     "\u2009", "\u0301", "😀",  "∞", "ﬁ",  "Ω"};
// Only a paste brings these into a field: control characters, invisible format characters and a
// lone half of a surrogate pair.
const QStringList PastedOnlyCharacters = {
    "\t",     "\n",     "\r",     QString(QChar(0)),     "\x01", "\x1b", "\x7f",
    "\u0085", "\u200b", "\ufeff", QString(QChar(0xd800))};
const QString NumberCharacters = QStringLiteral("0123456789+-.,eE ");

// Numbers at and beyond the ends of the double range (and of its extended format), exponents
// beyond any integer type, and the odd corners of the syntax.
const QStringList ExtremeNumbers =
    QStringLiteral(
        "1e400 -1e-400 9e99999 -9e99999 1e308 1.7976931348623157e308 1.7976931348623159e308 "
        "1.8e308 -1.8e308 4.9e-324 2.4e-324 1e-5000 1e36 1.4e36 1e40 -1e40 1e300 1e19 "
        "9223372036854775808 1e+0400 0e99999 .e99999 E5 . -0 +0 -.0e-0 1e4933 1e-4951 1e2147483648 "
        "1e-2147483649 2e9223372036854775807 0.00000000000000000000000000000000000001")
        .split(u' ');

QString NumberText(Dice& dice, double value) {
  QString text = dice.chance(85)
                     ? QString::number(value, 'f', dice.below(7))
                     : QString::number(value, dice.chance(50) ? 'e' : 'E', dice.below(5));
  if (dice.chance(40)) text.replace(u'.', u',');
  if (dice.chance(8)) text.prepend(QString(1 + dice.below(3), u' '));
  if (dice.chance(5) && !text.startsWith(u'-')) text.prepend(u'+');
  return text;
}

// A number of any size, in the syntax a user might write.
QString AnyNumber(Dice& dice) {
  QString text;
  if (dice.chance(30)) text += dice.chance(50) ? u'-' : u'+';
  for (int digits = dice.below(9); digits > 0; --digits) text += QChar(u'0' + dice.below(10));
  if (dice.chance(50)) {
    text += dice.chance(70) ? u'.' : u',';
    for (int digits = dice.below(6); digits > 0; --digits) text += QChar(u'0' + dice.below(10));
  }
  if (dice.chance(30)) {
    text += dice.chance(50) ? u'e' : u'E';
    if (dice.chance(50)) text += dice.chance(50) ? u'-' : u'+';
    text += QString::number(dice.below(dice.chance(80) ? 40 : 5000));
  }
  return text;
}

QString CharacterFrom(Dice& dice, bool pastedOnly) {
  switch (dice.below(pastedOnly ? 10 : 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return QString(NumberCharacters[dice.below(static_cast<int>(NumberCharacters.size()))]);
    case 4:
    case 5:
      return QString(SlovakLetters[dice.below(static_cast<int>(SlovakLetters.size()))]);
    case 6:
      return dice.oneOf(OtherCharacters);
    case 7:
      return QString(QChar(u'a' + dice.below(26)));
    case 8:
      return QString(QChar(u'!' + dice.below(94)));  // any printable ASCII character
    default:
      return dice.oneOf(PastedOnlyCharacters);
  }
}

// Texts far longer than a field: long runs of digits, a value written with thousands of zeros.
QString LongText(Dice& dice) {
  const int length = dice.chance(90) ? 50 + dice.below(3000) : 32000 + dice.below(10000);
  switch (dice.below(5)) {
    case 0:
      return u'1' + QString(length, u'0');
    case 1:
      return QStringLiteral("0.") + QString(length, u'0') + u'1';
    case 2:
      return QString(length, u'9') + QStringLiteral("e-") + QString::number(length);
    case 3: {
      QString digits;
      for (int i = 0; i < length; ++i) digits += QChar(u'0' + dice.below(10));
      return digits;
    }
    default:
      return StrayCharacters(dice, length, true);
  }
}

// A material's coefficient text as the list would write it, or with a decimal comma, or the same
// number written otherwise.
QString CoefficientText(Dice& dice) {
  const Material& material = dice.oneOf(Materials);
  QString text = QString::fromLatin1(material.coefficientTexts[dice.below(material.count)]);
  switch (dice.below(4)) {
    case 0:
      return text.replace(u'.', u',');
    case 1:
      return text + u'0';
    default:
      return text;
  }
}

}  // namespace

QString PlausibleNumber(Dice& dice, const Input& input) {
  if (dice.chance(10)) return NumberText(dice, dice.chance(50) ? input.low : input.high);
  return NumberText(dice, dice.between(input.low, input.high));
}

QString StrayCharacters(Dice& dice, int length, bool pastedOnly) {
  QString text;
  for (int i = 0; i < length; ++i) text += CharacterFrom(dice, pastedOnly);
  return text;
}

QString TextFor(Dice& dice, const Input& input) {
  const int roll = dice.below(100);
  if (roll < 35) return PlausibleNumber(dice, input);
  if (roll < 50) return AnyNumber(dice);
  if (roll < 58) return dice.oneOf(ExtremeNumbers);
  if (roll < 76) return StrayCharacters(dice, dice.below(12), dice.chance(30));
  if (roll < 79) return LongText(dice);
  if (roll < 84) return QString();
  if (roll < 89) return CoefficientText(dice);
  // A good number with one stray character somewhere in it.
  QString text = PlausibleNumber(dice, input);
  text.insert(dice.below(static_cast<int>(text.size()) + 1), CharacterFrom(dice, dice.chance(30)));
  return text;
}

bool Typeable(const QString& text) {
  if (text.size() > 64) return false;
  const QList<uint> characters = text.toUcs4();
  // A lone half of a surrogate pair comes back as a replacement character.
  if (QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.data()), characters.size()) !=
      text)
    return false;
  for (const char32_t c : characters) {
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && !QChar::isPrint(c))) return false;
  }
  return true;
}

QString Shown(const QString& text) {
  QString shown;
  for (const QChar c : text.left(40)) {
    if (c.isPrint() && !c.isSurrogate())
      shown += c;
    else
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  if (text.size() > 40) shown += QStringLiteral("…(%1 characters)").arg(text.size());
  return u'"' + shown + u'"';
}

}  // namespace destimer::random_use
