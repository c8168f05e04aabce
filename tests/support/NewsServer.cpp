/*
 * Serves the ticker's text, link and icon over HTTP on loopback, and makes the PNG files that
 * tests feed to it. Each request is counted and then answered by reply() according to the mode set
 * for that item. A held reply blocks its server thread until release() opens the gate, which then
 * stays open. The server runs on its own thread from the constructor to the destructor, which must
 * open the gate before it stops and joins.
 */
#include "support/NewsServer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace mv::test {

namespace {

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((v >> (24 - 8 * k)) & 0xFF);
}

}  // namespace

std::string NewsServer::pictureOfSize(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
  std::string bytes;
  // The process id and the size in the name keep test programs running side by side from
  // overwriting each other's picture.
  const std::string path =
      std::filesystem::temp_directory_path() / ("mv-picture-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(width) + "x" + std::to_string(height) + ".png");
  // A failed save leaves bytes empty.
  if (IMG_SavePNG(s, path.c_str()) == 0) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
  }
  std::filesystem::remove(path);
  SDL_FreeSurface(s);
  return bytes;
}

std::string NewsServer::pictureDeclaring(int width, int height) {
  std::string bytes = pictureOfSize(1, 1);
  // The IHDR chunk: length at 8, type at 12, width at 16, height at 20, CRC at 29.
  putBigEndian(bytes, 16, static_cast<std::uint32_t>(width));
  putBigEndian(bytes, 20, static_cast<std::uint32_t>(height));
  // A PNG checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It must be
  // computed after both sizes are written, or a decoder would reject the header as corrupt before
  // looking at the size.
  putBigEndian(bytes, 29, crc32(bytes.substr(12, 17)));
  return bytes;
}

NewsServer::NewsServer() {
  server_.Get("/scripts/game_messages.php", [this](const httplib::Request& req, httplib::Response& res) {
    // Counted before the reply, so a test can see that a held request has arrived.
    ++requests;
    const std::string game = req.get_param_value("game");
    // The length check keeps size() - 5 from wrapping on short names. "abc_link" gets the link,
    // "abc" the text.
    if (game.size() > 5 && game.substr(game.size() - 5) == "_link") {
      reply(linkMode, link, "text/plain", res);
    } else {
      reply(textMode, text, "text/plain", res);
    }
  });
  server_.Get(R"(/scripts/(.+\.png))", [this](const httplib::Request&, httplib::Response& res) {
    ++requests;
    reply(iconMode, icon, "image/png", res);
  });
  // The system picks a free port. Binding before the thread starts means port_ is known when the
  // constructor returns; the wait below makes sure the server is running by then too.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

NewsServer::~NewsServer() {
  release();  // a held reply must not keep the server's threads from ending
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void NewsServer::release() {
  {
    // Setting the flag under the lock means a waiter cannot miss the wake-up between testing open_
    // and going to sleep.
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
  }
  released_.notify_all();
}

void NewsServer::waitForRelease() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition is tested before sleeping, so once released, later held replies go straight
  // through.
  released_.wait(lock, [this] { return open_; });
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
    case Mode::kHeld:
      waitForRelease();
      res.set_content(body, type);
      break;
    case Mode::kOversized:
      // 2 MiB of filler, 2097152 bytes, whatever the body is.
      res.set_content(std::string(2 * 1024 * 1024, 'x'), type);
      break;
    case Mode::kCutShort:
      // The response is complete as HTTP and its length matches; only the content is cut, so the
      // failure shows up in decoding and not in the transfer.
      res.set_content(body.substr(0, body.size() / 2), type);
      break;
    case Mode::kNotAnImage:
      res.set_content("<html>this is not a picture</html>", type);
      break;
  }
}

}  // namespace mv::test
