// zorvm_tables --write|--check SRC [PART_OF_PATH]: writes the generated headers under SRC, or compares them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "table_file.h"

namespace {

// A file that cannot be opened yields an empty string rather than an error, so a header that does
// not exist yet simply differs from its generated text.
std::string contentsOf(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2 || arguments.size() > 3 || (arguments[0] != "--write" && arguments[0] != "--check")) {
    std::cerr << "usage: zorvm_tables --write|--check SRC [PART_OF_PATH]\n";
    return 2;
  }
  const bool write = arguments[0] == "--write";
  const std::string filter = arguments.size() == 3 ? arguments[2] : "";

  int stale = 0;
  for (const tables::TableFile* file : tables::TableFile::all()) {
    // The filter may match anywhere in the path: "tanh" selects hyperbolic/tables/tanh.h.
    if (std::string(file->path).find(filter) == std::string::npos) continue;
    const auto path = std::filesystem::path(arguments[1]) / file->path;
    const std::string text = file->generate();
    // A header that is already current is left untouched, so its modification time stays and
    // nothing that includes it is rebuilt.
    if (text == contentsOf(path)) continue;
    if (write) {
      std::filesystem::create_directories(path.parent_path());
      // The flush pushes the buffered text out before the stream is tested. Without it a write
      // that fails late would surface only in the destructor, which reports nothing.
      if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
    } else {
      ++stale;
    }
    std::cout << (write ? "wrote " : "not current: ") << path.string() << '\n';
  }
  return stale == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zorvm_tables: " << error.what() << '\n';
  return 1;
}
