// What a calculation of the window read and wrote, kept with the changes of its click so that the
// window can log it and print its protocol.
#include <string_view>

#include "form/Form.h"

namespace destimer::form {

// A page's "Vypočítať" reads every input row and writes every result row; a further page's
// button reads and writes its own fields, or (the OIML page's) all of its page's. The export of
// the OIML page calculates nothing.
Changes Form::recorded(Changes changes, int page, const Action* action) const {
  const bool ownFields = action != nullptr && !action->entry.empty();
  if (action != nullptr && !ownFields && action->button != std::string_view("OimlCalculate"))
    return changes;
  Calculated calculation;
  calculation.page = page;
  calculation.coefficients = set_.name;
  if (!changes.message) {
    calculation.outcome = "ok";
  } else {
    calculation.outcome = changes.message->icon == Icon::critical ? "float-error" : "rejected";
    calculation.message = changes.message->text;
  }
  const auto listed = [&](const std::vector<const char*>& fields, std::string_view field) {
    for (const char* name : fields)
      if (field == name) return true;
    return false;
  };
  for (const Row& row : pages_[page].rows) {
    if (row.kind != FieldKind::input && row.kind != FieldKind::result) continue;
    const bool input = row.kind == FieldKind::input;
    if (ownFields && !listed(input ? action->inputs : action->results, row.field)) continue;
    if (!input && !changes.message) {
      calculation.results.push_back({row.label, row.field, Text(row.field)});
    } else if (input) {
      calculation.inputs.push_back({row.label, row.field, Text(row.field)});
    }
  }
  changes.calculated = std::move(calculation);
  return changes;
}

namespace {
constexpr std::string_view LogTitle = "Záznam výpočtov";
}

Message LogUnwritableMessage(std::string_view path, std::string_view reason) {
  return {std::string(LogTitle),
          "Do súboru „" + std::string(path) + "“ nemožno zapisovať záznam výpočtov (" +
              std::string(reason) + "). Výpočty pokračujú bez záznamu.",
          Icon::warning};
}

Message LogFailedMessage(std::string_view path, std::string_view reason) {
  return {std::string(LogTitle),
          "Výpočet sa nepodarilo zapísať do záznamu „" + std::string(path) + "“ (" +
              std::string(reason) + "). Ďalšie výpočty sa nezaznamenajú.",
          Icon::warning};
}

}  // namespace destimer::form
