#include "platform/services/Alerts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace mv {

namespace {
constexpr double kPanelWidth = 270;
constexpr double kTextWidth = 240;
constexpr double kButtonHeight = 44;
constexpr double kTitleSize = 17;
constexpr double kMessageSize = 13;
const Color kPanelColor{0.96, 0.96, 0.96, 1};
const Color kDimmer{0, 0, 0, 0.4};
const Color kInk{0, 0, 0, 1};
const Color kButtonInk{0.0, 0.45, 0.95, 1};
const Color kRule{0.75, 0.75, 0.78, 1};
}  // namespace

nlohmann::json alertJson(const std::optional<AlertInfo>& alert) {
  if (!alert) return nullptr;
  return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

OverlayAlerts::OverlayAlerts(OverlayHost& host) : host_(host) {
  listener_ = host_.listen([this] { draw(); }, [this] { undraw(); });
}

OverlayAlerts::~OverlayAlerts() {
  host_.unlisten(listener_);
  undraw();
}

void OverlayAlerts::show(AlertInfo alert, AlertCallback callback) {
  if (alert.buttons.empty()) alert.buttons.push_back("OK");
  queue_.push_back({std::move(alert), std::move(callback)});
  if (queue_.size() == 1) draw();
}

std::optional<AlertInfo> OverlayAlerts::current() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front().info;
}

bool OverlayAlerts::press(const std::string& label, std::string* error) {
  if (queue_.empty()) {
    if (error) *error = "no alert on show";
    return false;
  }
  const auto& buttons = queue_.front().info.buttons;
  const auto it = std::find(buttons.begin(), buttons.end(), label);
  if (it == buttons.end()) {
    if (error) *error = "the alert has no button \"" + label + "\"";
    return false;
  }
  choose(static_cast<std::size_t>(it - buttons.begin()));
  return true;
}

void OverlayAlerts::choose(std::size_t index) {
  if (queue_.empty()) return;
  Entry done = std::move(queue_.front());
  queue_.pop_front();
  undraw();
  // The callback may show further alerts; they queue behind those already waiting.
  if (done.callback) done.callback(static_cast<int>(index) + 1);
  if (!view_) draw();
}

void OverlayAlerts::undraw() {
  if (view_) view_->removeSelf();
  view_.reset();
}

void OverlayAlerts::draw() {
  if (view_ || queue_.empty() || !host_.attached()) return;
  const AlertInfo& a = queue_.front().info;
  const double w = host_.width(), h = host_.height();
  const TextMeasurer& m = host_.measurer();
  view_ = newGroup(*host_.layer());
  view_->name = "alert";
  addTouchBlocker(*view_, w, h, kDimmer);

  const std::string title = joinLines(wrapText(a.title, "systemBold", kTitleSize, kTextWidth, m));
  const std::string message = joinLines(wrapText(a.message, "system", kMessageSize, kTextWidth, m));
  const double titleH = title.empty() ? 0 : m.measure(title, "systemBold", kTitleSize).height;
  const double messageH = message.empty() ? 0 : m.measure(message, "system", kMessageSize).height;
  const double bodyH = 20 + titleH + (message.empty() ? 0 : 6 + messageH) + 18;
  const double panelH = bodyH + kButtonHeight;
  const double top = (h - panelH) / 2, cx = w / 2, left = cx - kPanelWidth / 2;

  auto panel = newRect(*view_, cx, top + panelH / 2, kPanelWidth, panelH);
  panel->fillColor = kPanelColor;

  TextOptions to;
  to.font = "systemBold";
  to.size = kTitleSize;
  to.color = kInk;
  to.align = TextAlign::Center;
  to.text = title;
  to.x = cx;
  to.y = top + 20 + titleH / 2;
  newText(*view_, to);
  if (!message.empty()) {
    to.font = "system";
    to.size = kMessageSize;
    to.text = message;
    to.y = top + 20 + titleH + 6 + messageH / 2;
    newText(*view_, to);
  }

  auto rule = newLine(*view_, left, top + bodyH, left + kPanelWidth, top + bodyH);
  rule->strokeColor = kRule;
  const std::size_t n = a.buttons.size();
  const double bw = kPanelWidth / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double bx = left + bw * (static_cast<double>(i) + 0.5);
    addFlatButton(*view_, a.buttons[i], bx, top + bodyH + kButtonHeight / 2, bw, kButtonHeight, kPanelColor,
                  kButtonInk, [this, i] { choose(i); });
    if (i > 0) {
      auto sep = newLine(*view_, left + bw * static_cast<double>(i), top + bodyH, left + bw * static_cast<double>(i),
                         top + panelH);
      sep->strokeColor = kRule;
    }
  }
}

}  // namespace mv
