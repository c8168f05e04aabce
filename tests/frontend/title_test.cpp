// The title screen driven headless: the opening animation, the menu, the sound
// switches, a new game and its save file, and the credits.
#include <gtest/gtest.h>

#include "frontend/Cast.h"
#include "support/Harness.h"

namespace mv::test {
namespace {

// Play and continue share the main place in the menu: play without coins, continue with them. A
// test that looks for the wrong one finds nothing.
constexpr const char* kPlay = "art/title_button_play.png";
constexpr const char* kContinue = "art/title_button_continue.png";
constexpr const char* kNewGame = "art/title_button_newgame.png";

// Lets the opening animation finish (the logo lands after 1.1 s).
void pastOpening(Harness& h) { h.advance(1500); }

// A save with a game in progress.
void saveGame(const std::string& dir, int cash, int netWorth, int ratedapp = 0) {
  // This game ends when the function returns, so call it before the test builds its own Harness on
  // the same folder. With ratedapp left at 0 the player has not rated yet.
  Harness h({.args = {}, .dataDir = dir});
  h.app().settings().set("player_cash", cash);
  h.app().settings().set("net_worth", netWorth);
  h.app().settings().set("ratedapp", ratedapp);
}

TEST(TitleScreen, FirstVisitHidesTheMenuUntilTheLogoLands) {
  Harness h;
  EXPECT_EQ(h.scene(), "title");
  EXPECT_FALSE(h.visible(kPlay));
  // A touch where the play button will be does nothing while it is hidden.
  h.tap(110, 568 / 2.0 + 40 + 44);
  // If the early touch had counted, the game would have left the title by now. At 1000 ms the logo
  // is still on its way; the next 200 ms pass the 1.1 s at which it lands and the menu appears.
  h.advance(1000);
  EXPECT_EQ(h.scene(), "title");
  EXPECT_FALSE(h.visible(kPlay));
  h.advance(200);
  EXPECT_TRUE(h.visible(kPlay));
  EXPECT_EQ(h.state()["title_anim"], 1);
  EXPECT_TRUE(h.visible("art/title_bg_rays.png"));
}

TEST(TitleScreen, PlayWithoutCoinsGoesToFunding) {
  Harness h;
  pastOpening(h);
  EXPECT_TRUE(h.find(kNewGame).empty()) << "no new-game button without a game";
  h.tapImage(kPlay);
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
  // Nothing has read the log yet, so it covers everything since the launch.
  auto log = h.log();
  EXPECT_NE(std::find(log["analytics"].begin(), log["analytics"].end(), "New_Game"), log["analytics"].end());
}

TEST(TitleScreen, ContinueWithCoinsGoesToTheToDoListAndAsksForAnAdvert) {
  TempDir dir;
  saveGame(dir.str(), 120, 0);
  Harness h({.args = {}, .dataDir = dir.str()});
  pastOpening(h);
  ASSERT_TRUE(h.visible(kContinue));
  EXPECT_TRUE(h.visible(kNewGame));
  h.tapImage(kContinue);
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  EXPECT_EQ(h.state()["showAd"], true);
}

TEST(TitleScreen, RateOrHelpByRatingAndNetWorth) {
  struct Case {
    int ratedapp, netWorth;
    const char* shown;
  };
  // Rate is offered only to a player who has not rated and has some net worth. Either condition
  // failing gives help in its place: already rated with 50, or not rated with 0.
  for (const Case& c : {Case{0, 50, "art/title_button_rate.png"}, Case{1, 50, "art/title_button_help.png"},
                        Case{0, 0, "art/title_button_help.png"}}) {
    TempDir dir;
    saveGame(dir.str(), 10, c.netWorth, c.ratedapp);
    Harness h({.args = {}, .dataDir = dir.str()});
    pastOpening(h);
    EXPECT_TRUE(h.visible(c.shown)) << c.ratedapp << " " << c.netWorth;
  }
}

TEST(TitleScreen, RatingSavesTheAnswerAndKeepsTheButtonUntilRebuilt) {
  TempDir dir;
  saveGame(dir.str(), 10, 50);
  Harness h({.args = {}, .dataDir = dir.str()});
  pastOpening(h);
  h.tapImage("art/title_button_rate.png");
  ASSERT_EQ(h.alert()["buttons"], json({"Yes", "No"}));
  h.pressAlert("Yes");
  // The answer is on disk right after the press, with no time advanced. The button stays because
  // the menu is not rebuilt by the answer.
  EXPECT_EQ(h.saveFile()["ratedapp"], 1);
  EXPECT_TRUE(h.visible("art/title_button_rate.png"));
  auto log = h.log();
  EXPECT_NE(std::find(log["analytics"].begin(), log["analytics"].end(), "Rated_App"), log["analytics"].end());
  EXPECT_EQ(log["urls"].size(), 1u);
}

TEST(TitleScreen, SoundSwitchesPlayTheTapOnlyWhenTurningEffectsOff) {
  Harness h;
  pastOpening(h);
  // Clears the launch's entries; every later read then holds the sounds of one tap.
  h.log();
  h.tapImage("art/title_button_sfx.png");
  EXPECT_EQ(h.log()["sounds"], json({"sfx_tap"}));
  EXPECT_EQ(h.saveFile()["sfx"], 0);
  EXPECT_TRUE(h.visible("art/title_button_sfx_off.png"));
  h.tapImage("art/title_button_sfx_off.png");
  // Switching effects on again is silent, while switching them off still played its tap.
  EXPECT_EQ(h.log()["sounds"], json::array());
  EXPECT_EQ(h.saveFile()["sfx"], 1);
}

TEST(TitleScreen, MusicSwitchStopsAndRestartsTheRightTrack) {
  Harness h;
  pastOpening(h);
  // Taken before the tap, since the log names the channel that was stopped: channel 2 would give
  // "stop:2".
  const int channel = h.state()["availableChannel"];
  h.log();
  h.tapImage("art/title_button_music.png");
  auto sounds = h.log()["sounds"];
  EXPECT_EQ(sounds, json({"sfx_tap", "stop:" + std::to_string(channel)}));
  EXPECT_EQ(h.saveFile()["music"], 0);

  // Changes the selected track while the music is off, so the restart has to follow the current
  // selection and not the track that was stopped.
  h.ok({{"op", "set_state"}, {"fields", {{"sel_music", 1}}}});
  h.tapImage("art/title_button_music_off.png");
  sounds = h.log()["sounds"];
  // Guards back(), which must not be called on an empty list. The music entry is an object with a
  // "music" field, while plain effects are strings.
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(sounds.back()["music"], "mus_jingle");
  EXPECT_EQ(h.saveFile()["music"], 1);
}

TEST(TitleScreen, NewGameYesResetsTheSaveToExactlyTheFundingKeys) {
  TempDir dir;
  saveGame(dir.str(), 500, 900);
  Harness h({.args = {}, .dataDir = dir.str()});
  pastOpening(h);
  h.tapImage(kNewGame);
  EXPECT_EQ(h.alert()["message"], "This will delete your existing game & start a new one, continue?");
  h.pressAlert("Yes");
  h.advance(500);
  ASSERT_EQ(h.scene(), "cash");
  // The coins are gone as soon as the funding screen opens, before a source is chosen.
  EXPECT_EQ(h.state()["player_cash"], 0);
  // Choose the piggy bank (tap twice), go through the result screen, skip the tutorial.
  h.tapText("Break piggy bank");
  h.tapText("Break piggy bank");
  h.advance(500);
  ASSERT_EQ(h.scene(), "result");
  h.tapText("Let's go!");
  EXPECT_EQ(h.alert()["message"], "Would you like to run the tutorial?");
  h.pressAlert("No");
  h.advance(500);
  EXPECT_EQ(h.scene(), "todo");
  json file = h.saveFile();
  std::vector<std::string> keys;
  // items() refers to the object it is called on, so the save is held in a named variable; looping
  // over a temporary would leave the loop reading a destroyed object.
  for (auto& [k, v] : file.items()) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  // The whole list is compared, so a key left over from the old game fails the test, such as the
  // net_worth of 900. player_cash is absent as well, although the new game has coins: they are not
  // written at this point.
  EXPECT_EQ(keys, (std::vector<std::string>{"cash_source", "initial_debt", "lastchallengedate", "location_level",
                                            "music", "sel_music", "selected_location", "sfx"}));
  EXPECT_EQ(file["location_level"], 1);
  EXPECT_EQ(file["selected_location"], 1);
  EXPECT_EQ(file["cash_source"], 1);
  EXPECT_EQ(file["initial_debt"], 0);
  EXPECT_EQ(file["lastchallengedate"], "00000000");
}

TEST(TitleScreen, NewGameNoKeepsEverything) {
  TempDir dir;
  saveGame(dir.str(), 500, 900);
  Harness h({.args = {}, .dataDir = dir.str()});
  pastOpening(h);
  h.tapImage(kNewGame);
  h.pressAlert("No");
  h.advance(500);
  EXPECT_EQ(h.scene(), "title");
  // Both the file and the running game are checked, as either could have been reset without the
  // other.
  EXPECT_EQ(h.saveFile()["player_cash"], 500);
  EXPECT_EQ(h.state()["player_cash"], 500);
}

TEST(TitleScreen, MascotLeadsToTheCreditsAndATouchAnywhereBack) {
  Harness h;
  pastOpening(h);
  h.tapImage("art/mascot_def.png");
  h.advance(500);
  ASSERT_EQ(h.scene(), "cast");
  EXPECT_FALSE(h.findText("Game Development & Design").empty());
  // A touch on a line of text reaches the background.
  h.tapText("Music");
  h.advance(500);
  EXPECT_EQ(h.scene(), "title");
  // Only 500 ms have passed since the touch, less than the 1.1 s a new opening would keep the menu
  // hidden.
  EXPECT_TRUE(h.visible(kPlay)) << "no second opening animation";
}

TEST(Credits, LastMottoLineFitsTheShortScreen) {
  // 960 pixels make a screen 480 units high, which is the limit for the bottom of the line below.
  Harness h({.args = {"--screen-height", "960"}});
  pastOpening(h);
  h.tapImage("art/mascot_def.png");
  h.advance(500);
  auto line = h.findText("be done better tomorrow.\"");
  ASSERT_FALSE(line.empty());
  // The build names no web address, so its line is left out and the rest move up.
  EXPECT_NEAR(line[0]["bounds"][1].get<double>(), 425, 1e-6);
  EXPECT_LE(line[0]["bounds"][3].get<double>(), 480);
  EXPECT_TRUE(h.findText("www.munchvale.invalid").empty());
}

TEST(Credits, WebAddressLineOnlyForAReachableHost) {
  struct Case {
    const char* address;
    bool shown;
  };
  // Names under .invalid are reserved and never resolve. The third case has a scheme, a trailing
  // slash and capitals, so the host has to be recognised inside a full address and whatever its
  // case.
  for (const Case& c :
       {Case{"", false}, Case{"www.munchvale.invalid", false}, Case{"http://shop.munchvale.INVALID/", false},
        Case{"www.example.com", true}, Case{"https://example.org/games", true}}) {
    const auto lines = CastScreen::lines("1.5.2", c.address);
    ASSERT_GE(lines.size(), 2u);
    // The address belongs in second place; when it is left out, another line moves up into that
    // place.
    EXPECT_EQ(lines[1].text == c.address, c.shown) << c.address;
    // Every line follows the one before it by its gap: with the address the motto's
    // last line is 18 lower (443 units from the top, as the lines start at 65).
    double top = 65;
    for (const auto& l : lines) top += l.gapBefore;
    // The address line accounts for the difference: 443 - 425 = 18.
    EXPECT_EQ(top, c.shown ? 443 : 425) << c.address;
    for (const auto& l : lines) EXPECT_EQ(l.text.find("invalid"), std::string::npos) << c.address;
  }
}

}  // namespace
}  // namespace mv::test
