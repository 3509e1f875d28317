#include "window/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <string_view>

#include "window/Unit1.h"

namespace destimer {

const DensityCoefficients& CoefficientsFromArguments(std::span<char* const> arguments) {
  constexpr std::string_view Option = "--coefficients";
  const DensityCoefficients* set = &LegacyCoefficients;
  const auto choose = [&set](std::string_view name) {
    if (name == OfficialCoefficients.name) set = &OfficialCoefficients;
    if (name == LegacyCoefficients.name) set = &LegacyCoefficients;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == Option && i + 1 < arguments.size())
      choose(arguments[++i]);
    else if (argument.starts_with(Option) && argument.substr(Option.size()).starts_with('='))
      choose(argument.substr(Option.size() + 1));
  }
  return *set;
}

int RunDestimer(const char* programName, const std::function<void(TForm1&)>& started) {
  return RunDestimer(programName, LegacyCoefficients, started);
}

int RunDestimer(const char* programName, const DensityCoefficients& set,
                const std::function<void(TForm1&)>& started) {
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QApplication application(argc, argv);
  // The name the platform lists the program under. Not the display name: Qt would append that to
  // every window title, and the window's caption is "Destimer" alone. No help file is set up.
  QApplication::setApplicationName(QString::fromUtf8(form::ApplicationTitle.data(),
                                                     form::ApplicationTitle.size()));

  // Qt's own texts (a field's context menu, the keys in it) in Slovak, where the system has Qt's
  // translations; the window's own texts are Slovak already and pass through no translator.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  TForm1 Form1(set);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    Form1.adjustSize();
    QRect frame = Form1.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Form1.move(frame.topLeft());
  }
  Form1.show();
  if (started) started(Form1);
  return QApplication::exec();
}

}  // namespace destimer
