// The window in each of its languages: the words are translated, each fits where it is shown,
// and a right-to-left desktop mirrors neither the form nor the figure.

#include "app/Languages.h"
#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The window as a session in Language opens it; English again afterwards.
class LanguageTest : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    InstallTranslators(*QCoreApplication::instance(), QLocale(QString::fromLatin1(GetParam())));
    Window = std::make_unique<TMainWindow>(std::make_unique<TScriptedDialogs>());
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  void TearDown() override {
    Window.reset();
    InstallTranslators(*QCoreApplication::instance(), QLocale::c());
  }
  template <typename T> T* Control(const char* Name) { return Window->findChild<T*>(Name); }

  std::unique_ptr<TMainWindow> Window;
};

TEST(Languages, GermanFrenchAndSpanishAreEmbedded) {
  QStringList Languages = TranslatedLanguages();
  Languages.sort();
  EXPECT_EQ(Languages, (QStringList{"de", "es", "fr"}));
}

TEST(Languages, EnglishKeepsTheDesignedWords) {
  InstallTranslators(*QCoreApplication::instance(), QLocale(QStringLiteral("en_GB")));
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  EXPECT_EQ(Window.windowTitle(), "Monge's Circle Theorem");
  EXPECT_EQ(Window.findChild<TMemo*>("Memo1")->toPlainText(),
            QString::fromUtf8(TForm1::InstructionText));
  EXPECT_EQ(Window.findChild<TButton*>("ResetBtn")->text(), "Reset");
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

TEST(Languages, GermanButtonsAndQtsOwnDialogWordsAreGerman) {
  InstallTranslators(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
  {
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    EXPECT_EQ(Window.findChild<TButton*>("ResetBtn")->text(), "Leeren");
    // The standard buttons of a question come from Qt's own translation.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

// The desktop's own question before a changed figure goes, in German words throughout: ours and
// Qt's buttons.
TEST(Languages, TheSaveQuestionIsGerman) {
  InstallTranslators(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
  QString Text, Title;
  QStringList Buttons;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Text = Box->text();
    Title = Box->windowTitle();
    for (QAbstractButton* Button : Box->buttons())
      Buttons << Button->text().remove(QLatin1Char('&'));
    Box->reject();
  });
  const auto Answer = MakeDesktopDialogs()->AskSaveChanges(nullptr, QStringLiteral("a.monge"),
                                                           TDialogs::TOccasion::Closing);
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
  EXPECT_EQ(Answer, TDialogs::TAnswer::Cancel);
  EXPECT_TRUE(Text.contains("a.monge")) << Text.toStdString();
  EXPECT_FALSE(Text.contains("has changed")) << Text.toStdString();
  EXPECT_NE(Title, "Save Changes?");
  Buttons.sort();
  EXPECT_EQ(Buttons, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
}

TEST_P(LanguageTest, EveryWordIsTranslatedAndFits) {
  EXPECT_NE(Window->windowTitle(), "Monge's Circle Theorem");
  auto* Memo1 = Control<TMemo>("Memo1");
  EXPECT_NE(Memo1->toPlainText(), QString::fromUtf8(TForm1::InstructionText));
  // The instructions fit the box in the designed font, not stepped down.
  EXPECT_EQ(QFontInfo(Memo1->font()).family(), "Liberation Sans");
  EXPECT_EQ(Memo1->font().pixelSize(), 16) << "the text needed a smaller font to fit";
  EXPECT_TRUE(Memo1->ShowsAllText());
  for (const char* Name : {"MakeRandBtn", "ResetBtn"}) {
    auto* Button = Control<TButton>(Name);
    EXPECT_TRUE(Button->ShowsWholeCaption()) << Name << ": " << Button->text().toStdString();
    EXPECT_GE(Button->font().pixelSize(), 13) << Name << ": " << Button->text().toStdString();
  }
  // Every menu title shows in the bar, none pushed into an overflow button, and every item in
  // its menu, which is as wide as its widest item.
  QMenuBar* Bar = Window->menuBar();
  EXPECT_LE(Bar->sizeHint().width(), Window->width());
  for (QAction* Title : Bar->actions()) {
    EXPECT_FALSE(Bar->actionGeometry(Title).isEmpty()) << Title->text().toStdString();
    QMenu* Menu = Title->menu();
    ASSERT_NE(Menu, nullptr);
    Menu->ensurePolished();
    for (QAction* Item : Menu->actions()) {
      if (Item->isSeparator())
        continue;
      const QString Text = Item->text().remove(QLatin1Char('&'));
      EXPECT_LE(Menu->fontMetrics().horizontalAdvance(Text), Menu->sizeHint().width())
          << Text.toStdString();
    }
  }
}

// A caption drawn smaller than the designed 16 pixels, and why no word of the language that says
// it fits the button at that size. Every other caption must fit at 16 pixels.
struct TShrunkCaption {
  const char* Language;
  const char* Button;
  const char* Why;
};
const std::vector<TShrunkCaption> ShrunkCaptions = {};

TEST(Languages, EveryButtonCaptionFitsAtTheDesignedSizeOrSaysWhyNot) {
  QStringList Languages = TranslatedLanguages();
  Languages.prepend(QStringLiteral("en"));
  for (const QString& Language : Languages) {
    InstallTranslators(*QCoreApplication::instance(), QLocale(Language));
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    for (const char* Name : {"MakeRandBtn", "ResetBtn"}) {
      const auto* Button = Window.findChild<TButton*>(Name);
      const std::string What =
          Language.toStdString() + " " + Name + ": " + Button->text().toStdString();
      const auto Shrunk =
          std::find_if(ShrunkCaptions.begin(), ShrunkCaptions.end(), [&](const TShrunkCaption& C) {
            return Language == QLatin1String(C.Language) && std::strcmp(C.Button, Name) == 0;
          });
      EXPECT_TRUE(Button->ShowsWholeCaption()) << What;
      if (Shrunk == ShrunkCaptions.end())
        EXPECT_EQ(Button->font().pixelSize(), 16) << What << " is drawn smaller than designed";
      else
        EXPECT_LT(Button->font().pixelSize(), 16) << What << " fits now: " << Shrunk->Why;
    }
  }
  InstallTranslators(*QCoreApplication::instance(), QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::Values("de_DE", "fr_FR", "es_ES"),
                         [](const auto& Info) { return std::string(Info.param).substr(0, 2); });

// With the layout direction reversed (the -reverse option, or a right-to-left language) the
// menus mirror, but the form keeps its designed places and the same strokes make the same figure.
TEST(RightToLeft, TheFormAndTheFigureAreNotMirrored) {
  const auto Strokes = [](Qt::LayoutDirection Direction) {
    QApplication::setLayoutDirection(Direction);
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto* PaintBox1 = Window.findChild<TPaintBox*>("PaintBox1");
    auto* Memo1 = Window.findChild<TMemo*>("Memo1");
    EXPECT_EQ(PaintBox1->geometry().topLeft(), QPoint(344, 16));
    EXPECT_EQ(Memo1->mapTo(&Window.Form(), QPoint(0, 0)), QPoint(24, 16));
    const QPoint Drags[][2] = {{{100, 100}, {160, 100}},
                               {{300, 400}, {300, 430}},
                               {{450, 150}, {450, 230}},
                               {{100, 100}, {140, 120}}};
    for (const auto& [From, To] : Drags)
      DragOn(PaintBox1, From, To);
    return Window.Form().Figure();
  };
  const TFigure LeftToRight = Strokes(Qt::LeftToRight);
  const TFigure RightToLeft = Strokes(Qt::RightToLeft);
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_EQ(LeftToRight.CircleCount, 3);
  EXPECT_TRUE(LeftToRight.HasRedLine());
  EXPECT_TRUE(ShowsSameFigure(RightToLeft, LeftToRight));
  for (int I = 1; I <= 3; ++I)
    EXPECT_EQ(RightToLeft.Circles[I], LeftToRight.Circles[I]) << I;
}

} // namespace
