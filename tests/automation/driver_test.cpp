// The automation interface: every command with the reply shapes the scripting
// contract gives, and an error reply (never a crash) for every kind of bad command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/Harness.h"

namespace mv::test {
namespace {

// Each bad line goes through handleLine, and its reply must have ok false and an error text that
// contains the expected part. One harness serves all the rows, so a refused command that still
// changed something would show in the checks after the loop.
TEST(Driver, BadCommandsGetErrorRepliesAndTheGameGoesOn) {
  Harness h;
  using namespace std::string_literals;  // "..."s keeps a NUL byte inside the line
  struct Case {
    // A std::string, not a char pointer, so that the rows with a NUL byte reach the driver at full
    // length; a pointer would end at the NUL and hand over a shorter line.
    std::string line;
    const char* errorPart;
  };
  for (const Case& c : {
           // The rows follow the steps of reading a command: first the line is not JSON or not an
           // object, then the op is missing, not a text or unknown, and after that a known op has
           // bad arguments.
           Case{"{not json", "malformed JSON"},
           Case{"[1,2]", "JSON object"},
           Case{"{\"x\":1}", "missing \"op\""},
           Case{"{\"op\":7}", "\"op\" must be a text"},
           Case{"{\"op\":\"fly\"}", "unknown op"},
           Case{"{\"op\":\"advance\"}", "missing argument \"ms\""},
           Case{"{\"op\":\"advance\",\"ms\":\"ten\"}", "must be a number"},
           Case{"{\"op\":\"advance\",\"ms\":-5}", "must not be negative"},
           Case{"{\"op\":\"touch\",\"phase\":\"wiggle\",\"x\":1,\"y\":1}", "began, moved, ended or cancelled"},
           Case{"{\"op\":\"tap\",\"x\":1}", "missing argument \"y\""},
           Case{"{\"op\":\"drag\",\"from\":[1],\"to\":[2,2]}", "must be [x, y]"},
           Case{"{\"op\":\"find\"}", "needs \"image\" or \"text\""},
           Case{"{\"op\":\"tap_image\",\"image\":\"art/nothing.png\"}", "nothing to tap"},
           Case{"{\"op\":\"tap_text\",\"text\":\"No such words\"}", "nothing to tap"},
           Case{"{\"op\":\"tap_image\",\"image\":\"art/bg_title.png\",\"index\":99}", "nothing to tap"},
           Case{"{\"op\":\"set_state\",\"fields\":{\"no_such_field\":1}}", "no_such_field"},
           Case{"{\"op\":\"set_state\",\"fields\":{\"player_cash\":\"lots\"}}", "player_cash"},
           Case{"{\"op\":\"set_state\"}", "missing argument \"fields\""},
           Case{"{\"op\":\"day\"}", "not \"sim\""},
           Case{"{\"op\":\"catalogue\"}", "not \"todo\""},
           Case{"{\"op\":\"alert_press\",\"button\":\"OK\"}", "alert"},
           Case{"{\"op\":\"lifecycle\",\"event\":\"nap\"}", "suspend or resume"},
           Case{"{\"op\":\"gyro\",\"rate\":1}", "missing argument \"dt\""},
           Case{"{\"op\":\"screenshot\"}", "missing argument \"path\""},
           // Numbers that count or name things are whole numbers in range.
           Case{"{\"op\":\"tap_image\",\"image\":\"art/bg_title.png\",\"index\":1e300}", "nothing to tap"},
           Case{"{\"op\":\"tap_image\",\"image\":\"art/bg_title.png\",\"index\":0.5}", "whole number"},
           Case{"{\"op\":\"tap_text\",\"text\":\"1.5.2\",\"index\":-1}", "whole number"},
           Case{"{\"op\":\"touch\",\"phase\":\"began\",\"x\":1,\"y\":1,\"id\":1e300}", "\"id\" must be a whole number"},
           Case{"{\"op\":\"touch\",\"phase\":\"began\",\"x\":1,\"y\":1,\"id\":1.5}", "\"id\" must be a whole number"},
           Case{"{\"op\":\"drag\",\"from\":[1,1],\"to\":[2,2],\"steps\":2.5}", "\"steps\" must be a whole number"},
           // A NUL byte anywhere makes the line malformed, not a shorter command.
           Case{"{\"op\":\"advance\",\"ms\":10}\0{\"op\":\"quit\"}"s, "malformed JSON"},
           Case{"{\"op\":\"scene\"\0}"s, "malformed JSON"},
       }) {
    auto reply = h.driver().handleLine(c.line);
    // Stops the test here if there is no reply, because the next lines dereference it.
    ASSERT_TRUE(reply) << c.line;
    EXPECT_EQ((*reply)["ok"], false) << c.line;
    // Looks for a part of the message only, so the words around it can change without breaking the
    // row.
    EXPECT_NE((*reply)["error"].get<std::string>().find(c.errorPart), std::string::npos)
        << c.line << " -> " << reply->dump();
  }
  // Still alive and unchanged.
  EXPECT_EQ(h.scene(), "title");
  // Advancing by 0 reads the clock without moving it. The row with a NUL holds a good advance of
  // 10 before the NUL, so a parser that stopped there would leave the clock at 10.
  EXPECT_EQ(h.ok({{"op", "advance"}, {"ms", 0}})["now"], 0) << "no command ran";
  EXPECT_EQ(h.state()["player_cash"], 0);
  EXPECT_FALSE(h.driver().handleLine("   ").has_value()) << "blank lines give no reply";
}

TEST(Driver, AdvanceMovesTheVirtualClock) {
  Harness h;
  // The reply's now is the total virtual time, not the length of the step: 0 + 250 gives 250, and
  // a step of 0 after it still gives 250.
  EXPECT_EQ(h.ok({{"op", "advance"}, {"ms", 250}})["now"], 250);
  EXPECT_EQ(h.ok({{"op", "advance"}, {"ms", 0}})["now"], 250);
}

TEST(Driver, SceneGivesTheWholeTreeWithObjectRecords) {
  Harness h;
  json r = h.ok({{"op", "scene"}});
  EXPECT_EQ(r["scene"], "title");
  ASSERT_TRUE(r["tree"].is_array());
  // Somewhere in the tree: the hidden play button's image, with every record field.
  std::function<const json*(const json&)> findPlay = [&](const json& node) -> const json* {
    // The node is const, so indexing it cannot add a missing key; each node visited must already
    // have an "image" field.
    if (node["image"] == "art/title_button_play.png") return &node;
    if (node.contains("children"))
      for (const auto& c : node["children"])
        if (auto* f = findPlay(c)) return f;
    return nullptr;
  };
  // Points into r, so r must outlive it and stay unchanged while the checks below read through it.
  const json* play = nullptr;
  // The assignment inside the condition keeps the first match and ends the loop; without a match,
  // play ends as null and the assertion below stops the test.
  for (const auto& n : r["tree"])
    if ((play = findPlay(n))) break;
  ASSERT_NE(play, nullptr);
  for (const char* key :
       {"kind", "image", "text", "name", "visible", "x", "y", "bounds", "alpha", "xScale", "yScale", "rotation"}) {
    EXPECT_TRUE(play->contains(key)) << key;
  }
  EXPECT_EQ((*play)["kind"], "image");
  EXPECT_EQ((*play)["visible"], false) << "hidden until the opening animation ends";
  // Four numbers; other tests read [1] and [3] as the upper and lower limits of an object.
  EXPECT_EQ((*play)["bounds"].size(), 4u);
}

TEST(Driver, FindTapAndDrag) {
  Harness h;
  // At time 0 the play button is still hidden; after 1500 ms the opening animation is over and it
  // can be found as visible.
  h.advance(1500);
  json found = h.find("art/title_button_play.png");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]["visible"], true);
  // Only the ok reply matters for this drag from (10, 10) to (20, 30); the tap after it must still
  // find the button and lead on to the next screen.
  h.ok({{"op", "drag"}, {"from", {10, 10}}, {"to", {20, 30}}, {"steps", 3}});
  json tapped = h.tapImage("art/title_button_play.png");
  EXPECT_EQ(tapped["object"]["image"], "art/title_button_play.png");
  h.advance(500);
  EXPECT_EQ(h.scene(), "cash");
}

