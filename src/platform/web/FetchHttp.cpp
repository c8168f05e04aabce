/*
 * Turns the game's HTTP requests into page fetches and answers them from poll(). Text requests and
 * downloads share start(), which logs the address, checks it and queues a Transfer even when it
 * refuses the request, so a refusal also reaches the callback through poll() and not from inside
 * the call. poll() first drops cancelled transfers, then gathers the refused and the finished
 * ones, and runs callbacks last. A page transfer's id stays in its Transfer until finish()
 * releases it or a cancel gives it up.
 */
#include "platform/web/FetchHttp.h"

#include <algorithm>

#include "platform/services/Browser.h"
#include "platform/web/Page.h"

namespace mv {

FetchHttp::FetchHttp(Files& files, EventLog& log, HttpLimits limits) : files_(files), log_(log), limits_(limits) {}

FetchHttp::~FetchHttp() {
  for (auto& t : transfers_) {
    if (t->id) mv_fetch_cancel(t->id);
  }
}

HttpHandle FetchHttp::get(const std::string& url, HttpCallback callback) {
  return start(url, nullptr, std::move(callback));
}

HttpHandle FetchHttp::download(const std::string& url, const std::string& fileName, HttpCallback callback) {
  return start(url, &fileName, std::move(callback));
}

HttpHandle FetchHttp::start(const std::string& url, const std::string* fileName, HttpCallback callback) {
  log_.add(LogList::kHttp, url);
  auto t = std::make_unique<Transfer>();
  t->callback = std::move(callback);
  t->isDownload = fileName != nullptr;
  HttpHandle handle(t->state);
  if (t->isDownload) {
    t->fileName = *fileName;
    // The first failure is kept: with a bad file name the address check below is skipped.
    if (!files_.path(Folder::kTemporary, *fileName)) t->failure.error = "bad download file name";
  }
  if (t->failure.error.empty() && !isWebAddress(url)) t->failure.error = "only http and https addresses are fetched";
  if (t->failure.error.empty()) {
    const std::size_t cap = t->isDownload ? limits_.maxDownloadBytes : limits_.maxTextBytes;
    // The cap is cut to 1 << 30 (1073741824) so that it fits the page's int; a 3 GiB limit would
    // overflow it.
    t->id = mv_fetch_start(url.c_str(), static_cast<int>(std::min<std::size_t>(cap, 1u << 30)),
                           static_cast<int>(limits_.totalTimeoutMs));
  }
  transfers_.push_back(std::move(t));
  return handle;
}

HttpReply FetchHttp::finish(Transfer& t) {
  HttpReply reply;
  reply.status = mv_fetch_status(t.id);
  char error[256] = {};
  mv_fetch_error(t.id, error, sizeof error);
  reply.error = error;
  std::string body(static_cast<std::size_t>(std::max(0, mv_fetch_size(t.id))), '\0');
  if (!body.empty()) mv_fetch_copy(t.id, body.data());
  // The status, error and bytes must be copied out before this, as the id ends here.
  mv_fetch_release(t.id);
  t.id = 0;
  if (!reply.error.empty()) return reply;
  if (!t.isDownload) {
    reply.body = std::move(body);
    return reply;
  }
  // A 404 download saves nothing and keeps an empty body and error, so only its status tells; a
  // 404 text reply keeps its body.
  if (reply.status >= 200 && reply.status < 300) {
    const auto path = files_.path(Folder::kTemporary, t.fileName);
    if (path && files_.write(Folder::kTemporary, t.fileName, body)) {
      reply.body = *path;
    } else {
      reply.error = "couldn't save the download file";
    }
  }
  return reply;
}

void FetchHttp::poll() {
  // A callback may call poll() or waitIdle() again; the nested call delivers nothing.
  if (delivering_) return;
  std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) {
    if (!t->state->cancelled) return false;
    if (t->id) mv_fetch_cancel(t->id);
    return true;
  });
  std::vector<HttpDone> done;
  // Those that could not start are answered first, as they were asked first.
  std::erase_if(transfers_, [&done](std::unique_ptr<Transfer>& t) {
    if (t->id) return false;
    done.push_back({t->state, std::move(t->callback), std::move(t->failure)});
    return true;
  });
  while (const int id = mv_fetch_next_done()) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
    if (it == transfers_.end()) {
      mv_fetch_release(id);
      continue;
    }
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    HttpReply reply = finish(*t);
    done.push_back({t->state, std::move(t->callback), std::move(reply)});
  }
  delivering_ = true;
  // The answered transfers have already left transfers_, so a callback can start new requests,
  // which wait for a later poll().
  deliverReplies(done);
  delivering_ = false;
}

std::size_t FetchHttp::waitIdle(long) {
  poll();
  return pending();
}

std::size_t FetchHttp::pending() const {
  // Cancelled transfers stay queued until the next poll(), so they are left out here.
  return static_cast<std::size_t>(std::count_if(
      transfers_.begin(), transfers_.end(), [](const std::unique_ptr<Transfer>& t) { return !t->state->cancelled; }));
}

}  // namespace mv
