// Feeds every file of the given folders to the fuzz target once, as a plain test: the seed
// corpus (and any crash input added to it) is checked in every build, sanitizers or not.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char* argv[]) {
  int Files = 0;
  for (int A = 1; A < argc; ++A)
    for (const auto& Entry : std::filesystem::directory_iterator(argv[A])) {
      if (!Entry.is_regular_file())
        continue;
      std::ifstream In(Entry.path(), std::ios::binary);
      const std::vector<uint8_t> Bytes{std::istreambuf_iterator<char>(In), {}};
      LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size());
      ++Files;
    }
  std::printf("replayed %d inputs\n", Files);
  return Files > 0 ? 0 : 1;
}
