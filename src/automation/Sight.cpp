/*
 * Turns a display tree, live or as a JSON reply, into a Sight: a flat list of seen objects in
 * drawing order, plus the scrolling lists read row by row. SceneNode and DisplayNode offer the
 * same member functions, so the templates walk, readList and readRow apply one set of rules to
 * both sources. On the way down, walk multiplies opacities and narrows the clip at each widget.
 * The lookups then scan the flat list, and the pointers they return refer into the Sight, so they
 * must not outlive it.
 */
#include "automation/Sight.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/Display.h"

namespace mv::autoplay {

namespace {

using json = nlohmann::json;

// Below this opacity a player sees nothing (a fade's last frames).
constexpr double kSeenAlpha = 0.05;

// Accessors return strings by reference, so "no text" needs an object that outlives the call;
// returning a temporary here would dangle.
const std::string kNoText;

// The two ways to the same tree. A node gives its kind, whether it and its parents
// are visible, its own alpha, its content box, its picture and text ("" for none),
// and its children in drawing order.

// A record of the "scene" reply.
class SceneNode {
 public:
  explicit SceneNode(const json& j) : j_(j) {}

  // An unknown or missing kind reads as Group, so the node is not seen itself but its children are
  // still walked.
  ObjectKind kind() const {
    const std::string& k = field("kind");
    for (auto [name, kind] :
         {std::pair{"image", ObjectKind::Image}, std::pair{"sprite", ObjectKind::Sprite},
          std::pair{"text", ObjectKind::Text}, std::pair{"rect", ObjectKind::Rect}, std::pair{"line", ObjectKind::Line},
          std::pair{"emitter", ObjectKind::Emitter}, std::pair{"widget", ObjectKind::Widget}})
      if (k == name) return kind;
    return ObjectKind::Group;
  }
  bool visible() const {
    auto it = j_.find("visible");
    return it != j_.end() && it->is_boolean() && it->get<bool>();
  }
  double alpha() const {
    auto it = j_.find("alpha");
    return it != j_.end() && it->is_number() ? it->get<double>() : 1.0;
  }
  Bounds bounds() const {
    auto it = j_.find("bounds");
    if (it == j_.end() || !it->is_array() || it->size() != 4) return {};
    double v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = (*it)[i].is_number() ? (*it)[i].get<double>() : 0.0;
    return {v[0], v[1], v[2], v[3]};
  }
  const std::string& image() const { return field("image"); }
  const std::string& text() const { return field("text"); }
  template <class F>
  void forEachChild(F&& f) const {
    auto it = j_.find("children");
    if (it == j_.end() || !it->is_array()) return;
    for (const json& c : *it) f(SceneNode(c));
  }

 private:
  const std::string& field(const char* key) const {
    auto it = j_.find(key);
    return it != j_.end() && it->is_string() ? it->get_ref<const std::string&>() : kNoText;
  }
  // Only a reference is held, so the reply must stay alive and unchanged during the walk.
  const json& j_;
};

// An object of the display tree itself; `parentsVisible` is carried down the walk so
// that no node looks up its chain.
class DisplayNode {
 public:
  DisplayNode(const DisplayObject& o, bool parentsVisible) : o_(o), parentsVisible_(parentsVisible) {}

  ObjectKind kind() const { return o_.kind(); }
  bool visible() const { return parentsVisible_ && o_.isVisible; }
  double alpha() const { return o_.alpha; }
  Bounds bounds() const { return o_.contentBounds(); }
  // A sprite answers with its sheet's file, so two frames of one sheet cannot be told apart by
  // picture.
  const std::string& image() const {
    if (o_.kind() == ObjectKind::Image) return static_cast<const Image&>(o_).file();
    if (o_.kind() == ObjectKind::Sprite) return static_cast<const Sprite&>(o_).sheet().file();
    return kNoText;
  }
  const std::string& text() const {
    return o_.kind() == ObjectKind::Text ? static_cast<const Text&>(o_).text : kNoText;
  }
  template <class F>
  void forEachChild(F&& f) const {
    // The kind check guards the cast below; other kinds have no children to give.
    if (o_.kind() != ObjectKind::Group && o_.kind() != ObjectKind::Widget) return;
    // Handing down the combined visibility makes rows under a hidden group read as hidden,
    // although readList does not test that group itself.
    const bool visible = this->visible();
    for (const auto& c : static_cast<const Group&>(o_).children()) f(DisplayNode(*c, visible));
  }

