// Prints the designed numbers the page's style and scripts are laid out by, as JSON, for the
// page's build (web/tools/build-page.js) to write into the page: each stays written once, in the
// header that names it. Beside them, the English of the module's templates by group and name
// (web/WordFields.h), by which the build picks their translations: the page itself takes that
// English from the module.

#include "figure/Designed.h"
#include "format/FigureText.h"
#include "geometry/UGeometry.h"
#include "web/WordFields.h"

#include <cstdio>
#include <string>

namespace {

// Text as a JSON string: UTF-8 stays as it is.
std::string Quoted(const std::string& Text) {
  std::string Out = "\"";
  for (const char C : Text) {
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += C;
    } else if (static_cast<unsigned char>(C) < 0x20) {
      char Escaped[8];
      std::snprintf(Escaped, sizeof Escaped, "\\u%04x", static_cast<unsigned>(C));
      Out += Escaped;
    } else {
      Out += C;
    }
  }
  return Out + '"';
}

} // namespace

// A build tool: should building its words run out of memory, the build stops with it.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main() {
  std::printf("{\"surfaceSide\": %d, \"formWidth\": %d, \"formHeight\": %d, "
              "\"coordinateLimit\": %d, \"figureFileLimit\": %zu, \"words\": {",
              kPaintBoxSide, kDesignedClientWidth, kDesignedClientHeight, kCoordinateLimit,
              kFigureTextMaxSize);
  std::string Open;
  std::string Words;
  ForEachEnglishWord([&](const char* Group, const char* Name, const std::string& English) {
    if (Open != Group) {
      Words += (Open.empty() ? "" : "}, ") + Quoted(Group) + ": {";
      Open = Group;
    } else {
      Words += ", ";
    }
    Words += Quoted(Name) + ": " + Quoted(English);
  });
  std::printf("%s}}}\n", Words.c_str());
  return 0;
}
