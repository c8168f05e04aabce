/*
 * Finds the line of /proc/self/status that starts with "VmRSS:" and parses its number; a file that
 * cannot be opened yields nullopt.
 */
#include "platform/services/ProcessInfo.h"

#include <fstream>
#include <sstream>
#include <string>

namespace mv {

std::optional<long long> residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    std::istringstream in(line.substr(6));
    long long kb = 0;
    if (in >> kb) return kb;
  }
  return std::nullopt;
}

}  // namespace mv
