#include "support/NewsServer.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace mv::test {

namespace {

std::string iconBytes() {
  std::ifstream in(std::string(MV_BINARY_DIR) + "/assets/art/dot.png", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

NewsServer::NewsServer() {
  server_.Get("/scripts/game_messages.php", [this](const httplib::Request& req, httplib::Response& res) {
    ++requests;
    const std::string game = req.get_param_value("game");
    if (game.size() > 5 && game.substr(game.size() - 5) == "_link") {
      reply(linkMode, link, "text/plain", res);
    } else {
      reply(textMode, text, "text/plain", res);
    }
  });
  server_.Get(R"(/scripts/(.+\.png))", [this](const httplib::Request&, httplib::Response& res) {
    ++requests;
    reply(iconMode, iconBytes(), "image/png", res);
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

NewsServer::~NewsServer() {
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void NewsServer::reply(Mode mode, const std::string& body, const char* type, httplib::Response& res) {
  switch (mode) {
    case Mode::kOk:
      res.set_content(body, type);
      break;
    case Mode::kEmpty:
      res.set_content("", type);
      break;
    case Mode::kNotFound:
      res.status = 404;
      res.set_content("not here", "text/plain");
      break;
    case Mode::kSlow:
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content(body, type);
      break;
    case Mode::kOversized:
      res.set_content(std::string(2 * 1024 * 1024, 'x'), type);
      break;
    case Mode::kNotAnImage:
      res.set_content("<html>this is not a picture</html>", type);
      break;
  }
}

}  // namespace mv::test
