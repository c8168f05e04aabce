/*
 * Runs HTTP transfers on a libcurl multi handle that moves forward only inside poll(), which
 * waitIdle() calls in a loop. start() sets up a Transfer and adds it to the multi handle; poll()
 * drops the cancelled ones, lets curl move data, turns finished transfers into replies and then
 * delivers them. Failures found while starting wait in queued_ and leave by the same route, so
 * get() and download() never report through the callback before they return.
 */
#include "platform/services/CurlHttp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>

#include <curl/curl.h>

#include "BuildSettings.h"
#include "platform/services/CurlLibrary.h"

namespace mv {

// curl holds raw pointers to this object and to its errorBuffer, so it must stay at one address
// while the easy handle lives. That is why transfers_ holds unique_ptrs, which can be moved
// without moving the Transfer.
struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpHandle::State> state = std::make_shared<HttpHandle::State>();
  HttpCallback callback;
  bool isDownload = false;
  std::string body;
  std::FILE* file = nullptr;
  std::string partPath, finalPath;
  std::size_t received = 0, cap = 0;
  bool overCap = false, writeFailed = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Cleans up on success, failure and cancellation alike. A non-empty partPath means the part file
  // is still ours to delete. The easy handle must already be out of the multi handle here.
  ~Transfer() {
    if (file) std::fclose(file);
    if (!partPath.empty()) ::unlink(partPath.c_str());
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

// Receives the reply in chunks; returning a count other than n makes curl abort. The cap is
// checked before anything is stored: with a cap of 100 and 90 received, a chunk of 20 is refused
// whole.
std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<CurlHttp::Transfer*>(user);
  const std::size_t n = size * count;
  if (t.received + n > t.cap) {
    t.overCap = true;
    return 0;  // aborts the transfer with a write error
  }
  t.received += n;
  if (t.isDownload) {
    if (std::fwrite(data, 1, n, t.file) != n) {
      t.writeFailed = true;
      return 0;
    }
  } else {
    t.body.append(data, n);
  }
  return n;
}

}  // namespace

// libcurl is loaded and set up with the first transfer (see CurlLibrary.h).
CurlHttp::CurlHttp(Files& files, EventLog& log, HttpLimits limits) : files_(files), log_(log), limits_(limits) {}

// The order matters to curl: easy handles leave the multi handle, are cleaned up by the clear, and
// only then go the multi handle and the global state. Replies not yet delivered are dropped
// without their callbacks.
CurlHttp::~CurlHttp() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& t : transfers_) {
    if (multi) curl_multi_remove_handle(multi, t->easy);
  }
  transfers_.clear();
  if (multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
}

HttpHandle CurlHttp::get(const std::string& url, HttpCallback callback) {
  return start(url, nullptr, std::move(callback));
}

HttpHandle CurlHttp::download(const std::string& url, const std::string& fileName, HttpCallback callback) {
  return start(url, &fileName, std::move(callback));
}

// The Transfer dies when this returns, taking any part file with it. Its state lives on in the
// queue, so the caller can still cancel before the next poll.
void CurlHttp::deliverFailure(std::unique_ptr<Transfer> t, std::string error) {
  HttpReply reply;
  reply.error = std::move(error);
  queued_.push_back({t->state, std::move(t->callback), std::move(reply)});
}

HttpHandle CurlHttp::start(const std::string& url, const std::string* fileName, HttpCallback callback) {
  log_.add(LogList::kHttp, url);
  auto t = std::make_unique<Transfer>();
  t->callback = std::move(callback);
  // Made before t can be moved away, so the failure paths below return a working handle too.
  HttpHandle handle(t->state);

  t->isDownload = fileName != nullptr;
  t->cap = t->isDownload ? limits_.maxDownloadBytes : limits_.maxTextBytes;
  if (t->isDownload) {
    const auto finalPath = files_.path(Folder::kTemporary, *fileName);
    if (!finalPath) {
      deliverFailure(std::move(t), "bad download file name");
      return handle;
    }
    t->finalPath = *finalPath;
    // Each download passes a fresh id, so that two downloads of the same name don't share a part
    // file.
    t->partPath = downloadPartPath(*finalPath, nextId_++);
    t->file = std::fopen(t->partPath.c_str(), "wb");
    if (!t->file) {
      // Nothing was opened, so the destructor must not unlink this path.
      t->partPath.clear();
      deliverFailure(std::move(t), "couldn't create the download file");
      return handle;
    }
  }
  // A non-null multi_ also means that the global set-up succeeded; the destructor relies on this
  // to pair it with the global clean-up.
  if (!multi_ && curlLibrary().ok && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
  auto* multi = static_cast<CURLM*>(multi_);
  t->easy = multi ? curl_easy_init() : nullptr;
  if (!multi || !t->easy) {
    deliverFailure(std::move(t), "couldn't start the transfer");
    return handle;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Lets curl refuse early when the server announces too large a size; onWrite enforces the cap on
  // what really arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  const std::string agent = std::string("Munchvale/") + build::kVersion;
  curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());  // copied by curl
  if (curl_multi_add_handle(multi, e) != CURLM_OK) {
    deliverFailure(std::move(t), "couldn't start the transfer");
    return handle;
  }
  transfers_.push_back(std::move(t));
  return handle;
}

void CurlHttp::dropCancelled() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::erase_if(transfers_, [multi](const std::unique_ptr<Transfer>& t) {
    if (!t->state->cancelled) return false;
    // Must come before the erase destroys the Transfer, which cleans up the easy handle.
    curl_multi_remove_handle(multi, t->easy);
    return true;
  });
}