TEST(Driver, StateAndSetState) {
  Harness h;
  json s = h.state();
  EXPECT_TRUE(s["stats"].is_object());
  EXPECT_TRUE(s["price"].is_object());
  EXPECT_TRUE(s["tutorial"].is_object());
  EXPECT_EQ(s["vernum"], "1.5.2");
  // One command sets a field at the top level and another nested inside stats.
  h.ok({{"op", "set_state"}, {"fields", {{"player_cash", 77}, {"stats", {{"itemssold", 3}}}}}});
  // The earlier s is a copy of the old state, so it has to be fetched again to see the change.
  s = h.state();
  EXPECT_EQ(s["player_cash"], 77);
  EXPECT_EQ(s["stats"]["itemssold"], 3);
  EXPECT_FALSE(h.saveFile().contains("player_cash")) << "set_state saves nothing";
}

TEST(Driver, AlertsLifecycleGyroAndLog) {
  Harness h({.args = {"--notification", "Come back!", "--gyroscope"}});
  json a = h.alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "Munchvale");
  EXPECT_EQ(a["message"], "Come back!");
  EXPECT_EQ(a["buttons"], json({"OK"}));
  // Sent with cmd because a refusal is expected. The refusal must also leave the alert open, since
  // OK is pressed on it next.
  EXPECT_FALSE(h.cmd({{"op", "alert_press"}, {"button", "Maybe"}})["ok"]);
  h.pressAlert("OK");
  EXPECT_TRUE(h.alert().is_null());
  h.ok({{"op", "gyro"}, {"rate", 0.5}, {"dt", 0.1}});
  // Reading the log empties it, so this call drops what the launch and the alert recorded; the
  // counts below then cover the suspend and resume alone.
  h.log();
  h.ok({{"op", "lifecycle"}, {"event", "suspend"}});
  h.ok({{"op", "lifecycle"}, {"event", "resume"}});
  json log = h.log();
  for (const char* key :
       {"sounds", "analytics", "achievements", "scores", "console", "urls", "notifications", "adverts", "http"}) {
    EXPECT_TRUE(log[key].is_array()) << key;
  }
  // An assertion, because both entries are indexed next. The order matters: old notifications are
  // cancelled before the new one is set for 86400 seconds, a full day, ahead.
  ASSERT_EQ(log["notifications"].size(), 2u);
  EXPECT_EQ(log["notifications"][0], "cancel_all");
  EXPECT_EQ(log["notifications"][1]["seconds"], 86400);
  EXPECT_EQ(log["notifications"][1]["badge"], 1);
  EXPECT_EQ(log["notifications"][1]["sound"], "alarm.caf");
  EXPECT_EQ(h.log()["notifications"], json::array()) << "log clears what it handed out";
}

