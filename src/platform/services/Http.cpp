/*
 * Cancellation works through a state shared by handles and transfers: a handle holds it weakly, so
 * once the state is gone cancel() does nothing. Requests with an owner start the plain ones and
 * add a cancel at the scope's end.
 */
#include "platform/services/Http.h"

namespace mv {

void HttpHandle::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}

bool HttpHandle::active() const {
  const auto s = state_.lock();
  return s && !s->cancelled && !s->finished;
}

namespace {

HttpHandle ownedBy(Scope& owner, HttpHandle handle) {
  owner.runtime().addEndListener(owner, [handle]() mutable { handle.cancel(); });
  return handle;
}

}  // namespace

HttpHandle Http::get(Scope& owner, const std::string& url, HttpCallback callback) {
  return ownedBy(owner, get(url, std::move(callback)));
}

HttpHandle Http::download(Scope& owner, const std::string& url, const std::string& fileName, HttpCallback callback) {
  return ownedBy(owner, download(url, fileName, std::move(callback)));
}

void deliverReplies(std::vector<HttpDone>& done) {
  for (auto& item : done) {
    if (item.state->cancelled) continue;
    // Set first, so active() is already false inside the callback.
    item.state->finished = true;
    if (item.callback) item.callback(item.reply);
  }
}

}  // namespace mv
