// Takes pictures of the real window from the display it runs on (under Xvfb, see
// scripts/screenshot-window.sh): one PNG per page, page-01.png to page-14.png (to page-18.png for
// the official window), plus the window with the pop-up menu open, into the folder given as the
// first argument. Further arguments are read as destimer reads its own ("--coefficients
// official", "--language en"). Then closes the window.
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include "form/Texts.h"
#include "window/Startup.h"
#include "window/Unit1.h"

namespace {

bool SaveScreenArea(const QRect& area, const QString& path) {
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                       area.width(), area.height());
  const bool saved = picture.save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  const QString folder = QString::fromLocal8Bit(argc > 1 ? argv[1] : "screenshots");
  int failures = 0;
  const std::span<char* const> arguments(argv + std::min(argc, 2), argv + argc);
  std::string unknownLanguage;
  destimer::form::SetLanguage(destimer::form::LanguageFromArguments(arguments, unknownLanguage));
  std::cerr << unknownLanguage;
  const destimer::DensityCoefficients& set =
      destimer::CoefficientsFromArguments(arguments, std::cerr);
  const int status = destimer::RunDestimer(argv[0], set, [&](destimer::TForm1& form) {
    QTimer::singleShot(0, &form, [&] {
      QDir().mkpath(folder);
      if (!QTest::qWaitForWindowExposed(&form)) ++failures;
      for (int page = 0; page < form.PageControl1->count(); ++page) {
        form.PageControl1->showPage(page);
        QTest::qWait(100);  // let the X server draw the page
        const QString name = QStringLiteral("page-%1.png").arg(page + 1, 2, 10, QLatin1Char('0'));
        failures += SaveScreenArea(form.frameGeometry(), QDir(folder).filePath(name)) ? 0 : 1;
      }
      form.PageControl1->showPage(10);
      form.findChild<QToolButton*>(QStringLiteral("SpeedButton9"))->click();
      QTest::qWait(200);
      const QRect withMenu = form.frameGeometry().united(form.PopupMenu1->geometry());
      failures +=
          SaveScreenArea(withMenu, QDir(folder).filePath(QStringLiteral("popup.png"))) ? 0 : 1;
      form.PopupMenu1->close();
      std::printf("title %s\n", qPrintable(form.windowTitle()));
      form.close();
    });
  });
  return status != 0 || failures != 0 ? 1 : 0;
}
