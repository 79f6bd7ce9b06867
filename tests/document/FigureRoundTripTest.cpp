// Every figure the program can make is saved and opens again as the same figure, integer for
// integer, wherever each pair was recomputed after its circles last changed (as after every
// finished edit and every random figure).

#include "document/FigureFile.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FigureInvariants.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// The one way an edited figure can show more than its file: with three circles and no red line,
// MakeRedLine stopped at the first pair whose tangents do not meet, and a pair after that one
// keeps what an earlier red line left of it, its tangents extended to their meeting point.
// Opening builds such a pair once, unextended. Its circles have not changed since, so the
// meeting point is the one the opened tangents give; Opened is returned with those pairs
// extended where Edited has them so.
TFigure ExtendedAsEdited(TFigure Opened, const TFigure& Edited) {
  if (Opened.CircleCount != 3 || Opened.HasRedLine())
    return Opened;
  bool PastTheFailure = false;
  for (int K = 1; K <= 3; ++K) {
    TLine& L1 = Opened.TangentLines[2 * K - 1];
    TLine& L2 = Opened.TangentLines[2 * K];
    TPoint Q;
    const bool Meets = L1 != UnsetLine && MeetLines(L1, L2, Q) == TMeeting::AtPoint;
    if (!PastTheFailure) {
      PastTheFailure = !Meets;
      continue;
    }
    const TLine E1{Q, L1.P2};
    const TLine E2{Q, L2.P2};
    if (Meets && Edited.TangentLines[2 * K - 1] == E1 && Edited.TangentLines[2 * K] == E2) {
      L1 = E1;
      L2 = E2;
    }
  }
  return Opened;
}

testing::AssertionResult OpensAsSaved(const TFigure& Figure) {
  if (const QString Fault = FigureFileFault(Figure); !Fault.isEmpty())
    return testing::AssertionFailure() << "cannot be saved: " << Fault.toStdString();
  const QByteArray Bytes = FigureFileBytes(Figure);
  const TReadResult Result = ParseFigureFile(Bytes, QStringLiteral("round.monge"));
  if (!Result.Ok)
    return testing::AssertionFailure() << Result.Error.toStdString() << "\n" << Bytes.toStdString();
  if (const std::string Fault = FigureFault(Result.Figure); !Fault.empty())
    return testing::AssertionFailure() << "opened, it breaks a rule: " << Fault;
  if (FigureFileBytes(Result.Figure) != Bytes)
    return testing::AssertionFailure() << "written again, the bytes differ";
  return SameShownFigure(ExtendedAsEdited(Result.Figure, Figure), Figure) << "\n"
                                                                          << Bytes.toStdString();
}

TEST(FigureRoundTrip, RandomFigures) {
  for (const int32_t Width : {kDesignedWindowWidth, 1700}) {
    std::mt19937 Rng(static_cast<uint32_t>(Width));
    const TRandom Random = [&Rng](int32_t N) {
      return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
    };
    for (int Figure = 0; Figure < 100; ++Figure) {
      TFigure F;
      ASSERT_TRUE(MakeRandomCircles(F, Random, Width, 569, 569).Made);
      EXPECT_TRUE(OpensAsSaved(F)) << "width " << Width << ", figure " << Figure;
    }
  }
}

// Seeded edits as the mouse makes them, each a press, one or more moves and a release: new
// circles, moves and resizes, on the surface and far beyond it (where the pointer is clamped).
class TMouseScript {
public:
  explicit TMouseScript(uint32_t Seed) : Rng(Seed) {}

  void Edit(TFigure& F) {
    const TPoint Press = PickPress(F);
    F.MouseDown(Pick(10) == 0 ? TMouseButton::Right : TMouseButton::Left, Press.X, Press.Y);
    for (int Moves = 1 + Pick(4); Moves > 0; --Moves) {
      const TPoint To = PickPoint();
      F.MouseMove(To.X, To.Y);
    }
    F.MouseUp();
  }

private:
  int32_t Pick(int32_t N) { return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng); }
  int32_t Between(int32_t Low, int32_t High) {
    return std::uniform_int_distribution<int32_t>(Low, High)(Rng);
  }

  // Mostly on the surface, sometimes anywhere up to past the clamp, and now and then exactly on
  // a corner of the clamped square.
  TPoint PickPoint() {
    switch (Pick(8)) {
    case 0:
      return {Between(-1'500'000, 1'500'000), Between(-1'500'000, 1'500'000)};
    case 1: {
      const int32_t Far = 3'000'000;
      return {Pick(2) ? Far : -Far, Pick(2) ? Far : -Far};
    }
    default:
      return {Between(-50, 620), Between(-50, 620)};
    }
  }

  // On a centre (a move), inside a circle (a resize) or anywhere (often a new circle).
  TPoint PickPress(const TFigure& F) {
    if (F.CircleCount == 0 || Pick(3) == 0)
      return PickPoint();
    const TCircle& C = F.Circles[1 + Pick(F.CircleCount)];
    if (Pick(2) == 0)
      return {C.X + Between(-3, 3), C.Y + Between(-3, 3)};
    const int32_t Reach = std::max(1, C.R - 1);
    return {C.X + Between(-Reach, Reach) / 2, C.Y + Between(-Reach, Reach) / 2};
  }

  std::mt19937 Rng;
};

