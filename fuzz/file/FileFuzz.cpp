// Feeds bytes to the figure file reader as the contents of a file. Every input either opens as
// a figure that keeps the model's invariants, can be saved, and writes back to bytes that open
// as the same figure again; or it is refused with a message naming the file. Built as a
// libFuzzer target, and as a replay of the seed corpus.

#include "document/FigureFile.h"
#include "tests/support/FigureInvariants.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const QString kFileName = QStringLiteral("fuzzed.monge");

[[noreturn]] void Fail(const char* What, const QString& Detail = {}) {
  std::fprintf(stderr, "broken: %s %s\n", What, qPrintable(Detail));
  std::abort();
}

void Check(bool Condition, const char* What, const QString& Detail = {}) {
  if (!Condition)
    Fail(What, Detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QByteArray Bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  const TReadResult Result = ParseFigureFile(Bytes, kFileName);
  if (!Result.Ok) {
    Check(Result.Error.contains(kFileName), "a refusal names the file", Result.Error);
    // Words after the colon, whatever the reader quotes of the text in them.
    Check(Result.Error.size() > kFileName.size() + 8 &&
              !Result.Error.endsWith(QStringLiteral(": .")),
          "a refusal says what is wrong", Result.Error);
    return 0;
  }
  Check(Result.Error.isEmpty(), "an opened file has no error", Result.Error);
  const std::string Fault = FigureFault(Result.Figure);
  Check(Fault.empty(), "an opened figure keeps the invariants", QString::fromStdString(Fault));
  Check(Result.Figure.DragIndex == 0, "no drag is under way in an opened figure");
  Check(FigureFileFault(Result.Figure).isEmpty(), "what opens can be saved",
        FigureFileFault(Result.Figure));

  const QByteArray Written = FigureFileBytes(Result.Figure);
  const TReadResult Again = ParseFigureFile(Written, kFileName);
  Check(Again.Ok, "what is written opens", Again.Error);
  Check(FigureFileBytes(Again.Figure) == Written, "written again, the bytes are the same");
  Check(ShowsSameFigure(Result.Figure, Again.Figure), "what is written opens as the same figure");
  return 0;
}
