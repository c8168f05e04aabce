/*
 * Keeps a career as a list of day records, reads and writes it as CSV, and draws it as a chart.
 * Rows come in through load, from an earlier file, and then through add; both keep the days
 * strictly rising, which the chart relies on when it takes its range from the first and last
 * record. The CSV text and the reader share one header and one quoting rule, so a change to the
 * columns has to be made in both. The chart is built as display objects on a private stage, in
 * back-to-front order, and rendered to a file at the end.
 */
#include "automation/CareerReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "automation/Playbook.h"
#include "core/Ranks.h"
#include "kit/Ui.h"
#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/services/Files.h"

namespace mv::autoplay {

namespace {

// load compares this line exactly, so a file with other columns is ignored as a whole. The field
// count and indexes in load and the order in csv() must change with it.
constexpr const char* kHeader =
    "day,date,coins,net_worth,rating,overall_rating,items_served,rank,rank_name,challenge_done,resident_kb,purchases";

// Purchases are one field: titles joined by "; ", quoted when they hold a comma or quote.
std::string csvField(const std::string& s) {
  // A field such as 6" pan, large becomes "6"" pan, large", which splitCsvLine turns back.
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Undoes csvField for one line. It starts with one empty field and opens another at each unquoted
// comma, so a row ending in a comma still yields its empty last field, as a day without purchases
// needs.
std::vector<std::string> splitCsvLine(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Two quotes inside a quoted field stand for one; the extra step skips the second, which
      // would otherwise close the field.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        out.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

std::string formatNumber(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

}  // namespace

void CareerReport::load(const std::string& csvPath) {
  std::ifstream in(csvPath);
  std::string line;
  // A missing or empty file fails the first read and leaves the record list as it was.
  if (!std::getline(in, line) || line != kHeader) return;
  while (std::getline(in, line)) {
    const auto f = splitCsvLine(line);
    if (f.size() != 12) continue;
    try {
      // The record is filled in locally and stored last, so a number that throws halfway leaves no
      // partial day behind. Field 8, the rank's name, is not read because csv() derives it from
      // the rank.
      DayRecord r;
      r.day = std::stoi(f[0]);
      r.date = f[1];
      r.coins = std::stoll(f[2]);
      r.net_worth = std::stoll(f[3]);
      r.rating = std::stod(f[4]);
      r.overall_rating = std::stod(f[5]);
      r.items_served = std::stoi(f[6]);
      r.rank = std::stoi(f[7]);
      r.challenge_done = f[9] == "1";
      r.resident_kb = std::stoll(f[10]);
      std::string p = f[11];
      // With "Pan; Stove", the first pass stores "Pan" and keeps "Stove"; the second finds no
      // separator, stores the rest and empties the text, which ends the loop. An empty field
      // stores nothing.
      for (std::size_t at; !p.empty();) {
        at = p.find("; ");
        r.purchases.push_back(p.substr(0, at));
        p = at == std::string::npos ? std::string() : p.substr(at + 2);
      }
      // A repeated or earlier day is skipped, so the first row read for a day wins.
      if (days_.empty() || r.day > days_.back().day) days_.push_back(std::move(r));
    } catch (const std::exception&) {
      // A row cut short by an ended run: left out.
    }
  }
}

// With days 1 to 5 held, adding day 4 removes 5 and 4 and then appends the new 4.
void CareerReport::add(DayRecord record) {
  while (!days_.empty() && days_.back().day >= record.day) days_.pop_back();
  days_.push_back(std::move(record));
}

std::optional<int> CareerReport::tycoonDay() const {
  for (const DayRecord& d : days_)
    if (d.rank >= 5) return d.day;
  return std::nullopt;
}

std::string CareerReport::csv() const {
  std::ostringstream out;
  out << kHeader << '\n';
  for (const DayRecord& d : days_) {
    std::string bought;
    for (const std::string& p : d.purchases) bought += (bought.empty() ? "" : "; ") + p;
    // Ratings are rounded to two decimals here, so 87.456 comes back from load as 87.46.
    out << d.day << ',' << d.date << ',' << d.coins << ',' << d.net_worth << ',' << formatNumber(d.rating, 2) << ','
        << formatNumber(d.overall_rating, 2) << ',' << d.items_served << ',' << d.rank << ',' << rankName(d.rank) << ','
        << (d.challenge_done ? 1 : 0) << ',' << d.resident_kb << ',' << csvField(bought) << '\n';
  }
  return out.str();
}

bool CareerReport::writeCsv(const std::string& path, std::string& error) const {
  if (replaceFile(path, csv())) return true;
  error = "cannot write " + path;
  return false;
}

// ---- the picture ----

namespace {

constexpr double kWidth = 640, kHeight = 400;  // content units, drawn at two pixels a unit
// The margins leave a plot 512 units wide and 300 high.
constexpr double kLeft = 72, kRight = 56, kTop = 52, kBottom = 48;
constexpr Color kPaper{0.99, 0.97, 0.92, 1}, kInk{0.2, 0.14, 0.1, 1}, kGrid{0.85, 0.8, 0.72, 1};
constexpr Color kCoinsInk{0.18, 0.55, 0.2, 1}, kWorthInk{0.15, 0.35, 0.7, 1}, kRatingInk{0.9, 0.45, 0.1, 1};
constexpr Color kRankInk{0.75, 0.15, 0.2, 1};

// A round step for an axis running up to `top`: 1, 2 or 5 times a power of ten.
double niceStep(double top, int ticks) {
  // The floor of 1 keeps the logarithm from going negative and the step whole. For a top of 3200
  // and 5 ticks, raw is 640 and p is 100; 500 is too small, so the step is 1000.
  const double raw = std::max(top / ticks, 1.0);
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= raw) return m * p;
  return 10 * p;
}

// anchorX says which part of the text stands on x: 0 its left edge, 0.5 its middle, 1 its right
// edge.
Ref<Text> label(Group& g, const std::string& s, double size, Color color, double x, double y, double anchorX) {
  auto t = ui::newPlainText(g, s, ui::kSystemFont, size, color);
  t->anchorX = anchorX;
  t->x = x;
  t->y = y;
  return t;
}

}  // namespace

bool CareerReport::writeChart(const std::string& path, const Resources& resources, Fonts& fonts,
                              std::string& error) const {
  // The caller keeps ownership of the fonts: the empty deleter lets the measurer share them
  // without destroying them.
  std::shared_ptr<Fonts> shared(&fonts, [](Fonts*) {});
  Stage stage(kWidth, kHeight, std::make_shared<TtfTextMeasurer>(shared));
  auto paper = newRect(stage, kWidth / 2, kHeight / 2, kWidth, kHeight);
  paper->fillColor = kPaper;

  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  const int lastDay = days_.empty() ? 1 : std::max(days_.back().day, 1);
  const int firstDay = days_.empty() ? 1 : days_.front().day;
  // Starting from 1 and 0 keeps zero on the axis and the range above zero, so yOfCoins never
  // divides by zero, even with no days.
  long long high = 1, low = 0;
  for (const DayRecord& d : days_) {
    high = std::max({high, d.coins, d.net_worth});
    low = std::min({low, d.coins, d.net_worth});
  }
  // For values from -300 to 3200 the step is 1000, and the axis is widened to whole steps, -1000
  // to 4000.
  const double step = niceStep(static_cast<double>(high - low), 5);
  const double yLow = std::floor(static_cast<double>(low) / step) * step;
  const double yHigh = std::ceil(static_cast<double>(high) / step) * step;
  auto xOf = [&](int day) {
    // A single day stands in the middle, which also avoids dividing by zero. For days 1 to 5, day
    // 2 lies at 72 + 512 / 4 = 200.
    return kLeft + (lastDay == firstDay ? plotW / 2 : plotW * (day - firstDay) / (lastDay - firstDay));
  };
  // y grows downwards, so the fraction is turned over: yHigh lands on the top edge and yLow on the
  // foot.
  auto yOfCoins = [&](double v) { return kTop + plotH * (1 - (v - yLow) / (yHigh - yLow)); };
  // The rating keeps clear of the frame's top edge, where a whole run of 100% days lies.
  auto yOfRating = [&](double v) { return kTop + 6 + (plotH - 6) * (1 - v / 100); };

  // Grid and axes: coins on the left, the rating on the right, the days along the foot.
  for (double v = yLow; v <= yHigh + step / 2; v += step) {
    // The half step of slack in the loop keeps the top line when repeated adding overshoots yHigh
    // slightly.
    auto l = newLine(stage, kLeft, yOfCoins(v), kLeft + plotW, yOfCoins(v));
    l->strokeColor = kGrid;
    label(stage, formatNumber(v, 0), 10, kInk, kLeft - 6, yOfCoins(v), 1);
  }
  for (int r = 0; r <= 100; r += 25)
    label(stage, std::to_string(r) + "%", 10, kRatingInk, kLeft + plotW + 6, yOfRating(r), 0);
  // Ticks fall on multiples of the step: days 1 to 30 give a step of 5 and a first tick at day 5.
  const int dayStep = std::max(1, static_cast<int>(niceStep(lastDay - firstDay + 1, 8)));
  for (int day = (firstDay + dayStep - 1) / dayStep * dayStep; day <= lastDay; day += dayStep) {
    auto tick = newLine(stage, xOf(day), kTop + plotH, xOf(day), kTop + plotH + 4);
    tick->strokeColor = kInk;
    label(stage, std::to_string(day), 10, kInk, xOf(day), kTop + plotH + 12, 0.5);
  }
  label(stage, "day", 11, kInk, kLeft + plotW / 2, kHeight - 14, 0.5);
  auto frame = newRect(stage, kLeft + plotW / 2, kTop + plotH / 2, plotW, plotH);
  // The frame is added after the grid, so its fill must be transparent or it would cover the
  // lines.
  frame->fillColor = {0, 0, 0, 0};
  frame->strokeColor = kInk;
  frame->strokeWidth = 1;

  // Rank-ups: a line on the day the stars rose, with the new rank's name, set below the
  // run of 100% ratings along the top.
  int rank = 0;
  double nameRow = 0;
  for (const DayRecord& d : days_) {
    if (d.rank > rank) {
      auto mark = newLine(stage, xOf(d.day), kTop, xOf(d.day), kTop + plotH);
      mark->strokeColor = kRankInk;
      mark->strokeWidth = 1.5;
      auto name = label(stage, std::string("\xe2\x98\x85 ") + rankName(d.rank) + " (day " + std::to_string(d.day) + ")",
                        9, kRankInk, xOf(d.day) + 3, kTop + 20 + 11 * nameRow, 0);
      // A name that would run past the frame's right edge stands left of its line.
      if (name->x + name->width() > kLeft + plotW) name->anchorX = 1, name->x = xOf(d.day) - 3;
      // Names cycle through five rows, 11 units apart, so that rank-ups on close days do not
      // overprint each other.
      nameRow = nameRow >= 4 ? 0 : nameRow + 1;
    }
    // Holding the highest rank so far means a fall and a return to the same rank is not marked
    // again.
    rank = std::max(rank, d.rank);
  }

  // The three series.
  struct Series {
    const char* name;
    Color color;
    std::function<double(const DayRecord&)> y;
  };
  const Series series[] = {
      {"coins", kCoinsInk, [&](const DayRecord& d) { return yOfCoins(static_cast<double>(d.coins)); }},
      {"net worth", kWorthInk, [&](const DayRecord& d) { return yOfCoins(static_cast<double>(d.net_worth)); }},
      {"rating (right)", kRatingInk, [&](const DayRecord& d) { return yOfRating(d.rating); }},
  };
  double legendX = kLeft;
  for (const Series& s : series) {
    // A line needs two points to begin with; a lone day is drawn as a small square, and an empty
    // career gets only the legend.
    if (days_.size() >= 2) {
      auto line = newLine(stage, xOf(days_[0].day), s.y(days_[0]), xOf(days_[1].day), s.y(days_[1]));
      for (std::size_t i = 2; i < days_.size(); ++i) line->append(xOf(days_[i].day), s.y(days_[i]));
      line->strokeColor = s.color;
      line->strokeWidth = 2;
    } else if (days_.size() == 1) {
      auto dot = newRect(stage, xOf(days_[0].day), s.y(days_[0]), 4, 4);
      dot->fillColor = s.color;
    }
    auto swatch = newRect(stage, legendX + 8, kTop - 12, 16, 3);
    swatch->fillColor = s.color;
    auto name = label(stage, s.name, 11, kInk, legendX + 20, kTop - 12, 0);
    legendX += 30 + name->width();
  }
  const std::string title =
      days_.empty() ? std::string("Munchvale career")
                    : "Munchvale career: days " + std::to_string(firstDay) + " to " + std::to_string(lastDay);
  label(stage, title, 15, kInk, kWidth / 2, 18, 0.5);

  SoftwareCanvas canvas(static_cast<int>(kWidth * 2), static_cast<int>(kHeight * 2), resources, fonts);
  if (!canvas.ok()) {
    error = "the software renderer is not available";
    return false;
  }
  const ScreenshotResult r = canvas.screenshot(stage, kWidth, kHeight, path);
  if (!r.ok) error = r.error;
  return r.ok;
}

}  // namespace mv::autoplay
