// Random use of the whole window: a long seeded run of what a user might do (type anything into
// any field, delete, paste, undo, click every kind of button, answer the pop-up menu, switch tabs,
// pick materials, type into results), with the window's rules checked after every single action.
//
// The seed and the number of actions come from the environment, so that a failure can be replayed
// exactly and a long run made at will:
//   DESTIMER_RANDOM_USE_SEED=12345 DESTIMER_RANDOM_USE_ACTIONS=200000 ./random_use_test
#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>

#include "tests/window/form_harness.h"
#include "tests/window/random_use/actions.h"
#include "tests/window/random_use/rules.h"
#include "tests/window/random_use/step.h"
#include "tests/window/random_use/user_texts.h"
#include "tests/window/random_use/user_view.h"

namespace destimer::random_use {
namespace {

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
}  // namespace destimer::random_use

// The test class stays outside the namespace, so that Qt Test reports it by its plain name.
using namespace destimer::random_use;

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
