// How much a reading of one figure file raises the peak resident memory of a process that does
// nothing else: the rise of getrusage's maximum from just before the reading to just after, the
// file's bytes already in memory. For bench/measure-format-memory.sh.
//
//   format_peak_memory format FILE     format/'s text reader
//   format_peak_memory document FILE   document/'s reader, as the program opens files
//   format_peak_memory sample FILE     writes the 1 MiB file of ignored numbers to FILE

#include "bench/IgnoredNumbers.h"
#include "document/FigureFile.h"
#include "format/FigureText.h"

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

long PeakKilobytes() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s format|document|sample FILE\n", argv[0]);
    return 1;
  }
  const std::string Mode = argv[1];
  if (Mode == "sample") {
    std::ofstream Out(argv[2], std::ios::binary);
    Out << IgnoredNumbersText();
    return Out ? 0 : 1;
  }
  if (Mode != "format" && Mode != "document") {
    std::fprintf(stderr, "unknown reader %s\n", argv[1]);
    return 1;
  }
  // Read in one allocation of the file's size, so that no freed memory is left about for the
  // reading to reuse unseen.
  std::error_code Error;
  const auto Size = std::filesystem::file_size(argv[2], Error);
  std::ifstream In(argv[2], std::ios::binary);
  if (Error || !In) {
    std::fprintf(stderr, "%s cannot be read\n", argv[2]);
    return 1;
  }
  QByteArray Bytes;
  std::string Text;
  if (Mode == "document") {
    Bytes.resize(static_cast<qsizetype>(Size));
    In.read(Bytes.data(), Bytes.size());
  } else {
    Text.resize(Size);
    In.read(Text.data(), static_cast<std::streamsize>(Text.size()));
  }
  bool Opened = false;
  const long Before = PeakKilobytes();
  if (Mode == "format")
    Opened = ReadFigureText(Text).Ok;
  else
    Opened = ParseFigureFile(Bytes, QString::fromLocal8Bit(argv[2])).Ok;
  const long After = PeakKilobytes();
  std::printf("%s: %s, peak resident memory %.2f MB before reading, rise %.2f MB\n", argv[1],
              Opened ? "opened" : "refused", static_cast<double>(Before) / 1024,
              static_cast<double>(After - Before) / 1024);
  return 0;
}
