// The floor of start-up: a bare Qt window of Destimer's size that shows one label. Showing any
// text costs Qt its font database; this is what Qt itself needs before a first frame with text.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int, char** argv) {
  int argc = 1;
  char* arguments[] = {argv[0], nullptr};
  QApplication application(argc, arguments);
  QMainWindow window;
  window.setFixedSize(432, 320);
  auto* label = new QLabel(QStringLiteral("Výpočet hustoty liehu"));
  window.setCentralWidget(label);
  window.show();
  return QApplication::exec();
}
