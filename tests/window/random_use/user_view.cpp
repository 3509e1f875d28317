// Lookups in the random-use test's account of the window.
#include "tests/window/random_use/user_view.h"

#include <QtGlobal>

namespace destimer::random_use {

// Pages are searched in order and the first match wins, e.g. "Edit26" gives 0; a name in no inputs
// or results, such as a button, gives -1.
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
  // Only the page PageOf found is searched, which is enough while a field name sits on just one
  // page.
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

// Matches the coefficient input's name, e.g. "Edit12" gives the ComboBox2 material; any other
// field gives nullptr.
const Material* MaterialBeside(const QString& coefficient) {
  for (const Material& material : Materials) {
    if (coefficient == QLatin1String(material.coefficient)) return &material;
  }
  return nullptr;
}

// An unknown list name ends the run through qFatal rather than returning a null.
const Material& MaterialOf(const QString& list) {
  for (const Material& material : Materials) {
    if (list == QLatin1String(material.list)) return material;
  }
  qFatal("no material list %s", qPrintable(list));
}

// Searches the picks of every page in order and returns nullptr when no pick has that name.
const Pick* FindPick(const QString& name) {
  for (const Page& page : Pages) {
    for (const Pick& pick : page.picks) {
      if (name == QLatin1String(pick.name)) return &pick;
    }
  }
  return nullptr;
}

}  // namespace destimer::random_use
