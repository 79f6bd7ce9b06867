// View → Whole Figure over the fuzz corpus's figures, the degenerate ones and those at the limits
// of the coordinates among them, after every operation of their scripts.

#include "FigureScript.h"
#include "figure/Similitude.h"
#include "figure/WholeFigure.h"
#include "tests/support/FigureInvariants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(WholeFigure, KeepsItsPromiseForTheFuzzCorpusFigures) {
  int Checked = 0, Beyond = 0, Farther = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(MONGE_FUZZ_CORPUS)) {
    std::ifstream File(Entry.path(), std::ios::binary);
    const std::vector<uint8_t> Data((std::istreambuf_iterator<char>(File)),
                                    std::istreambuf_iterator<char>());
    TFuzzBytes Bytes(Data.data(), Data.size());
    TScriptState State;
    TFigure F;
    while (!Bytes.Empty()) {
      if (RunFigureOperation(Bytes.Byte(), Bytes, F, State) != TStep::Figure)
        continue;
      ++Checked;
      EXPECT_EQ(WholeFigureFault(F), "") << Entry.path().filename() << ": " << FigureText(F);
      const TWholeFigure W = WholeFigureView(F);
      for (int K = 1; K <= 3; ++K)
        if (TPoint P; MakeExternalCentre(F, K, P))
          Beyond += P.X < 0 || P.Y < 0 || P.X >= kPaintBoxSide || P.Y >= kPaintBoxSide;
      Farther += !W.HoldsEverything;
    }
  }
  EXPECT_GT(Checked, 100);
  EXPECT_GT(Beyond, 20) << "meeting points off the designed surface";
  EXPECT_GT(Farther, 5) << "figures beyond what 1 : 64 holds";
}

} // namespace
