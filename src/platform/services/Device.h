#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ServiceOptions.h"

namespace mv {

struct DeviceFacts {
  std::string platform = "Linux";
  std::string model = "Desktop";
  int screenPixelHeight = 1136;
  double contentScale = 2;
  bool otherAudioPlaying = false;
  bool hasGyroscope = false;
};

// Desktop facts with the command line's overrides (a bad height or scale keeps the
// default).
DeviceFacts deviceFactsFrom(const ServiceOptions& options);

using GyroListener = std::function<void(double rate, double dt)>;

// What the game may ask about the device, and its gyroscope readings.
class Device {
 public:
  explicit Device(DeviceFacts facts) : facts_(std::move(facts)) {}

  const DeviceFacts& facts() const { return facts_; }

  std::uint64_t subscribeGyro(GyroListener listener);
  void unsubscribeGyro(std::uint64_t id);
  // One reading (rotation rate about the vertical axis in rad/s, time step in s). Only a
  // device with a gyroscope delivers it; returns whether it was delivered.
  bool feedGyro(double rate, double dt);

 private:
  DeviceFacts facts_;
  std::vector<std::pair<std::uint64_t, std::shared_ptr<GyroListener>>> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace mv
