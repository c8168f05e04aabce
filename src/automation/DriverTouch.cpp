// The driver's touches: one touch event, a tap and a drag, sent through the stage as
// the window sends the mouse. A tap or a drag is a finger of its own: it takes touch
// id 1, or while 1 is down the lowest id that is not.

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
  if (phase == TouchEvent::Phase::Began) s.touchesDown.insert(id);
  if (phase == TouchEvent::Phase::Ended || phase == TouchEvent::Phase::Cancelled) s.touchesDown.erase(id);
  s.app.stage().dispatchTouch(phase, id, x, y);
}

int freeTouchId(const Session& s) {
  int id = 1;
  while (s.touchesDown.count(id)) ++id;
  return id;
}

}  // namespace

void tapAt(Session& s, double x, double y) {
  const int id = freeTouchId(s);
  send(s, TouchEvent::Phase::Began, x, y, id);
  send(s, TouchEvent::Phase::Ended, x, y, id);
}

json touchCommand(Session& s, Args& a) {
  std::string phase;
  double x = 0, y = 0, id = 1;
  if (!a.text("phase", phase) || !a.coordinate("x", x) || !a.coordinate("y", y) ||
      !a.whole("id", id, 0, std::numeric_limits<int>::max(), 1.0))
    return fail(a.error);
  bool valid = false;
  TouchEvent::Phase p = phaseFrom(phase, valid);
  if (!valid) return fail("\"phase\" is began, moved, ended or cancelled");
  if (p == TouchEvent::Phase::Began && s.touchesDown.count(static_cast<int>(id)))
    return fail("touch " + std::to_string(static_cast<int>(id)) + " is already down: end or cancel it first");
  send(s, p, x, y, static_cast<int>(id));
  return ok();
}

json tapCommand(Session& s, Args& a) {
  double x = 0, y = 0;
  if (!a.coordinate("x", x) || !a.coordinate("y", y)) return fail(a.error);
  tapAt(s, x, y);
  return ok();
}

json dragCommand(Session& s, Args& a) {
  double x0, y0, x1, y1, steps = 5;
  if (!a.point("from", x0, y0) || !a.point("to", x1, y1) || !a.whole("steps", steps, 0, 1000, 5.0))
    return fail(a.error);
  const int n = static_cast<int>(steps);
  const int id = freeTouchId(s);
  send(s, TouchEvent::Phase::Began, x0, y0, id);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / (n + 1);
    send(s, TouchEvent::Phase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, id);
  }
  send(s, TouchEvent::Phase::Ended, x1, y1, id);
  return ok();
}

}  // namespace mv::driver
