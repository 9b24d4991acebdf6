// Generated headers. Each is a TableFile at namespace scope in one of the generator's sources.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "real.h"

namespace tables {

// A field of a known or pinned row that is not given: left unchecked in a known row, the rule's in a pinned one.
inline constexpr double kOpen = std::numeric_limits<double>::quiet_NaN();

// A row of that many fields, open but for those given by their place.
Row someFields(std::size_t size, const std::map<std::size_t, Real>& given);

struct Table {
  std::string name;
  std::string comment;  // may have several lines
  int rows;
  std::function<Row(int)> row;     // rounded to nearest on output; rows of one value give a flat array
  std::map<int, Row> known = {};   // rows, their leading values or some fields, which the rule must reproduce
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