TEST(FigureRoundTrip, MouseEditedFigures) {
  for (uint32_t Seed = 1; Seed <= 300; ++Seed) {
    TMouseScript Script(Seed);
    TFigure F;
    for (int Edit = 0; Edit < 12; ++Edit) {
      Script.Edit(F);
      ASSERT_TRUE(OpensAsSaved(F)) << "seed " << Seed << ", edit " << Edit;
    }
  }
}

// One scripted drag: press at From, move through To, release.
void Drag(TFigure& F, TPoint From, std::initializer_list<TPoint> To) {
  F.MouseDown(TMouseButton::Left, From.X, From.Y);
  for (const TPoint P : To)
    F.MouseMove(P.X, P.Y);
  F.MouseUp();
}

TEST(FigureRoundTrip, EqualRadiiNestedAndTheExtremes) {
  {
    SCOPED_TRACE("equal radii");
    TFigure F;
    Drag(F, {100, 100}, {{150, 100}});
    Drag(F, {300, 100}, {{300, 150}});
    Drag(F, {200, 400}, {{220, 400}});
    ASSERT_EQ(F.Circles[1].R, F.Circles[2].R);
    EXPECT_EQ(F.TangentLines[1], MakeLine({300, 150}, {100, 150})) << "parallel tangents";
    EXPECT_FALSE(F.HasRedLine());
    EXPECT_TRUE(OpensAsSaved(F));
  }
  {
    SCOPED_TRACE("nested");
    TFigure F;
    Drag(F, {300, 300}, {{500, 300}});
    Drag(F, {300, 560}, {{340, 560}});
    Drag(F, {300, 560}, {{320, 310}}); // the centre of circle 2 into circle 1
    Drag(F, {40, 40}, {{50, 40}});
    ASSERT_EQ(F.CircleCount, 3);
    ASSERT_EQ(F.Circles[2], (TCircle{320, 310, 40}));
    EXPECT_TRUE(OpensAsSaved(F));
  }
  {
    SCOPED_TRACE("largest circle from corner to corner");
    TFigure F;
    Drag(F, {-5'000'000, -5'000'000}, {{5'000'000, 5'000'000}});
    ASSERT_EQ(F.Circles[1], (TCircle{-1'000'000, -1'000'000, kLargestRadius}));
    // Exactly on its rim, so not inside it: a new circle, of the smallest radius.
    Drag(F, {1'000'000, 1'000'000}, {{1'000'000, 1'000'000}});
    ASSERT_EQ(F.Circles[2], (TCircle{1'000'000, 1'000'000, kSmallestRadius}));
    EXPECT_TRUE(OpensAsSaved(F));
  }
  {
    SCOPED_TRACE("three circles at the corners");
    EXPECT_TRUE(OpensAsSaved(MakeFigure({{-1'000'000, -1'000'000, kLargestRadius},
                                         {1'000'000, 1'000'000, kSmallestRadius},
                                         {1'000'000, -1'000'000, 1000}},
                                        TLines::Built)));
    EXPECT_TRUE(OpensAsSaved(MakeFigure({{1'000'000, 1'000'000, 5},
                                         {-1'000'000, 1'000'000, 7},
                                         {-1'000'000, -1'000'000, kLargestRadius - 1}},
                                        TLines::Built)));
  }
}

TEST(FigureRoundTrip, ThroughTheDisk) {
  QTemporaryDir Folder;
  TMouseScript Script(7);
  TFigure F;
  for (int Edit = 0; Edit < 20; ++Edit) {
    Script.Edit(F);
    const QString Path = Folder.filePath(QStringLiteral("edited.monge"));
    QString Error;
    ASSERT_TRUE(WriteFigureFile(Path, F, Error)) << Error.toStdString();
    const TReadResult Result = ReadFigureFile(Path);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_TRUE(SameShownFigure(ExtendedAsEdited(Result.Figure, F), F)) << "edit " << Edit;
  }
}

} // namespace
