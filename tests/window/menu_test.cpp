// The menu bar, the About box, the real modal boxes, and how the program ends. The exit statuses
// come from a child process (exit_probe) that starts the program through the same start-up
// function as main.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "form_harness.h"
#include "window/Startup.h"

namespace {

// Generous: the probe ends on its own as soon as its event loop has run once.
constexpr int ProbeDeadlineMs = 60000;

struct ProbeRun {
  QProcess::ExitStatus status;
  int code;
  QString output;
  QStringList errorLines;  // standard error, where Qt may add notes of its own
};

ProbeRun RunProbe(const QStringList& arguments) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(EXIT_PROBE), arguments);
  if (!probe.waitForFinished(ProbeDeadlineMs)) {
    probe.kill();
    probe.waitForFinished();
    return {QProcess::CrashExit, -1, QString(), QStringList()};
  }
  return {probe.exitStatus(), probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput()),
          QString::fromUtf8(probe.readAllStandardError()).split(QLatin1Char('\n'))};
}

// What the program says about a --coefficients that names no set.
const QString BadSetReport = QStringLiteral("destimer: --coefficients takes legacy or official");

// The arguments after the program's name, as main receives them.
struct Arguments {
  explicit Arguments(std::initializer_list<const char*> list) {
    for (const char* argument : list) texts.emplace_back(argument);
    for (std::string& text : texts) pointers.push_back(text.data());
  }
  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  bool modal;
};

using FormAction = std::function<void(destimer::TForm1&)>;

}  // namespace

Q_DECLARE_METATYPE(FormAction)

class TestMenu : public QObject {
  Q_OBJECT

 private slots:
  void menuBar() {
    FormHarness h;
    QCOMPARE(h.form.menuBar(), h.form.MainMenu1);
    QStringList entries;
    for (const QAction* action : h.form.MainMenu1->actions()) entries << action->text();
    QCOMPARE(entries, (QStringList{"Súbor", "O programe"}));
    const QMenu* Sbor1 = h.find<QMenu>("Sbor1");
    QAction* Exit1 = h.find<QAction>("Exit1");
    QAction* Oprograme1 = h.find<QAction>("Oprograme1");
    QCOMPARE(h.form.MainMenu1->actions().at(0), Sbor1->menuAction());
    QCOMPARE(h.form.MainMenu1->actions().at(1), Oprograme1);
    QCOMPARE(Oprograme1->menu(), nullptr);

    QCOMPARE(Sbor1->actions().size(), 1);
    QCOMPARE(Sbor1->actions().at(0), Exit1);
    QCOMPARE(Exit1->text(), QStringLiteral("Ukončiť"));

    for (const QAction* action : {Sbor1->menuAction(), Exit1, Oprograme1}) {
      QVERIFY(action->shortcut().isEmpty());
      QVERIFY(!action->text().contains('&'));
    }
  }

  // Clicking the menu-bar entry itself opens the box: there is no drop-down in between.
  void aboutBox() {
    FormHarness h;
    h.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    const QRect entry = h.form.MainMenu1->actionGeometry(h.find<QAction>("Oprograme1"));
    QTest::mouseClick(h.form.MainMenu1, Qt::LeftButton, {}, entry.center());

    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("O programe"));
    QCOMPARE(h.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(h.messages[0].text,
             QStringLiteral("Destimer v 1.72 (26.9.2008) Vydáva tím vývojárov programu Destimer."));
    QVERIFY(!h.messages[0].text.contains('\n'));
  }

  void realBoxes_data() {
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("About box")
        << FormAction([](destimer::TForm1& form) { Find<QAction>(form, "Oprograme1")->trigger(); })
        << "O programe"
        << "Destimer v 1.72 (26.9.2008) Vydáva tím vývojárov programu Destimer."
        << int(QMessageBox::NoIcon);
    QTest::newRow("error box") << FormAction([](destimer::TForm1& form) {
      Find(form, "Edit3")->setText(QStringLiteral("x"));
      Find<QPushButton>(form, "Button2")->click();
    }) << "Chybne údaje"
                               << "Chybne zadané vstupné údaje" << int(QMessageBox::NoIcon);
    QTest::newRow("floating-point report") << FormAction([](destimer::TForm1& form) {
      Find(form, "Edit3")->setText(QStringLiteral("1e400"));
      Find<QPushButton>(form, "Button2")->click();
    }) << "DESTIMER"
                                           << "Floating point overflow."
                                           << int(QMessageBox::Critical);
  }

