// The rules that hold after every action of the random-use test, each a check of one step.
#include "tests/window/random_use/rules.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "tests/window/random_use/user_texts.h"
#include "tests/window/random_use/user_view.h"

namespace destimer::random_use {
namespace {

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

const Rule RulesInOrder[] = {
    ActionWentAsPlanned,          NothingLeftOpen,
    ReturnPageIsAPickPage,        EditedInputsLeaveTheirResultsEmpty,
    BoxesChangeNothing,           ResultsChangeOnlyThroughTheirPage,
    CalculationFillsItsResults,   ResultTextsAreResultTexts,
    PageInFrontAsExpected,        ActionTouchesOnlyItsOwnFields,
    CopiesLandWhereTheyBelong,    MaterialListsFollowTheirCoefficients,
    MaterialPickEmptiesTheResult,
};

}  // namespace

const std::span<const Rule> Rules = RulesInOrder;

QString Outcomes::check(const Step& step) {
  if (step.action.kind != Kind::calculate) return {};
  QString key = QString::number(step.action.page);
  for (const QString& input : InputsOf(step.action.page)) key += u'\x1f' + step.before.value(input);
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

}  // namespace destimer::random_use
