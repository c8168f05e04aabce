#pragma once

// The panel over a closed day: the headline, the day's three figures, the challenge and
// rank lines with the star, and the buttons along its foot; and the frame of the tweet
// window. The day screen decides what the buttons do.

#include <functional>
#include <string>

#include "kit/Ui.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace mv {

struct ScreenContext;

struct SummaryContent {
  std::string headline;
  int items_served = 0;
  double rating = 0;
  int earnings = 0;
  bool challenge_done = false;
  std::string rankLine;  // empty without a new star
};

class DaySummary {
 public:
  // Draws the shade and the panel into a group of its own on top of `parent`.
  DaySummary(const ScreenContext& ctx, Scope& scope, Group& parent, const SummaryContent& content,
             std::function<void()> onContinue, std::function<void()> onTweet);
  DaySummary(const DaySummary&) = delete;
  DaySummary& operator=(const DaySummary&) = delete;

  const Ref<Group>& group() const { return group_; }
  // Both earnings figures show `earnings`.
  void setEarnings(int earnings);

  // The tweet window's frame: the two pictures around the web view's box and the close
  // button above it. The frame takes the touches that land on it.
  void showTweetFrame(std::function<void()> onClose);
  void hideTweetFrame();
  bool tweetFrameShown() const { return tweetTop_ != nullptr; }
  // Where the web view goes: the screen's width, 315 units tall.
  Bounds webViewBounds() const;

 private:
  Ref<Text> text(const std::string& s, double size, Color color, double x, double y);
  void figure(const std::string& s, double x, double y, Ref<Text>& white, Ref<Text>& red);
  void placeEarnings();
  void alternateLines();

  const ScreenContext& ctx_;
  Scope& scope_;
  double w_, h_;
  double left_, top_;  // the panel's top left corner
  Ref<Group> group_;
  Ref<Text> earningsWhite_, earningsRed_;
  Ref<Image> cashIcon_;
  Ref<Text> challengeLine_, rankLine_;
  Ref<Sprite> star_;
  bool showingRank_ = true;
  Ref<Image> tweetTop_, tweetBottom_;
  Ref<ui::Button> tweetClose_;
};

}  // namespace mv
