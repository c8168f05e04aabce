// The driver's touches: one touch event, a tap and a drag, sent through the stage as
// the window sends the mouse.

#include <limits>
#include <string>

#include "app/App.h"
#include "automation/DriverCommands.h"

namespace mv::driver {

namespace {

TouchEvent::Phase phaseFrom(const std::string& s, bool& valid) {
  valid = true;
  if (s == "began") return TouchEvent::Phase::Began;
  if (s == "moved") return TouchEvent::Phase::Moved;
  if (s == "ended") return TouchEvent::Phase::Ended;
  if (s == "cancelled") return TouchEvent::Phase::Cancelled;
  valid = false;
  return TouchEvent::Phase::Began;
}

void send(Session& s, TouchEvent::Phase phase, double x, double y, int id) {
  s.app.stage.dispatchTouch(phase, id, x, y);
}

}  // namespace

void tapAt(Session& s, double x, double y) {
  send(s, TouchEvent::Phase::Began, x, y, 1);
  send(s, TouchEvent::Phase::Ended, x, y, 1);
}

json touchCommand(Session& s, Args& a) {
  std::string phase;
  double x = 0, y = 0, id = 1;
  if (!a.text("phase", phase) || !a.number("x", x) || !a.number("y", y) ||
      !a.whole("id", id, 0, std::numeric_limits<int>::max(), 1.0))
    return fail(a.error);
  bool valid = false;
  TouchEvent::Phase p = phaseFrom(phase, valid);
  if (!valid) return fail("\"phase\" is began, moved, ended or cancelled");
  send(s, p, x, y, static_cast<int>(id));
  return ok();
}

json tapCommand(Session& s, Args& a) {
  double x = 0, y = 0;
  if (!a.number("x", x) || !a.number("y", y)) return fail(a.error);
  tapAt(s, x, y);
  return ok();
}

json dragCommand(Session& s, Args& a) {
  double x0, y0, x1, y1, steps = 5;
  if (!a.point("from", x0, y0) || !a.point("to", x1, y1) || !a.whole("steps", steps, 0, 1000, 5.0))
    return fail(a.error);
  const int n = static_cast<int>(steps);
  send(s, TouchEvent::Phase::Began, x0, y0, 1);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / (n + 1);
    send(s, TouchEvent::Phase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1);
  }
  send(s, TouchEvent::Phase::Ended, x1, y1, 1);
  return ok();
}

}  // namespace mv::driver
