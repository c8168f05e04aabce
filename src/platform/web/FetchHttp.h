#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace mv {

// Http through the page's fetch. The page gathers the replies as they come; poll()
// hands them to the game between frames, as the desktop's libcurl does. Only http and
// https are asked for; a download is written into the temporary folder whole, and only
// with a 2xx status. The server must allow the page's origin (CORS) for the replies to
// be readable. Each requested address is recorded in the log's `http` list.
class FetchHttp : public Http {
 public:
  FetchHttp(Files& files, EventLog& log, HttpLimits limits = {});
  ~FetchHttp() override;
  FetchHttp(const FetchHttp&) = delete;
  FetchHttp& operator=(const FetchHttp&) = delete;

  HttpHandle get(const std::string& url, HttpCallback callback) override;
  HttpHandle download(const std::string& url, const std::string& fileName, HttpCallback callback) override;
  void poll() override;
  // A page cannot wait: this delivers what has arrived and returns what is left.
  std::size_t waitIdle(long timeoutMs) override;
  std::size_t pending() const override;

 private:
  struct Transfer {
    int id = 0;  // the page's transfer; 0 when it never started
    std::shared_ptr<HttpHandle::State> state = std::make_shared<HttpHandle::State>();
    HttpCallback callback;
    bool isDownload = false;
    std::string fileName;
    HttpReply failure;  // set when it could not start
  };
  HttpHandle start(const std::string& url, const std::string* fileName, HttpCallback callback);
  HttpReply finish(Transfer& t);

  Files& files_;
  EventLog& log_;
  HttpLimits limits_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  bool delivering_ = false;
};

}  // namespace mv
