#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace mv {

// One finished transfer. `error` is empty when the transfer itself worked (whatever the
// status); otherwise it says what went wrong and `status` is whatever arrived (0 when
// no reply came).
struct HttpReply {
  long status = 0;
  std::string body;  // a GET's body; a download's saved file path (empty unless saved)
  std::string error;
};
using HttpCallback = std::function<void(const HttpReply&)>;

// Bounds every transfer keeps to.
struct HttpLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  std::size_t maxTextBytes = 64 * 1024;
  std::size_t maxDownloadBytes = 1024 * 1024;
};

// A transfer's cancel handle. Cancelling a transfer that is in flight stops it and no
// reply is delivered; cancelling a finished, cancelled or empty handle does nothing.
class HttpHandle {
 public:
  struct State {
    bool cancelled = false;
    bool finished = false;
  };
  HttpHandle() = default;
  explicit HttpHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}

  void cancel();
  // True while the transfer is in flight (not finished and not cancelled).
  bool active() const;

 private:
  std::weak_ptr<State> state_;
};

// A finished transfer waiting for its callback.
struct HttpDone {
  std::shared_ptr<HttpHandle::State> state;
  HttpCallback callback;
  HttpReply reply;
};
// Hands each reply to its callback in order, skipping those cancelled meanwhile (perhaps
// by an earlier reply's callback).
void deliverReplies(std::vector<HttpDone>& done);

// HTTP GET requests and downloads into the temporary folder. Replies are delivered by
// poll() (called once per frame on the main thread) or waitIdle(); never from inside
// get() or download().
class Http {
 public:
  virtual ~Http() = default;

  virtual HttpHandle get(const std::string& url, HttpCallback callback) = 0;
  // Downloads into the temporary folder as fileName. An earlier file of that name is
  // replaced only by a complete download with a 2xx status.
  virtual HttpHandle download(const std::string& url, const std::string& fileName, HttpCallback callback) = 0;
  // The same, owned by a scope (a screen's): the transfer is cancelled when the scope
  // ends, so its reply never reaches a screen that is gone.
  HttpHandle get(Scope& owner, const std::string& url, HttpCallback callback);
  HttpHandle download(Scope& owner, const std::string& url, const std::string& fileName, HttpCallback callback);
  // Moves the transfers on without waiting and delivers the replies that are complete.
  virtual void poll() = 0;
  // Waits in real time, up to timeoutMs, until nothing is in flight, delivering replies
  // on the way. Returns the transfers still in flight.
  virtual std::size_t waitIdle(long timeoutMs) = 0;
  // Transfers in flight.
  virtual std::size_t pending() const = 0;
};

}  // namespace mv
