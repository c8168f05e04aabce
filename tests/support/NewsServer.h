#pragma once

// A news server on loopback for the title screen's ticker: the text, the link and the
// icon, each of which can be made to fail in a chosen way.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace mv::test {

class NewsServer {
 public:
  // kHeld keeps the reply back until release() (or the server stops), so the test
  // decides when it comes. kCutShort sends the first half of the body: a picture whose
  // header is whole but whose pixels are not.
  enum class Mode { kOk, kNotFound, kHeld, kOversized, kNotAnImage, kEmpty, kCutShort };

  NewsServer();
  ~NewsServer();

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

  std::atomic<Mode> textMode{Mode::kOk}, linkMode{Mode::kOk}, iconMode{Mode::kOk};
  std::atomic<int> requests{0};
  // Sends the held replies, and any later kHeld one at once.
  void release();
  std::string text = "Fishball festival this weekend!";
  std::string link = "https://news.munchvale.invalid/festival";
  std::string icon = pictureOfSize(10, 10);  // the icon file's bytes

  // A real PNG file of that size (grey).
  static std::string pictureOfSize(int width, int height);
  // A small PNG file whose header declares that size (a picture bomb: it would take
  // width x height x 4 bytes once decoded).
  static std::string pictureDeclaring(int width, int height);

 private:
  void reply(Mode mode, const std::string& body, const char* type, httplib::Response& res);
  void waitForRelease();
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;  // released, or stopping
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace mv::test
