/*
 * Tests reachability by resolving the target and trying a TCP connect to each address found until
 * one succeeds. One deadline is set before the lookup, so time spent on the name is taken from
 * what the connects may use. Offline skips all of it. The address list passes from resolve to
 * testNetworkConnection, which frees it.
 */
#include "platform/services/Connectivity.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mv {

std::optional<HostPort> parseHostPort(const std::string& text) {
  std::string host, port;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    // The closing bracket must be followed directly by a colon, so "[::1]" and "[::1]8080" are
    // malformed.
    if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') return std::nullopt;
    host = text.substr(1, close - 1);
    port = text.substr(close + 2);
  } else {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.find(':') != std::string::npos) return std::nullopt;  // bare IPv6 needs brackets
  }
  if (host.empty() || port.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  // The whole text must be consumed: "80x" stops early at the x, and a number too big for int sets
  // ec. "0" and "65536" parse but fall outside the range.
  if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) return std::nullopt;
  return HostPort{host, value};
}

// The time-out is held to 1..2000 ms, so 0 becomes 1 and 10000 becomes 2000.
TcpConnectivity::TcpConnectivity(HostPort target, int timeoutMs, bool offline)
    : target_(std::move(target)), timeoutMs_(std::clamp(timeoutMs, 1, 2000)), offline_(offline) {}

namespace {

// One connect attempt to one address, waiting at most timeoutMs.
bool connectOnce(const addrinfo& ai, int timeoutMs) {
  const int fd = ::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol);
  if (fd < 0) return false;
  bool ok = false;
  if (::connect(fd, ai.ai_addr, ai.ai_addrlen) == 0) {
    ok = true;
  } else if (errno == EINPROGRESS) {
    // A non-blocking connect reports its end, good or bad, by making the socket writable, so a
    // successful poll alone proves nothing; SO_ERROR below tells which it was.
    pollfd p{fd, POLLOUT, 0};
    int r;
    do {
      r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r == 1) {
      int err = 0;
      socklen_t len = sizeof err;
      ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
  }
  ::close(fd);
  return ok;
}

// Resolves host:port within timeoutMs. The lookup runs in the C library's resolver
// (getaddrinfo_a), so a dead name server cannot stall the launch past the time-out.
addrinfo* resolve(const std::string& host, const std::string& port, int timeoutMs) {
  struct Lookup {
    std::string host, port;
    addrinfo hints{};
    gaicb request{};
  };
  // On the heap because the resolver works on it from its own thread and may still do so after
  // this function has returned. The request points into the strings and hints of the same object,
  // so they live exactly as long as it does.
  auto* lookup = new Lookup{host, port, {}, {}};
  lookup->hints.ai_family = AF_UNSPEC;
  lookup->hints.ai_socktype = SOCK_STREAM;
  lookup->request.ar_name = lookup->host.c_str();
  lookup->request.ar_service = lookup->port.c_str();
  lookup->request.ar_request = &lookup->hints;
  gaicb* list[] = {&lookup->request};
  if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    delete lookup;
    return nullptr;
  }
  // Splits milliseconds into seconds and nanoseconds: 1500 becomes 1 s and 500000000 ns.
  const timespec wait{timeoutMs / 1000, static_cast<long>(timeoutMs % 1000) * 1000000L};
  const gaicb* const waitList[] = {&lookup->request};
  ::gai_suspend(waitList, 1, &wait);
  int state = ::gai_error(&lookup->request);
  if (state == EAI_INPROGRESS) {
    if (::gai_cancel(&lookup->request) != EAI_CANCELED) {
      // Still being worked on by the resolver, which writes into the request when done:
      // leave it to the resolver rather than free memory it will touch.
      return nullptr;
    }
    state = EAI_CANCELED;
  }
  // The result list is allocated apart from the request, so it survives the delete and now belongs
  // to the caller.
  addrinfo* result = state == 0 ? lookup->request.ar_result : nullptr;
  delete lookup;
  return result;
}

}  // namespace

bool TcpConnectivity::testNetworkConnection() {
  if (offline_) return false;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
  addrinfo* list = resolve(target_.host, std::to_string(target_.port), timeoutMs_);
  if (!list) return false;
  bool ok = false;
  for (addrinfo* ai = list; ai && !ok; ai = ai->ai_next) {
    // Each address gets what is left of the shared time: if the lookup took 300 of 1000 ms, the
    // first connect may wait about 700.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    ok = connectOnce(*ai, static_cast<int>(left));
  }
  ::freeaddrinfo(list);
  return ok;
}

}  // namespace mv
