// The undo history: whole figures back exactly, a bound of 1,000 steps, and the modified state.

#include "document/FigureHistory.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class FigureHistory : public testing::Test {
protected:
  // A chain of figures, each recorded as a step from the one before.
  void RecordChain(const std::vector<TFigure>& Chain) {
    for (std::size_t I = 1; I < Chain.size(); ++I)
      History.Record(Chain[I - 1], Chain[I]);
  }

  // Figure I of a long chain of plain ones, different for every I.
  static TFigure Numbered(int I) { return MakeFigure({{I, 2 * I, 10 + I % 50}}, TLines::Built); }

  std::vector<TFigure> Shown;
  TFigureHistory History{[this](const TFigure& F) { Shown.push_back(F); }};
};

// Snapshots of seeded mouse edits, taken after presses, moves and releases alike, so that some
// hold a drag under way (DragIndex set, MovingCenter either way) and stale circle entries.
std::vector<TFigure> EditedChain(uint32_t Seed, int Steps) {
  std::mt19937 Rng(Seed);
  const auto Pick = [&Rng](int32_t Low, int32_t High) {
    return std::uniform_int_distribution<int32_t>(Low, High)(Rng);
  };
  std::vector<TFigure> Chain(1);
  TFigure F;
  while (static_cast<int>(Chain.size()) <= Steps) {
    switch (Pick(0, 5)) {
    case 0:
      if (F.CircleCount > 0) {
        const TCircle C = F.Circles[Pick(1, F.CircleCount)];
        F.MouseDown(TMouseButton::Left, C.X + Pick(-2, 2), C.Y + Pick(-2, 2));
      }
      break;
    case 1:
      F.MouseDown(TMouseButton::Left, Pick(0, 569), Pick(0, 569));
      break;
    case 2:
      F.MouseUp();
      break;
    case 3:
      if (Pick(0, 9) == 0)
        F.ResetFigure();
      break;
    default:
      F.MouseMove(Pick(0, 569), Pick(0, 569));
      break;
    }
    Chain.push_back(F);
  }
  return Chain;
}

TEST_F(FigureHistory, RecordingShowsNothingAndUndoRedoRestoreWholeFigures) {
  const std::vector<TFigure> Chain = EditedChain(11, 200);
  bool Dragging = false, Moving = false, Sizing = false;
  for (const TFigure& F : Chain) {
    Dragging |= F.DragIndex > 0;
    Moving |= F.DragIndex > 0 && F.MovingCenter;
    Sizing |= F.DragIndex > 0 && !F.MovingCenter;
  }
  ASSERT_TRUE(Dragging && Moving && Sizing) << "the chain should hold drags of both kinds";

  RecordChain(Chain);
  EXPECT_TRUE(Shown.empty()) << "the window shows a recorded figure already";
  ASSERT_EQ(History.UndoCount(), 200);

  for (std::size_t I = Chain.size() - 1; I > 0; --I) {
    ASSERT_TRUE(History.CanUndo());
    History.Undo();
    ASSERT_FALSE(Shown.empty());
    ASSERT_TRUE(SameWholeFigure(Shown.back(), Chain[I - 1])) << "undoing step " << I;
  }
  EXPECT_FALSE(History.CanUndo());
  for (std::size_t I = 1; I < Chain.size(); ++I) {
    ASSERT_TRUE(History.CanRedo());
    History.Redo();
    ASSERT_TRUE(SameWholeFigure(Shown.back(), Chain[I])) << "redoing step " << I;
  }
  EXPECT_FALSE(History.CanRedo());
  EXPECT_EQ(Shown.size(), 2 * (Chain.size() - 1)) << "one figure shown per undo and per redo";
}

TEST_F(FigureHistory, KeepsTheLastThousandSteps) {
  for (int I = 1; I <= 1005; ++I)
    History.Record(Numbered(I - 1), Numbered(I));
  EXPECT_EQ(History.UndoCount(), kEditHistoryLimit);
  int Undone = 0;
  while (History.CanUndo()) {
    History.Undo();
    ++Undone;
  }
  EXPECT_EQ(Undone, 1000);
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(5))) << "the oldest step left is the sixth";
}

TEST_F(FigureHistory, ModifiedUntilBackAtTheSavedFigure) {
  EXPECT_FALSE(History.IsModified()) << "a new history starts clean";
  RecordChain({Numbered(0), Numbered(1), Numbered(2)});
  EXPECT_TRUE(History.IsModified());
  History.MarkSaved();
  EXPECT_FALSE(History.IsModified());
  History.Record(Numbered(2), Numbered(3));
  EXPECT_TRUE(History.IsModified());
  History.Undo();
  EXPECT_FALSE(History.IsModified()) << "undone back to the saved figure";
  History.Undo();
  EXPECT_TRUE(History.IsModified()) << "undone past it";
  History.Redo();
  EXPECT_FALSE(History.IsModified()) << "redone up to it";
  History.Redo();
  EXPECT_TRUE(History.IsModified());
}