  // The boxes a person sees: modal, one OK button. A timer inside the box's own event loop reads
  // the box and closes it.
  void realBoxes() {
    QFETCH(FormAction, action);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    destimer::TForm1 form;
    form.show();
    std::optional<SeenBox> seen;
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, &form, [&seen] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->isVisible()) continue;
        seen = SeenBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                       box->isModal()};
        box->done(QMessageBox::Ok);
      }
    });
    closer.start();
    action(form);
    closer.stop();

    QVERIFY(seen.has_value());
    QCOMPARE(seen->title, title);
    QCOMPARE(seen->text, text);
    QCOMPARE(int(seen->icon), icon);
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen->modal);
  }

  void exitStatus_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("Ukončiť") << QStringList{"exit"} << 1;
    QTest::newRow("window closed") << QStringList{"close"} << 0;
    // Qt would obey these if the start-up passed them on; it must not.
    QTest::newRow("window closed, arguments ignored")
        << QStringList{"close", "-platform", "no-such-platform", "-style", "no-such-style"} << 0;
  }

  void exitStatus() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const ProbeRun run = RunProbe(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, status);
  }

  void titlesByCoefficients_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::newRow("official") << QStringList{"names", "--coefficients", "official"}
                              << "Destimer (OIML R 22)";
    QTest::newRow("official, joined by =")
        << QStringList{"names", "--coefficients=official"} << "Destimer (OIML R 22)";
    QTest::newRow("official among ignored arguments")
        << QStringList{"names", "-style", "x", "--coefficients", "official", "y"}
        << "Destimer (OIML R 22)";
    QTest::newRow("legacy") << QStringList{"names", "--coefficients", "legacy"} << "Destimer";
    QTest::newRow("the last request wins")
        << QStringList{"names", "--coefficients", "official", "--coefficients", "legacy"}
        << "Destimer";
    QTest::newRow("no set named") << QStringList{"names", "--coefficients"} << "Destimer";
    QTest::newRow("unknown set") << QStringList{"names", "--coefficients", "oiml"} << "Destimer";
  }

  // The window computing with the official set says so in its title; the program starts all the
  // same whatever else it is given.
  void titlesByCoefficients() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    const ProbeRun run = RunProbe(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.output, title + QStringLiteral("\nDESTIMER\nrenamed\n"));
  }

  void badSetReported_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("reports");
    QTest::newRow("unknown set") << QStringList{"names", "--coefficients", "oficial"} << "Destimer"
                                 << 1;
    QTest::newRow("unknown set, joined by =")
        << QStringList{"names", "--coefficients=oficial"} << "Destimer" << 1;
    QTest::newRow("no set named") << QStringList{"names", "--coefficients"} << "Destimer" << 1;
    QTest::newRow("empty name") << QStringList{"names", "--coefficients="} << "Destimer" << 1;
    QTest::newRow("a known set after an unknown one")
        << QStringList{"names", "--coefficients", "OIML", "--coefficients", "official"}
        << "Destimer (OIML R 22)" << 1;
    QTest::newRow("two unknown sets")
        << QStringList{"names", "--coefficients", "x", "--coefficients=y"} << "Destimer" << 2;
    QTest::newRow("official") << QStringList{"names", "--coefficients", "official"}
                              << "Destimer (OIML R 22)" << 0;
    QTest::newRow("legacy") << QStringList{"names", "--coefficients=legacy"} << "Destimer" << 0;
    QTest::newRow("no request") << QStringList{"names"} << "Destimer" << 0;
  }

  // A --coefficients that names no set is reported on standard error, once a request, and the
  // window opens all the same with the set chosen otherwise (the default one when none is).
  void badSetReported() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(int, reports);
    const ProbeRun run = RunProbe(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.output, title + QStringLiteral("\nDESTIMER\nrenamed\n"));
    QCOMPARE(run.errorLines.count(BadSetReport), reports);
  }

  // The same choice without a process: the report is the whole of what goes to the stream, and an
  // unknown name leaves the choice made before it standing.
  void badSetReportedOnTheStream() {
    std::ostringstream errors;
    Arguments arguments{"--coefficients", "official", "--coefficients", "oficial",
                        "--coefficients"};
    const destimer::DensityCoefficients& set =
        destimer::CoefficientsFromArguments(arguments.pointers, errors);
    QCOMPARE(&set, &destimer::OfficialCoefficients);
    const std::string line = BadSetReport.toStdString() + "\n";
    QCOMPARE(errors.str(), line + line);

    std::ostringstream quiet;
    Arguments valid{"--coefficients=official", "x", "--coefficients", "legacy", "--other"};
    QCOMPARE(&destimer::CoefficientsFromArguments(valid.pointers, quiet),
             &destimer::LegacyCoefficients);
    QCOMPARE(quiet.str(), std::string());
  }

  // Qt's own texts, here a field's context menu, read Slovak where Qt's translations are installed
  // (the package qt6-translations-l10n); the items are those of qtbase_sk.qm.
  void qtTextsInSlovak() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_sk.qm")))
      QSKIP("Qt's Slovak translations (qt6-translations-l10n) are not installed");
    const ProbeRun run = RunProbe({"menu"});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.output, QStringLiteral("&Späť\tCtrl+Z\n"
                                        "Zn&ovu\tCtrl+Y\n"
                                        "Vys&trihnúť\tCtrl+X\n"
                                        "&Kopírovať\tCtrl+C\n"
                                        "V&ložiť\tCtrl+V\n"
                                        "Odstrániť\n"
                                        "Vybrať všetko\tCtrl+A\n"));
  }

  void titles() {
    const ProbeRun run = RunProbe({"names"});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.output, QStringLiteral("Destimer\nDESTIMER\nrenamed\n"));
  }
};

QTEST_MAIN(TestMenu)
#include "menu_test.moc"
