// The run and its services: the clock, the network, alerts, the log, the lifecycle,
// the gyroscope, screenshots and quitting.

#include <algorithm>
#include <string>

#include "app/App.h"
#include "automation/DriverCommands.h"
#include "platform/services/Services.h"

namespace mv::driver {

// The limits are checked before the clock moves, so a refused command advances nothing. The
// reply's "now" is read after the advance.
json advanceCommand(Session& s, Args& a) {
  double ms = 0;
  if (!a.number("ms", ms)) return fail(a.error);
  if (ms < 0) return fail("\"ms\" must not be negative");
  if (ms > 1e9) return fail("\"ms\" is too large");
  s.app.advance(ms);
  return ok({{"now", s.app.runtime().now()}});
}

json waitNetworkCommand(Session& s, Args& a) {
  double timeout = 0;
  if (!a.number("timeout_ms", timeout, 5000.0)) return fail(a.error);
  if (timeout < 0) return fail("\"timeout_ms\" must not be negative");
  // The wait is cut to ten minutes without an error, and before the cast, so a huge timeout cannot
  // overflow the long.
  std::size_t pending = s.app.services().http().waitIdle(static_cast<long>(std::min(timeout, 600000.0)));
  return ok({{"pending", pending}});
}

// Having no alert on show is a normal answer, "alert": null, not a failure.
json alertCommand(Session& s, Args&) {
  auto cur = s.app.services().alerts().current();
  if (!cur) return ok({{"alert", nullptr}});
  return ok({{"alert", {{"title", cur->title}, {"message", cur->message}, {"buttons", cur->buttons}}}});
}

json alertPressCommand(Session& s, Args& a) {
  std::string label;
  if (!a.text("button", label)) return fail(a.error);
  std::string err;
  // The service's own reason is passed on when it gives one; the general text stands in only when
  // err stays empty.
  if (!s.app.services().alerts().press(label, &err)) return fail(err.empty() ? "no such alert button" : err);
  return ok();
}

json logCommand(Session& s, Args&) { return ok(s.app.services().log().take()); }

json lifecycleCommand(Session& s, Args& a) {
  std::string ev;
  if (!a.text("event", ev)) return fail(a.error);
  if (ev == "suspend") {
    s.app.suspend();
  } else if (ev == "resume") {
    s.app.resume();
  } else {
    return fail("\"event\" is suspend or resume");
  }
  return ok();
}

// The rate may be negative, but the time step may not. Both are read before anything is fed to the
// device.
json gyroCommand(Session& s, Args& a) {
  double rate = 0, dt = 0;
  if (!a.number("rate", rate) || !a.number("dt", dt)) return fail(a.error);
  if (dt < 0) return fail("\"dt\" must not be negative");
  s.app.services().device().feedGyro(rate, dt);
  return ok();
}

json screenshotCommand(Session& s, Args& a) {
  std::string path;
  if (!a.text("path", path)) return fail(a.error);
  if (path.empty()) return fail("\"path\" must not be empty");
  App::Shot shot = s.app.screenshot(path);
  if (!shot.ok) return fail(shot.error.empty() ? "cannot write the screenshot" : shot.error);
  return ok({{"width", shot.width}, {"height", shot.height}});
}

// Only raises the flag that Driver::quitRequested reports, so this command still gets its reply
// before the owner of the driver acts on it.
json quitCommand(Session& s, Args&) {
  s.quit = true;
  return ok();
}

}  // namespace mv::driver