// Saved after step 1, then 1,001 steps more: steps 1 and 2 are dropped, and with them every
// way back to the saved figure.
TEST_F(FigureHistory, StaysModifiedOnceTheBoundDropsTheSavedFigure) {
  History.Record(Numbered(0), Numbered(1));
  History.MarkSaved();
  for (int I = 2; I <= 1002; ++I)
    History.Record(Numbered(I - 1), Numbered(I));
  ASSERT_EQ(History.UndoCount(), 1000);
  EXPECT_TRUE(History.IsModified());
  while (History.CanUndo()) {
    History.Undo();
    ASSERT_TRUE(History.IsModified()) << "the saved figure can no longer come back";
  }
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(2)));
  while (History.CanRedo()) {
    History.Redo();
    ASSERT_TRUE(History.IsModified());
  }
}

// With only step 1 dropped, the oldest figure kept is the saved one: undoing everything gets
// back to it, and it is not modified.
TEST_F(FigureHistory, TheOldestFigureKeptMayBeTheSavedOne) {
  History.Record(Numbered(0), Numbered(1));
  History.MarkSaved();
  for (int I = 2; I <= 1001; ++I)
    History.Record(Numbered(I - 1), Numbered(I));
  ASSERT_EQ(History.UndoCount(), 1000);
  while (History.CanUndo()) {
    EXPECT_TRUE(History.IsModified());
    History.Undo();
  }
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(1)));
  EXPECT_FALSE(History.IsModified());
}

// A new step after undoing drops the steps undone, and with them a saved figure among them.
TEST_F(FigureHistory, ANewStepDropsTheStepsUndone) {
  RecordChain({Numbered(0), Numbered(1), Numbered(2), Numbered(3)});
  History.MarkSaved();
  History.Undo();
  History.Undo();
  History.Record(Numbered(1), Numbered(10));
  EXPECT_FALSE(History.CanRedo());
  EXPECT_EQ(History.UndoCount(), 2);
  EXPECT_TRUE(History.IsModified());
  History.Undo();
  History.Undo();
  EXPECT_TRUE(History.IsModified());
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(0)));
  History.Redo();
  History.Redo();
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(10)));
}

TEST_F(FigureHistory, RestartStartsAnEmptyCleanHistory) {
  RecordChain({Numbered(0), Numbered(1), Numbered(2)});
  History.Undo();
  const std::size_t ShownBefore = Shown.size();
  History.Restart();
  EXPECT_FALSE(History.CanUndo());
  EXPECT_FALSE(History.CanRedo());
  EXPECT_FALSE(History.IsModified());
  EXPECT_EQ(Shown.size(), ShownBefore) << "the opened figure is shown by whoever opened it";
  History.Record(Numbered(7), Numbered(8));
  EXPECT_TRUE(History.IsModified());
  History.Undo();
  EXPECT_FALSE(History.IsModified());
  EXPECT_TRUE(SameWholeFigure(Shown.back(), Numbered(7)));
}

// The window's undo and redo actions name the step.
TEST_F(FigureHistory, StepsCarryTheirNames) {
  History.Record(Numbered(0), Numbered(1), QStringLiteral("Move circle 1"));
  History.Record(Numbered(1), Numbered(2), QStringLiteral("Resize circle 1"));
  EXPECT_EQ(History.UndoText(), QStringLiteral("Resize circle 1"));
  EXPECT_EQ(History.RedoText(), QString());
  History.Undo();
  EXPECT_EQ(History.UndoText(), QStringLiteral("Move circle 1"));
  EXPECT_EQ(History.RedoText(), QStringLiteral("Resize circle 1"));
}

// The window follows the history by its signals: the edit actions by every change of the steps,
// the title by each change of the modified state.
TEST_F(FigureHistory, TellsOfEachChange) {
  QSignalSpy Steps(&History, &TFigureHistory::StepsChanged);
  QSignalSpy Modified(&History, &TFigureHistory::ModifiedChanged);
  History.Record(Numbered(0), Numbered(1));
  History.Record(Numbered(1), Numbered(2));
  History.Undo();
  History.Redo();
  EXPECT_EQ(Steps.count(), 4);
  ASSERT_EQ(Modified.count(), 1);
  EXPECT_TRUE(Modified.takeFirst().at(0).toBool());
  History.MarkSaved();
  History.Undo();
  History.Redo();
  ASSERT_EQ(Modified.count(), 3);
  EXPECT_FALSE(Modified.at(0).at(0).toBool());
  EXPECT_TRUE(Modified.at(1).at(0).toBool());
  EXPECT_FALSE(Modified.at(2).at(0).toBool());
  Steps.clear();
  History.Restart();
  EXPECT_EQ(Steps.count(), 1);
}

} // namespace
