/*
 * Echoing to standard error is optional; recording the line in the log is not.
 */
#include "platform/services/Console.h"

#include <cstdio>

namespace mv {

void StderrConsole::print(const std::string& line) {
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  log_.add(LogList::kConsole, line);
}

}  // namespace mv
