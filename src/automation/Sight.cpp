#include "automation/Sight.h"

#include <algorithm>
#include <cstdlib>

namespace mv::autoplay {

namespace {

using json = nlohmann::json;

// Below this opacity a player sees nothing (a fade's last frames).
constexpr double kSeenAlpha = 0.05;

std::string textField(const json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Bounds boundsOf(const json& node) {
  const json& b = node.at("bounds");
  return {b.at(0).get<double>(), b.at(1).get<double>(), b.at(2).get<double>(), b.at(3).get<double>()};
}

Seen seenOf(const json& node) {
  return {textField(node, "kind"), textField(node, "image"), textField(node, "text"), boundsOf(node)};
}

bool isShown(const json& node, double parentAlpha, double& alpha) {
  if (!node.value("visible", false)) return false;
  alpha = parentAlpha * node.value("alpha", 1.0);
  return alpha >= kSeenAlpha;
}

// Texts and pictures of one list row, in drawing order.
void readRow(const json& node, double parentAlpha, ListRow& row) {
  double alpha = 0;
  if (!isShown(node, parentAlpha, alpha)) return;
  Seen s = seenOf(node);
  if (!s.text.empty()) row.texts.push_back(s);
  if (!s.image.empty()) row.images.push_back(s);
  if (auto kids = node.find("children"); kids != node.end())
    for (const json& c : *kids) readRow(c, alpha, row);
}

SeenList readList(const json& widget, double alpha) {
  SeenList list;
  list.window = boundsOf(widget);
  // The widget holds its background and one group of rows.
  for (const json& part : widget.value("children", json::array())) {
    if (textField(part, "kind") != "group") continue;
    for (const json& r : part.value("children", json::array())) {
      ListRow row;
      row.box = boundsOf(r);
      row.shown = row.box.yMin >= list.window.yMin - 0.5 && row.box.yMax <= list.window.yMax + 0.5;
      readRow(r, alpha, row);
      std::stable_sort(row.texts.begin(), row.texts.end(), [](const Seen& a, const Seen& b) {
        return a.box.yMin + 1 < b.box.yMin || (std::abs(a.box.yMin - b.box.yMin) <= 1 && a.box.xMin < b.box.xMin);
      });
      list.rows.push_back(std::move(row));
    }
  }
  return list;
}

void walk(const json& node, double parentAlpha, const std::optional<Bounds>& clip, std::vector<Seen>& out,
          std::vector<SeenList>& lists) {
  double alpha = 0;
  if (!isShown(node, parentAlpha, alpha)) return;
  Seen s = seenOf(node);
  std::optional<Bounds> inner = clip;
  if (s.kind == "widget") {
    lists.push_back(readList(node, alpha));
    inner = clip ? clip->intersect(s.box) : s.box;
  }
  if (!clip || clip->contains(s.cx(), s.cy())) out.push_back(s);
  if (auto kids = node.find("children"); kids != node.end())
    for (const json& c : *kids) walk(c, alpha, inner, out, lists);
}

}  // namespace

const std::string& ListRow::title() const {
  static const std::string kNone;
  return texts.empty() ? kNone : texts.front().text;
}

bool ListRow::hasImage(const std::string& file) const {
  return std::any_of(images.begin(), images.end(), [&](const Seen& s) { return s.image == file; });
}

Sight Sight::fromScene(const json& reply) {
  Sight sight;
  sight.screen_ = reply.value("scene", std::string());
  for (const json& node : reply.value("tree", json::array()))
    walk(node, 1.0, std::nullopt, sight.objects_, sight.lists_);
  return sight;
}

const Seen* Sight::image(const std::string& file) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->image == file) return &*it;
  return nullptr;
}

const Seen* Sight::text(const std::string& text) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->kind == "text" && it->text == text) return &*it;
  return nullptr;
}

std::vector<const Seen*> Sight::imagesStartingWith(const std::string& prefix) const {
  std::vector<const Seen*> found;
  for (const Seen& s : objects_)
    if (s.image.rfind(prefix, 0) == 0) found.push_back(&s);
  return found;
}

const Seen* Sight::textWithin(const Bounds& area) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (it->kind == "text" && !it->text.empty() && area.contains(it->cx(), it->cy())) return &*it;
  return nullptr;
}

std::optional<long long> shownNumber(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace mv::autoplay
