#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/CurlHttp.h"
#include "ServiceTestSupport.h"

namespace mv {
namespace {

using test::LoopbackServer;
using test::ScratchDir;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello body", "text/plain"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
      r.status = 500;
      r.set_content("server broke", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
      server_.holdUntilStopped();
      r.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(64 * 1024 + 1, 'x'), "text/plain");
    });
    s.Get("/exact", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(64 * 1024, 'y'), "text/plain");
    });
    s.Get("/icon", [](const httplib::Request&, httplib::Response& r) { r.set_content("NEW ICON", "image/png"); });
    s.Get("/bigfile", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(1024 * 1024 + 1, 'z'), "image/png");
    });
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
    s.Get("/to-hello",
          [this](const httplib::Request&, httplib::Response& r) { r.set_redirect(server_.url("/hello")); });
    server_.start();
  }

  // Runs until the transfers settle and returns the single reply, if any came.
  std::optional<HttpReply> fetch(const std::string& path) {
    // Stays empty if no reply comes, which is not the same as a reply with an empty body. The
    // callback may refer to this local because the wait below finishes before the function
    // returns.
    std::optional<HttpReply> got;
    http_.get(server_.url(path), [&](const HttpReply& r) { got = r; });
    // Returns how many transfers are still open; 0 means all settled within the wait.
    EXPECT_EQ(http_.waitIdle(10000), 0u);
    return got;
  }

  std::string iconPath() const { return dir_.path() + "/tmp/mnv_ticker_icon.png"; }

  ScratchDir dir_;
  DesktopFiles files_{dir_.path()};
  EventLog log_;
  // Uses `files_` and `log_`, so it is declared after them. The last two limits cap a body in
  // memory and a downloaded file.
  CurlHttp http_{files_, log_, HttpLimits{2000, 400, 64 * 1024, 1024 * 1024}};
  LoopbackServer server_;
};

TEST_F(HttpTest, RepliesCarryStatusAndBodyAsServed) {
  struct Case {
    const char* path;
    long status;
    const char* body;
  };
  for (const Case& c :
       {Case{"/hello", 200, "hello body"}, Case{"/empty", 200, ""}, Case{"/missing", 404, nullptr},
        Case{"/fail", 500, "server broke"}, Case{"/to-hello", 200, "hello body"}, Case{"/exact", 200, nullptr}}) {
    SCOPED_TRACE(c.path);
    const auto r = fetch(c.path);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->status, c.status);
    EXPECT_EQ(r->error, "");
    if (c.body) {
      EXPECT_EQ(r->body, c.body);
    }
  }
  EXPECT_EQ(fetch("/exact")->body.size(), 64u * 1024);
}

TEST_F(HttpTest, EveryRequestedAddressIsLogged) {
  fetch("/hello");
  http_.download(server_.url("/icon"), "a.png", nullptr);
  http_.waitIdle(10000);
  // Two strings in braces form a JSON array, so this also checks the order of the requests.
  EXPECT_EQ(log_.entries(LogList::kHttp), (nlohmann::json{server_.url("/hello"), server_.url("/icon")}));
}

TEST_F(HttpTest, RefusedConnectionIsAnErrorReply) {
  std::optional<HttpReply> got;
  http_.get("http://127.0.0.1:" + std::to_string(test::closedLoopbackPort()) + "/",
            [&](const HttpReply& r) { got = r; });
  http_.waitIdle(10000);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 0);
  EXPECT_NE(got->error, "");
}

TEST_F(HttpTest, SlowServerTimesOut) {
  const auto r = fetch("/slow");
  ASSERT_TRUE(r);
  EXPECT_NE(r->error, "");
  // A timeout hands over no partial text.
  EXPECT_EQ(r->body, "");
}

TEST_F(HttpTest, BodyOverTheCapIsAnErrorWithoutBody) {
  const auto r = fetch("/big");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, "reply too large");
  // What had arrived before the cap was hit is dropped, not passed on cut short.
  EXPECT_EQ(r->body, "");
}

TEST_F(HttpTest, OnlyWebSchemesAreSpokenEvenAfterRedirect) {
  for (const std::string& url : {server_.url("/to-file"), std::string("file:///etc/hostname"),
                                 std::string("ftp://127.0.0.1/x"), std::string("not a url")}) {
    SCOPED_TRACE(url);
    std::optional<HttpReply> got;
    http_.get(url, [&](const HttpReply& r) { got = r; });
    http_.waitIdle(10000);
    ASSERT_TRUE(got);
    EXPECT_NE(got->error, "");
    EXPECT_EQ(got->body, "");
  }
}

