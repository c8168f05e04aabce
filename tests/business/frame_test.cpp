// The business frame on screens of its own: the read-outs, Start Day, home with its
// save, the tabs with the 600 ms rule, the tutorial rule and the press that ends
// outside a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "business/Frame.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// Builds only the frame, as the stats and foodcart screens will: background, frame
// with the header panel, the due tutorial pages, the 600 ms timer, the corners.
class FrameOnlyScreen : public Scene {
 public:
  // The frame is built in the initializer list, after the Scene base, so the half-built screen it
  // is handed already has its Scene part. The corners come last to lie on top, and only where
  // there is a header panel, which the to-do setup leaves out.
  FrameOnlyScreen(const SceneSetup& setup, const ScreenContext& ctx, FrameSetup frameSetup)
      : Scene(setup), frame(ctx, *this, std::move(frameSetup)) {
    frame.showTutorialPages();
    frame.startLoadTimer();
    if (frame.headerPanel()) frame.addSponsorCorners();
  }
  // Public so that the tests can call refreshCoins and build into the layers directly. As a member
  // it is destroyed with its screen.
  BusinessFrame frame;
};

// A name other than "stats" or "fc" gets the to-do setup, so a mistyped name does not fail here.
FrameSetup setupFor(const std::string& screen) {
  if (screen == "stats")
    return {
        // The member pointers tell the frame which Tutorial fields belong to the page: the flag
        // that it is due and the mark that it was closed. One frame can so serve different pages
        // without knowing their names.
        BusinessTab::kStats, "art/stats_panel.png", {{"art/tut_stats.png", &Tutorial::stats, &Tutorial::stats_done}}};
  if (screen == "fc")
    return {BusinessTab::kFoodcart, "art/fc_locpanel.png", {{"art/tut_fc.png", &Tutorial::fc, &Tutorial::fc_done}}};
  // The order of the two pages matters: the second is put on top of the first, and a test below
  // taps it there.
  return {BusinessTab::kTodo,
          nullptr,
          {{"art/tut_todo1.png", &Tutorial::todo1, &Tutorial::todo1_done},
           {"art/tut_todo2.png", &Tutorial::todo2, &Tutorial::todo2_done}}};
}

// A harness whose three business screens are frame-only screens.
class FrameHarness : public Harness {
 public:
  explicit FrameHarness(HarnessOptions o = {}) : Harness(std::move(o)) {
    for (const char* name : {"todo", "stats", "fc"}) {
      // The lambda keeps this pointer and runs whenever a screen is built, so the context has to
      // live as long as the scenes do. It is taken from the app, which holds the scenes too.
      const ScreenContext* ctx = &app().screenContext();
      app().scenes().registerScene(name, [ctx](const SceneSetup& s) -> std::unique_ptr<Scene> {
        // The setup is chosen by the scene's own name, so one factory serves the three screens.
        // "sim" and "title" are not registered here, and the tests reach those scenes as the base
        // harness provides them.
        return std::make_unique<FrameOnlyScreen>(s, *ctx, setupFor(s.name));
      });
    }
  }
  void set(const json& fields) { ok({{"op", "set_state"}, {"fields", fields}}); }
  // gotoScene only asks for the switch and applyPending carries it out at once. The clock does not
  // move in between, so a test can count its 600 ms from the return of this call.
  void show(const std::string& screen) {
    app().scenes().gotoScene(screen, false);
    app().scenes().applyPending();
  }
  // Empties the whole log, sounds included; a test that needs both has to read log() once and keep
  // the result.
  std::vector<std::string> analytics() {
    std::vector<std::string> out;
    // Kept in a variable because the loop must not run over a part of a temporary: log()'s result
    // would be gone before the first step.
    const json events = log()["analytics"];
    for (const auto& e : events) out.push_back(e.get<std::string>());
    return out;
  }
};

