// Start-up probe: starts either the real program (through the same start-up as main) or a bare Qt
// window of the same size, and prints the wall-clock time, in nanoseconds since the epoch, at
// which the window is first painted; then ends. bench/startup.sh subtracts the launch time.
//   startup_probe destimer | bare
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "window/Startup.h"
#include "window/Unit1.h"

namespace {

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Prints the time of the first paint of the watched window and ends the event loop.
class FirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      std::printf("%lld\n", NowNanoseconds());
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

int BareWindow(const char* programName) {
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QApplication application(argc, argv);
  QMainWindow window;
  window.setFixedSize(432, 320);
  FirstPaint probe(&window);
  window.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "bare") == 0) return BareWindow(argv[0]);
  if (argc == 2 && std::strcmp(argv[1], "destimer") == 0) {
    return destimer::RunDestimer(argv[0], [](destimer::TForm1& form) {
      auto* probe = new FirstPaint(&form);
      form.installEventFilter(probe);
    });
  }
  std::fprintf(stderr, "usage: %s destimer|bare\n", argv[0]);
  return 2;
}
