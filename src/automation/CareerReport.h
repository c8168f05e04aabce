#pragma once

// The autoplayer's report of a career: one row per business day (its figures read
// from the game's records once the day is closed and saved, for the report only), as
// CSV, and a picture of the career drawn by the game's own renderer.

#include <optional>
#include <string>
#include <vector>

namespace mv {
class Fonts;
class Resources;
}  // namespace mv

namespace mv::autoplay {

struct DayRecord {
  int day = 0;          // the business day closed, 1 for the first
  std::string date;     // the local date it closed on, YYYY-MM-DD
  long long coins = 0;  // after the closing
  long long net_worth = 0;
  double rating = 0;  // the day's satisfaction rating, percent
  double overall_rating = 0;
  int items_served = 0;
  int rank = 0;  // stars, 0 NEWBIE .. 5 TYCOON
  bool challenge_done = false;
  long long resident_kb = 0;           // the process's resident memory at the closing
  std::vector<std::string> purchases;  // bought on the business screens before the day
};

class CareerReport {
 public:
  // Reads the rows of an earlier run's CSV, if there is one, so that a career continued
  // after a restart keeps its earlier days. Rows that do not read are left out.
  void load(const std::string& csvPath);

  // A closed day. Rows of an earlier run from this day on are dropped: those days
  // were lost with the run that played them.
  void add(DayRecord record);
  const std::vector<DayRecord>& days() const { return days_; }

  // The first day on which the rank was TYCOON, or nothing.
  std::optional<int> tycoonDay() const;

  std::string csv() const;
  // Writes the CSV whole (through a temporary file, so a reader never sees half of it).
  bool writeCsv(const std::string& path, std::string& error) const;
  // Coins, net worth and rating over the days, rank-ups marked, as a PNG.
  bool writeChart(const std::string& path, const Resources& resources, Fonts& fonts, std::string& error) const;

 private:
  std::vector<DayRecord> days_;
};

}  // namespace mv::autoplay
