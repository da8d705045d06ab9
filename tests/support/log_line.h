#pragma once
// Reads a log line "2027-01-03T10:14:07.123+01:00 info message" into its level and message.
#include <cctype>
#include <string>

namespace olvtest {

// False when the line does not start with a time of that form and a level word.
inline bool splitLogLine(const std::string& line, std::string& level, std::string& message) {
  static const std::string form = "dddd-dd-ddTdd:dd:dd.ddd+dd:dd ";
  if (line.size() <= form.size()) return false;
  for (size_t i = 0; i < form.size(); ++i) {
    const char want = form[i], got = line[i];
    const bool ok = want == 'd'   ? std::isdigit(static_cast<unsigned char>(got)) != 0
                    : want == '+' ? (got == '+' || got == '-')
                                  : got == want;
    if (!ok) return false;
  }
  const size_t space = line.find(' ', form.size());
  if (space == std::string::npos) return false;
  level = line.substr(form.size(), space - form.size());
  message = line.substr(space + 1);
  return level == "debug" || level == "info" || level == "warning" || level == "error";
}

}  // namespace olvtest
