// The window program asked for its usage or its version: the text on standard output, status 0,
// and no window. A window that opened would keep the program running past the deadline.
#include <QProcess>
#include <QTest>

namespace {

// Milliseconds passed to waitForFinished, so each run may take up to a minute before it counts as
// hung.
constexpr int Deadline = 60000;

struct Run {
  bool ended;
  int code;
  QByteArray output;
};

Run RunWindowProgram(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program start without a display, so the test also runs on
  // machines without one.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(DESTIMER_PROGRAM), arguments);
  // On timeout the child is killed and reaped before the QProcess is destroyed; the run then
  // reports ended false and code -1.
  if (!program.waitForFinished(Deadline)) {
    program.kill();
    program.waitForFinished();
    return {false, -1, {}};
  }
  // A crash counts as not ended, so a nonzero code is only checked after a normal exit.
  return {program.exitStatus() == QProcess::NormalExit, program.exitCode(),
          program.readAllStandardOutput()};
}

}  // namespace

class TestArguments : public QObject {
  Q_OBJECT

 private slots:
  void version() {
    const Run run = RunWindowProgram({QStringLiteral("--version")});
    QVERIFY(run.ended);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.output, QByteArray("destimer " DESTIMER_VERSION "\n"));
  }

  void help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    // The short option still prints usage when it comes after a coefficient set.
    QTest::newRow("short, after a set") << QStringList{
        QStringLiteral("--coefficients"), QStringLiteral("official"), QStringLiteral("-h")};
  }

  void help() {
    QFETCH(QStringList, arguments);
    const Run run = RunWindowProgram(arguments);
    QVERIFY(run.ended);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.output.startsWith("usage: destimer [--coefficients legacy|official]\n"),
             run.output.constData());
    QVERIFY(run.output.contains("--version"));
    // The offending line is the failure message, so a too-wide line is named.
    for (const QByteArray& line : run.output.split('\n')) QVERIFY2(line.size() <= 80, line);
  }
};

QTEST_GUILESS_MAIN(TestArguments)
#include "arguments_test.moc"
