#include "platform/services/Http.h"

namespace mv {

void HttpHandle::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}

bool HttpHandle::active() const {
  const auto s = state_.lock();
  return s && !s->cancelled && !s->finished;
}

void deliverReplies(std::vector<HttpDone>& done) {
  for (auto& item : done) {
    if (item.state->cancelled) continue;
    item.state->finished = true;
    if (item.callback) item.callback(item.reply);
  }
}

}  // namespace mv
