/*
 * Turns two JSON indexes and the folders of files they describe into lists of test cases, one of
 * files with the fault expected of each, the other of files with their expected circles and
 * lesson. Both go through Load, which pairs an index entry with its file's bytes and hands them to
 * a callback that fills in the expectations. A failed check is written to the case's Problem and
 * the case stays in the list, so a test must look at Problem before trusting the other fields.
 */
#include "tests/support/FigureFileCases.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>

namespace {

using TJson = nlohmann::json;

// Constructed at program start, so the lists must not be asked for from another source file's
// static initialiser, which may run earlier.
const std::filesystem::path kFolder = MONGE_FIGURE_FILE_CASES;

// An empty file is a success with empty Bytes; false means it could not be opened or the stream
// broke while reading.
bool ReadBytes(const std::filesystem::path& Path, std::string& Bytes) {
  std::ifstream In(Path, std::ios::binary);
  if (!In)
    return false;
  // Stream buffer iterators keep spaces and line ends, which formatted reading would skip.
  Bytes.assign(std::istreambuf_iterator<char>(In), {});
  return !In.bad();
}

// "syntax-error-on-line-three.monge" as a test's name, SyntaxErrorOnLineThree.
std::string NameOf(const std::string& File) {
  std::string Name;
  bool Upper = true;
  for (const char C : std::filesystem::path(File).stem().string()) {
    if (C == '-') {
      Upper = true;
      continue;
    }
    // The cast matters because toupper is undefined for a negative char, which a byte above 127
    // can be.
    Name += Upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(C))) : C;
    Upper = false;
  }
  return Name;
}

// One case per entry of the index Index over the files of Folder, each made by Make from its
// entry and its bytes; every problem becomes a case of its own through Broken.
template <typename TCase, typename TMake>
std::vector<TCase> Load(const char* Index, const char* Folder, TMake Make) {
  std::vector<TCase> Cases;
  const auto Broken = [&Cases](std::string Name, std::string Problem) {
    TCase Case;
    Case.Name = std::move(Name);
    Case.Problem = std::move(Problem);
    Cases.push_back(std::move(Case));
  };
  std::string Text;
  if (!ReadBytes(kFolder / Index, Text)) {
    Broken("BrokenFixture", (kFolder / Index).string() + " cannot be read");
    return Cases;
  }
  // With exceptions off, a syntax error gives a discarded value, which is no array, so it ends in
  // the same branch as valid JSON of another kind.
  const TJson Entries = TJson::parse(Text, nullptr, false);
  if (!Entries.is_array()) {
    Broken("BrokenFixture", (kFolder / Index).string() + " is not a JSON list");
    return Cases;
  }
  // Names the index mentions, kept for the reverse check below that finds files without an entry.
  std::set<std::string> Listed;
  for (const TJson& Entry : Entries) {
    if (!Entry.is_object() || !Entry.contains("file") || !Entry["file"].is_string()) {
      Broken("BrokenFixture", "an entry of " + std::string(Index) + " names no file: " +
                                  Entry.dump(-1, ' ', false, TJson::error_handler_t::replace));
      continue;
    }
    const std::string File = Entry["file"];
    Listed.insert(File);
    TCase Case;
    Case.Name = NameOf(File);
    if (!ReadBytes(kFolder / Folder / File, Case.Bytes))
      Case.Problem = (kFolder / Folder / File).string() + " cannot be read";
    // A file longer than is worth keeping in the tree is its text padded with spaces.
    if (Entry.contains("padded_to")) {
      // The max keeps padding from cutting text: 10 bytes padded to 16 gain six spaces, but padded
      // to 4 stay 10.
      if (Entry["padded_to"].is_number_unsigned())
        Case.Bytes.resize(std::max(Case.Bytes.size(), Entry["padded_to"].get<std::size_t>()), ' ');
      else
        Case.Problem = "padded_to of " + File + " is not a size";
    }
    // Make returns the problem it met, or an empty text; it is skipped when the bytes are already
    // in doubt.
    if (Case.Problem.empty())
      Case.Problem = Make(Entry, Case);
    Cases.push_back(std::move(Case));
  }
  // A folder that cannot be opened yields an end iterator, so the loop does nothing and Error is
  // reported after it.
  std::error_code Error;
  for (const auto& Item : std::filesystem::directory_iterator(kFolder / Folder, Error))
    if (!Listed.contains(Item.path().filename().string()))
      Broken(NameOf(Item.path().filename().string()),
             Item.path().string() + " is in no entry of " + Index);
  if (Error)
    Broken("BrokenFixture", (kFolder / Folder).string() + ": " + Error.message());
  return Cases;
}

