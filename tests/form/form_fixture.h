// A started model, as the window holds it after FormCreate, with the state of every field, list,
// ReturnPage and the page in front as one map, so that a test can show that nothing else changed.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/catalogue.h"
#include "form/Form.h"

namespace destimer::form::test {

using State = std::map<std::string, std::string>;

class Started : public ::testing::Test {
 protected:
  Started() {
    form.FormCreate();
    form.InitPageTexts();
  }

  // Results of every page stand filled, as after earlier calculations, so that a clear shows.
  void FillResults(const std::string& text = "1.00") {
    for (const Page& page : Pages()) {
      for (const Row& row : page.rows) {
        if (row.kind == FieldKind::result) form.TextChanged(row.field, text);
      }
    }
  }

  State Snapshot() const {
    State state;
    for (const Page& page : Pages()) {
      for (const Row& row : page.rows) {
        state[row.field] = row.kind == FieldKind::materialList
                               ? std::to_string(form.SelectedIndex(row.field))
                               : form.Text(row.field);
      }
    }
    state["ReturnPage"] = std::to_string(ReturnPage);
    state["page"] = std::to_string(page);
    return state;
  }

  // Runs an event as the window does: the page in front follows what the event shows.
  Changes Run(Changes changes) {
    if (changes.showPage != NoPage) page = changes.showPage;
    return changes;
  }
  Changes Click(std::string_view component) { return Run(form.Click(component)); }

  Form form{DefaultCoefficients(Family::page)};
  int page = Page1A1;
};

}  // namespace destimer::form::test
