#pragma once

#include <array>

#include "frontend/Decor.h"
#include "kit/Ui.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;

// One source of the starting coins.
struct FundingSource {
  const char* label;
  std::array<const char*, 3> description;
  int low, high;            // coins received, both ends included
  bool borrowed;            // the coins are a debt
  const char* event;        // analytics event
  const char* achievement;  // unlocked when chosen, or null
  std::array<const char*, 2> resultLines;
};

// The four sources by `cash_source` 1..4 (index 0 is source 1).
extern const std::array<FundingSource, 4> kFundingSources;

// The mascot of the funding and credits screens: the mascot with its mouth and its
// blinking eyes in the bottom-right corner, on a 100 ms blink timer.
class Mascot {
 public:
  Mascot(const ScreenContext& ctx, Group& parent, Scope& scope);
  void stopBlinking();
  const Ref<Image>& body() const { return body_; }
  const Ref<Image>& mouth() const { return mouth_; }
  const Ref<Image>& eyes() const { return eyes_; }

 private:
  const ScreenContext& ctx_;
  Ref<Image> body_, mouth_, eyes_;
  TimerHandle timer_;
  Blink blink_;
};

// The panel, the corners and the balloon shared by the funding screens.
struct FundingScenery {
  Ref<Image> background, balloon;
  std::array<Ref<Image>, 4> corners;
};
FundingScenery buildFundingScenery(const ScreenContext& ctx, Group& parent);

// The screen "cash": choose where the starting coins come from; a first tap selects a
// source, a second tap on it commits.
class CashScreen : public Scene {
 public:
  CashScreen(const SceneSetup& setup, const ScreenContext& ctx);

 private:
  void select(int source);
  void commit(int source);
  void clearSelection();
  // White labels on plain planks; the selected one yellow on the highlighted plank.
  void showSelection();

  const ScreenContext& ctx_;
  int selected_ = 0;
  Ref<Group> question_;
  std::array<Ref<Text>, 3> description_;
  std::array<Ref<Text>, 4> labels_;
  std::array<Ref<ui::Button>, 4> buttons_;
  std::array<Ref<Image>, 4> chosenMarks_;  // over the chosen plank
  std::unique_ptr<Mascot> mascot_;
};

// The screen "result": the amount received, the debt and net worth fixed, and the
// tutorial question before the to-do list.
class ResultScreen : public Scene {
 public:
  ResultScreen(const SceneSetup& setup, const ScreenContext& ctx);

 private:
  const ScreenContext& ctx_;
  std::unique_ptr<Mascot> mascot_;
};

}  // namespace mv
