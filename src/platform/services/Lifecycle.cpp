/*
 * Turns words into lifecycle events and passes events to subscribers, tracking whether the app is
 * suspended.
 */
#include "platform/services/Lifecycle.h"

#include <memory>

namespace mv {

std::optional<LifecycleEvent> parseLifecycleEvent(std::string_view word) {
  if (word == "suspend") return LifecycleEvent::kSuspended;
  if (word == "resume") return LifecycleEvent::kResumed;
  if (word == "started") return LifecycleEvent::kStarted;
  if (word == "exiting") return LifecycleEvent::kExiting;
  return std::nullopt;
}

std::uint64_t Lifecycle::subscribe(LifecycleListener listener) {
  const std::uint64_t id = nextId_++;
  listeners_.emplace_back(id, std::make_shared<LifecycleListener>(std::move(listener)));
  return id;
}

void Lifecycle::unsubscribe(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Lifecycle::emit(LifecycleEvent event) {
  if (event == LifecycleEvent::kSuspended) suspended_ = true;
  // Updated before the listeners run, so they read the new state; exiting leaves it unchanged.
  if (event == LifecycleEvent::kResumed || event == LifecycleEvent::kStarted) suspended_ = false;
  // A snapshot, so that subscribing or unsubscribing from a listener is safe.
  const auto snapshot = listeners_;
  // The snapshot shares ownership of the functions, so one that unsubscribes itself survives its
  // call, and one removed midway still gets this event.
  for (const auto& [id, fn] : snapshot) {
    if (*fn) (*fn)(event);
  }
}

}  // namespace mv
