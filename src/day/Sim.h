#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutomationRecords.h"
#include "day/CounterView.h"
#include "day/CustomerView.h"
#include "day/DayLayers.h"
#include "day/DayModel.h"
#include "day/DaySounds.h"
#include "day/HudView.h"
#include "day/StallView.h"
#include "day/Summary.h"
#include "day/TutorialView.h"
#include "platform/scene/SceneChanger.h"

namespace mv {

struct ScreenContext;
struct GameState;

// The screen "sim": one business day at the cart. The day's rules and record are the
// model (DayModel); the screen makes the layers, the model and the views that draw it
// (the stall, the customer, the counter, the top bar, the tutorial's page, the
// summary, and the sounds), hands the events of every step to the views in turn, and
// does what reaches beyond the day: the reports to the game network and analytics, the
// saves, the summary's buttons and the tweet window, the switch to the next screen.
class SimScreen : public Scene, public AutomationRecords {
 public:
  SimScreen(const SceneSetup& setup, const ScreenContext& ctx);
  ~SimScreen() override;

  std::optional<nlohmann::json> automationRecord(const std::string& op) override;

 private:
  DaySetup daySetup();
  DayViewContext viewContext();
  // Every view reacts to each event of a step, in the step's order, then the screen.
  void apply(const DayEvents& events);
  void onEvent(const DayEvent& event);
  void showSummary();
  void onTweet();
  void onContinue();
  void showAlert(const std::string& message);

  const ScreenContext& ctx_;
  GameState& gs_;
  DayLayout layout_;
  DayLayers layers_;
  DayModel model_;
  // The random numbers of what no rule reads (the rain's drops, the notes, the
  // sparkles): a sequence of their own, so that a change of a look leaves the rules'
  // numbers, and a seeded career, as they were.
  GameRandom effects_;
  // The views, each built in its layers; the sounds first, so the rain's loop starts
  // before its drops are drawn.
  DaySounds sounds_;
  StallView stall_;
  CustomerView customer_;
  CounterView counter_;
  HudView hud_;
  TutorialView tutorial_;
  std::vector<DayView*> views_;
  std::unique_ptr<DaySummary> summary_;
  std::uint64_t lifecycleId_ = 0, gyroId_ = 0;
};

}  // namespace mv
