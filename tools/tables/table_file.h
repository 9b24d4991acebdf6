// Generated headers. Each is a TableFile at namespace scope in one of the generator's sources.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "real.h"

namespace tables {

struct Table {
  std::string name;
  std::string comment;  // may have several lines
  int rows;
  std::function<Row(int)> row;     // rounded to nearest on output; rows of one value give a flat array
  std::map<int, Row> known = {};   // rows, or their leading values, known beforehand, which the rule must reproduce
  std::map<int, Row> pinned = {};  // rows fixed beforehand, which take the place of the rule's
};

class Output {
 public:
  // T is float, double, long double, std::uint32_t or std::uint64_t.
  template <class T>
  void add(const Table& table);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct TableFile {
  TableFile(const char* pathInSrc, void (*writeTables)(Output&));

  static std::vector<const TableFile*>& all();
  std::string generate() const;

  const char* path;
  void (*write)(Output&);
};

}  // namespace tables