TEST(Driver, TextsOnTheCommandLineThatAreNotUtf8AreRepaired) {
  // Three ways to break UTF-8: ff never occurs in it, c3 opens a two-byte character but the text
  // ends, and e9 opens a three-byte character but a space follows.
  Harness h({.args = {"--platform", "Phone\xff", "--model", "KF\xc3", "--notification", "Come \xe9 back"}});
  // The UTF-8 bytes of U+FFFD, the replacement character. One stands in for each broken byte here,
  // and the text around it stays, including the space after e9.
  const std::string r = "\xEF\xBF\xBD";
  json reply;
  // The dump is the real check: the JSON library throws when it writes a text that is not valid
  // UTF-8. Parsing the result back gives the repaired text to compare.
  ASSERT_NO_THROW(reply = json::parse(h.ok({{"op", "state"}}).dump()));
  EXPECT_EQ(reply["state"]["whichPlatform"], "Phone" + r);
  ASSERT_NO_THROW(reply = json::parse(h.ok({{"op", "alert"}}).dump()));
  EXPECT_EQ(reply["alert"]["message"], "Come " + r + " back");
  EXPECT_NO_THROW(h.ok({{"op", "scene"}}).dump());
  EXPECT_NO_THROW(h.ok({{"op", "find"}, {"text", "Come"}}).dump());
}

TEST(Driver, ScreenshotHasTheDevicePixelSize) {
  Harness h;
  h.advance(1500);
  const std::string path = h.dataDir() + "/shot.png";
  json r = h.ok({{"op", "screenshot"}, {"path", path}});
  // The picture is in device pixels, two for each content unit: 320 by 568 units give 640 by 1136.
  EXPECT_EQ(r["width"], 640);
  EXPECT_EQ(r["height"], 1136);
  EXPECT_TRUE(std::ifstream(path).good());
  // A file that cannot be created, here for want of its directory, must come back as an error
  // reply.
  EXPECT_FALSE(h.cmd({{"op", "screenshot"}, {"path", "/nonexistent-dir/x/y.png"}})["ok"]);
}

