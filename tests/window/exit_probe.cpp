// Runs the program through the same start-up as destimer's main, then acts on the running window
// from inside the event loop as its first argument says:
//   exit    chooses "Ukončiť" (on page 2-4, with a bad input typed)
//   close   closes the window
//   names   prints the window title, then the application name, then the display name after the
//           application name was changed to "renamed", one a line, and closes the window
//   menu    prints the items of a field's own context menu, one a line, and closes the window
// Further arguments are read as destimer reads its own ("--coefficients official"); like
// destimer, the start-up passes Qt the program name alone.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

#include "window/Startup.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  const std::string_view action = argc > 1 ? argv[1] : "";
  const auto& set = destimer::CoefficientsFromArguments(
      std::span(argv + std::min(argc, 2), argv + argc), std::cerr);
  return destimer::RunDestimer(argv[0], set, [action](destimer::TForm1& form) {
    QTimer::singleShot(0, &form, [&form, action] {
      if (action == "exit") {
        form.PageControl1->showPage(13);
        form.findChild<QLineEdit*>(QStringLiteral("Edit40"))->setText(QStringLiteral("x"));
        form.findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
      } else if (action == "names") {
        const QByteArray title = form.windowTitle().toUtf8();
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        // A display name set on purpose stays put; one never set follows the application name.
        // Qt appends a display name set on purpose to every window title.
        QCoreApplication::setApplicationName(QStringLiteral("renamed"));
        const QByteArray display = QGuiApplication::applicationDisplayName().toUtf8();
        std::printf("%s\n%s\n%s\n", title.constData(), name.constData(), display.constData());
        std::fflush(stdout);
        form.close();
      } else if (action == "menu") {
        const std::unique_ptr<QMenu> menu(
            form.findChild<QLineEdit*>(QStringLiteral("Edit2"))->createStandardContextMenu());
        for (const QAction* item : menu->actions()) {
          if (!item->isSeparator()) std::printf("%s\n", item->text().toUtf8().constData());
        }
        std::fflush(stdout);
        form.close();
      } else {
        form.close();
      }
    });
  });
}
