// Random use of the whole window: a long seeded run of what a user might do (type anything into
// any field, delete, paste, undo, click every kind of button, answer the pop-up menu, switch tabs,
// pick materials, type into results), with the window's rules checked after every single action.
//
// The seed and the number of actions come from the environment, so that a failure can be replayed
// exactly and a long run made at will:
//   DESTIMER_RANDOM_USE_SEED=12345 DESTIMER_RANDOM_USE_ACTIONS=200000 ./random_use_test
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <deque>
#include <functional>
#include <numeric>
#include <random>

#include "calc/vypocty.h"
#include "form_harness.h"

namespace {

// ---- The window as the user sees it ----------------------------------------------------------

constexpr int PopupMenu = -1;

// An input with the span of values its label asks for, from which typed numbers are mostly drawn
// so that calculations often succeed.
struct Input {
  const char* name;
  double low;
  double high;
};

// A pick button, the input it stands beside and the page it shows, or PopupMenu; SpeedButton5
// also copies one input first.
struct Pick {
  const char* name;
  const char* beside;
  int shows;
  const char* copyFrom = nullptr;
  const char* copyTo = nullptr;
};

struct Page {
  const char* tab;
  std::vector<Input> inputs;
  std::vector<const char*> results;
  const char* calculate;
  const char* back = nullptr;
  std::vector<Pick> picks = {};
  const char* list = nullptr;
};

// The pages as a user meets them: which inputs, results and buttons each has. Written out here
// rather than read from the window's own tables, so that the rules below check the window against
// an account of its own.
const Page Pages[] = {
    {"1A-1",
     {{"Edit2", 0, 100}, {"Edit1", -20, 40}},
     {"Edit26"},
     "Button1",
     "Button16",
     {{"SpeedButton6", "Edit2", 2}}},
    {"1A-2", {{"Edit3", 0, 100}}, {"Edit27"}, "Button2", "Button17"},
    {"1A-3",
     {{"Edit4", 0, 100}},
     {"Edit28"},
     "Button3",
     "Button18",
     {{"SpeedButton7", "Edit4", PopupMenu}}},
    {"1A-4",
     {{"Edit6", 0, 0.00003}, {"Edit5", 0, 30}},
     {"Edit29"},
     "Button4",
     nullptr,
     {},
     "ComboBox1"},
    {"1A-5",
     {{"Edit15", 500, 2000}, {"Edit16", 1, 1.3}},
     {"Edit30"},
     "Button9",
     nullptr,
     {{"SpeedButton8", "Edit15", 0}, {"SpeedButton4", "Edit16", 5}}},
    {"1A-6",
     {{"Edit7", 850, 1050}, {"Edit8", -10, 40}, {"Edit9", 0, 100}},
     {"Edit31"},
     "Button5",
     "Button21"},
    {"1A-7",
     {{"Edit17", 1, 1.3}, {"Edit18", 0, 40}, {"Edit50", 0, 1000}},
     {"Edit32", "Edit51"},
     "Button10",
     nullptr,
     {{"SpeedButton1", "Edit17", 5}}},
    {"1A-8", {{"Edit14", 0, 40}}, {"Edit33", "Edit34"}, "Button8"},
    {"1B-1", {{"Edit10", 780, 1000}, {"Edit11", 0, 30}}, {"Edit35"}, "Button6", "Button24"},
    {"1B-2", {{"Edit19", 0, 100}, {"Edit20", 0, 30}}, {"Edit36"}, "Button11", "Button25"},
    {"2-1",
     {{"Edit47", 0, 1000}, {"Edit21", 0, 100}},
     {"Edit37", "Edit48"},
     "Button12",
     nullptr,
     {{"SpeedButton9", "Edit21", PopupMenu}}},
    {"2-2",
     {{"Edit24", 0, 1000}, {"Edit22", 0, 100}, {"Edit23", -20, 40}, {"Edit49", 0.99, 1.01}},
     {"Edit38", "Edit25"},
     "Button13",
     "Button15",
     {{"SpeedButton10", "Edit22", PopupMenu}, {"SpeedButton5", "Edit49", 12, "Edit23", "Edit13"}}},
    {"2-3",
     {{"Edit12", 0, 0.0001}, {"Edit13", -20, 40}},
     {"Edit39"},
     "Button7",
     "Button27",
     {},
     "ComboBox2"},
    {"2-4",
     {{"Edit40", 0, 1000},
      {"Edit41", -10, 10},
      {"Edit42", 0, 10},
      {"Edit45", 0.99, 1.01},
      {"Edit46", 0.99, 1.01},
      {"Edit43", 0, 1}},
     {"Edit44"},
     "Button14",
     nullptr,
     {{"SpeedButton2", "Edit45", 12}, {"SpeedButton3", "Edit43", 11}}},
};
constexpr int PageCount = std::size(Pages);

// The pop-up menu's items, in order, and the page each shows.
const char* const PopupItems[] = {"zhmotnostnhozlomku1", "zdajahustomera1", "zdajaliehomera1"};
const int PopupItemPages[] = {1, 8, 9};

struct Material {
  const char* list;
  const char* coefficient;
  int page;
  const char* const* coefficientTexts;
  int count;
};

const Material Materials[] = {
    {"ComboBox1", "Edit6", 3, destimer::PycnometerCoefficients,
     static_cast<int>(destimer::PycnometerMaterialCount)},
    {"ComboBox2", "Edit12", 12, destimer::MeasureCoefficients,
     static_cast<int>(destimer::MeasureMaterialCount)},
};

const QSet<int> PickPages = {0, 2, 4, 6, 10, 11, 13};

int PageOf(const QString& field) {
  for (int page = 0; page < PageCount; ++page) {
    for (const Input& input : Pages[page].inputs) {
      if (field == QLatin1String(input.name)) return page;
    }
    for (const char* result : Pages[page].results) {
      if (field == QLatin1String(result)) return page;
    }
  }
  return -1;
}

bool IsResult(const QString& field) {
  const int page = PageOf(field);
  if (page < 0) return false;
  for (const char* result : Pages[page].results) {
    if (field == QLatin1String(result)) return true;
  }
  return false;
}

QStringList ResultsOf(int page) {
  QStringList names;
  for (const char* result : Pages[page].results) names << QString::fromLatin1(result);
  return names;
}

QStringList InputsOf(int page) {
  QStringList names;
  for (const Input& input : Pages[page].inputs) names << QString::fromLatin1(input.name);
  return names;
}

const Material* MaterialBeside(const QString& coefficient) {
  for (const Material& material : Materials) {
    if (coefficient == QLatin1String(material.coefficient)) return &material;
  }
  return nullptr;
}

const Material& MaterialOf(const QString& list) {
  for (const Material& material : Materials) {
    if (list == QLatin1String(material.list)) return material;
  }
  qFatal("no material list %s", qPrintable(list));
}

const Pick* FindPick(const QString& name) {
  for (const Page& page : Pages) {
    for (const Pick& pick : page.picks) {
      if (name == QLatin1String(pick.name)) return &pick;
    }
  }
  return nullptr;
}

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

// A number in the input's own span, now and then exactly at one end of it.
QString PlausibleNumber(Dice& dice, const Input& input) {
  if (dice.chance(10)) return NumberText(dice, dice.chance(50) ? input.low : input.high);
  return NumberText(dice, dice.between(input.low, input.high));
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

QString StrayCharacters(Dice& dice, int length, bool pastedOnly) {
  QString text;
  for (int i = 0; i < length; ++i) text += CharacterFrom(dice, pastedOnly);
  return text;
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

// Whether a user could type the text key by key: short, and nothing a key cannot give.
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

// A text for a report: quoted, invisible characters escaped, long ones cut.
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

// An action whose own course needs no check; the rules look at what it did.
Action Plain(Kind kind, int page, const QString& field, const QString& what,
             std::function<void()> steps) {
  return {kind, page, field, what, [steps = std::move(steps)] {
            steps();
            return QString();
          }};
}

int PageInFront(const FormHarness& h) { return h.form.PageControl1->currentIndex(); }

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

QString KeyName(Qt::Key key) { return QKeySequence(key).toString(); }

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
  void plan() {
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
    int roll = dice_.below(std::accumulate(std::begin(weights), std::end(weights), 0));
    int kind = 0;
    while (roll >= weights[kind]) roll -= weights[kind++];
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

  void queue(Action action) { queued_.push_back(std::move(action)); }

  // What a user does to fill a form in: a fitting number into each input, then often Vypočítať.
  void fillIn(int page) {
    for (const Input& input : Pages[page].inputs)
      queue(replaceByTyping(page, input.name, PlausibleNumber(dice_, input)));
    if (dice_.chance(70)) queue(calculate(page));
  }

  Action editInput(int page, const Input& input) {
    const int roll = dice_.below(20);
    if (roll < 6) {
      const QString text = TextFor(dice_, input);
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
  Action replaceByTyping(int page, const QString& field, const QString& text) {
    return {Kind::typeInInput, page, field,
            QStringLiteral("type %1 over %2").arg(Shown(text), field), [this, field, text] {
              h_.type(field, text);
              if (h_.text(field) == text) return QString();
              return QStringLiteral("the field holds %1 after typing").arg(Shown(h_.text(field)));
            }};
  }

  // Select all and paste: a paste takes every character, and all of a long text.
  Action replaceByPasting(int page, const QString& field, const QString& text) {
    return {Kind::typeInInput, page, field,
            QStringLiteral("paste %1 over %2").arg(Shown(text), field), [this, field, text] {
              QLineEdit* edit = h_.edit(field);
              PressWithControl(edit, Qt::Key_A);
              PasteInto(edit, text);
              if (edit->text() == text) return QString();
              return QStringLiteral("the field holds %1 after the paste").arg(Shown(edit->text()));
            }};
  }

  // A click somewhere in the text, then a few keys, or a paste of what is on the clipboard.
  Action typeAtCursor(int page, const QString& field) {
    QLineEdit* edit = h_.edit(field);
    const int position = dice_.below(static_cast<int>(edit->text().size()) + 1);
    if (dice_.chance(20)) {
      const QString what = QStringLiteral("paste the clipboard %1 into %2 at %3")
                               .arg(Shown(QGuiApplication::clipboard()->text()), field)
                               .arg(position);
      return Plain(Kind::typeInInput, page, field, what, [edit, position] {
        edit->setCursorPosition(position);
        PressWithControl(edit, Qt::Key_V);
      });
    }
    const QString keys = dice_.chance(50) ? StrayCharacters(dice_, 1 + dice_.below(4), false)
                                          : QString(QChar(u'0' + dice_.below(10)));
    const QString what =
        QStringLiteral("type %1 into %2 at %3").arg(Shown(keys), field).arg(position);
    return {Kind::typeInInput, page, field, what, [edit, position, keys] {
              const QString expected = QString(edit->text()).insert(position, keys);
              edit->setCursorPosition(position);
              FormHarness::typeKeys(edit, keys);
              if (edit->text() == expected) return QString();
              return QStringLiteral("the field holds %1 after typing").arg(Shown(edit->text()));
            }};
  }

  Action deleteCharacters(int page, const QString& field) {
    QLineEdit* edit = h_.edit(field);
    const int length = static_cast<int>(edit->text().size());
    const int position = dice_.below(length + 1);
    switch (dice_.below(4)) {
      case 0: {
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
        return Plain(Kind::typeInInput, page, field,
                     QStringLiteral("select all of %1 and cut it").arg(field), [edit] {
                       PressWithControl(edit, Qt::Key_A);
                       PressWithControl(edit, Qt::Key_X);
                     });
    }
  }

  Action undoOrRedo(int page, const QString& field) {
    const bool undo = dice_.chance(70);
    const QString what = QStringLiteral("%1 in %2").arg(undo ? "undo" : "redo", field);
    return Plain(Kind::typeInInput, page, field, what, [this, field, undo] {
      const Qt::KeyboardModifiers modifiers =
          undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
      QTest::keyClick(h_.edit(field), Qt::Key_Z, modifiers);
    });
  }

  Action pressKey(int page, const QString& field) {
    const Qt::Key key = dice_.oneOf(NeutralKeys);
    const QString what = QStringLiteral("press %1 in %2").arg(KeyName(key), field);
    return Plain(Kind::typeInInput, page, field, what,
                 [this, field, key] { QTest::keyClick(h_.edit(field), key); });
  }

  // Keys, deletions, cut and paste in a read-only result field; copying its text is allowed.
  Action typeInResult(int page) {
    const QString field = QString::fromLatin1(dice_.oneOf(Pages[page].results));
    QLineEdit* edit = h_.edit(field);
    switch (dice_.below(5)) {
      case 0: {
        const QString keys = StrayCharacters(dice_, 1 + dice_.below(4), false);
        const QString what = QStringLiteral("type %1 into the result %2").arg(Shown(keys), field);
        return Plain(Kind::typeInResult, page, field, what, [edit, keys] {
          edit->end(false);
          FormHarness::typeKeys(edit, keys);
        });
      }
      case 1:
        return Plain(Kind::typeInResult, page, field,
                     QStringLiteral("Backspace and Delete in the result %1").arg(field), [edit] {
                       edit->setCursorPosition(1);
                       QTest::keyClick(edit, Qt::Key_Backspace);
                       QTest::keyClick(edit, Qt::Key_Delete);
                     });
      case 2: {
        const QString pasted = TextFor(dice_, {"", 0, 100});
        const QString what =
            QStringLiteral("paste %1 over the result %2").arg(Shown(pasted), field);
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
                       PressWithControl(edit, Qt::Key_Z);
                     });
      default:
        return Plain(Kind::typeInResult, page, field,
                     QStringLiteral("copy the result %1").arg(field), [edit] {
                       PressWithControl(edit, Qt::Key_A);
                       PressWithControl(edit, Qt::Key_C);
                     });
    }
  }

  Action calculate(int page) {
    const QString button = QString::fromLatin1(Pages[page].calculate);
    const QString what = QStringLiteral("click Vypočítať (%1) on %2").arg(button, Pages[page].tab);
    return Plain(Kind::calculate, page, QString(), what, [this, button] { h_.click(button); });
  }

  Action back(int page) {
    const QString button = QString::fromLatin1(Pages[page].back);
    const QString what = QStringLiteral("click Návrat (%1) on %2 with ReturnPage %3")
                             .arg(button, Pages[page].tab)
                             .arg(destimer::ReturnPage);
    return Plain(Kind::back, page, QString(), what, [this, button] { h_.click(button); });
  }

  Action clickTab(int target) {
    const QString what = QStringLiteral("click the tab %1").arg(Pages[target].tab);
    return Plain(Kind::tab, target, QString(), what, [this, target] { h_.clickTab(target); });
  }

  // A pick button; the pop-up menu it may open is answered at once, as it takes all input.
  Action pick(int page) {
    const Pick& pick = dice_.oneOf(Pages[page].picks);
    const QString button = QString::fromLatin1(pick.name);
    if (pick.shows != PopupMenu) {
      const QString what = QStringLiteral("click %1 on %2").arg(button, Pages[page].tab);
      return Plain(Kind::pick, page, button, what, [this, button] { h_.click(button); });
    }
    const int item = dice_.below(5) - 2;  // -2: a click outside the menu, -1: Escape
    const QString answer = item >= 0    ? QStringLiteral("choose %1").arg(PopupItems[item])
                           : item == -1 ? QStringLiteral("dismiss it with Escape")
                                        : QStringLiteral("dismiss it with a click outside");
    Action action{Kind::pick, page, button,
                  QStringLiteral("click %1 on %2, %3").arg(button, Pages[page].tab, answer),
                  [this, button, item] {
                    h_.click(button);
                    QMenu* menu = h_.form.PopupMenu1;
                    if (!menu->isVisible()) return QStringLiteral("the pop-up menu did not open");
                    answerMenu(*menu, item);
                    return QString();
                  }};
    action.choice = std::max(item, -1);
    return action;
  }

  void answerMenu(QMenu& menu, int item) {
    if (item >= 0) {
      QAction* action = h_.find<QAction>(QString::fromLatin1(PopupItems[item]));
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
  Action material(int page) {
    const QString list = QString::fromLatin1(Pages[page].list);
    auto* box = h_.find<QComboBox>(list);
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
    const int item = dice_.below(box->count());
    Action action =
        Plain(Kind::material, page, list,
              QStringLiteral("open %1 and click item %2").arg(list).arg(item), [box, item] {
                box->showPopup();
                QAbstractItemView* view = box->view();
                const QRect place = view->visualRect(view->model()->index(item, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
              });
    action.choice = item;
    return action;
  }

  Action about(int page) {
    return Plain(Kind::about, page, QString(), QStringLiteral("click O programe"), [this] {
      QMenuBar* bar = h_.form.MainMenu1;
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(h_.form.Oprograme1).center());
    });
  }

  FormHarness& h_;
  Dice& dice_;
  std::deque<Action> queued_;
};

// ---- What an action did ------------------------------------------------------------------------

using State = QMap<QString, QString>;

// Every field, list, ReturnPage and the page in front, as the harness sees them, and which tab
// looks selected.
State Observe(const FormHarness& h) {
  State state = h.snapshot();
  int checked = -1;
  for (int page = 0; page < h.form.PageControl1->count(); ++page) {
    if (h.form.PageControl1->tabButton(page)->isChecked()) checked = page;
  }
  state.insert(QStringLiteral("checked tab"), QString::number(checked));
  return state;
}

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

bool AnyPopupOpen(const FormHarness& h) {
  if (h.form.PopupMenu1->isVisible()) return true;
  for (const QComboBox* list : h.form.findChildren<QComboBox*>()) {
    if (list->view()->isVisible()) return true;
  }
  return false;
}

Step Perform(FormHarness& h, EditWatch& watch, const Action& action) {
  Step step{action};
  step.before = Observe(h);
  watch.take();
  h.messages.clear();
  step.complaint = action.perform();
  QCoreApplication::processEvents();
  step.after = Observe(h);
  step.boxes = std::exchange(h.messages, {});
  step.editedInputs = watch.take();
  step.somethingLeftOpen = AnyPopupOpen(h);
  return step;
}

QString Differences(const State& before, const State& after) {
  QStringList lines;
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

bool SuccessfulCalculation(const Step& step) {
  return step.action.kind == Kind::calculate && step.boxes.empty();
}

// ---- The rules that hold after every action ----------------------------------------------------

QString ActionWentAsPlanned(const Step& step) { return step.complaint; }

QString NothingLeftOpen(const Step& step) {
  return step.somethingLeftOpen ? QStringLiteral("a pop-up is still open") : QString();
}

QString ReturnPageIsAPickPage(const Step& step) {
  const int returnPage = step.after.value("ReturnPage").toInt();
  if (PickPages.contains(returnPage)) return {};
  return QStringLiteral("ReturnPage holds %1").arg(returnPage);
}

QString EditedInputsLeaveTheirResultsEmpty(const Step& step) {
  for (const QString& input : step.editedInputs) {
    for (const QString& result : ResultsOf(PageOf(input))) {
      if (!step.after.value(result).isEmpty())
        return QStringLiteral("%1 changed, yet %2 holds %3")
            .arg(input, result, Shown(step.after.value(result)));
    }
  }
  return {};
}

// The error box and the floating-point report answer a Vypočítať click only, one box a click, and
// the About box answers O programe; none of them leaves any trace.
QString BoxesChangeNothing(const Step& step) {
  if (step.boxes.empty()) return {};
  if (step.boxes.size() > 1)
    return QStringLiteral("%1 boxes for one action").arg(step.boxes.size());
  const ShownMessage& box = step.boxes.front();
  const bool fitting = step.action.kind == Kind::calculate
                           ? ErrorBox(box) || FloatingPointReport(box)
                           : step.action.kind == Kind::about && AboutBox(box);
  if (!fitting)
    return QStringLiteral("a box titled %1 saying %2").arg(Shown(box.title), Shown(box.text));
  if (step.after != step.before)
    return QStringLiteral("the box %1 came with changes: %2")
        .arg(Shown(box.text), Differences(step.before, step.after));
  return {};
}

// A result is emptied by an edit of its own page's inputs (or a material picked there), and
// written only by its own page's successful Vypočítať.
QString ResultsChangeOnlyThroughTheirPage(const Step& step) {
  for (const QString& field : ChangedKeys(step)) {
    if (!IsResult(field)) continue;
    const int page = PageOf(field);
    const QString text = step.after.value(field);
    if (text.isEmpty()) {
      const QStringList inputs = InputsOf(page);
      const bool edited = std::any_of(inputs.begin(), inputs.end(), [&](const QString& input) {
        return step.editedInputs.contains(input);
      });
      const bool materialPicked = step.action.kind == Kind::material && step.action.page == page;
      if (!edited && !materialPicked)
        return QStringLiteral("%1 was emptied though no input of %2 changed")
            .arg(field, Pages[page].tab);
    } else if (!(SuccessfulCalculation(step) && step.action.page == page)) {
      return QStringLiteral("%1 became %2 without a calculation of %3")
          .arg(field, Shown(text), Pages[page].tab);
    }
  }
  return {};
}

QString CalculationFillsItsResults(const Step& step) {
  if (!SuccessfulCalculation(step)) return {};
  for (const QString& result : ResultsOf(step.action.page)) {
    if (step.after.value(result).isEmpty())
      return QStringLiteral("Vypočítať succeeded, yet %1 is empty").arg(result);
  }
  return {};
}

// Digits with at most one leading "-" and one "."; the exponent form of huge magnitudes; and the
// "-" of a hydrometer reading that no mixture matches.
QString ResultTextsAreResultTexts(const Step& step) {
  static const QRegularExpression grammar(
      QStringLiteral(R"(^(-?[0-9]+(\.[0-9]+)?|[ -][0-9]\.[0-9]E\+[0-9]{4})$)"));
  for (int page = 0; page < PageCount; ++page) {
    for (const QString& result : ResultsOf(page)) {
      const QString text = step.after.value(result);
      if (text.isEmpty() || grammar.match(text).hasMatch()) continue;
      if (text == QStringLiteral("-") && result == QStringLiteral("Edit35")) continue;
      return QStringLiteral("%1 holds %2, which is no result text").arg(result, Shown(text));
    }
  }
  return {};
}

int ExpectedPageInFront(const Step& step) {
  const int before = step.before.value("page").toInt();
  switch (step.action.kind) {
    case Kind::tab:
      return step.action.page;
    case Kind::back:
      return step.before.value("ReturnPage").toInt();
    case Kind::pick: {
      const int shows = FindPick(step.action.field)->shows;
      if (shows != PopupMenu) return shows;
      return step.action.choice >= 0 ? PopupItemPages[step.action.choice] : before;
    }
    default:
      return before;
  }
}

// Tabs, pick buttons, pop-up items and Návrat move between pages; only a pick button sets
// ReturnPage, to its own page; the selected tab is always the page in front.
QString PageInFrontAsExpected(const Step& step) {
  const int page = step.after.value("page").toInt();
  const int expected = ExpectedPageInFront(step);
  if (page != expected) return QStringLiteral("page %1 in front, not %2").arg(page).arg(expected);
  if (step.after.value("checked tab") != step.after.value("page"))
    return QStringLiteral("tab %1 selected over page %2")
        .arg(step.after.value("checked tab"))
        .arg(page);
  const QString returnPage = step.action.kind == Kind::pick ? QString::number(step.action.page)
                                                            : step.before.value("ReturnPage");
  if (step.after.value("ReturnPage") != returnPage)
    return QStringLiteral("ReturnPage %1, not %2").arg(step.after.value("ReturnPage"), returnPage);
  return {};
}

QSet<QString> ResultSet(int page) {
  const QStringList results = ResultsOf(page);
  return {results.begin(), results.end()};
}

// What each kind of action may change at all; Návrat and SpeedButton5 also carry their copy.
QSet<QString> MayChange(const Step& step) {
  const Action& action = step.action;
  const QSet<QString> moving = {"page", "checked tab"};
  switch (action.kind) {
    case Kind::typeInInput: {
      QSet<QString> fields = ResultSet(action.page) << action.field;
      if (const Material* material = MaterialBeside(action.field)) fields << material->list;
      return fields;
    }
    case Kind::calculate:
      return ResultSet(action.page);
    case Kind::tab:
      return moving;
    case Kind::material: {
      const Material& material = MaterialOf(action.field);
      return ResultSet(action.page) << material.list << material.coefficient;
    }
    case Kind::pick: {
      QSet<QString> fields = moving;
      fields << "ReturnPage";
      const Pick* pick = FindPick(action.field);
      if (pick->copyTo)
        fields += ResultSet(PageOf(pick->copyTo)) << QString::fromLatin1(pick->copyTo);
      return fields;
    }
    case Kind::back: {
      const int target = step.before.value("ReturnPage").toInt();
      const QStringList inputs = InputsOf(target);
      return ResultSet(target) + QSet<QString>(inputs.begin(), inputs.end()) + moving;
    }
    default:
      return {};
  }
}

QString ActionTouchesOnlyItsOwnFields(const Step& step) {
  const QSet<QString> allowed = MayChange(step);
  for (const QString& key : ChangedKeys(step)) {
    if (!allowed.contains(key))
      return QStringLiteral("%1 changed: %2").arg(key, Differences(step.before, step.after));
  }
  return {};
}

// The input that Návrat on `page` fills when ReturnPage holds `returnPage`: the one beside the pick
// button of page `returnPage` that leads to `page`, directly or by the pop-up menu. None when no
// pick button there leads to it.
QString HandBackTarget(int page, int returnPage) {
  for (const Pick& pick : Pages[returnPage].picks) {
    const bool leads = pick.shows == PopupMenu
                           ? std::find(std::begin(PopupItemPages), std::end(PopupItemPages),
                                       page) != std::end(PopupItemPages)
                           : pick.shows == page;
    if (leads) return QString::fromLatin1(pick.beside);
  }
  return {};
}

// Návrat hands its page's first result back to the input that asked for it, and writes no other
// input; SpeedButton5 carries its page's temperature over.
QString CopiesLandWhereTheyBelong(const Step& step) {
  QString target;
  QString text;
  if (step.action.kind == Kind::back) {
    target = HandBackTarget(step.action.page, step.before.value("ReturnPage").toInt());
    text = step.before.value(Pages[step.action.page].results.front());
  } else if (step.action.kind == Kind::pick) {
    const Pick* pick = FindPick(step.action.field);
    if (!pick->copyTo) return {};
    target = QString::fromLatin1(pick->copyTo);
    text = step.before.value(pick->copyFrom);
  } else {
    return {};
  }
  if (!target.isEmpty() && step.after.value(target) != text)
    return QStringLiteral("%1 holds %2, not the handed %3")
        .arg(target, Shown(step.after.value(target)), Shown(text));
  for (const QString& field : ChangedKeys(step)) {
    if (PageOf(field) >= 0 && !IsResult(field) && field != target)
      return QStringLiteral("%1 was written: %2").arg(field, Differences(step.before, step.after));
  }
  return {};
}

// Each list shows the material whose coefficient text is its field's (a comma read as a point),
// or the first one when none is.
QString MaterialListsFollowTheirCoefficients(const Step& step) {
  for (const Material& material : Materials) {
    QString text = step.after.value(material.coefficient);
    text.replace(u',', u'.');
    int expected = 0;
    for (int i = 0; i < material.count; ++i) {
      if (text == QLatin1String(material.coefficientTexts[i])) expected = i;
    }
    if (step.after.value(material.list).toInt() != expected)
      return QStringLiteral("%1 shows item %2 beside %3 %4")
          .arg(material.list, step.after.value(material.list), material.coefficient,
               Shown(step.after.value(material.coefficient)));
  }
  return {};
}

// A material the user picks (an item clicked, or a key that moved to another item) is shown, and
// the page's result is emptied, even when the coefficient text stays as it was.
QString MaterialPickEmptiesTheResult(const Step& step) {
  if (step.action.kind != Kind::material) return {};
  const QString& list = step.action.field;
  const bool moved = step.after.value(list) != step.before.value(list);
  if (step.action.choice >= 0 && step.after.value(list).toInt() != step.action.choice)
    return QStringLiteral("item %1 was clicked, item %2 is shown")
        .arg(step.action.choice)
        .arg(step.after.value(list));
  if (step.action.choice < 0 && !moved) return {};
  for (const QString& result : ResultsOf(step.action.page)) {
    if (!step.after.value(result).isEmpty())
      return QStringLiteral("a material was picked, yet %1 holds %2")
          .arg(result, Shown(step.after.value(result)));
  }
  return {};
}

// The calculators keep no state: the same input texts on a page always end the same way.
class Outcomes {
 public:
  QString check(const Step& step) {
    if (step.action.kind != Kind::calculate) return {};
    QString key = QString::number(step.action.page);
    for (const QString& input : InputsOf(step.action.page))
      key += u'\x1f' + step.before.value(input);
    if (key.size() > 2000) return {};  // long texts are not worth remembering
    QString outcome;
    if (!step.boxes.empty()) {
      outcome = step.boxes.front().text;
    } else {
      for (const QString& result : ResultsOf(step.action.page))
        outcome += u'\x1f' + step.after.value(result);
    }
    const auto known = seen_.constFind(key);
    if (known == seen_.cend()) {
      seen_.insert(key, outcome);
      return {};
    }
    if (*known == outcome) return {};
    return QStringLiteral("the same inputs gave %1 before and %2 now")
        .arg(Shown(*known), Shown(outcome));
  }

 private:
  QHash<QString, QString> seen_;
};

using Rule = QString (*)(const Step&);
const Rule Rules[] = {
    ActionWentAsPlanned,          NothingLeftOpen,
    ReturnPageIsAPickPage,        EditedInputsLeaveTheirResultsEmpty,
    BoxesChangeNothing,           ResultsChangeOnlyThroughTheirPage,
    CalculationFillsItsResults,   ResultTextsAreResultTexts,
    PageInFrontAsExpected,        ActionTouchesOnlyItsOwnFields,
    CopiesLandWhereTheyBelong,    MaterialListsFollowTheirCoefficients,
    MaterialPickEmptiesTheResult,
};

// ---- The run -----------------------------------------------------------------------------------

struct RunSettings {
  quint64 seed = 20080926;
  qint64 actions = 20000;
};

RunSettings RunSettingsFromEnvironment() {
  RunSettings run;
  bool ok = false;
  const quint64 seed = qEnvironmentVariable("DESTIMER_RANDOM_USE_SEED").toULongLong(&ok);
  if (ok) run.seed = seed;
  const qint64 actions = qEnvironmentVariable("DESTIMER_RANDOM_USE_ACTIONS").toLongLong(&ok);
  if (ok && actions >= 0) run.actions = actions;
  return run;
}

// What the run did, for the log: how often each thing happened.
struct Tally {
  QMap<QString, int> counts;

  void count(const Step& step) {
    static const char* const kinds[] = {"edits of inputs", "tries at results", "Vypočítať",
                                        "Návrat",          "pick buttons",     "tabs",
                                        "material picks",  "O programe"};
    ++counts[kinds[static_cast<int>(step.action.kind)]];
    if (step.action.kind != Kind::calculate) return;
    if (!step.boxes.empty()) {
      ++counts[ErrorBox(step.boxes.front()) ? "error boxes" : "floating-point reports"];
      return;
    }
    ++counts[QStringLiteral("successful calculations on %1").arg(Pages[step.action.page].tab)];
    for (const QString& result : ResultsOf(step.action.page)) {
      const QString text = step.after.value(result);
      if (text.contains(u'E')) ++counts["results in the exponent form"];
      if (text == QStringLiteral("-")) ++counts["results \"-\""];
      if (text.startsWith(QStringLiteral("-0")) && text.count(u'0') == text.size() - 2)
        ++counts["results of negative zero"];
    }
  }
};

// The offscreen platform cannot raise a window or grab the keyboard and says so at every pop-up;
// those notes say nothing about the window and would bury the run's own output.
class PlatformNotesSilenced {
 public:
  PlatformNotesSilenced() { previous_ = qInstallMessageHandler(&filter); }
  ~PlatformNotesSilenced() { qInstallMessageHandler(previous_); }
  PlatformNotesSilenced(const PlatformNotesSilenced&) = delete;
  PlatformNotesSilenced& operator=(const PlatformNotesSilenced&) = delete;

 private:
  static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
      return;
    previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

class TestRandomUse : public QObject {
  Q_OBJECT

 private slots:
  void everyRuleHoldsAfterEveryAction() {
    const RunSettings run = RunSettingsFromEnvironment();
    qInfo(
        "seed %llu, %lld actions (set DESTIMER_RANDOM_USE_SEED and DESTIMER_RANDOM_USE_ACTIONS "
        "to replay or to run longer)",
        run.seed, run.actions);
    PlatformNotesSilenced quiet;
    FormHarness h;
    EditWatch watch(h);
    Dice dice(run.seed);
    Planner planner(h, dice);
    Outcomes outcomes;
    Tally tally;
    std::deque<QString> recent;

    for (qint64 index = 0; index < run.actions; ++index) {
      const Action action = planner.next();
      const Step step = Perform(h, watch, action);
      QString broken;
      for (const Rule rule : Rules) {
        broken = rule(step);
        if (!broken.isEmpty()) break;
      }
      if (broken.isEmpty()) broken = outcomes.check(step);
      if (!broken.isEmpty()) {
        QStringList report = {
            QStringLiteral("seed %1, action %2: %3").arg(run.seed).arg(index).arg(action.what),
            QStringLiteral("  broken: %1").arg(broken),
            QStringLiteral("  changes: %1").arg(Differences(step.before, step.after)),
            QStringLiteral("  the actions before it:")};
        for (const QString& earlier : recent) report << QStringLiteral("    %1").arg(earlier);
        QFAIL(qPrintable(report.join(u'\n')));
      }
      tally.count(step);
      recent.push_back(action.what);
      if (recent.size() > 12) recent.pop_front();
    }

    for (auto it = tally.counts.cbegin(); it != tally.counts.cend(); ++it)
      qInfo("%6d %s", it.value(), qPrintable(it.key()));
  }
};

QTEST_MAIN(TestRandomUse)
#include "random_use_test.moc"
