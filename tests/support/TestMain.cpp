// Runs GoogleTest inside a Qt application on Qt's offscreen platform (unless told otherwise),
// so that tests of the drawing and the window need no display, not even while CTest lists them.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef MONGE_TEST_WIDGETS
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TTestApplication Application(argc, argv);
  // No test reads or writes the user's settings (recent figures, the dialogs' last choices), and
  // test binaries running side by side do not share theirs.
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir Settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
