/*
 * Gathers the facts that head the written report by reading small Linux text files line by line
 * and asking uname and sysconf for the rest. The helpers in the unnamed namespace reduce one
 * source to one figure or text, and machineFacts() joins their results into name and value pairs
 * in the order the report prints them. Nothing is cached, so load and available memory are those
 * of the moment of the call.
 */
#include "support/Machine.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

namespace mv::bench {

namespace {

// The value of the first "key : value" line of a /proc file whose key is `key`.
std::string procValue(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // The kernel pads keys before the colon, as the tab after "model name" does, so trailing
    // blanks go before the comparison; otherwise no padded key would match.
    std::string k = line.substr(0, colon);
    while (!k.empty() && (k.back() == ' ' || k.back() == '\t')) k.pop_back();
    if (k != key) continue;
    std::string v = line.substr(colon + 1);
    while (!v.empty() && v.front() == ' ') v.erase(0, 1);
    return v;
  }
  return "";
}

// Physical cores: distinct (package, core) pairs of /proc/cpuinfo.
int physicalCores() {
  std::ifstream in("/proc/cpuinfo");
  std::set<std::string> cores;
  std::string package;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("physical id", 0) == 0) package = line.substr(line.find(':') + 1);
    // A processor's block gives its physical id before its core id, so `package` belongs to the
    // same block here. Two threads of core 1 in package 0 both insert " 0/ 1" and count once.
    if (line.rfind("core id", 0) == 0) cores.insert(package + "/" + line.substr(line.find(':') + 1));
  }
  return static_cast<int>(cores.size());
}

std::string osName() {
  std::ifstream in("/etc/os-release");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string v = line.substr(12);
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    return v;
  }
  return "unknown";
}

std::string compiler() {
#if defined(__clang__)
  return std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
  return std::string("GCC ") + __VERSION__;
#else
  return "unknown";
#endif
}

// Reading a double stops at the unit, so "16384000 kB" gives 16384000 / 1024 / 1024 = 15.6 GB; an
// empty text gives 0.0 GB.
std::string gigabytes(const std::string& kbText) {
  std::istringstream in(kbText);
  double kb = 0;
  in >> kb;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f GB", kb / 1024 / 1024);
  return buf;
}

}  // namespace

std::vector<MachineFact> machineFacts() {
  std::vector<MachineFact> facts;
  facts.push_back({"CPU", procValue("/proc/cpuinfo", "model name")});
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  facts.push_back({"cores", std::to_string(physicalCores()) + " physical, " + std::to_string(online) + " online"});
  facts.push_back({"memory", gigabytes(procValue("/proc/meminfo", "MemTotal")) + " (" +
                                 gigabytes(procValue("/proc/meminfo", "MemAvailable")) + " available at the start)"});
  utsname u{};
  uname(&u);
  facts.push_back({"OS", osName() + ", " + u.sysname + " " + u.release + " " + u.machine});
  facts.push_back({"compiler", compiler()});
  std::ifstream load("/proc/loadavg");
  std::string one, five, fifteen;
  load >> one >> five >> fifteen;
  facts.push_back({"load average at the start", one + " " + five + " " + fifteen + " (1, 5, 15 min)"});
  return facts;
}

std::string dateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M %Z", &local);
  return buf;
}

}  // namespace mv::bench