 private:
  const DisplayObject& o_;
  bool parentsVisible_;
};

bool isGroupKind(ObjectKind k) { return k == ObjectKind::Group || k == ObjectKind::Widget; }

template <class Node>
Seen seenOf(const Node& node) {
  return {node.kind(), node.image(), node.text(), node.bounds()};
}

// Opacity multiplies down the tree: a node at 0.2 inside a parent at 0.2 gives 0.04, below
// kSeenAlpha, and is dropped with its whole subtree. `alpha` is left unset for an invisible node,
// so callers must return on false.
template <class Node>
bool isShown(const Node& node, double parentAlpha, double& alpha) {
  if (!node.visible()) return false;
  alpha = parentAlpha * node.alpha();
  return alpha >= kSeenAlpha;
}

// Texts and pictures of one list row, in drawing order.
template <class Node>
void readRow(const Node& node, double parentAlpha, ListRow& row) {
  double alpha = 0;
  if (!isShown(node, parentAlpha, alpha)) return;
  // Content decides here, not kind: a node with both text and picture lands in both vectors.
  const bool hasText = !node.text().empty(), hasImage = !node.image().empty();
  if (hasText || hasImage) {
    const Seen s = seenOf(node);
    if (hasText) row.texts.push_back(s);
    if (hasImage) row.images.push_back(s);
  }
  node.forEachChild([&](const Node& c) { readRow(c, alpha, row); });
}

template <class Node>
SeenList readList(const Node& widget, const Bounds& window, double alpha) {
  SeenList list;
  list.window = window;
  // The widget holds its background and one group of rows.
  widget.forEachChild([&](const Node& part) {
    if (part.kind() != ObjectKind::Group) return;
    part.forEachChild([&](const Node& r) {
      ListRow row;
      row.box = r.bounds();
      // Half a unit of tolerance at each edge: with a window from 100 to 300, a row starting at
      // 99.6 still counts as shown, one starting at 99.4 does not.
      row.shown = row.box.yMin >= list.window.yMin - 0.5 && row.box.yMax <= list.window.yMax + 0.5;
      readRow(r, alpha, row);
      std::stable_sort(row.texts.begin(), row.texts.end(), [](const Seen& a, const Seen& b) {
        return a.box.yMin + 1 < b.box.yMin || (std::abs(a.box.yMin - b.box.yMin) <= 1 && a.box.xMin < b.box.xMin);
      });
      // Hidden rows are added too, with no texts or pictures, so a row's index stays its position
      // in the list.
      list.rows.push_back(std::move(row));
    });
  });
  return list;
}

template <class Node>
void walk(const Node& node, double parentAlpha, const std::optional<Bounds>& clip, std::vector<Seen>& out,
          std::vector<SeenList>& lists) {
  double alpha = 0;
  if (!isShown(node, parentAlpha, alpha)) return;
  std::optional<Bounds> inner = clip;
  const ObjectKind kind = node.kind();
  if (kind == ObjectKind::Widget) {
    const Bounds window = node.bounds();
    lists.push_back(readList(node, window, alpha));
    // Inside nested lists only what lies in both windows counts. The narrowed clip applies to the
    // children; siblings of the widget keep the old one.
    inner = clip ? clip->intersect(window) : window;
  }
  if (!isGroupKind(kind)) {
    Seen s = seenOf(node);
    // The centre decides, so a half-hidden object may still be seen. Outside a list nothing is
    // clipped, not even at the screen's edge.
    if (!clip || clip->contains(s.cx(), s.cy())) out.push_back(std::move(s));
  }
  node.forEachChild([&](const Node& c) { walk(c, alpha, inner, out, lists); });
}

}  // namespace

const std::string& ListRow::title() const { return texts.empty() ? kNoText : texts.front().text; }

bool ListRow::hasImage(const std::string& file) const {
  return std::any_of(images.begin(), images.end(), [&](const Seen& s) { return s.image == file; });
}

Sight Sight::fromDisplay(const std::string& screen, const Group& root) {
  Sight sight;
  sight.screen_ = screen;
  sight.objects_.reserve(256);
  // The root is not walked itself, so its visibility, including that of its parents, has to be fed
  // in here.
  const bool rootVisible = root.isEffectivelyVisible();
  for (const auto& c : root.children())
    walk(DisplayNode(*c, rootVisible), 1.0, std::nullopt, sight.objects_, sight.lists_);
  return sight;
}

Sight Sight::fromScene(const json& reply) {
  Sight sight;
  if (!reply.is_object()) return sight;
  // The screen name is kept even when the tree is missing; the sight is then merely empty.
  if (auto it = reply.find("scene"); it != reply.end() && it->is_string()) sight.screen_ = it->get<std::string>();
  auto tree = reply.find("tree");
  if (tree == reply.end() || !tree->is_array()) return sight;
  for (const json& node : *tree) walk(SceneNode(node), 1.0, std::nullopt, sight.objects_, sight.lists_);
  return sight;
}

// Searches backwards because what is drawn last lies on top. An empty `file` would match the
// topmost object without a picture.
const Seen* Sight::image(const std::string& file) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->image == file) return &*it;
  return nullptr;
}

const Seen* Sight::text(const std::string& text) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->kind == ObjectKind::Text && it->text == text) return &*it;
  return nullptr;
}

std::vector<const Seen*> Sight::imagesStartingWith(const std::string& prefix) const {
  std::vector<const Seen*> found;
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  for (const Seen& s : objects_)
    if (s.image.rfind(prefix, 0) == 0) found.push_back(&s);
  return found;
}

// Only the text's centre has to lie in `area`; its ends may stick out.
const Seen* Sight::textWithin(const Bounds& area) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->kind == ObjectKind::Text && !it->text.empty() && area.contains(it->cx(), it->cy())) return &*it;
  return nullptr;
}

// At most 18 characters are accepted, sign included, so the value always fits a long long and
// strtoll cannot overflow. A lone "-", "+5" and "1,234" give nothing; "007" gives 7.
std::optional<long long> shownNumber(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace mv::autoplay
