// The figure model under the fuzzer: inputs in the language of FigureScript.h, and after every
// operation that may have changed the figure, FigureFault's rules and Whole Figure's promise. Built
// as a libFuzzer target, and as a replay of the seed corpus.

#include "FigureScript.h"
#include "tests/support/FigureInvariants.h"

#include <cstddef>
#include <cstdint>

namespace {

// Operations per input: longer inputs are cut, so that one input stays a fraction of a
// millisecond.
constexpr int kMaxSteps = 64;

bool SameFigure(const TFigure& A, const TFigure& B) {
  return A.Circles == B.Circles && A.CircleCount == B.CircleCount &&
         A.TangentLines == B.TangentLines && A.RedLine1 == B.RedLine1 && A.RedLine2 == B.RedLine2 &&
         A.DragIndex == B.DragIndex;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TFuzzBytes Bytes(Data, Size);
  TScriptState State;
  TFigure F;
  TFigure Checked = F;
  for (int Step = 0; Step < kMaxSteps && !Bytes.Empty(); ++Step) {
    if (RunFigureOperation(Bytes.Byte(), Bytes, F, State) != TStep::Figure)
      continue;
    // Most moves without a drag rebuild the same red line; the rules need no second look.
    if (SameFigure(F, Checked))
      continue;
    std::string Fault = FigureFault(F);
    if (Fault.empty())
      Fault = WholeFigureFault(F);
    if (!Fault.empty())
      Fail("after operation " + std::to_string(Step + 1) + ": " + Fault + "\n  in " +
           FigureText(F));
    Checked = F;
  }
  return 0;
}
