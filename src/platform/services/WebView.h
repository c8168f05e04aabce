#pragma once

#include <string>

#include "platform/services/Browser.h"
#include "platform/services/EventLog.h"
#include "platform/services/Overlay.h"

namespace mv {

// The value of a query key in an address, percent-decoded; empty when absent.
std::string queryValue(const std::string& url, const std::string& key);

// An embedded web view in a rectangle of the screen.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void open(const std::string& url, Bounds bounds) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual const std::string& url() const = 0;
};

// A panel of our own instead of a browser engine: a white box at the bounds showing
// the composed text (the address's "text" value, or the address itself) and an
// "Open in browser" link that hands the address to the browser. The box takes the
// touches that land on it. Each address opened is recorded in the log's `urls`.
class PanelWebView : public WebView {
 public:
  static constexpr const char* kLinkText = "Open in browser";

  PanelWebView(OverlayHost& host, EventLog& log, Browser& browser);
  ~PanelWebView() override;

  void open(const std::string& url, Bounds bounds) override;
  void close() override;
  bool isOpen() const override { return open_; }
  const std::string& url() const override { return url_; }

 private:
  void draw();

  OverlayHost& host_;
  EventLog& log_;
  Browser& browser_;
  bool open_ = false;
  std::string url_;
  Bounds bounds_;
  Ref<Group> view_;
  std::uint64_t listener_ = 0;
};

}  // namespace mv
