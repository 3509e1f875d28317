// What the Qt window shows for a fixed list of user actions, one line each, as the Win32 window's
// tests read it (tests/win32/qt_results.txt): every page's results or box for many inputs, the
// start texts, the material picks, the About box and the titles.
//
//   qt_results --write FILE   writes the file
//   qt_results --check FILE   fails (status 1) unless FILE is what the Qt window shows now
//
// The file is committed; the --check run is a test, so the file cannot fall behind the window.
// Lines are tab-separated UTF-8:
//   start   <component>  <text or selected index>
//   calc    <set>  <page>  <input>...  =  <result>...        the results after "Vypočítať"
//   calc    <set>  <page>  <input>...  !  <title>  <text>  <icon>   the box after "Vypočítať"
//   action  <button>  <input>...  =  <result>...      a further page's button in the official
//   action  <button>  <input>...  !  <title>  <text>  <icon>   window, its inputs in its order
//   pick    <list>  <index>  =  <coefficient field's text>  <list's selected index>
//   about   <title>  <text>
//   title   <set>  <window title>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "calc/coefficients.h"
#include "form/Pages.h"
#include "form_harness.h"

namespace {

struct Case {
  int page;
  QStringList inputs;
};

// Inputs in the page's order, top to bottom: values in range and out of it, decimal commas,
// exponents, overflow, junk, empty fields.
const Case Cases[] = {
    {0, {"0", "20"}},
    {0, {"40", "15"}},
    {0, {"40,5", "15"}},
    {0, {"96.3", "-20"}},
    {0, {"100", "40"}},
    {0, {"55.55", "12.34"}},
    {0, {"101", "20"}},
    {0, {"abc", "1..5"}},
    {0, {"abc", "1e400"}},
    {0, {"", "20"}},
    {0, {"1e-320", "0"}},
    {0, {"-0", "0"}},
    {1, {"40"}},
    {1, {"0"}},
    {1, {"100"}},
    {1, {"12,3456"}},
    {1, {"1e400"}},
    {1, {"-1"}},
    {2, {"40"}},
    {2, {"47.39"}},
    {2, {"99.99"}},
    {2, {"4é"}},
    {2, {"0.5"}},
    {3, {"0.000024", "25"}},
    {3, {"0,0000088", "0"}},
    {3, {"2.5e-5", "30"}},
    {3, {"0.000024", "31"}},
    {4, {"998.2", "1.2"}},
    {4, {"789,5", "1"}},
    {4, {"8000", "1.3"}},
    {4, {"0", "1.2"}},
    {5, {"1013.25", "20", "50"}},
    {5, {"850", "-10", "0"}},
    {5, {"1050", "35", "100"}},
    {5, {"849", "20", "50"}},
    {6, {"1.2", "20", "2.5"}},
    {6, {"1.2", "41", "1"}},
    {6, {"1,1", "0", "1000"}},
    {7, {"20"}},
    {7, {"0"}},
    {7, {"40"}},
    {7, {"3,98"}},
    {8, {"990", "20"}},
    {8, {"780", "20"}},
    {8, {"815.5", "12.5"}},
    {8, {"999,9", "30"}},
    {8, {"900", "20"}},
    {9, {"40", "15"}},
    {9, {"0", "0"}},
    {9, {"100", "30"}},
    {9, {"45,55", "17,5"}},
    {9, {"12", "18.975"}},
    {10, {"100", "40"}},
    {10, {"1", "0"}},
    {10, {"250,5", "96"}},
    {11, {"100", "40", "15", "1.0"}},
    {11, {"1000", "96.5", "-20", "1.000180"}},
    {11, {"5", "0", "40", "0,99"}},
    {12, {"0.000036", "25"}},
    {12, {"1,5e400", "0"}},
    {12, {"0.0000088", "-20"}},
    {13, {"100", "2", "1", "1.0", "1.0", "0.4"}},
    {13, {"100", "2", "1", "1,0", "1,0", "0,4"}},
    {13, {"1e300", "0", "0", "1", "1", "1e300"}},
    {13, {"5000", "0", "12.5", "0.99982", "1.002", "0.96"}},
};

// The official window's quantity page: each button with the texts of the fields it reads, in
// its order (form/Pages.cpp): in range and at the temperature's limits, commas, junk, overflow.
struct ActionCase {
  const char* button;
  QStringList inputs;
};

const ActionCase ActionCases[] = {
    {"QuantityVolumeAt20Calculate", {"1000", "40", "15"}},
    {"QuantityVolumeAt20Calculate", {"250,5", "96,3", "-20"}},
    {"QuantityVolumeAt20Calculate", {"1500", "70.5", "40"}},
    {"QuantityVolumeAt20Calculate", {"1000", "40", "40,5"}},
    {"QuantityVolumeAt20Calculate", {"1e400", "40", "15"}},
    {"QuantityVolumeAtCalculate", {"1000", "40", "30"}},
    {"QuantityVolumeAtCalculate", {"0", "100", "-5"}},
    {"QuantityVolumeAtCalculate", {"1000", "101", "20"}},
    {"QuantityVolumeOfMassCalculate", {"100", "40"}},
    {"QuantityVolumeOfMassCalculate", {"12,5", "100"}},
    {"QuantityVolumeOfMassCalculate", {"-1", "40"}},
    {"QuantityMassOfVolumeCalculate", {"100", "96"}},
    {"QuantityMassOfVolumeCalculate", {"1000", "0"}},
    {"QuantityMassOfVolumeCalculate", {"sto", "40"}},
};

QString Line(const QStringList& fields) { return fields.join(u'\t'); }

// The box a harness shows after a click, as the file writes it.
QStringList Box(const FormHarness& h) {
  return {QStringLiteral("!"), h.messages.front().title, h.messages.front().text,
          h.messages.front().icon == QMessageBox::Critical ? QStringLiteral("critical")
                                                           : QStringLiteral("none")};
}

QString SetName(const destimer::DensityCoefficients& set) {
  return &set == &destimer::OfficialCoefficients ? QStringLiteral("official")
                                                 : QStringLiteral("default");
}

void Calculate(const destimer::DensityCoefficients& set, const Case& c, QStringList& lines) {
  FormHarness h(set);
  h.clickTab(c.page);
  const destimer::form::Page& page = destimer::form::Pages()[c.page];
  QStringList inputFields;
  QStringList resultFields;
  for (const destimer::form::Row& row : page.rows) {
    const QString field = QString::fromLatin1(row.field);
    if (row.kind == destimer::form::FieldKind::input) inputFields << field;
    if (row.kind == destimer::form::FieldKind::result) resultFields << field;
  }
  if (inputFields.size() != c.inputs.size()) qFatal("page %d takes other inputs", c.page);
  for (qsizetype i = 0; i < c.inputs.size(); ++i) h.type(inputFields[i], c.inputs[i]);
  h.click(QString::fromLatin1(page.calculate));
  QStringList line{QStringLiteral("calc"), SetName(set), QString::number(c.page)};
  line << c.inputs;
  if (h.messages.empty()) {
    line << QStringLiteral("=");
    for (const QString& field : resultFields) line << h.text(field);
  } else {
    line << Box(h);
  }
  lines << Line(line);
}

void Press(const ActionCase& c, QStringList& lines) {
  const std::span<const destimer::form::Page> pages =
      destimer::form::WindowPages(destimer::OfficialCoefficients);
  for (int page = destimer::form::PageCount; page < static_cast<int>(pages.size()); ++page) {
    for (const destimer::form::Action& action : pages[page].actions) {
      if (std::string_view(action.button) != c.button) continue;
      if (action.inputs.size() != static_cast<std::size_t>(c.inputs.size()))
        qFatal("%s takes other inputs", c.button);
      FormHarness h(destimer::OfficialCoefficients);
      h.clickTab(page);
      for (qsizetype i = 0; i < c.inputs.size(); ++i)
        h.type(QString::fromLatin1(action.inputs[static_cast<std::size_t>(i)]), c.inputs[i]);
      h.click(QString::fromLatin1(action.button));
      QStringList line{QStringLiteral("action"), QString::fromLatin1(action.button)};
      line << c.inputs;
      if (h.messages.empty()) {
        line << QStringLiteral("=");
        for (const char* result : action.results) line << h.text(QString::fromLatin1(result));
      } else {
        line << Box(h);
      }
      lines << Line(line);
      return;
    }
  }
  qFatal("no button %s", c.button);
}

QStringList Results() {
  QStringList lines;
  {
    FormHarness h;
    const QMap<QString, QString> start = h.snapshot();
    for (auto entry = start.begin(); entry != start.end(); ++entry) {
      if (entry.key() == QStringLiteral("page") || entry.key() == QStringLiteral("ReturnPage"))
        continue;
      lines << Line({QStringLiteral("start"), entry.key(), entry.value()});
    }
  }
  for (const destimer::DensityCoefficients* set :
       {&destimer::DefaultCoefficients(destimer::Family::page), &destimer::OfficialCoefficients}) {
    for (const Case& c : Cases) Calculate(*set, c, lines);
    // A field takes any length of text.
    Calculate(*set, {1, {QString(10000, u'1')}}, lines);
    Calculate(*set, {2, {QStringLiteral("4") + QString(9999, u'0')}}, lines);
    FormHarness h(*set);
    lines << Line({QStringLiteral("title"), SetName(*set), h.form.windowTitle()});
  }
  for (const auto& [list, field] :
       {std::pair("ComboBox1", "Edit6"), std::pair("ComboBox2", "Edit12")}) {
    FormHarness probe;
    const int count = probe.find<QComboBox>(QString::fromLatin1(list))->count();
    for (int index = count - 1; index >= 0; --index) {
      FormHarness h;
      QComboBox* combo = h.find<QComboBox>(QString::fromLatin1(list));
      combo->setCurrentIndex(index);
      emit combo->activated(index);  // the signal of a user's pick
      lines << Line({QStringLiteral("pick"), QString::fromLatin1(list), QString::number(index),
                     QStringLiteral("="), h.text(QString::fromLatin1(field)),
                     QString::number(combo->currentIndex())});
    }
  }
  {
    FormHarness h;
    h.find<QAction>(QStringLiteral("Oprograme1"))->trigger();
    if (h.messages.size() != 1) qFatal("no About box");
    lines << Line({QStringLiteral("about"), h.messages[0].title, h.messages[0].text});
  }
  for (const ActionCase& c : ActionCases) Press(c, lines);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "--write") != 0 && std::strcmp(argv[1], "--check") != 0)) {
    std::fprintf(stderr, "usage: qt_results --write|--check FILE\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString text = Results().join(u'\n') + u'\n';
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (std::strcmp(argv[1], "--write") == 0) {
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(text.toUtf8());
    return 0;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 1;
  }
  const QStringList committed = QString::fromUtf8(file.readAll()).split(u'\n');
  const QStringList now = text.split(u'\n');
  for (qsizetype i = 0; i < std::max(committed.size(), now.size()); ++i) {
    const QString a = i < committed.size() ? committed[i] : QStringLiteral("<none>");
    const QString b = i < now.size() ? now[i] : QStringLiteral("<none>");
    if (a != b) {
      std::fprintf(stderr,
                   "%s no longer matches the Qt window at line %lld:\n  file:   %s\n  window: %s\n"
                   "Regenerate it with qt_results --write.\n",
                   argv[2], static_cast<long long>(i + 1), qPrintable(a), qPrintable(b));
      return 1;
    }
  }
  return 0;
}