// False only for a key of the wrong type, with Problem set. An absent key is a success that leaves
// Field empty, so a caller that needs the key must test Field too. Numbers must be written whole:
// 3 passes, 3.0 does not.
template <typename T>
bool Take(const TJson& Entry, const char* Key, std::optional<T>& Field, std::string& Problem) {
  if (!Entry.contains(Key))
    return true;
  const TJson& Value = Entry[Key];
  if constexpr (std::is_same_v<T, std::string>) {
    if (!Value.is_string()) {
      Problem = std::string(Key) + " is not a text";
      return false;
    }
  } else if (!Value.is_number_integer()) {
    Problem = std::string(Key) + " is not a whole number";
    return false;
  }
  Field = Value.get<T>();
  return true;
}

} // namespace

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// object's raw bytes.
void PrintTo(const TBadFigureFile& Case, std::ostream* Out) {
  *Out << Case.Name;
}

void PrintTo(const TGoodFigureFile& Case, std::ostream* Out) {
  *Out << Case.Name;
}

std::vector<TBadFigureFile> BadFigureFiles() {
  return Load<TBadFigureFile>(
      "bad-files.json", "bad-files", [](const TJson& Entry, TBadFigureFile& Case) {
        std::string Problem;
        std::optional<std::string> Fault;
        // An empty Problem here means the key is absent; otherwise Take has already said what is
        // wrong with it.
        if (!Take(Entry, "fault", Fault, Problem) || !Fault)
          return Problem.empty() ? std::string("no fault is given") : Problem;
        Case.Fault = *Fault;
        // The chain stops at the first key of a wrong type, so Problem names that one.
        if (Take(Entry, "line", Case.Line, Problem) &&
            Take(Entry, "column", Case.Column, Problem) &&
            Take(Entry, "syntax", Case.Syntax, Problem) && Take(Entry, "key", Case.Key, Problem) &&
            Take(Entry, "value_kind", Case.ValueKind, Problem) &&
            Take(Entry, "value", Case.Value, Problem) &&
            Take(Entry, "circle", Case.Circle, Problem) &&
            Take(Entry, "count", Case.Count, Problem) && Take(Entry, "low", Case.Low, Problem) &&
            Take(Entry, "high", Case.High, Problem))
          return std::string();
        return Problem;
      });
}

std::vector<TGoodFigureFile> GoodFigureFiles() {
  return Load<TGoodFigureFile>(
      "good-files.json", "good-files", [](const TJson& Entry, TGoodFigureFile& Case) {
        if (!Entry.contains("circles") || !Entry["circles"].is_array())
          return std::string("no list of circles is given");
        for (const TJson& Circle : Entry["circles"]) {
          // The size is tested before the elements: [120, 80] and [120, 80, 3.5] both fail, [120,
          // 80, 30] passes.
          const bool Whole = Circle.is_array() && Circle.size() == 3 &&
                             std::all_of(Circle.begin(), Circle.end(),
                                         [](const TJson& N) { return N.is_number_integer(); });
          if (!Whole)
            return "a circle is not three whole numbers: " + Circle.dump();
          Case.Circles.push_back(
              {Circle[0].get<int32_t>(), Circle[1].get<int32_t>(), Circle[2].get<int32_t>()});
        }
        if (Entry.contains("lesson")) {
          const TJson& Lesson = Entry["lesson"];
          if (!Lesson.is_object() || !Lesson.contains("views") || !Lesson["views"].is_array() ||
              !Lesson.contains("step") || !Lesson["step"].is_number_integer())
            return std::string("a lesson is not its views and its step");
          Case.HasLesson = true;
          for (const TJson& View : Lesson["views"]) {
            if (!View.is_string())
              return "a view is not a name: " + View.dump();
            Case.LessonViews.push_back(View.get<std::string>());
          }
          Case.LessonStep = Lesson["step"].get<int64_t>();
        }
        std::string Problem;
        std::optional<std::string> Note;
        if (!Take(Entry, "lesson_note", Note, Problem))
          return Problem;
        // An absent note and an empty one look the same to the test.
        Case.LessonNote = Note.value_or("");
        return std::string();
      });
}
