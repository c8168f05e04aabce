#pragma once

// Facts about the machine a benchmark run happened on, read from /proc, /etc/os-release
// and uname, for the head of the written report.

#include <string>
#include <vector>

namespace mv::bench {

struct MachineFact {
  std::string name, value;
};
// CPU model, cores, memory, OS, kernel, compiler and the load when asked.
std::vector<MachineFact> machineFacts();

// The local date and time now, as "YYYY-MM-DD HH:MM" with the zone.
std::string dateNow();

}  // namespace mv::bench
