/*
 * Turns the options into device facts and passes gyroscope readings on to subscribers. The
 * listeners share one list, keyed by the id that subscribing returns and unsubscribing takes.
 */
#include "platform/services/Device.h"

#include <cmath>

namespace mv {

DeviceFacts deviceFactsFrom(const ServiceOptions& options) {
  DeviceFacts f;
  if (options.platform) f.platform = *options.platform;
  if (options.model) f.model = *options.model;
  if (options.screenHeight > 0) f.screenPixelHeight = options.screenHeight;
  // Infinity would pass the > 0 test alone.
  if (std::isfinite(options.contentScale) && options.contentScale > 0) f.contentScale = options.contentScale;
  f.otherAudioPlaying = options.otherAudio;
  f.hasGyroscope = options.gyroscope;
  return f;
}

std::uint64_t Device::subscribeGyro(GyroListener listener) {
  // Ids start at 1 and are not reused, so a stale id removes nothing.
  const std::uint64_t id = nextId_++;
  listeners_.emplace_back(id, std::make_shared<GyroListener>(std::move(listener)));
  return id;
}

void Device::unsubscribeGyro(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool Device::feedGyro(double rate, double dt) {
  if (!facts_.hasGyroscope || !std::isfinite(rate) || !std::isfinite(dt)) return false;
  // Listeners may subscribe or unsubscribe during the loop: one removed meanwhile still gets this
  // reading, one added waits for the next.
  const auto snapshot = listeners_;
  for (const auto& [id, fn] : snapshot) {
    if (*fn) (*fn)(rate, dt);
  }
  return true;
}

}  // namespace mv
