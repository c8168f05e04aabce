#include "platform/services/Http.h"

namespace mv {

void HttpHandle::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}

bool HttpHandle::active() const {
  const auto s = state_.lock();
  return s && !s->cancelled && !s->finished;
}

}  // namespace mv
