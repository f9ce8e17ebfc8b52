/*
 * Builds report lines as JSON text by hand. Members are appended as "key":value pairs and wrapped
 * in braces only when the line is turned into text.
 */
#include "json_line.h"

#include <cstdio>

namespace trelmane::test {

std::string jsonQuoted(const std::string &utf8)
{
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        out += escaped;
      } else {
        out += c;
      }
    }
  }
  return out + "\"";
}

std::string jsonArrayOfTexts(const std::vector<std::string> &texts)
{
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i)
      out += ',';
    out += jsonQuoted(texts[i]);
  }
  return out + "]";
}

std::string jsonArrayOfNumbers(const std::vector<long> &numbers)
{
  std::string out = "[";
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i)
      out += ',';
    out += std::to_string(numbers[i]);
  }
  return out + "]";
}

JsonLine::JsonLine(const char *event)
{
  text("event", event);
}

JsonLine &JsonLine::text(const char *key, const std::string &utf8)
{
  return raw(key, jsonQuoted(utf8));
}

JsonLine &JsonLine::number(const char *key, long value)
{
  return raw(key, std::to_string(value));
}

JsonLine &JsonLine::flag(const char *key, bool value)
{
  return raw(key, value ? "true" : "false");
}

// json must already be valid JSON text. A comma goes only between members, so an empty JsonLine
// gives {}.
JsonLine &JsonLine::raw(const char *key, const std::string &json)
{
  if (!m_members.empty())
    m_members += ',';
  m_members += jsonQuoted(key);
  m_members += ':';
  m_members += json;
  return *this;
}

std::string JsonLine::toString() const
{
  return "{" + m_members + "}";
}

} // namespace trelmane::test
