#include <gtest/gtest.h>

#include "platform/services/Connectivity.h"
#include "ServiceTestSupport.h"

namespace mv {
namespace {

TEST(ParseHostPortTest, AcceptsHostAndPortRejectsTheRest) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  for (const Case& c :
       {Case{"example.invalid:80", true, "example.invalid", 80}, Case{"127.0.0.1:65535", true, "127.0.0.1", 65535},
        Case{"[::1]:8080", true, "::1", 8080}, Case{"host", false, "", 0}, Case{"host:", false, "", 0},
        Case{":80", false, "", 0}, Case{"host:0", false, "", 0}, Case{"host:65536", false, "", 0},
        Case{"host:80x", false, "", 0}, Case{"host:-1", false, "", 0}, Case{"::1:80", false, "", 0},
        Case{"[::1]80", false, "", 0}, Case{"", false, "", 0}}) {
    SCOPED_TRACE(c.text);
    const auto hp = parseHostPort(c.text);
    ASSERT_EQ(hp.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(hp->host, c.host);
      EXPECT_EQ(hp->port, c.port);
    }
  }
}

TEST(ConnectivityTest, ListeningPortConnectsAndNothingIsSent) {
  test::LoopbackServer server;
  int requests = 0;
  server.server().Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
  server.start();
  TcpConnectivity net({"127.0.0.1", server.port()}, 2000, false);
  EXPECT_TRUE(net.testNetworkConnection());
  server.stop();
  // Read after the server has stopped. The connection alone counts as success, without an HTTP
  // request.
  EXPECT_EQ(requests, 0);
}

TEST(ConnectivityTest, ClosedPortUnknownHostAndOfflineFail) {
  const int closed = test::closedLoopbackPort();
  EXPECT_FALSE(TcpConnectivity({"127.0.0.1", closed}, 2000, false).testNetworkConnection());
  // The .invalid domain is reserved and does not resolve.
  EXPECT_FALSE(TcpConnectivity({"no-such-host.invalid", 80}, 2000, false).testNetworkConnection());
  test::LoopbackServer server;
  server.start();
  // The server is listening, so the last argument alone makes this fail.
  EXPECT_FALSE(TcpConnectivity({"127.0.0.1", server.port()}, 2000, true).testNetworkConnection());
}

}  // namespace
}  // namespace mv
