// One JSON object built member by member, written as one line of the report.
#pragma once

#include <string>
#include <vector>

namespace trelmane::test {

std::string jsonQuoted(const std::string &utf8);
std::string jsonArrayOfTexts(const std::vector<std::string> &texts);
std::string jsonArrayOfNumbers(const std::vector<long> &numbers);

class JsonLine
{
public:
  JsonLine() = default;
  // A report line: the object's first member is "event".
  explicit JsonLine(const char *event);
  JsonLine &text(const char *key, const std::string &utf8);
  JsonLine &number(const char *key, long value);
  JsonLine &flag(const char *key, bool value);
  JsonLine &raw(const char *key, const std::string &json);
  std::string toString() const;

private:
  std::string m_members;
};

} // namespace trelmane::test
