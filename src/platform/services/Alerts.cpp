/*
 * Keeps a queue of alerts whose front entry is the one on show, with at most one view drawn for
 * it. Button presses, labels and keys all end in choose, which removes the entry, runs its
 * callback and draws the next; the end of an owner's scope goes through drop instead, without a
 * callback. The queue outlives the view: when the host has it undrawn the entries stay, and draw
 * picks up the front one again.
 */
#include "platform/services/Alerts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/services/AlertView.h"

namespace mv {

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

void OverlayAlerts::show(Scope& owner, AlertInfo alert, AlertCallback callback) {
  if (alert.buttons.empty()) alert.buttons.push_back("OK");
  Entry e{std::move(alert), std::move(callback), nextId_++, &owner.runtime(), {}};
  std::weak_ptr<OverlayAlerts*> self = self_;
  // The listener finds its entry by id because positions in the queue shift as alerts close.
  e.ownerEnd = owner.runtime().addEndListener(owner, [self, id = e.id] {
    if (auto alive = self.lock()) (*alive)->drop(id);
  });
  queue_.push_back(std::move(e));
  if (queue_.size() == 1) draw();
}

void OverlayAlerts::drop(std::uint64_t id) {
  const auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == queue_.end()) return;
  const bool onShow = it == queue_.begin();
  queue_.erase(it);
  if (!onShow) return;
  // draw does nothing while a view is up, so the old one has to go first.
  undraw();
  draw();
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
  // The entry leaves the queue and its end listener is cancelled before the callback runs, so a
  // callback that shows another alert or ends the owner's scope no longer meets this one.
  Entry done = std::move(queue_.front());
  queue_.pop_front();
  if (done.runtime) done.runtime->cancel(done.ownerEnd);
  undraw();
  // The callback may show further alerts; they queue behind those already waiting.
  if (done.callback) done.callback(static_cast<int>(index) + 1);
  // If the queue was empty, an alert shown by the callback has already been drawn by show;
  // otherwise the next in line is drawn here.
  if (!view_) draw();
}

void OverlayAlerts::undraw() {
  if (view_) view_->removeSelf();
  view_.reset();
}

void OverlayAlerts::draw() {
  if (view_ || queue_.empty() || !host_.attached()) return;
  view_ = drawAlertView(host_, queue_.front().info, [this](std::size_t i) { choose(i); });
}

bool OverlayAlerts::pressKey(Key key) {
  if (queue_.empty()) return false;
  if (const auto i = alertButtonForKey(queue_.front().info.buttons, key)) choose(*i);
  return true;  // the alert on show takes every key
}

}  // namespace mv