TEST(BusinessFrame, ReadOutsShowCoinsAndDay) {
  FrameHarness h;
  h.set({{"player_cash", 1234}, {"num_days", 5}});
  h.show("stats");
  EXPECT_FALSE(h.findText("1234").empty());
  EXPECT_FALSE(h.findText("DAY 5").empty());
  EXPECT_TRUE(h.visible("art/stats_panel.png"));
  auto* screen = dynamic_cast<FrameOnlyScreen*>(h.app().scenes().current());
  ASSERT_NE(screen, nullptr);
  // Written straight into the state, past set_state, so the read-out is refreshed by the explicit
  // call below.
  h.app().gs().player_cash = -7;
  screen->frame.refreshCoins();
  EXPECT_FALSE(h.findText("-7").empty()) << "a balance below zero shows as it is";
  // The header panel's top edge lies 34 units below the status bar.
  EXPECT_DOUBLE_EQ(h.find("art/stats_panel.png")[0]["bounds"][1].get<double>(), 64);
}

TEST(BusinessFrame, StartDayOnlyWithoutRequiredItems) {
  FrameHarness h;
  h.set({{"required_items", 1}});
  h.show("todo");
  h.log();
  h.tapImage("art/button_startday.png");
  // Long enough for a switch to show if the tap had wrongly started one; the same wait completes
  // the accepted switch further down.
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_EQ(h.log()["sounds"], json({"sfx_notallowed"}));
  h.set({{"required_items", 0}});
  h.tapImage("art/button_startday.png");
  auto log = h.log();
  EXPECT_EQ(log["sounds"], json({"sfx_tap"}));
  EXPECT_EQ(log["analytics"], json({"StartDay"}));
  // Looks in while the fade is still running; the 500 ms that follow let it end.
  h.advance(40);
  EXPECT_TRUE(h.app().scenes().isFading()) << "Start Day cross-fades";
  h.advance(500);
  EXPECT_EQ(h.scene(), "sim");
}

TEST(BusinessFrame, HomeSavesTheCoreValuesAndTheTitleReadsThemBack) {
  FrameHarness h;
  // The values differ from each other so that a mixed-up key would show. The rent price of 0
  // checks that a zero is written and not skipped, and foodcart_level is set to prove that home
  // leaves it out.
  h.set({{"player_cash", 321},
         {"net_worth", 654},
         {"overall_rating", 87.5},
         {"player_rank", 2},
         {"num_days", 9},
         {"rent_days", 4},
         {"rent_price", 0},
         {"dailychallenge_ctr", 3},
         {"foodcart_level", 2}});
  h.show("fc");
  h.log();
  h.tapImage("art/button_home.png");
  auto log = h.log();
  EXPECT_EQ(log["analytics"], json({"QuitGame"}));
  EXPECT_EQ(log["sounds"], json({"sfx_tap"}));
  // Read right after the tap, before the clock moves, so the save must be written by the tap
  // itself and not by the title screen.
  json file = h.saveFile();
  for (const char* key :
       {"player_cash", "net_worth", "overall_rating", "player_rank", "num_days", "rent_days", "rent_price", "dc_ctr"})
    EXPECT_TRUE(file.contains(key)) << key;
  EXPECT_FALSE(file.contains("foodcart_level")) << "home saves only the core values";
  EXPECT_EQ(file["player_cash"], 321);
  EXPECT_EQ(file["overall_rating"], 87.5);
  // The name changes on the way: the state field dailychallenge_ctr is stored under dc_ctr, and
  // comes back under the long name below.
  EXPECT_EQ(file["dc_ctr"], 3);

  // The title screen reads the whole save back.
  h.set({{"player_cash", 0}, {"num_days", 1}, {"dailychallenge_ctr", 0}, {"foodcart_level", 2}});
  h.advance(500);
  ASSERT_EQ(h.scene(), "title");
  // The live coins, day and challenge counter were overwritten with 0, 1 and 0 after the save, so
  // 321, 9 and 3 can only come from the file.
  json st = h.state();
  EXPECT_EQ(st["player_cash"], 321);
  EXPECT_EQ(st["num_days"], 9);
  EXPECT_EQ(st["dailychallenge_ctr"], 3);
  EXPECT_EQ(st["foodcart_level"], 0) << "a key never saved takes its default";
}

