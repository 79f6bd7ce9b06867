// Qt's own print dialog on a real X11 display (run under xvfb-run), as the window shows it:
// printing to a file starts in the figure's folder, a file that cannot be printed to is refused
// before the dialog opens it (opening a pipe waited for ever), and the PDF is written whole.

#include "ModalScript.h"
#include "X11Test.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "tests/support/FigureFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

class RealPrintDialogTest : public testing::Test {
protected:
  void SetUp() override {
    MONGE_SKIP_UNLESS_X11();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QFile F(Folder.filePath("fig.monge"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Figure);
    F.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder.filePath("pipe.pdf")).constData(), 0644), 0);
    Window = std::make_unique<TMainWindow>();
    Window->move(40, 30);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    ASSERT_TRUE(Window->OpenFile(Folder.filePath("fig.monge")));
  }
  void TearDown() override { Window.reset(); }

  void Script(std::vector<std::function<void(QWidget*)>> Steps) {
    ScriptModalDialogs(Scope, std::move(Steps));
  }

  static QLineEdit* FileName(QWidget* Dialog) { return Dialog->findChild<QLineEdit*>("filename"); }
  static QPushButton* PrintButton(QWidget* Dialog) {
    auto* Buttons = Dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return Buttons ? Buttons->button(QDialogButtonBox::Ok) : nullptr;
  }
  static void Type(QLineEdit* Edit, const QString& Text) {
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, Text);
    // The completer's list of names, which would take the Enter key.
    QTest::qWait(100);
    if (QWidget* Popup = QApplication::activePopupWidget())
      Popup->close();
  }
  // Does what opens the next dialog once this step is over, so that the script sees it.
  static void Later(QWidget* Dialog, std::function<void()> Do) {
    QTimer::singleShot(0, Dialog, std::move(Do));
  }
  // Reads the message box over the dialog and closes it.
  static std::function<void(QWidget*)> ReadMessage(QString& Text) {
    return [&Text](QWidget* Dialog) {
      auto* Box = qobject_cast<QMessageBox*>(Dialog);
      ASSERT_NE(Box, nullptr) << Dialog->metaObject()->className();
      Text = Box->text();
      QTest::keyClick(Box, Qt::Key_Escape);
    };
  }

  QTemporaryDir Folder;
  const QByteArray Figure = FigureFileBytes(MakeFigure({{100, 100, 40}}, TLines::Built));
  std::unique_ptr<TMainWindow> Window;
  QObject Scope;
};

TEST_F(RealPrintDialogTest, APipeOrTheFiguresOwnFileIsRefusedAndAPdfIsWritten) {
  QString Offered, Destination, OnPipe, OnFigure;
  bool ReturnedEachTime = true;
  Script({
      [&](QWidget* Dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(Dialog), nullptr);
        ASSERT_NE(FileName(Dialog), nullptr);
        Offered = FileName(Dialog)->text();
        if (auto* Printers = Dialog->findChild<QComboBox*>("printers"))
          Destination = Printers->currentText();
        // With MONGE_PRINT_DIALOG_SHOT set, the screen as the dialog opened is saved there.
        if (const QByteArray Shot = qgetenv("MONGE_PRINT_DIALOG_SHOT"); !Shot.isEmpty()) {
          QTest::qWait(300);
          Dialog->screen()->grabWindow(0).save(QString::fromLocal8Bit(Shot));
        }
        Type(FileName(Dialog), Folder.filePath("pipe.pdf"));
        Later(Dialog, [Dialog] { QTest::keyClick(FileName(Dialog), Qt::Key_Return); });
      },
      ReadMessage(OnPipe),
      [&](QWidget* Dialog) {
        ReturnedEachTime = ReturnedEachTime && qobject_cast<QPrintDialog*>(Dialog);
        Type(FileName(Dialog), Folder.filePath("fig.monge"));
        Later(Dialog, [Dialog] { QTest::mouseClick(PrintButton(Dialog), Qt::LeftButton); });
      },
      ReadMessage(OnFigure),
      [&](QWidget* Dialog) {
        ReturnedEachTime = ReturnedEachTime && qobject_cast<QPrintDialog*>(Dialog);
        Type(FileName(Dialog), Folder.filePath("out.pdf"));
        Later(Dialog, [Dialog] { QTest::keyClick(Dialog, Qt::Key_P, Qt::AltModifier); });
      },
  });
  Window->PrintFigure();

  EXPECT_EQ(Offered, Folder.filePath("fig.pdf")) << "in the figure's folder, named after it";
  EXPECT_EQ(Destination, "Print to File (PDF)") << "no printer here";
  EXPECT_EQ(OnPipe, QStringLiteral("cannot save \u201c%1\u201d: it is a pipe, not a plain file.")
                        .arg(Folder.filePath("pipe.pdf")));
  EXPECT_EQ(OnFigure, "Cannot print to \u201cfig.monge\u201d: it is the open figure's own file.");
  EXPECT_TRUE(ReturnedEachTime) << "the print dialog stays open after each refusal";
  struct stat Pipe {};
  ASSERT_EQ(::lstat(QFile::encodeName(Folder.filePath("pipe.pdf")).constData(), &Pipe), 0);
  EXPECT_TRUE(S_ISFIFO(Pipe.st_mode));
  QFile Kept(Folder.filePath("fig.monge"));
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), Figure);
  QFile Out(Folder.filePath("out.pdf"));
  ASSERT_TRUE(Out.open(QIODevice::ReadOnly));
  const QByteArray Pdf = Out.readAll();
  EXPECT_TRUE(Pdf.startsWith("%PDF-1.")) << Pdf.left(16).toStdString();
  EXPECT_TRUE(Pdf.trimmed().endsWith("%%EOF"));
}

} // namespace