TEST(Driver, ContentScaleBelowTwoDrawsTheBaseImages) {
  auto shoot = [](const char* scale) {
    Harness h({.args = {"--content-scale", scale}});
    // The same virtual time at each scale gives the same moment of the title screen, so only the
    // choice of images can make the files differ.
    h.advance(1500);
    const std::string path = h.dataDir() + "/shot.png";
    json r = h.ok({{"op", "screenshot"}, {"path", path}});
    // The content scale selects which images are loaded and leaves the size of the screenshot
    // alone.
    EXPECT_EQ(r["width"], 640);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string sharp = shoot("2"), base = shoot("1"), alsoSharp = shoot("3");
  EXPECT_NE(sharp, base) << "the base pictures drawn at 2x look different from the _2x twins";
  // Compares whole files byte for byte, so drawing and PNG writing must give the same result on
  // each run.
  EXPECT_EQ(sharp, alsoSharp);
}

// The executable itself: replies on standard output, one per command, in order; the end
// of input ends the process with status 0.
std::string runBinary(const std::string& args, int& status) {
  // The shell splits args at its spaces, which is how one string carries several flags. Standard
  // error is dropped so that out holds nothing but standard output.
  const std::string cmdline = std::string(MV_BINARY_DIR) + "/munchvale " + args + " 2>/dev/null";
  FILE* p = popen(cmdline.c_str(), "r");
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // This is the wait status, not the bare exit code: 0 means a normal exit with code 0, and
  // anything else counts as failure in the tests below.
  status = pclose(p);
  return out;
}

TEST(Executable, HeadlessScriptRepliesLineByLine) {
  TempDir dir;
  const std::string script = dir.str() + "/script.jsonl";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts. It has four lines, one of them blank, hence three replies.
  std::ofstream(script) << "{\"op\":\"scene\"}\n\n{\"op\":\"bogus\"}\n{\"op\":\"advance\",\"ms\":100}\n";
  int status = 0;
  std::string out = runBinary("--headless --offline --data-dir " + dir.str() + " --script " + script, status);
  EXPECT_EQ(status, 0);
  std::vector<json> replies;
  std::stringstream ss(out);
  // Parsing throws on a line that is not JSON, so stray text on standard output fails the test
  // too.
  for (std::string line; std::getline(ss, line);) replies.push_back(json::parse(line));
  ASSERT_EQ(replies.size(), 3u) << out;
  EXPECT_EQ(replies[0]["scene"], "title");
  EXPECT_EQ(replies[1]["ok"], false);
  // The advance after the bogus command still ran, so an error does not end the script.
  EXPECT_EQ(replies[2]["now"], 100);
}

TEST(Executable, HelpVersionAndBadFlags) {
  int status = 0;
  EXPECT_NE(runBinary("--help", status).find("--headless"), std::string::npos);
  EXPECT_EQ(status, 0);
  // Compared whole, so the version line must be the only output.
  EXPECT_EQ(runBinary("--version", status), "munchvale 1.5.2\n");
  EXPECT_EQ(status, 0);
  // A seed that is not a number, a run of no days, a day count that is not a number, and autoplay
  // together with a script. Only the status is checked, not the message.
  for (const char* bad : {"--seed notanumber", "--autoplay 0", "--autoplay many", "--autoplay 3 --script x.jsonl"}) {
    runBinary(bad, status);
    EXPECT_NE(status, 0) << bad;
  }
}

TEST(Executable, AutoplayPlaysItsDaysAndWritesItsReport) {
  TempDir dir;
  int status = 0;
  // The seed and the start time are fixed so that the run depends on neither chance nor the real
  // clock.
  const std::string out = runBinary("--autoplay 2 --seed 4 --now 2026-06-15T19:00:00 --data-dir " + dir.str(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("played 2 days (seed 4)"), std::string::npos) << out;
  // The speed differs from machine to machine, so only the words after the number are checked.
  EXPECT_NE(out.find("days a second"), std::string::npos) << out;
  const std::string csv = readText(dir.str() + "/autoplay.csv");
  // Counts line ends, so the last day's row must end with one as well.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;  // the header and two days
  EXPECT_TRUE(std::filesystem::exists(dir.str() + "/autoplay.png"));
}

}  // namespace
}  // namespace mv::test
