#include "automation/Driver.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/App.h"
#include "core/StateJson.h"
#include "platform/services/Services.h"

namespace mv {

namespace {

using json = nlohmann::json;

json ok(json fields = json::object()) {
  fields["ok"] = true;
  return fields;
}

json fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Argument readers: each returns false and sets the error text when the argument is
// missing or of the wrong kind.
struct Args {
  const json& cmd;
  std::string error;

  bool number(const char* key, double& out, std::optional<double> fallback = std::nullopt) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      if (fallback) {
        out = *fallback;
        return true;
      }
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      error = std::string("argument \"") + key + "\" must be a number";
      return false;
    }
    out = it->get<double>();
    return true;
  }

  // A whole number from `low` to `high`: 1e300 or 2.5 is an error, never a number
  // squeezed into range.
  bool whole(const char* key, double& out, double low, double high, std::optional<double> fallback = std::nullopt) {
    if (!number(key, out, fallback)) return false;
    if (out != std::floor(out) || out < low || out > high) {
      error = std::string("\"") + key + "\" must be a whole number from " + wholeText(low) + " to " + wholeText(high);
      return false;
    }
    return true;
  }
  static std::string wholeText(double v) { return std::to_string(static_cast<long long>(v)); }

  bool text(const char* key, std::string& out) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_string()) {
      error = std::string("argument \"") + key + "\" must be a text";
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool point(const char* key, double& x, double& y) {
    auto it = cmd.find(key);
    if (it == cmd.end()) {
      error = std::string("missing argument \"") + key + "\"";
      return false;
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      error = std::string("argument \"") + key + "\" must be [x, y]";
      return false;
    }
    x = (*it)[0].get<double>();
    y = (*it)[1].get<double>();
    return std::isfinite(x) && std::isfinite(y) ? true : (error = "coordinates must be finite", false);
  }
};

const char* kindName(ObjectKind k) {
  switch (k) {
    case ObjectKind::Group:
      return "group";
    case ObjectKind::Image:
      return "image";
    case ObjectKind::Sprite:
      return "sprite";
    case ObjectKind::Text:
      return "text";
    case ObjectKind::Rect:
      return "rect";
    case ObjectKind::Line:
      return "line";
    case ObjectKind::Emitter:
      return "emitter";
    case ObjectKind::Widget:
      return "widget";
  }
  return "group";
}

std::optional<std::string> imageOf(const DisplayObject& o) {
  if (o.kind() == ObjectKind::Image) return static_cast<const Image&>(o).file();
  if (o.kind() == ObjectKind::Sprite) return static_cast<const Sprite&>(o).sheet().file();
  return std::nullopt;
}

std::optional<std::string> textOf(const DisplayObject& o) {
  if (o.kind() == ObjectKind::Text) return static_cast<const Text&>(o).text;
  return std::nullopt;
}

const Group* asGroup(const DisplayObject& o) {
  return (o.kind() == ObjectKind::Group || o.kind() == ObjectKind::Widget) ? static_cast<const Group*>(&o) : nullptr;
}

json treeRecord(const DisplayObject& o) {
  json r = Driver::objectRecord(o);
  if (const Group* g = asGroup(o)) {
    json kids = json::array();
    for (const auto& c : g->children()) kids.push_back(treeRecord(*c));
    r["children"] = std::move(kids);
  }
  return r;
}

// Effectively visible objects matching `pred`, topmost first.
void collectTopmostFirst(const DisplayObject& o, const std::function<bool(const DisplayObject&)>& pred,
                         std::vector<const DisplayObject*>& out) {
  if (!o.isVisible) return;
  if (const Group* g = asGroup(o)) {
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) collectTopmostFirst(**it, pred, out);
  }
  if (pred(o)) out.push_back(&o);
}

TouchEvent::Phase phaseFrom(const std::string& s, bool& valid) {
  valid = true;
  if (s == "began") return TouchEvent::Phase::Began;
  if (s == "moved") return TouchEvent::Phase::Moved;
  if (s == "ended") return TouchEvent::Phase::Ended;
  if (s == "cancelled") return TouchEvent::Phase::Cancelled;
  valid = false;
  return TouchEvent::Phase::Began;
}

}  // namespace

Driver::Driver(App& app) : app_(app) {}