HttpReply CurlHttp::finish(Transfer& t, int curlCode) {
  HttpReply reply;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  const auto code = static_cast<CURLcode>(curlCode);
  // Our own flags are looked at before curl's code, because an abort from onWrite reaches us only
  // as a general write error.
  if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply too large";
  } else if (t.writeFailed) {
    reply.error = "couldn't write the download file";
  } else if (code != CURLE_OK) {
    reply.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
  }
  if (!t.isDownload) {
    // An HTTP error status is not an error here: a 404 page arrives with its status, its body and
    // an empty error.
    if (reply.error.empty()) reply.body = std::move(t.body);
    return reply;
  }
  // Closing flushes buffered data, so a full disk may show only now; it has to happen before the
  // rename. The null below keeps the destructor from closing the file again.
  const bool closed = std::fclose(t.file) == 0;
  t.file = nullptr;
  if (reply.error.empty() && !closed) reply.error = "couldn't write the download file";
  // Only a 2xx reply is kept. A download answered with 404 ends with an empty body and no error,
  // so callers have to check the status as well.
  if (reply.error.empty() && reply.status >= 200 && reply.status < 300) {
    if (std::rename(t.partPath.c_str(), t.finalPath.c_str()) == 0) {
      t.partPath.clear();
      reply.body = t.finalPath;
    } else {
      reply.error = "couldn't save the download file";
    }
  }
  return reply;  // the destructor removes a part file that was not kept
}

void CurlHttp::poll() {
  // A callback that calls poll() again returns here at once instead of delivering from within a
  // delivery.
  if (delivering_) return;
  dropCancelled();
  auto* multi = static_cast<CURLM*>(multi_);
  // Taken out first, so a failure queued by a callback during delivery waits for the next poll.
  std::vector<HttpDone> done = std::move(queued_);
  queued_.clear();
  if (multi) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Both values are copied now, since the message does not outlive the handle's removal below.
      CURL* easy = msg->easy_handle;
      const int code = msg->data.result;
      auto it = std::find_if(transfers_.begin(), transfers_.end(),
                             [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
      if (it == transfers_.end()) continue;
      std::unique_ptr<Transfer> t = std::move(*it);
      transfers_.erase(it);
      curl_multi_remove_handle(multi, easy);
      HttpReply reply = finish(*t, code);
      done.push_back({t->state, std::move(t->callback), std::move(reply)});
    }
  }
  delivering_ = true;
  deliverReplies(done);
  delivering_ = false;
}

// Cancelled transfers stay in the lists until the next poll, so they are left out of the count
// here.
std::size_t CurlHttp::pending() const {
  std::size_t n = 0;
  for (const auto& t : transfers_) n += t->state->cancelled ? 0 : 1;
  for (const auto& q : queued_) n += q.state->cancelled ? 0 : 1;
  return n;
}

std::size_t CurlHttp::waitIdle(long timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0L, timeoutMs));
  auto* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    poll();
    if (pending() == 0) return 0;
    // Cut to whole milliseconds, so less than 1 ms left ends the wait. As poll() runs first, a
    // time-out of 0 still does one round.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !multi) return pending();
    // Sleeps until there is traffic, in slices of at most 50 ms: with 120 ms left and a quiet
    // network, about 50, 50 and 20.
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
  }
}

}  // namespace mv