TEST(BusinessFrame, TabsActOnlyAfter600msAndTwoQuickTapsSwitchOnce) {
  FrameHarness h;
  h.set({{"fullyLoaded", false}});
  h.show("todo");
  // One millisecond short of the limit. The tap falls at 599, the next advance reaches 600, and
  // the tab still must not act: an early tap is lost, not held back.
  h.advance(599);
  h.log();
  h.tapImage("art/button_stats.png");
  h.advance(1);
  EXPECT_EQ(h.scene(), "todo") << "within 600 ms the tab does nothing";
  EXPECT_TRUE(h.log()["sounds"].empty());
  EXPECT_EQ(h.state()["fullyLoaded"], true);

  // Two taps before the switch is applied: the first clears fullyLoaded.
  h.tapImage("art/button_stats.png");
  // The to-do screen is still the current one here, as the switch waits for the next advance.
  // Without the cleared flag this tap would ask for a second switch and log a second view.
  h.tapImage("art/button_fc.png");
  EXPECT_EQ(h.analytics(), std::vector<std::string>{"Viewed_Stats"});
  EXPECT_EQ(h.state()["fullyLoaded"], false);
  h.advance(34);
  EXPECT_EQ(h.scene(), "stats");
  EXPECT_FALSE(h.app().scenes().isFading()) << "tabs switch without a cross-fade";

  // The new screen starts a wait of its own, so 600 ms have to pass again before its tabs act.
  h.advance(600);
  h.tapImage("art/button_fc.png");
  h.advance(34);
  EXPECT_EQ(h.scene(), "fc");
  h.advance(600);
  h.tapImage("art/button_todo.png");
  h.advance(34);
  EXPECT_EQ(h.scene(), "todo");
  // "Viewed_Stats" is missing because the earlier call already took it out of the log.
  EXPECT_EQ(h.analytics(), (std::vector<std::string>{"Viewed_Foodcart", "Viewed_ToDo"}));
}

TEST(BusinessFrame, TheMarkerSitsUnderTheCurrentTab) {
  FrameHarness h;
  for (auto [screen, tab] : {std::pair{"todo", "art/button_todo.png"}, std::pair{"stats", "art/button_stats.png"},
                             std::pair{"fc", "art/button_fc.png"}}) {
    h.show(screen);
    json dot = h.find("art/dot.png");
    // The harness is used for the three screens in turn, so a single dot also shows that the
    // marker of the screen before went away with it.
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_DOUBLE_EQ(dot[0]["x"].get<double>(), h.find(tab)[0]["x"].get<double>()) << screen;
  }
}

TEST(BusinessFrame, WithATutorialPageUpEveryControlOnlyClosesIt) {
  struct Control {
    const char* image;
    const char* acts;  // the scene after the second tap
  };
  for (const Control& c : {Control{"art/button_startday.png", "sim"}, Control{"art/button_home.png", "title"},
                           Control{"art/button_stats.png", "stats"}}) {
    FrameHarness h;
    // With fullyLoaded set the stats tab is not held back by the load time, so the open page is
    // the only thing that can stop it.
    h.set({{"tutorial", {{"fc", true}}}, {"fullyLoaded", true}, {"required_items", 0}});
    h.show("fc");
    ASSERT_TRUE(h.visible("art/tut_fc.png"));
    h.log();
    h.tapImage(c.image);
    // The wait gives a scene change time to happen, so that staying on "fc" means the first tap
    // started none.
    h.advance(500);
    EXPECT_EQ(h.scene(), "fc") << c.image;
    EXPECT_FALSE(h.visible("art/tut_fc.png"));
    json st = h.state();
    EXPECT_EQ(st["tutorial"]["fc"], false);
    EXPECT_EQ(st["tutorial"]["fc_done"], 1);
    // Home writes the coins when it acts, so the missing key shows that its action did not run,
    // not merely that the scene stayed.
    EXPECT_FALSE(h.saveFile().contains("player_cash")) << "home did not save";
    EXPECT_TRUE(h.log()["sounds"].empty());
    // Only 500 of the 600 ms have passed; the flag is set by hand so that the second tap does not
    // depend on the timer.
    h.set({{"fullyLoaded", true}});
    h.tapImage(c.image);
    h.advance(500);
    EXPECT_EQ(h.scene(), c.acts) << c.image;
  }
}

