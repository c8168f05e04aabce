/*
 * Shows a web address as a white panel with wrapped text and a link that hands the address to the
 * browser; no page is loaded. open() stores the address and bounds, and draw() builds the view
 * from them, either at once or when the overlay host attaches.
 */
#include "platform/services/WebView.h"

#include <algorithm>

namespace mv {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%41" becomes 4 * 16 + 1 = 65, the letter A. A '%' without two hex digits after it is kept as it
// is, and so is '+'.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

// Returns the first match: "text" in "p?text=a%20b&x=1#top" gives "a b". Keys are compared
// undecoded, and a missing key looks the same as an empty value.
std::string queryValue(const std::string& url, const std::string& key) {
  const auto q = url.find('?');
  if (q == std::string::npos) return {};
  const auto end = url.find('#', q);
  const std::string query = url.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
  std::size_t pos = 0;
  // The last pair sets pos to one past the size, which ends the loop.
  while (pos <= query.size()) {
    const auto amp = std::min(query.find('&', pos), query.size());
    const std::string pair = query.substr(pos, amp - pos);
    const auto eq = pair.find('=');
    if (pair.substr(0, eq) == key) return eq == std::string::npos ? std::string() : percentDecode(pair.substr(eq + 1));
    pos = amp + 1;
  }
  return {};
}

PanelWebView::PanelWebView(OverlayHost& host, EventLog& log, Browser& browser)
    : host_(host), log_(log), browser_(browser) {
  // Detaching removes the view but leaves open_ set, so the next attach draws the same page again.
  listener_ = host_.listen([this] { draw(); },
                           [this] {
                             if (view_) view_->removeSelf();
                             view_.reset();
                           });
}

PanelWebView::~PanelWebView() {
  // Unlistens first, because the callbacks hold this object's pointer.
  host_.unlisten(listener_);
  if (view_) view_->removeSelf();
}

void PanelWebView::open(const std::string& url, Bounds bounds) {
  // The old view has to go first, since draw() does nothing while one exists.
  close();
  log_.add(LogList::kUrls, url);
  open_ = true;
  url_ = url;
  bounds_ = bounds;
  draw();
}

void PanelWebView::close() {
  open_ = false;
  if (view_) view_->removeSelf();
  view_.reset();
}

void PanelWebView::draw() {
  if (!open_ || view_ || !host_.attached()) return;
  const Bounds b = bounds_;
  const double w = std::max(0.0, b.width()), h = std::max(0.0, b.height());
  view_ = newGroup(*host_.layer());
  view_->name = "web_view";
  auto box = newRect(*view_, b.xMin + w / 2, b.yMin + h / 2, w, h);
  box->fillColor = Color{1, 1, 1, 1};
  // Takes touches on the panel, so they do not reach what lies below.
  box->addTouchListener([](const TouchEvent&) { return true; });

  std::string composed = queryValue(url_, "text");
  if (composed.empty()) composed = url_;
  const OverlayTheme& theme = host_.theme();
  TextOptions to;
  to.font = theme.font;
  to.size = 14;
  to.color = Color{0.1, 0.1, 0.1, 1};
  // The 30 leaves a margin of 15 on each side: a panel 300 wide wraps at 270. Very narrow panels
  // wrap at 20.
  to.text = joinLines(wrapText(composed, to.font, to.size, std::max(20.0, w - 30), host_.measurer()));
  auto text = newText(*view_, to);
  text->anchorX = 0;
  text->anchorY = 0;
  text->x = b.xMin + 15;
  text->y = b.yMin + 15;

  to.text = kLinkText;
  to.font = theme.boldFont;
  to.color = Color{0.0, 0.45, 0.95, 1};
  auto link = newText(*view_, to);
  link->x = b.xMin + w / 2;
  link->y = b.yMax - 25;
  link->addTouchListener([this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Ended) browser_.openUrl(url_);
    return true;
  });
}

}  // namespace mv
