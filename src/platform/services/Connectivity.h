#pragma once

#include <optional>
#include <string>

namespace mv {

struct HostPort {
  std::string host;
  int port = 80;
};

// Parses "HOST:PORT" ("[::1]:8080" for IPv6 literals); nullopt when malformed or the
// port is outside 1..65535.
std::optional<HostPort> parseHostPort(const std::string& text);

// Whether the device can reach the internet.
class Connectivity {
 public:
  virtual ~Connectivity() = default;
  // True when a TCP connection can be opened; it is closed at once and nothing is sent.
  // Blocks for at most the time-out.
  virtual bool testNetworkConnection() = 0;
};

// A plain TCP connect with a time-out (non-blocking connect, then poll). Offline makes
// every test fail at once.
class TcpConnectivity : public Connectivity {
 public:
  TcpConnectivity(HostPort target, int timeoutMs, bool offline);
  bool testNetworkConnection() override;

 private:
  HostPort target_;
  int timeoutMs_;
  bool offline_;
};

}  // namespace mv