TEST(BusinessFrame, OneTapOnAControlClosesBothToDoPagesATapOnAPageOnlyThatPage) {
  FrameHarness h;
  h.set({{"tutorial", {{"todo1", true}, {"todo2", true}}}});
  h.show("todo");
  ASSERT_TRUE(h.visible("art/tut_todo1.png"));
  ASSERT_TRUE(h.visible("art/tut_todo2.png"));
  // The second page lies on top: a tap on it closes that page alone.
  h.tapImage("art/tut_todo2.png");
  EXPECT_FALSE(h.visible("art/tut_todo2.png"));
  EXPECT_TRUE(h.visible("art/tut_todo1.png"));
  EXPECT_EQ(h.state()["tutorial"]["todo2_done"], 1);
  EXPECT_EQ(h.state()["tutorial"]["todo1_done"], 0);

  // Makes the second page due again. The first was not closed and its flag is still set, so both
  // come up once the screen is rebuilt.
  h.set({{"tutorial", {{"todo2", true}, {"todo2_done", 0}}}});
  // Pages are placed when a screen is built, so a changed flag shows only after the scene is
  // entered again, here under its own name.
  h.app().scenes().gotoScene("todo", false);
  h.app().scenes().applyPending();
  ASSERT_TRUE(h.visible("art/tut_todo1.png") && h.visible("art/tut_todo2.png"));
  // The own tab of the to-do list closes the pages at any time, even before 600 ms.
  h.set({{"fullyLoaded", false}});
  h.tapImage("art/button_todo.png");
  EXPECT_FALSE(h.visible("art/tut_todo1.png"));
  EXPECT_FALSE(h.visible("art/tut_todo2.png"));
  json t = h.state()["tutorial"];
  EXPECT_EQ(t["todo1"], false);
  EXPECT_EQ(t["todo2"], false);
  EXPECT_EQ(t["todo1_done"], 1);
  EXPECT_EQ(t["todo2_done"], 1);
}

TEST(BusinessFrame, TabsBefore600msIgnoreEvenTheTutorialRule) {
  struct Case {
    const char* screen;
    const char* tab;
    const char* page;
    // True for just one case, the foodcart's own tab on its own screen. The stats screen's own tab
    // waits for the load time like the tabs that lead elsewhere.
    bool closes;  // before 600 ms
  };
  for (const Case& c : {Case{"stats", "art/button_stats.png", "art/tut_stats.png", false},
                        Case{"stats", "art/button_fc.png", "art/tut_stats.png", false},
                        Case{"fc", "art/button_fc.png", "art/tut_fc.png", true},
                        Case{"fc", "art/button_todo.png", "art/tut_fc.png", false}}) {
    FrameHarness h;
    // Both flags are set, but a screen shows only the pages of its own setup, so the other flag
    // has no effect on the case.
    h.set({{"tutorial", {{"stats", true}, {"fc", true}}}, {"fullyLoaded", false}});
    h.show(c.screen);
    h.tapImage(c.tab);
    EXPECT_EQ(h.visible(c.page), !c.closes) << c.screen << " " << c.tab;
    h.advance(600);
    h.tapImage(c.tab);
    // In the case that closes early the page is already gone, and the second tap, on the tab of
    // the current screen, leads nowhere.
    EXPECT_FALSE(h.visible(c.page)) << c.screen << " " << c.tab;
    EXPECT_EQ(h.scene(), c.screen) << "the tap after 600 ms only closed the page";
  }
}

