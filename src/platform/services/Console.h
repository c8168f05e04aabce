#pragma once

#include <functional>
#include <string>

#include "platform/services/EventLog.h"

namespace mv {

// The game's plain console: one line per call, no levels.
class Console {
 public:
  virtual ~Console() = default;
  virtual void print(const std::string& line) = 0;
};

// Writes each line to standard error (never standard output, which carries the
// automation replies) and records it in the log's `console` list.
class StderrConsole : public Console {
 public:
  explicit StderrConsole(EventLog& log, bool echo = true) : log_(log), echo_(echo) {}
  void print(const std::string& line) override;

 private:
  EventLog& log_;
  bool echo_;
};

}  // namespace mv
