#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Notifications.h"
#include "ServiceTestSupport.h"

namespace mv {
namespace {

using nlohmann::json;

// One documents folder shared by successive "runs" of the app.
class NotificationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<FileNotifications> launch(std::optional<std::string> simulated = std::nullopt) {
    return std::make_unique<FileNotifications>(
        files_, log_, console_, [this] { return now_; }, simulated);
  }

  test::ScratchDir dir_;
  DesktopFiles files_{dir_.path()};
  EventLog log_;
  StderrConsole console_{log_, false};
  double now_ = 1'000'000;
};

TEST_F(NotificationsTest, ReminderSurvivesARestartAndOpensTheNextLateLaunch) {
  {
    auto run = launch();
    EXPECT_EQ(run->launchNotification(), std::nullopt);
    run->cancelAll();
    run->schedule("Come back!", 86400, 1, "alarm.caf");
  }
  now_ += 3600;  // an hour later: not due yet, still pending
  {
    auto run = launch();
    EXPECT_EQ(run->launchNotification(), std::nullopt);
    ASSERT_EQ(run->pending().size(), 1u);
    EXPECT_EQ(run->pending()[0].due, 1'000'000 + 86400);
    EXPECT_EQ(run->pending()[0].sound, "alarm.caf");
  }
  // Now 90,000 seconds after scheduling, past the delay of 86,400, so the next launch finds the
  // reminder due.
  now_ += 86400;
  {
    auto run = launch();
    EXPECT_EQ(run->launchNotification(), "Come back!");
    EXPECT_EQ(run->launchNotification(), "Come back!");  // asked again: same answer
    EXPECT_TRUE(run->pending().empty());
    EXPECT_EQ(run->badge(), 1);
  }
  EXPECT_EQ(launch()->launchNotification(), std::nullopt);  // taken once only
  // The four launches themselves wrote nothing here; only the explicit cancel and schedule calls
  // are logged.
  EXPECT_EQ(log_.entries(LogList::kNotifications),
            (json{"cancel_all", {{"text", "Come back!"}, {"seconds", 86400}, {"badge", 1}, {"sound", "alarm.caf"}}}));
}

TEST_F(NotificationsTest, TwoSuspendsLeaveOneReminderDueAfterTheSecond) {
  auto run = launch();
  for (int i = 0; i < 2; ++i) {
    run->cancelAll();
    run->schedule("r" + std::to_string(i), 86400, 1, "alarm.caf");
    now_ += 100;
  }
  ASSERT_EQ(run->pending().size(), 1u);
  EXPECT_EQ(run->pending()[0].text, "r1");
  // The second reminder was scheduled 100 seconds after the first, so it is due at 1,086,500.
  EXPECT_EQ(run->pending()[0].due, 1'000'000 + 100 + 86400);
}

TEST_F(NotificationsTest, SimulatedLaunchTextWinsAndBadgePersists) {
  auto run = launch("Opened from a reminder");
  run->setBadge(3);
  EXPECT_EQ(run->launchNotification(), "Opened from a reminder");
  EXPECT_EQ(launch()->badge(), 3);
  run->setBadge(-2);
  EXPECT_EQ(run->badge(), 0);
}

TEST_F(NotificationsTest, DueWhileRunningGoesToTheListenerOnce) {
  auto run = launch();
  std::vector<std::string> arrived;
  run->setArrivalListener([&](const std::string& t) { arrived.push_back(t); });
  run->schedule("soon", 10, 1, "alarm.caf");
  // Due at 1,000,010: this poll is too early, the next falls exactly on the due time and delivers,
  // and the third finds nothing left.
  run->poll();
  now_ += 10;
  run->poll();
  run->poll();
  EXPECT_EQ(arrived, std::vector<std::string>{"soon"});
  EXPECT_TRUE(run->pending().empty());
}

TEST_F(NotificationsTest, BadFileContentStartsEmpty) {
  for (const std::string content :
       {"not json", "[]", R"({"pending":"x"})", R"({"pending":[1,{"text":5},{"text":"t"},{"text":"t","due":"soon"}]})",
        R"({"badge":"many","next_id":-4,"pending":[{"text":"ok","due":1e300,"id":"zz"}]})"}) {
    SCOPED_TRACE(content);
    test::writeFile(dir_.path() + "/notifications.json", content);
    auto run = launch();
    EXPECT_EQ(run->launchNotification(), std::nullopt);
    EXPECT_EQ(run->badge(), 0);
    // Only the last sample holds an entry with both a text and a numeric due time, so at most one
    // reminder may be kept.
    EXPECT_LE(run->pending().size(), 1u);
    EXPECT_TRUE(run->schedule("next", 5, 1, "alarm.caf"));
  }
}

}  // namespace
}  // namespace mv
