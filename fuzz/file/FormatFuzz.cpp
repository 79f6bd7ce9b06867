// Feeds bytes to the figure text reader of format/. Every input either opens as a figure that
// keeps the model's invariants, holds the circles a plain JSON reading of the same bytes finds,
// can be written, and writes back to bytes that open as the same figure; or it is refused with a
// fault and the details that fault gives. Built as a libFuzzer target, and as a replay of the
// seed corpus and the bad and good files of tests/format.

#include "figure/ConstructionSteps.h"
#include "format/FigureText.h"
#include "tests/support/FigureInvariants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using TJson = nlohmann::json;

[[noreturn]] void Fail(const char* What, const std::string& Detail = {}) {
  std::fprintf(stderr, "broken: %s %s\n", What, Detail.c_str());
  std::abort();
}

void Check(bool Condition, const char* What, const std::string& Detail = {}) {
  if (!Condition)
    Fail(What, Detail);
}

bool IsFieldKey(const std::string& Key) {
  return Key == "x" || Key == "y" || Key == "r";
}

// The details each fault gives, and only those.
void CheckRefusal(std::string_view Bytes, const TFigureTextRefusal& R) {
  const std::string Fault = std::to_string(static_cast<int>(R.Fault));
  const bool Placed = R.Fault == TFigureTextFault::Syntax || R.Fault == TFigureTextFault::TooDeep;
  if (Placed) {
    const auto Lines = std::count(Bytes.begin(), Bytes.end(), '\n') + 1;
    Check(R.Line >= 1 && R.Line <= Lines, "a syntax error's line lies in the text", Fault);
    Check(R.Column >= 1 && R.Column <= static_cast<int64_t>(Bytes.size()) + 1,
          "a syntax error's column lies on its line", Fault);
  } else {
    Check(R.Line == 0 && R.Column == 0, "only a syntax error has a place", Fault);
  }
  Check(R.Fault != TFigureTextFault::Syntax || R.Value.Written.size() < 400,
        "a syntax error quotes little of the text", R.Value.Written);
  switch (R.Fault) {
  case TFigureTextFault::TooLarge:
    Check(R.Count == static_cast<int64_t>(Bytes.size()) && Bytes.size() > kFigureTextMaxSize,
          "too large means larger than the limit, by its size");
    break;
  case TFigureTextFault::TooManyCircles:
    Check(R.Count > 3, "too many circles means more than three");
    break;
  case TFigureTextFault::NoField:
  case TFigureTextFault::FieldNotWhole:
  case TFigureTextFault::FieldOutOfRange:
    Check(R.Circle >= 1 && R.Circle <= 3 && IsFieldKey(R.Key), "a field's fault names it", Fault);
    break;
  case TFigureTextFault::CircleNotAnObject:
    Check(R.Circle >= 1 && R.Circle <= 3, "a circle's fault names it");
    Check(R.Value.Kind != TFigureTextValueKind::Object, "an object is a circle");
    break;
  case TFigureTextFault::WrongCircleCount:
    Fail("the reader refuses with a writer's fault");
  default:
    break;
  }
  if (R.Fault == TFigureTextFault::FieldOutOfRange || R.Fault == TFigureTextFault::NewerVersion ||
      R.Fault == TFigureTextFault::VersionBelowOne)
    Check(R.Value.Kind == TFigureTextValueKind::Number && !R.Value.Written.empty(),
          "a number outside its range is given as written", Fault);
  if (R.Fault == TFigureTextFault::FieldOutOfRange)
    Check(R.Low < R.High, "a range goes with the number outside it");
}

// A plain JSON reading of the bytes (the last of a repeated key wins there too) must find the
// circles the figure holds.
void CheckAgainstPlainReading(std::string_view Bytes, const TFigure& F) {
  const TJson Document = TJson::parse(Bytes.begin(), Bytes.end(), nullptr, false);
  Check(Document.is_object() && Document.contains("circles") && Document["circles"].is_array(),
        "what opens is a JSON object with a list of circles");
  const TJson& Circles = Document["circles"];
  Check(Circles.size() == static_cast<std::size_t>(F.CircleCount), "as many circles as listed");
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TJson& C = Circles[static_cast<std::size_t>(I - 1)];
    const auto Is = [&C](const char* Key, int32_t Value) {
      return C.is_object() && C.contains(Key) && C[Key].is_number_integer() && C[Key] == Value;
    };
    Check(Is("x", F.Circles[I].X) && Is("y", F.Circles[I].Y) && Is("r", F.Circles[I].R),
          "each number is the one the plain reading finds");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  const TFigureTextRead Read = ReadFigureText(Bytes);
  if (!Read.Ok) {
    CheckRefusal(Bytes, Read.Refusal);
    Check(Read.Figure.CircleCount == 0, "a refused text hands out no figure");
    Check(!Read.HasLesson && !Read.LessonNote, "a refused text has no lesson");
    return 0;
  }
  // A lesson either reads or is left out with its note; the one kept is one a window can show.
  Check(!(Read.HasLesson && Read.LessonNote), "a lesson is kept or left out, not both");
  Check(Read.HasLesson || IsDesignedLesson(Read.Lesson),
        "a lesson left out leaves the designed one");
  Check(Read.Lesson.Views.ConstructionStep >= 1 &&
            Read.Lesson.Views.ConstructionStep <= kConstructionSteps,
        "the step kept is a step there is");
  const std::string Fault = FigureFault(Read.Figure);
  Check(Fault.empty(), "an opened figure keeps the invariants", Fault);
  Check(Read.Figure.DragIndex == 0, "no drag is under way in an opened figure");
  CheckAgainstPlainReading(Bytes, Read.Figure);
  Check(!FigureTextWriteFault(Read.Figure), "what opens can be written");

  const std::string Written = FigureTextBytes(Read.Figure, Read.Lesson);
  const TFigureTextRead Again = ReadFigureText(Written);
  Check(Again.Ok, "what is written opens", Written);
  Check(Again.Lesson == Read.Lesson, "with the lesson it was written with", Written);
  Check(FigureTextBytes(Again.Figure, Again.Lesson) == Written,
        "written again, the bytes are the same");
  Check(ShowsSameFigure(Read.Figure, Again.Figure), "what is written opens as the same figure");
  return 0;
}
