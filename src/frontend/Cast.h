#pragma once

#include <memory>

#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;
class Mascot;

// The screen "cast": the credits. A touch anywhere leads back to the title screen.
class CastScreen : public Scene {
 public:
  CastScreen(const SceneSetup& setup, const ScreenContext& ctx);
  ~CastScreen() override;

  // The credit lines in order, with whether each is a heading and the gap before it
  // (0 for the first line, 18 within a group, 36 where a group begins). The maker's web
  // address follows the version unless it is empty or under the reserved ".invalid"
  // domain (a placeholder that leads nowhere).
  struct Line {
    std::string text;
    bool heading;
    double gapBefore;
  };
  static std::vector<Line> lines(const std::string& vernum, const std::string& webAddress);
  // The hint's right edge from the screen's right edge: clear of the corner's cane.
  static constexpr double kHintRight = 10;

 private:
  const ScreenContext& ctx_;
  std::unique_ptr<Mascot> mascot_;
};

}  // namespace mv
