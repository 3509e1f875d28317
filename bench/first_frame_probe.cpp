// Loaded into a Qt program with LD_PRELOAD: prints the wall-clock time, in nanoseconds since the
// epoch, at which the program's first window has finished its first frame (painted and flushed),
// and the processor time the process had used by then (user and system, all threads, in
// nanoseconds), then ends the program. The same probe measures any build of Destimer and the
// floor alike, so bench/startup.sh compares like with like.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Watches every object from the application's start. At the first paint of a window it posts the
// time stamp, which is taken once that frame is painted and flushed. An application filter sees
// the paint before the window's own filters, so the stamp comes before anything the program
// itself defers to after its first frame.
class FirstFrame : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      done_ = true;
      QTimer::singleShot(0, this, [] {
        std::printf("%lld %lld\n", Nanoseconds(CLOCK_REALTIME),
                    Nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

void WatchFirstFrame() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new FirstFrame(application));
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstFrame)

}  // namespace