TEST_F(HttpTest, RepliesArriveOnlyFromPoll) {
  int calls = 0;
  http_.get(server_.url("/hello"), [&](const HttpReply&) { ++calls; });
  // The name would leave the download folder, so it is refused, but even this error waits for the
  // pump: the call counts as pending and its callback has not run yet.
  http_.download(server_.url("/icon"), "../escape.png", [&](const HttpReply& r) {
    ++calls;
    EXPECT_NE(r.error, "");
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(http_.pending(), 2u);
  http_.waitIdle(10000);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(http_.pending(), 0u);
}

TEST_F(HttpTest, CompleteDownloadReplacesTheEarlierFile) {
  // Gives the download a file to replace, so the final read can tell new content from old.
  test::writeFile(files_.folder(Folder::kTemporary) + "/mnv_ticker_icon.png", "OLD ICON");
  std::optional<HttpReply> got;
  http_.download(server_.url("/icon"), "mnv_ticker_icon.png", [&](const HttpReply& r) { got = r; });
  http_.waitIdle(10000);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->error, "");
  // For a download the reply's body holds the path of the saved file, not its content.
  EXPECT_EQ(got->body, iconPath());
  EXPECT_EQ(test::readFile(iconPath()), "NEW ICON");
}

TEST_F(HttpTest, FailedDownloadsLeaveTheEarlierFileAndNoLeftovers) {
  test::writeFile(files_.folder(Folder::kTemporary) + "/mnv_ticker_icon.png", "OLD ICON");
  for (const char* path : {"/bigfile", "/missing", "/slow"}) {
    SCOPED_TRACE(path);
    std::optional<HttpReply> got;
    http_.download(server_.url(path), "mnv_ticker_icon.png", [&](const HttpReply& r) { got = r; });
    http_.waitIdle(10000);
    ASSERT_TRUE(got);
    EXPECT_TRUE(!got->error.empty() || got->status != 200);
    EXPECT_EQ(got->body, "");
    EXPECT_EQ(test::readFile(iconPath()), "OLD ICON");
  }
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path() + "/tmp")) {
    names.push_back(e.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"mnv_ticker_icon.png"});
}

TEST_F(HttpTest, CancelledTransfersDeliverNothing) {
  int calls = 0;
  HttpHandle slow = http_.get(server_.url("/slow"), [&](const HttpReply&) { ++calls; });
  HttpHandle file = http_.download(server_.url("/slow"), "late.png", [&](const HttpReply&) { ++calls; });
  // Starts both transfers, so the cancellation below hits running ones and not just queued
  // entries.
  http_.poll();  // both in flight
  EXPECT_TRUE(slow.active());
  slow.cancel();
  file.cancel();
  EXPECT_FALSE(slow.active());
  // Cancelling takes effect at once, without another poll.
  EXPECT_EQ(http_.pending(), 0u);
  EXPECT_EQ(http_.waitIdle(10000), 0u);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/tmp/late.png"));
}

TEST_F(HttpTest, ATransferOwnedByAScopeEndsWithIt) {
  Runtime runtime;
  auto screen = std::make_unique<Scope>(runtime);
  int calls = 0;
  // The overload with a scope ties the transfer to it; the handle is kept just to watch its state.
  const HttpHandle text = http_.get(*screen, server_.url("/slow"), [&](const HttpReply&) { ++calls; });
  const HttpHandle file = http_.download(*screen, server_.url("/slow"), "late.png", [&](const HttpReply&) { ++calls; });
  http_.poll();
  ASSERT_TRUE(text.active());
  // Ending the scope cancels both the text and the file transfer, so callbacks that might use the
  // screen do not run.
  screen.reset();  // the screen is left before the replies come
  EXPECT_FALSE(text.active());
  EXPECT_FALSE(file.active());
  EXPECT_EQ(http_.waitIdle(10000), 0u);
  EXPECT_EQ(calls, 0);
}

TEST(HttpHandleTest, EmptyAndOrphanedHandlesAreHarmless) {
  HttpHandle empty;
  empty.cancel();
  EXPECT_FALSE(empty.active());
  // Declared outside the block so that it outlives the client that issued it.
  HttpHandle orphan;
  {
    ScratchDir dir;
    DesktopFiles files(dir.path());
    EventLog log;
    CurlHttp http(files, log);
    orphan = http.get("http://127.0.0.1:9/", nullptr);
  }
  // The client is gone by now. A handle must cope with that: cancelling does nothing and it
  // reports itself inactive.
  orphan.cancel();
  EXPECT_FALSE(orphan.active());
}

}  // namespace
}  // namespace mv
