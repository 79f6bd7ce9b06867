#pragma once

// The figure files every reader of them must refuse or open, kept as files in tests/format/
// (bad-files/ and good-files/, each listed in its .json index) so that the tests of any front end
// run the same table: each bad file with the fault it is refused for and the details the refusal
// gives, each good file with the circles it opens as. Plain C++.

#include "geometry/UGeometry.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct TBadFigureFile {
  // From the file's name: "syntax-error-on-line-three.monge" is SyntaxErrorOnLineThree.
  std::string Name;
  std::string Bytes;
  // What is wrong with the fixture itself, or empty.
  std::string Problem;
  // The fault as format/FigureText.h names it (TFigureTextFault), and its details; a detail the
  // index leaves out is one the refusal does not give. A syntax error's kind (TFigureTextSyntax)
  // comes with the quote of the text as its value, a text.
  std::string Fault;
  std::optional<std::string> Syntax;
  std::optional<int64_t> Line;
  std::optional<int64_t> Column;
  std::optional<std::string> Key;
  // "number", "text", "true", "false", "null", "list" or "object".
  std::optional<std::string> ValueKind;
  // The value as the file writes it (a text without its quotes and escapes).
  std::optional<std::string> Value;
  std::optional<int64_t> Circle; // from 1
  std::optional<int64_t> Count;
  std::optional<int64_t> Low;
  std::optional<int64_t> High;
};

struct TGoodFigureFile {
  std::string Name;
  std::string Bytes;
  std::string Problem;
  std::vector<TCircle> Circles;
  // The lesson the file keeps: the views by their names and the step; or the fault of a lesson
  // left out with a note (a TFigureTextFault's name); neither for a file without one.
  bool HasLesson = false;
  std::vector<std::string> LessonViews;
  int64_t LessonStep = 1;
  std::string LessonNote;
};

// A case by its name, in a test's messages.
void PrintTo(const TBadFigureFile& Case, std::ostream* Out);
void PrintTo(const TGoodFigureFile& Case, std::ostream* Out);

// Every case of the index, in its order. What cannot be read (a missing or malformed index or
// entry, a missing file, a file no entry lists) comes back as a case with its Problem, named
// BrokenFixture where no file is known, so that the test that runs it fails saying so.
[[nodiscard]] std::vector<TBadFigureFile> BadFigureFiles();
[[nodiscard]] std::vector<TGoodFigureFile> GoodFigureFiles();
