// The file dialogs and questions of a real X11 window (run under xvfb-run), through Qt's own file
// dialog: what the user types there, and the titles the window manager is given.

#include "ModalScript.h"
#include "X11Test.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

class RealFileDialogTest : public testing::Test {
protected:
  void SetUp() override {
    MONGE_SKIP_UNLESS_X11();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Monge's Circle Theorem"));
    Write("precious.monge", Precious);
    Write("other.monge", FigureFileBytes(Other));
    Window = std::make_unique<TMainWindow>();
    Window->move(40, 30);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    ASSERT_TRUE(Window->OpenFile(Folder.filePath("other.monge")));
  }
  void TearDown() override {
    Window.reset();
    QGuiApplication::setApplicationDisplayName(QString());
  }

  void Write(const QString& Name, const QByteArray& Bytes) const {
    QFile F(Folder.filePath(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }
  QByteArray Read(const QString& Name) const {
    QFile F(Folder.filePath(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }

  void Script(std::vector<std::function<void(QWidget*)>> Steps) {
    ScriptModalDialogs(Scope, std::move(Steps));
  }

  // What the window manager shows as the dialog's title.
  static QString ManagersTitle(QWidget* Dialog) {
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    XTextProperty Property{};
    QString Title;
    if (X11 && XGetWMName(X11->display(), Dialog->winId(), &Property) && Property.value) {
      Title = QString::fromUtf8(reinterpret_cast<const char*>(Property.value));
      XFree(Property.value);
    }
    return Title;
  }

  // Types Name into the file dialog's name box, as a user does, and presses Enter.
  static void TypeName(QWidget* Dialog, const QString& Name) {
    auto* Files = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(Files, nullptr);
    auto* Edit = Files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(Edit, nullptr);
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, Name);
    QTest::qWait(100);
    QTest::keyClick(Edit, Qt::Key_Return);
  }

  QTemporaryDir Folder;
  const QByteArray Precious = "{\"format\": \"monge-circles\", \"version\": 1, \"circles\": []}\n";
  const TFigure Other = MakeFigure({{100, 100, 40}}, TLines::Built);
  std::unique_ptr<TMainWindow> Window;
  QObject Scope;
};

TEST_F(RealFileDialogTest, TypingANameWithoutItsExtensionAsksBeforeReplacing) {
  QString Question, Title;
  bool BackToTheDialog = false;
  Script({
      [](QWidget* Dialog) { TypeName(Dialog, "precious"); },
      [&](QWidget* Dialog) {
        auto* Box = qobject_cast<QMessageBox*>(Dialog);
        ASSERT_NE(Box, nullptr);
        Question = Box->text();
        Title = ManagersTitle(Box);
        QTest::keyClick(Box, Qt::Key_Escape);
      },
      [&](QWidget* Dialog) {
        BackToTheDialog = qobject_cast<QFileDialog*>(Dialog) != nullptr;
        QTest::keyClick(Dialog, Qt::Key_Escape);
      },
  });
  EXPECT_FALSE(Window->SaveFigureAs());
  EXPECT_EQ(Question, "“precious.monge” already exists. Do you want to replace it?");
  EXPECT_EQ(Title, "Monge's Circle Theorem") << "named once";
  EXPECT_TRUE(BackToTheDialog);
  EXPECT_EQ(Read("precious.monge"), Precious);

  // Replaced when the user says so, by the button's access key.
  Script({
      [](QWidget* Dialog) { TypeName(Dialog, "precious"); },
      [](QWidget* Dialog) { QTest::keyClick(Dialog, Qt::Key_R, Qt::AltModifier); },
  });
  EXPECT_TRUE(Window->SaveFigureAs());
  EXPECT_EQ(Read("precious.monge"), FigureFileBytes(Other));
  EXPECT_EQ(Window->FilePath(), QFileInfo(Folder.filePath("precious.monge")).absoluteFilePath());
}

// Typed into the Export dialog, the name of a figure file became a question about replacing that
// file, and then "precious.monge.png" was written. The dialog asks nothing; the window asks only
// about the name it writes, when that exists. A name typed alone goes into the figure's folder.
TEST_F(RealFileDialogTest, TheExportDialogAsksNothingAboutTheNameAsTyped) {
  QString Unexpected;
  Script({
      [](QWidget* Dialog) {
        auto* Edit = Dialog->findChild<QLineEdit*>("ExportFileName");
        ASSERT_NE(Edit, nullptr);
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, "precious.monge");
        QTest::keyClick(Edit, Qt::Key_Return);
      },
      [&Unexpected](QWidget* Dialog) {
        Unexpected = Dialog->metaObject()->className();
        QTest::keyClick(Dialog, Qt::Key_Escape);
      },
  });
  Window->ExportFigure();
  QTest::qWait(200);
  EXPECT_EQ(Unexpected, QString()) << "no question was to come";
  EXPECT_EQ(Read("precious.monge"), Precious);
  EXPECT_TRUE(Read("precious.monge.png").startsWith("\x89PNG"));
}

} // namespace
