// The yardstick for the program's start-up (scripts/measure-startup.sh): the least a Qt Widgets
// program does to show a main window of the program's size, an empty client area of 937 x 635
// under an empty menu bar.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  QMainWindow Window;
  auto* Client = new QWidget;
  Client->setFixedSize(937, 635);
  Window.setCentralWidget(Client);
  // A bar with no menus has no height; it keeps the height of one line of menus, as the
  // program's bar has, so that both windows are the same size.
  QMenuBar Probe;
  Probe.addMenu(QStringLiteral("&File"));
  Window.menuBar()->setMinimumHeight(Probe.sizeHint().height());
  Window.show();
  return Application.exec();
}
