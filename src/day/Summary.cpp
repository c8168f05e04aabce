#include "day/Summary.h"

#include "app/ScreenContext.h"
#include "app/Config.h"
#include "day/Closing.h"
#include "kit/Anchor.h"
#include "kit/Ui.h"

namespace mv {

namespace {

// The panel "art/box_summary.png" (290 x 400): the headline band at its top, a card
// with three figure blocks (from y 44, 141 and 237) and the buttons' strip at its foot.
constexpr double kPanelW = 290, kPanelH = 400;
constexpr double kHeadlineY = 24;
constexpr double kBlockTops[] = {44, 141, 237};
constexpr double kCaptionBelow = 22, kFigureBelow = 55;
// The challenge or rank line, with the rank's star beside it lying wholly on the card
// (whose bottom edge is at 334).
constexpr double kLineY = 314;
constexpr double kButtonsY = 364;
constexpr double kContinueX = 63, kShareX = 160, kTweetX = 242;
constexpr double kIconGap = 4;
constexpr double kLinesEveryMs = 2000;

// The tweet window: the top picture's centre below the screen's top, the bottom one's
// below it, the web view's box from 10 below the top centre.
constexpr double kTweetTopShort = 70, kTweetTopTall = 138;
constexpr double kTweetBottomBelow = 335;
constexpr double kWebViewBelow = 10, kWebViewHeight = 315;
constexpr double kCloseAbove = 10;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kDarkRed{104.0 / 255, 7.0 / 255, 15.0 / 255, 1};

}  // namespace

DaySummary::DaySummary(const ScreenContext& ctx, Scope& scope, Group& parent, const SummaryContent& content,
                       std::function<void()> onContinue, std::function<void()> onTweet)
    : ctx_(ctx), scope_(scope), w_(ctx.area.contentWidth), h_(ctx.area.contentHeight) {
  group_ = newGroup(parent);
  auto shade = newRect(*group_, w_ / 2, h_ / 2, w_, h_);
  shade->fillColor = {0, 0, 0, 192.0 / 255};
  // The shade takes every touch, so nothing below it acts after the closing.
  shade->addTouchListener([](const TouchEvent&) { return true; });

  auto panel = ui::newImageRectNoDimensions(*group_, ctx.images, "art/box_summary.png");
  panel->x = w_ / 2;
  panel->y = h_ / 2;
  left_ = w_ / 2 - kPanelW / 2;
  top_ = h_ / 2 - kPanelH / 2;
  const double cx = w_ / 2;

  auto button = [&](const char* file, const char* down, double x, std::function<void()> action) {
    ui::ButtonParams p;
    p.defaultFile = file;
    if (down) p.over = down;
    p.x = left_ + x;
    p.y = top_ + kButtonsY;
    if (action) {
      p.onRelease = [action = std::move(action)](const TouchEvent&) {
        action();
        return true;
      };
    }
    return ui::newButton(*group_, ctx.images, p);
  };
  button("art/button_continue.png", "art/button_continue_down.png", kContinueX, std::move(onContinue));
  button("art/button_share.png", nullptr, kShareX, nullptr);
  button("art/button_twitter.png", "art/button_twitter_down.png", kTweetX, std::move(onTweet));

  text(content.headline, 22, kWhite, cx, top_ + kHeadlineY);

  const char* captions[] = {"Items sold:", "Satisfaction Rating:", "Today's earnings:"};
  for (int i = 0; i < 3; ++i) text(captions[i], 24, kBlack, cx, top_ + kBlockTops[i] + kCaptionBelow);
  Ref<Text> white, red;
  figure(std::to_string(content.items_served), cx, top_ + kBlockTops[0] + kFigureBelow, white, red);
  figure(ratingText(content.rating), cx, top_ + kBlockTops[1] + kFigureBelow, white, red);
  figure(std::to_string(content.earnings), cx, top_ + kBlockTops[2] + kFigureBelow, earningsWhite_, earningsRed_);
  cashIcon_ = ui::newImageRectNoDimensions(*group_, ctx.images, "art/icon_cash.png");
  placeEarnings();

  if (content.challenge_done) challengeLine_ = text(kChallengeLine, 16, kDarkRed, cx, top_ + kLineY);
  if (!content.rankLine.empty()) {
    rankLine_ = text(content.rankLine, 16, kDarkRed, cx, top_ + kLineY);
    const bool dense = usesDoubleSheets(ctx.area.contentScale);
    auto sheet = dense ? newImageSheet("art/star_2x.png", {72, 68, 6, 144, 204})
                       : newImageSheet("art/star.png", {36, 34, 6, 72, 102});
    SequenceData gleam;
    gleam.name = "star_gleam";
    gleam.count = 6;
    gleam.time = 500;
    gleam.loopCount = 0;
    star_ = newSprite(*group_, sheet, {gleam});
    star_->xScale = star_->yScale = dense ? 0.5 : 1;
    // The line and the star side by side, centred together.
    const double starW = 36, gap = 6;
    const double total = rankLine_->width() + gap + starW;
    rankLine_->x = cx - total / 2 + rankLine_->width() / 2;
    star_->x = cx + total / 2 - starW / 2;
    star_->y = rankLine_->y;
    star_->setSequence("star_gleam");
    star_->play();
  }
  // Both lines due: they take turns on the one line.
  if (challengeLine_ && rankLine_) {
    challengeLine_->isVisible = false;
    ctx.runtime.performWithDelay(
        scope_, kLinesEveryMs, [this](TimerEvent&) { alternateLines(); }, 0);
  }
}

Ref<Text> DaySummary::text(const std::string& s, double size, Color color, double x, double y) {
  TextOptions t;
  t.font = ctx_.gs.fontName;
  t.size = size;
  t.color = color;
  t.outline = ui::lightEdge();  // a light lower edge, as the panel's pictures have
  t.text = s;
  t.x = x;
  t.y = y;
  return newText(*group_, t);
}

// A figure in white with the same in dark red one unit higher: a light lower edge.
void DaySummary::figure(const std::string& s, double x, double y, Ref<Text>& white, Ref<Text>& red) {
  // White must be made first: the red copy then lies over it and leaves just the lower edge
  // showing.
  white = text(s, 32, kWhite, x, y);
  red = text(s, 32, kDarkRed, x, y - 1);
}

// The cash icon left of the earnings, the two centred together.
void DaySummary::placeEarnings() {
  // With an icon 30 wide and a figure 50 wide the total is 84, so the icon's centre lands 27 left
  // of the middle and the figure's 17 right of it.
  const double iconW = cashIcon_->width();
  const double total = iconW + kIconGap + earningsWhite_->width();
  const double left = w_ / 2 - total / 2;
  cashIcon_->x = left + iconW / 2;
  cashIcon_->y = earningsWhite_->y;
  earningsWhite_->x = earningsRed_->x = left + iconW + kIconGap + earningsWhite_->width() / 2;
}

void DaySummary::setEarnings(int earnings) {
  earningsWhite_->setText(std::to_string(earnings));
  earningsRed_->setText(std::to_string(earnings));
  // A change in the number of digits changes the width, so the pair is centred afresh.
  placeEarnings();
}

void DaySummary::alternateLines() {
  // Uses both lines and the star without null tests, which holds because the timer is started only
  // when both lines exist.
  showingRank_ = !showingRank_;
  rankLine_->isVisible = star_->isVisible = showingRank_;
  challengeLine_->isVisible = !showingRank_;
}

Bounds DaySummary::webViewBounds() const {
  // Must pick the same top as showTweetFrame, or the web view would slip out of its frame. On a
  // height of 480 the box runs from 80 to 395, on 568 from 148 to 463.
  const double top = (h_ < 500 ? kTweetTopShort : kTweetTopTall) + kWebViewBelow;
  return {0, top, w_, top + kWebViewHeight};
}

void DaySummary::showTweetFrame(std::function<void()> onClose) {
  if (tweetFrameShown()) return;
  const double topCentre = h_ < 500 ? kTweetTopShort : kTweetTopTall;
  auto swallow = [](const TouchEvent&) { return true; };
  tweetTop_ = ui::newImageRectNoDimensions(*group_, ctx_.images, "art/twitter_top.png");
  tweetTop_->x = w_ / 2;
  tweetTop_->y = topCentre;
  tweetTop_->addTouchListener(swallow);
  tweetBottom_ = ui::newImageRectNoDimensions(*group_, ctx_.images, "art/twitter_bottom.png");
  tweetBottom_->x = w_ / 2;
  tweetBottom_->y = topCentre + kTweetBottomBelow;
  tweetBottom_->addTouchListener(swallow);
  ui::ButtonParams p;
  p.defaultFile = "art/button_close.png";
  p.over = "art/button_close_down.png";
  p.x = w_ / 2;
  p.y = topCentre - kCloseAbove;
  p.onRelease = [onClose = std::move(onClose)](const TouchEvent&) {
    onClose();
    return true;
  };
  tweetClose_ = ui::newButton(*group_, ctx_.images, p);
}

void DaySummary::hideTweetFrame() {
  for (Ref<DisplayObject> o :
       {Ref<DisplayObject>(tweetTop_), Ref<DisplayObject>(tweetBottom_), Ref<DisplayObject>(tweetClose_)})
    if (o) o->removeSelf();
  tweetTop_ = tweetBottom_ = nullptr;
  tweetClose_ = nullptr;
}

}  // namespace mv