json Driver::objectRecord(const DisplayObject& o) {
  const Point p = o.localToContent(0, 0);
  const Bounds b = o.contentBounds();
  json r{{"kind", kindName(o.kind())},
         {"image", nullptr},
         {"text", nullptr},
         {"name", nullptr},
         {"visible", o.stage() != nullptr && o.isEffectivelyVisible()},
         {"x", p.x},
         {"y", p.y},
         {"bounds", {b.xMin, b.yMin, b.xMax, b.yMax}},
         {"alpha", o.alpha},
         {"xScale", o.xScale},
         {"yScale", o.yScale},
         {"rotation", o.rotation}};
  if (auto img = imageOf(o)) r["image"] = *img;
  if (auto t = textOf(o)) r["text"] = *t;
  if (!o.name.empty()) r["name"] = o.name;
  if (o.kind() == ObjectKind::Sprite) {
    const auto& s = static_cast<const Sprite&>(o);
    r["sequence"] = s.sequence();
    r["frame"] = s.frame();
  }
  return r;
}

std::optional<json> Driver::handleLine(const std::string& line) {
  if (line.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  // The parser would stop at a NUL byte and run what came before it.
  if (line.find('\0') != std::string::npos) return fail("malformed JSON: the line holds a NUL byte");
  json cmd = json::parse(line, nullptr, false);
  if (cmd.is_discarded()) return fail("malformed JSON");
  return handle(cmd);
}

json Driver::handle(const json& cmd) {
  json reply = run(cmd);
  app_.finishEvent();
  return reply;
}

json Driver::run(const json& cmd) {
  if (!cmd.is_object()) return fail("a command is a JSON object");
  auto opIt = cmd.find("op");
  if (opIt == cmd.end()) return fail("missing \"op\"");
  if (!opIt->is_string()) return fail("\"op\" must be a text");
  const std::string op = opIt->get<std::string>();
  Args a{cmd, {}};
  Services& sv = *app_.services;

  auto touch = [&](TouchEvent::Phase phase, double x, double y, int id) { app_.stage.dispatchTouch(phase, id, x, y); };
  auto tap = [&](double x, double y) {
    touch(TouchEvent::Phase::Began, x, y, 1);
    touch(TouchEvent::Phase::Ended, x, y, 1);
  };

  if (op == "advance") {
    double ms = 0;
    if (!a.number("ms", ms)) return fail(a.error);
    if (ms < 0) return fail("\"ms\" must not be negative");
    if (ms > 1e9) return fail("\"ms\" is too large");
    app_.advance(ms);
    return ok({{"now", app_.runtime.now()}});
  }
  if (op == "wait_network") {
    double timeout = 0;
    if (!a.number("timeout_ms", timeout, 5000.0)) return fail(a.error);
    if (timeout < 0) return fail("\"timeout_ms\" must not be negative");
    std::size_t pending = sv.http().waitIdle(static_cast<long>(std::min(timeout, 600000.0)));
    return ok({{"pending", pending}});
  }
  if (op == "touch") {
    std::string phase;
    double x = 0, y = 0, id = 1;
    if (!a.text("phase", phase) || !a.number("x", x) || !a.number("y", y) ||
        !a.whole("id", id, 0, std::numeric_limits<int>::max(), 1.0))
      return fail(a.error);
    bool valid = false;
    TouchEvent::Phase p = phaseFrom(phase, valid);
    if (!valid) return fail("\"phase\" is began, moved, ended or cancelled");
    touch(p, x, y, static_cast<int>(id));
    return ok();
  }
  if (op == "tap") {
    double x = 0, y = 0;
    if (!a.number("x", x) || !a.number("y", y)) return fail(a.error);
    tap(x, y);
    return ok();
  }
  if (op == "drag") {
    double x0, y0, x1, y1, steps = 5;
    if (!a.point("from", x0, y0) || !a.point("to", x1, y1) || !a.whole("steps", steps, 0, 1000, 5.0))
      return fail(a.error);
    const int n = static_cast<int>(steps);
    touch(TouchEvent::Phase::Began, x0, y0, 1);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / (n + 1);
      touch(TouchEvent::Phase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1);
    }
    touch(TouchEvent::Phase::Ended, x1, y1, 1);
    return ok();
  }
  if (op == "find" || op == "tap_image" || op == "tap_text") {
    std::string want;
    bool byImage = false;
    if (op == "find") {
      if (cmd.contains("image")) {
        byImage = true;
        if (!a.text("image", want)) return fail(a.error);
      } else if (cmd.contains("text")) {
        if (!a.text("text", want)) return fail(a.error);
      } else {
        return fail("find needs \"image\" or \"text\"");
      }
    } else {
      byImage = op == "tap_image";
      if (!a.text(byImage ? "image" : "text", want)) return fail(a.error);
    }
    std::vector<const DisplayObject*> found;
    collectTopmostFirst(
        app_.stage,
        [&](const DisplayObject& o) {
          auto v = byImage ? imageOf(o) : textOf(o);
          return v && *v == want;
        },
        found);
    if (op == "find") {
      json list = json::array();
      for (const DisplayObject* o : found) list.push_back(objectRecord(*o));
      return ok({{"objects", std::move(list)}});
    }
    double index = 0;
    if (!a.number("index", index, 0.0)) return fail(a.error);
    if (index < 0 || index != std::floor(index)) return fail("\"index\" must be a whole number from 0");
    // Compared as a number first: a huge index must not wrap round to the first object.
    if (index >= static_cast<double>(found.size()))
      return fail("nothing to tap: no visible " + std::string(byImage ? "image " : "text ") + "\"" + want + "\"" +
                  (found.empty() ? "" : " at that index"));
    const DisplayObject* target = found[static_cast<std::size_t>(index)];
    json record = objectRecord(*target);
    const Bounds b = target->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    return ok({{"object", std::move(record)}});
  }
  if (op == "scene") {
    json tree = json::array();
    for (const auto& c : app_.stage.children()) tree.push_back(treeRecord(*c));
    return ok({{"scene", app_.scenes.currentName()}, {"tree", std::move(tree)}});
  }
  if (op == "state") return ok({{"state", stateToJson(app_.gs)}});
  if (op == "set_state") {
    auto it = cmd.find("fields");
    if (it == cmd.end()) return fail("missing argument \"fields\"");
    if (!it->is_object()) return fail("argument \"fields\" must be an object");
    GameState copy = app_.gs;
    std::string err = applyStateJson(copy, *it);
    if (!err.empty()) return fail(err);
    app_.gs = std::move(copy);
    return ok();
  }
  if (op == "day" || op == "catalogue") {
    const char* screen = op == "day" ? "sim" : "todo";
    if (app_.scenes.currentName() != screen) return fail(std::string("the screen is not \"") + screen + "\"");
    auto* records = dynamic_cast<AutomationRecords*>(app_.scenes.current());
    std::optional<json> rec = records ? records->automationRecord(op) : std::nullopt;
    if (!rec) return fail("this screen has no " + op + " record yet");
    json r = *rec;
    return ok(std::move(r));
  }
  if (op == "alert") {
    auto cur = sv.alerts().current();
    if (!cur) return ok({{"alert", nullptr}});
    return ok({{"alert", {{"title", cur->title}, {"message", cur->message}, {"buttons", cur->buttons}}}});
  }
  if (op == "alert_press") {
    std::string label;
    if (!a.text("button", label)) return fail(a.error);
    std::string err;
    if (!sv.alerts().press(label, &err)) return fail(err.empty() ? "no such alert button" : err);
    return ok();
  }
  if (op == "log") return ok(sv.log().take());
  if (op == "lifecycle") {
    std::string ev;
    if (!a.text("event", ev)) return fail(a.error);
    if (ev == "suspend") {
      app_.suspend();
    } else if (ev == "resume") {
      app_.resume();
    } else {
      return fail("\"event\" is suspend or resume");
    }
    return ok();
  }
  if (op == "gyro") {
    double rate = 0, dt = 0;
    if (!a.number("rate", rate) || !a.number("dt", dt)) return fail(a.error);
    if (dt < 0) return fail("\"dt\" must not be negative");
    sv.device().feedGyro(rate, dt);
    return ok();
  }
  if (op == "screenshot") {
    std::string path;
    if (!a.text("path", path)) return fail(a.error);
    if (path.empty()) return fail("\"path\" must not be empty");
    App::Shot shot = app_.screenshot(path);
    if (!shot.ok) return fail(shot.error.empty() ? "cannot write the screenshot" : shot.error);
    return ok({{"width", shot.width}, {"height", shot.height}});
  }
  if (op == "quit") {
    quit_ = true;
    return ok();
  }
  return fail("unknown op \"" + op + "\"");
}

}  // namespace mv
