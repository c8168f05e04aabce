// The news ticker against a news server on loopback whose three replies are the input:
// a headless game starts on the title screen, the replies arrive through the game's
// own HTTP client, the ticker checks the icon and shows itself if all is well, its
// band is tapped and the screen is drawn once by the software renderer, which decodes
// the icon as a window would.
//
// The input is text: the text reply, then a line "@@link" and the link reply, then a
// line "@@icon" and the icon file. A reply that starts with a line "status N" is sent
// with that status instead of 200. An icon that starts with "hex:" gives the file's
// bytes in hexadecimal (anything else between the digits is skipped).
//
// Promises checked: the ticker shows only after three replies with the status 200 and
// an icon that is a picture within the size limits that decodes; a tap on the band
// saves its text under "oldnews" in a save that is still a whole JSON object.
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "FuzzSupport.h"
#include "platform/display/Png.h"
#include "platform/display/Utf8.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"

namespace {

using mv::fuzz::fail;

struct Reply {
  int status = 200;
  std::string body;
};

struct Replies {
  Reply text, link, icon;
};

// A reply, with its "status N" line taken off.
Reply replyFrom(std::string_view part) {
  Reply r;
  constexpr std::string_view kStatus = "status ";
  if (part.substr(0, kStatus.size()) == kStatus) {
    const std::size_t end = std::min(part.find('\n'), part.size());
    const std::string number(part.substr(kStatus.size(), end - kStatus.size()));
    const long status = std::strtol(number.c_str(), nullptr, 10);
    if (status >= 200 && status <= 599) r.status = static_cast<int>(status);
    part = part.substr(std::min(end + 1, part.size()));
  }
  r.body = std::string(part);
  return r;
}

std::string fromHex(std::string_view text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return bytes;
}

Replies parse(std::string_view input) {
  constexpr std::string_view kLink = "\n@@link\n", kIcon = "\n@@icon\n", kHex = "hex:";
  const std::size_t link = input.find(kLink);
  const std::size_t icon = input.find(kIcon, link == std::string_view::npos ? 0 : link + kLink.size());
  // The input from `from` up to `to` (npos: to its end).
  auto part = [&](std::size_t from, std::size_t to) {
    return input.substr(from, to == std::string_view::npos ? to : to - from);
  };
  Replies r;
  r.text = replyFrom(part(0, std::min(link, icon)));
  if (link != std::string_view::npos) r.link = replyFrom(part(link + kLink.size(), icon));
  if (icon != std::string_view::npos) r.icon = replyFrom(part(icon + kIcon.size(), std::string_view::npos));
  if (r.icon.body.rfind(kHex, 0) == 0) r.icon.body = fromHex(std::string_view(r.icon.body).substr(kHex.size()));
  return r;
}

// The news server: answers the text, link and icon requests with the replies set.
class Server {
 public:
  Server() {
    server_.Get("/scripts/game_messages.php", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string game = req.get_param_value("game");
      const bool link = game.size() > 5 && game.compare(game.size() - 5, 5, "_link") == 0;
      std::lock_guard<std::mutex> lock(mutex_);
      send(link ? replies_.link : replies_.text, "text/plain", res);
    });
    server_.Get(R"(/scripts/(.+\.png))", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      send(replies_.icon, "image/png", res);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) fail("cannot open the news server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Server() {
    server_.stop();
    thread_.join();
  }

  void set(Replies replies) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_ = std::move(replies);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  static void send(const Reply& r, const char* type, httplib::Response& res) {
    res.status = r.status;
    res.set_content(r.body, type);
  }

  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  Replies replies_;
  int port_ = 0;
};

struct World {
  mv::fuzz::Scratch dir{"news"};
  Server server;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World w;
  w.dir.clear();
  const Replies replies = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  w.server.set(replies);
  const std::string dataDir = (w.dir.path() / "data").string();
  {
    mv::fuzz::Game game(dataDir, {"--connect-host", w.server.hostPort(), "--news-server", w.server.url()});
    mv::Driver& driver = *game.driver;
    driver.handle({{"op", "wait_network"}, {"timeout_ms", 5000}});
    driver.handle({{"op", "advance"}, {"ms", 2100}});

    const std::string icon = dataDir + "/tmp/mnv_ticker_icon.png";
    const bool band = !driver.handle({{"op", "find"}, {"image", icon}})["objects"].empty();
    if (band) {
      if (replies.text.status != 200 || replies.link.status != 200 || replies.icon.status != 200)
        fail("the ticker shows although a reply failed");
      const auto picture = mv::pngSize(icon);
      if (!picture || !mv::withinPictureLimits(*picture))
        fail("the ticker shows an icon that is not a picture within the limits");
      const std::string text = mv::validUtf8(replies.text.body);
      driver.handle({{"op", "tap"}, {"x", 160}, {"y", 25}});
      const auto save = nlohmann::json::parse(mv::fuzz::readFile(dataDir + "/settings.json"), nullptr, false);
      if (!save.is_object()) fail("the save is not a JSON object after a tap on the ticker");
      if (save.value("oldnews", std::string("(none)")) != text) fail("the tapped news is not what was saved");
    }
    driver.handle({{"op", "advance"}, {"ms", 200}});
    mv::SoftwareCanvas canvas(80, 142, game.app->resources(), game.app->fonts());
    canvas.render(game.app->stage(), game.app->contentWidth(), game.app->contentHeight());
    if (band && canvas.stageRenderer() && canvas.stageRenderer()->missingImages().count(icon))
      fail("the ticker shows an icon that does not decode");
  }
  return 0;
}
