// The program in a palette given on the command line, as a dark or high-contrast desktop would
// hand it over, for the screenshots of those themes:
//
//   themed_app dark|black-on-white|white-on-black [FILE]

#include "Palettes.h"
#include "app/Languages.h"
#include "app/MainWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  const QStringList Arguments = QCoreApplication::arguments();
  const QString Theme = Arguments.value(1);
  if (Theme == QLatin1String("dark"))
    QApplication::setPalette(DarkPalette());
  else if (Theme == QLatin1String("black-on-white") || Theme == QLatin1String("white-on-black"))
    QApplication::setPalette(HighContrastPalette(Theme == QLatin1String("white-on-black")));
  else {
    std::fprintf(stderr, "usage: themed_app dark|black-on-white|white-on-black [FILE]\n");
    return 1;
  }
  InstallTranslators(Application);
  TMainWindow Window;
  if (Arguments.size() > 2 && !Window.OpenFile(Arguments.at(2)))
    return 2;
  Window.PlaceOnScreen();
  Window.show();
  return Application.exec();
}
