#include "window/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <string_view>

#include "calc/catalogue.h"
#include "form/Texts.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

// Runs `then` once, right after the watched window's first frame: posted from its first paint,
// it runs when that frame is painted and flushed, before any later event (a user's click or key
// among them) is handled.
class AfterFirstFrame : public QObject {
 public:
  AfterFirstFrame(QWidget* window, std::function<void()> then)
      : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, then_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
};

// The platform's style as it is, except that the menu bar's extension button gets no icon. That
// button shows only when the menu bar's entries do not fit, which never happens in a window of
// fixed size with two entries; its icon alone would load Qt's image plug-ins before the first
// frame.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget))
      return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

// A window system that never paints the window still gets every component this long after show;
// long enough not to come before the first frame of a busy machine.
constexpr int LatestFinish = 100;  // ms

}  // namespace

int RunDestimer(const char* programName, const std::function<void(TForm1&)>& started) {
  return RunDestimer(programName, DefaultCoefficients(Family::page), started);
}

int RunDestimer(const char* programName, const DensityCoefficients& set,
                const std::function<void(TForm1&)>& started) {
  return RunDestimer(programName, set, std::string(), started);
}

int RunDestimer(const char* programName, const DensityCoefficients& set, const std::string& logPath,
                const std::function<void(TForm1&)>& started) {
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QApplication application(argc, argv);
  QApplication::setStyle(new Style);
  // The name the platform lists the program under. Not the display name: Qt would append that to
  // every window title, and the window's caption is "Destimer" alone. No help file is set up.
  QApplication::setApplicationName(
      QString::fromUtf8(form::ApplicationTitle.data(), form::ApplicationTitle.size()));

  // Qt's own texts (a field's context menu, the keys in it) in the window's language (Slovak
  // unless --language chose another), where the system has Qt's translations; the window's own
  // texts come from form/Texts.h and pass through no translator.
  QTranslator qtTexts;
  const std::string_view language = form::LanguageName(form::CurrentLanguage());
  if (language != "en" && qtTexts.load(QStringLiteral("qtbase_") +
                                           QString::fromLatin1(language.data(), language.size()),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  TForm1 Form1{TForm1::FirstPageOnly{}, set};
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    Form1.adjustSize();
    QRect frame = Form1.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Form1.move(frame.topLeft());
  }
  bool finished = false;
  const auto finish = [&] {
    if (std::exchange(finished, true)) return;
    Form1.finishPages();
    if (!logPath.empty()) Form1.startLog(QString::fromLocal8Bit(logPath));
    if (started) started(Form1);
  };
  new AfterFirstFrame(&Form1, finish);
  QTimer::singleShot(LatestFinish, &Form1, finish);
  Form1.show();
  return QApplication::exec();
}

}  // namespace destimer
