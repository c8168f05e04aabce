#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Keys.h"
#include "platform/services/Overlay.h"

namespace mv {

struct AlertInfo {
  std::string title;
  std::string message;  // may hold line breaks
  std::vector<std::string> buttons;
};

// The automation's record of an alert: null, or {"title","message","buttons"}.
nlohmann::json alertJson(const std::optional<AlertInfo>& alert);

// Called with the pressed button's index, 1-based.
using AlertCallback = std::function<void(int button)>;

// The phone's native alert.
//
// Every alert has an owner: the scope of the screen that showed it (the App's own scope
// for alerts of the whole run). When the owner's scope ends (the screen is left), its
// alerts are taken down, shown or queued, and their callbacks never run, so a callback
// may safely capture the screen.
class Alerts {
 public:
  virtual ~Alerts() = default;
  // Shows the alert, or queues it behind the ones already up. No buttons means "OK".
  virtual void show(Scope& owner, AlertInfo alert, AlertCallback callback) = 0;
  // The alert on show, if any.
  virtual std::optional<AlertInfo> current() const = 0;
  // Presses the button with this label on the alert on show. False, with a reason in
  // `error`, when there is no alert or no such button.
  virtual bool press(const std::string& label, std::string* error = nullptr) = 0;
  virtual std::size_t queued() const = 0;  // the one on show included
};

// An in-game modal dialog drawn in the overlay in the host's theme (AlertView.h): a
// dimmer over the whole screen that takes every touch, and a panel with the title, the
// message and the buttons. The game clock keeps running. The next queued alert shows
// when the current one closes.
class OverlayAlerts : public Alerts {
 public:
  explicit OverlayAlerts(OverlayHost& host);
  ~OverlayAlerts() override;

  void show(Scope& owner, AlertInfo alert, AlertCallback callback) override;
  std::optional<AlertInfo> current() const override;
  bool press(const std::string& label, std::string* error = nullptr) override;
  std::size_t queued() const override { return queue_.size(); }
  // The keyboard on the alert on show (see alertButtonForKey); true when an alert took
  // the key.
  bool pressKey(Key key);

 private:
  struct Entry {
    AlertInfo info;
    AlertCallback callback;
    std::uint64_t id = 0;
    Runtime* runtime = nullptr;  // the owner's
    FrameHandle ownerEnd;        // takes the entry down when the owner's scope ends
  };
  void draw();
  void undraw();
  void choose(std::size_t index);  // 0-based
  void drop(std::uint64_t id);     // the owner went: no callback

  OverlayHost& host_;
  std::deque<Entry> queue_;
  std::uint64_t nextId_ = 1;
  // Lets an owner's end listener tell whether this service still exists.
  std::shared_ptr<OverlayAlerts*> self_ = std::make_shared<OverlayAlerts*>(this);
  Ref<Group> view_;
  std::uint64_t listener_ = 0;
};

}  // namespace mv
