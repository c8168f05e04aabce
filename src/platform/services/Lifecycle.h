#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mv {

enum class LifecycleEvent { kStarted, kSuspended, kResumed, kExiting };

// "suspend" / "resume" (the automation words) and "started", "exiting"; nullopt otherwise.
std::optional<LifecycleEvent> parseLifecycleEvent(std::string_view word);

using LifecycleListener = std::function<void(LifecycleEvent)>;

// The app's lifecycle events, fed by the window (minimise, restore) and by automation,
// handed to the subscribers in the order they subscribed.
class Lifecycle {
 public:
  std::uint64_t subscribe(LifecycleListener listener);
  void unsubscribe(std::uint64_t id);
  // Delivers the event to every subscriber. Every event is delivered, repeats included;
  // a window that reports focus changes twice checks suspended() itself.
  void emit(LifecycleEvent event);
  bool suspended() const { return suspended_; }

 private:
  std::vector<std::pair<std::uint64_t, std::shared_ptr<LifecycleListener>>> listeners_;
  std::uint64_t nextId_ = 1;
  bool suspended_ = false;
};

}  // namespace mv