TEST(BusinessFrame, APressThatEndsOutsideTheButtonStillActs) {
  FrameHarness h;
  h.set({{"required_items", 0}});
  h.show("stats");
  json b = h.find("art/button_startday.png")[0];
  // The touch is sent in three phases because a plain tap ends where it began. It starts on the
  // button, leaves it for (160, 300) and is lifted there, and the button must still take the
  // release.
  h.ok({{"op", "touch"}, {"phase", "began"}, {"x", b["x"]}, {"y", b["y"]}});
  h.ok({{"op", "touch"}, {"phase", "moved"}, {"x", 160}, {"y", 300}});
  h.ok({{"op", "touch"}, {"phase", "ended"}, {"x", 160}, {"y", 300}});
  EXPECT_EQ(h.analytics(), std::vector<std::string>{"StartDay"});
  h.advance(500);
  EXPECT_EQ(h.scene(), "sim");
}

// The place of `target` in the order the view draws its tree, bottom first; -1 when
// it is not in it.
int drawnAt(const Group& view, const DisplayObject* target) {
  // The count goes through the whole tree, a group before its children: a group holding one piece,
  // followed by a sibling, gives 0, 1 and 2. Numbers from different depths can so be compared.
  int place = 0, found = -1;
  // A std::function, since the lambda has to call itself by name through the captured reference.
  std::function<void(const Group&)> walk = [&](const Group& g) {
    for (const auto& child : g.children()) {
      if (child.get() == target) found = place;
      ++place;
      if (const auto* inner = dynamic_cast<const Group*>(child.get())) walk(*inner);
    }
  };
  walk(view);
  return found;
}

TEST(BusinessFrame, WhatIsBuiltLaterIntoItsLayersLiesBeneathTheBarsWithoutMovingThem) {
  // Proves: a list built into the list layer after the frame, and built again, lies beneath the header panel, the
  // kept layer's pieces and the bars; a kept piece lies between; nothing is put back in place for it.
  for (const char* name : {"todo", "stats"}) {
    FrameHarness h;
    h.show(name);
    auto* screen = dynamic_cast<FrameOnlyScreen*>(h.app().scenes().current());
    ASSERT_NE(screen, nullptr);
    Group& v = screen->view();
    BusinessFrame& frame = screen->frame;
    // Taken before anything is added. The new pieces go into layers and not into the view itself,
    // so this index must still hold at the end.
    const int startDay = v.indexOf(frame.startDayButton().get());
    // Built before the list on purpose: the list comes later and must still lie lower, which shows
    // that the layer decides and not the order of building.
    auto kept = newRect(frame.keptLayer(), 160, 500, 320, 20);
    auto list = newRect(frame.listLayer(), 160, 300, 320, 500);  // stands for a list built after the frame
    list->removeSelf();
    list = newRect(frame.listLayer(), 160, 300, 320, 500);  // and built again
    EXPECT_EQ(v.indexOf(frame.startDayButton().get()), startDay) << name << ": the bars stay where they are";
    EXPECT_LT(drawnAt(v, list.get()), drawnAt(v, kept.get())) << name;
    EXPECT_LT(drawnAt(v, kept.get()), drawnAt(v, frame.startDayButton().get())) << name;
    EXPECT_LT(drawnAt(v, list.get()), drawnAt(v, frame.tabButton(BusinessTab::kFoodcart).get())) << name;
    // The to-do setup has no header panel, so there is nothing to compare on that screen. On stats
    // the order from the bottom is list, header panel, kept piece, bars.
    if (frame.headerPanel()) {
      EXPECT_LT(drawnAt(v, list.get()), drawnAt(v, frame.headerPanel().get())) << name;
      EXPECT_LT(drawnAt(v, frame.headerPanel().get()), drawnAt(v, kept.get())) << name;
    }
    EXPECT_EQ(v.indexOf(frame.background().get()), 0) << name << ": the background stays at the bottom";
  }
}

}  // namespace
}  // namespace mv::test
