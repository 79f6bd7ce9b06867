// A save whose last step fails, the new file taking the old one's name: the window says why and
// keeps the figure as modified, so that closing still asks and nothing is lost.

#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "document/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Contents(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST(SaveFailure, AFailedCommitKeepsTheFigureModified) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Sub = Folder.filePath(QStringLiteral("figures"));
  const QString Away = Folder.filePath(QStringLiteral("figures away"));
  const QString Path = Sub + QStringLiteral("/figure.monge");
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("figures")));

  auto* Dialogs = new TScriptedDialogs;
  TMainWindow Window{std::unique_ptr<TDialogs>(Dialogs)};
  Window.show();
  auto* PaintBox1 = Window.Form().findChild<QWidget*>(QStringLiteral("PaintBox1"));
  DrawThreeCircles(PaintBox1);
  ASSERT_TRUE(Window.SaveFile(Path));
  const QByteArray Saved = Contents(Path);
  DragOn(PaintBox1, {200, 211}, {260, 180});
  ASSERT_TRUE(Window.History().IsModified());

  // Another program puts a plain file in the folder's place while the new file is being made.
  SetBeforeCommitHook([&Sub, &Away](const QString&) {
    ASSERT_TRUE(QDir().rename(Sub, Away));
    QFile Stand(Sub);
    ASSERT_TRUE(Stand.open(QIODevice::WriteOnly));
  });
  const bool Done = Window.SaveFile(Path);
  SetBeforeCommitHook({});
  ASSERT_TRUE(QFile::remove(Sub));
  ASSERT_TRUE(QDir().rename(Away, Sub));

  EXPECT_FALSE(Done);
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors[0].contains(
      QStringLiteral("\u201c%1\u201d is not a folder").arg(QDir::toNativeSeparators(Sub))))
      << Dialogs->Errors[0].toStdString();
  EXPECT_TRUE(Window.History().IsModified());
  EXPECT_TRUE(Window.isWindowModified());
  EXPECT_EQ(Window.FilePath(), Path);
  EXPECT_EQ(Contents(Path), Saved) << "the file saved before is whole";
  EXPECT_EQ(ReadFigureFile(Path).Figure.CircleCount, 3);
}

} // namespace
