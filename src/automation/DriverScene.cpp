// What is on show: the display tree and its object records, and the objects found by
// their image or text (to list them or tap one).

#include <functional>
#include <vector>

#include "app/App.h"
#include "automation/Driver.h"
#include "automation/DriverCommands.h"

namespace mv {

namespace {

using json = nlohmann::json;

// These names go out in the "kind" field of the records, so scripts may depend on them. A new
// ObjectKind needs a case here, or it is reported as "group".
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

// The kind is checked before each static_cast, which does no check itself. Objects of other kinds
// give nullopt and so never match an image search.
std::optional<std::string> imageOf(const DisplayObject& o) {
  if (o.kind() == ObjectKind::Image) return static_cast<const Image&>(o).file();
  if (o.kind() == ObjectKind::Sprite) return static_cast<const Sprite&>(o).sheet().file();
  return std::nullopt;
}

std::optional<std::string> textOf(const DisplayObject& o) {
  if (o.kind() == ObjectKind::Text) return static_cast<const Text&>(o).text;
  return std::nullopt;
}

// Widgets count as groups, so both tree walks below go down into their children. Null means the
// object is treated as a leaf.
const Group* asGroup(const DisplayObject& o) {
  return (o.kind() == ObjectKind::Group || o.kind() == ObjectKind::Widget) ? static_cast<const Group*>(&o) : nullptr;
}

// Unlike the search below, this lists hidden objects too, with their "visible" field telling them
// apart. Children keep their display order, and leaves have no "children" key at all.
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
  // A hidden group ends the walk here, so its children are left out even if their own flags are
  // set. Only the flag counts: an object with alpha 0 is still found.
  if (!o.isVisible) return;
  if (const Group* g = asGroup(o)) {
    // Later children lie on top, so they are visited in reverse, and a group comes after its
    // children. A stage holding A and then B, where B holds C, is tested as C, B, A, stage.
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) collectTopmostFirst(**it, pred, out);
  }
  if (pred(o)) out.push_back(&o);
}

// find, tap_image and tap_text: the objects showing an image file or a text, listed
// or one of them tapped.
json findOrTap(driver::Session& s, driver::Args& a, const std::string& op) {
  using driver::fail;
  using driver::ok;
  const json& cmd = a.cmd;
  std::string want;
  bool byImage = false;
  if (op == "find") {
    // When a find command gives both, the image decides and the text is not looked at.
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
      s.app.stage(),
      [&](const DisplayObject& o) {
        auto v = byImage ? imageOf(o) : textOf(o);
        // The match is on the whole string and is case-sensitive: "Buy" does not find "Buy now".
        return v && *v == want;
      },
      found);
  if (op == "find") {
    json list = json::array();
    for (const DisplayObject* o : found) list.push_back(Driver::objectRecord(*o));
    return ok({{"objects", std::move(list)}});
  }
  double index = 0;
  // Index 0, the default, is the topmost match, and 1 is the next one after it in the search
  // order. The list is made afresh for each command, so an index from an earlier find may point to
  // another object once the scene has changed.
  if (!a.number("index", index, 0.0)) return fail(a.error);
  if (index < 0 || index != std::floor(index)) return fail("\"index\" must be a whole number from 0");
  // Compared as a number first: a huge index must not wrap round to the first object.
  if (index >= static_cast<double>(found.size()))
    return fail("nothing to tap: no visible " + std::string(byImage ? "image " : "text ") + "\"" + want + "\"" +
                (found.empty() ? "" : " at that index"));
  const DisplayObject* target = found[static_cast<std::size_t>(index)];
  // The record and bounds are taken before the tap, because the game's response may move or remove
  // the object; the pointer must not be used after it.
  json record = Driver::objectRecord(*target);
  const Bounds b = target->contentBounds();
  // tapAt gets a point, not the object. Bounds of 100 to 140 across and 20 to 60 down are tapped
  // at (120, 40).
  driver::tapAt(s, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  return ok({{"object", std::move(record)}});
}

}  // namespace

// Image, text and name are present in every record, null where they do not apply, while sequence
// and frame exist for sprites only. x and y are the object's own origin in content units, which
// need not be the centre of its bounds. An object that is off the stage is reported as not
// visible.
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

namespace driver {

json findCommand(Session& s, Args& a) { return findOrTap(s, a, "find"); }

json tapImageCommand(Session& s, Args& a) { return findOrTap(s, a, "tap_image"); }

json tapTextCommand(Session& s, Args& a) { return findOrTap(s, a, "tap_text"); }

// The tree begins with the stage's children, so the stage itself has no record in it.
json sceneCommand(Session& s, Args&) {
  json tree = json::array();
  for (const auto& c : s.app.stage().children()) tree.push_back(treeRecord(*c));
  return ok({{"scene", s.app.scenes().currentName()}, {"tree", std::move(tree)}});
}

}  // namespace driver

}  // namespace mv
