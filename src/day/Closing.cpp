/*
 * Closes a business day: it folds the day's results into the running GameState, decides rank and
 * achievement progress, words the summary, saves the results and names the next screen.
 * settleBooks has to run first; it calls testRank, which sets ranked_up and show_news in the
 * DayState. The choice of the next screen rests on these two flags, so it holds only once the
 * books are settled. saveDayResults then copies the settled state into the settings and leaves the
 * state itself unchanged.
 */
#include "day/Closing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Handovers.h"
#include "core/SaveData.h"
#include "day/DayRules.h"

namespace mv {

namespace {

// An achievement's progress: value of whole, in percent. Progress is never below 0 (a
// player in debt has a negative net worth).
double percentOf(double value, double whole) { return std::clamp(value * 100.0 / whole, 0.0, 100.0); }

// The graphs hold seven entries; a state that never loaded them is filled up with 0.
template <class T>
void keepSevenEntries(List1<T, 7>& graph) {
  if (graph.size() >= 7) return;
  List1<T, 7> full(7, T{});
  // Entries already there keep their places, so a list of three ends up with those three followed
  // by four zeros.
  for (int i = 1; i <= graph.size(); ++i) full[i] = graph[i];
  graph = full;
}

// Days 1 to 7 fill their own entries; from day 8 on the oldest entry goes.
template <class T>
void recordInGraph(List1<T, 7>& graph, int day, T value) {
  keepSevenEntries(graph);
  if (day < 8) {
    graph[day] = value;
    return;
  }
  // Going up from entry 1 reads each value before it is overwritten; entry 7 is then free for
  // today.
  for (int i = 1; i < 7; ++i) graph[i] = graph[i + 1];
  graph[7] = value;
}

int drawRent(int location, GameRandom& random) {
  // A location outside 1 to 7 takes the nearest one's rent, so 0 pays as 1, and the default case
  // stands for 7.
  switch (std::clamp(location, 1, 7)) {
    case 1:
      return random.U(20, 25);
    case 2:
      return random.U(50, 55);
    case 3:
      return random.U(80, 85);
    case 4:
      return random.U(120, 150);
    case 5:
      return random.U(200, 300);
    case 6:
      return random.U(300, 400);
    default:
      return random.U(400, 500);
  }
}

// The rank tests with the new day count, from the highest rank down; each needs the rank
// just below it, so at most one star is gained.
void testRank(GameState& gs, DayState& day, ClosingReport& report) {
  auto achieve = [&report](const char* id, double percent) { report.achievements.push_back({id, percent}); };
  // The count is already raised here: closing day 25 gives 26, which is why the closed day is
  // written as days - 1 below.
  const int days = gs.num_days;
  if (gs.foodcart_level == 5 && gs.initial_debt == 0 && gs.player_rank == 4) {
    report.events.push_back("Became_Tycoon_on_Day_" + std::to_string(days - 1));
    gs.player_rank = 5;
    day.ranked_up = day.show_news = true;
    gs.whichNews = 3;
    gs.stats.tycoon = days - 1;
    achieve("0302201008", 100);
  }
  if (gs.net_worth > 24999) {
    // Rank 4 needs the money and a new count above 25. With the money but too few days or another
    // rank, nothing is reported; below 25000 the share is, so 12500 gives 50.
    if (days > 25 && gs.player_rank == 3) {
      gs.player_rank = 4;
      day.ranked_up = true;
      achieve("0302201007", 100);
    }
  } else {
    achieve("0302201007", percentOf(gs.net_worth, 25000));
  }
  if (gs.stats.itemssold > 499) {
    if (gs.player_rank == 2) {
      gs.player_rank = 3;
      day.ranked_up = day.show_news = true;
      gs.whichNews = 2;
      achieve("0302201006", 100);
    }
  } else {
    achieve("0302201006", percentOf(gs.stats.itemssold, 500));
  }
  // Closing day 14 gives 15 and passes; closing day 7 gives 8, reported as 7 of 14, or 50 percent.
  if (days > 14) {
    if (gs.player_rank == 1) {
      gs.player_rank = 2;
      day.ranked_up = true;
      achieve("0302201005", 100);
    }
  } else {
    achieve("0302201005", percentOf(days - 1, 14));
  }
  if (days == 2) {
    gs.player_rank = 1;
    day.ranked_up = true;
  } else if (days == 3) {
    day.show_news = true;
    gs.whichNews = 1;
  }
}

}  // namespace

double timePlayedFor(int clock) { return hundredths(clock / 420.0); }

ClosingReport settleBooks(GameState& gs, DayState& day, GameRandom& random) {
  ClosingReport report;
  auto achieve = [&report](const char* id, double percent) { report.achievements.push_back({id, percent}); };
  // Taken before num_days is raised: the graphs and records below belong to the day just closed,
  // while testRank works with the next number.
  const int closedDay = gs.num_days;
  Stats& st = gs.stats;

  recordInGraph(gs.graph_revenues, closedDay, day.earnings);
  recordInGraph(gs.graph_items, closedDay, day.items_served);
  recordInGraph(gs.graph_ratings, closedDay, day.rating);

  // Kept in hundredths, so that the sum of many days does not drift. Every sum below
  // stays within its field's range, so none overflows and a load keeps what is saved.
  st.timeplayed = realInRange(&Stats::timeplayed, hundredths(st.timeplayed + timePlayedFor(day.clock)));
  // The sum is made in long long, so it cannot overflow before wholeInRange fits it to the field.
  st.itemssold = wholeInRange(&Stats::itemssold, static_cast<long long>(st.itemssold) + day.items_served);
  st.goodswasted = wholeInRange(&Stats::goodswasted, static_cast<long long>(st.goodswasted) + day.goods_wasted);
  // The portions and packs the day counted as it went.
  for (const SavedInt counted : {SavedInt(&Stats::corndogs), SavedInt(&Stats::fries), SavedInt(&Stats::fishballs),
                                 SavedInt(&Stats::kk), SavedInt(&Stats::cartons), SavedInt(&Stats::sticks)})
    counted.of(gs) = wholeInRange(counted, counted.of(gs));

  // The comparison is strict, so a tie leaves the earlier day as the record.
  if (day.items_served > st.best_items) {
    st.best_items = day.items_served;
    st.best_items_day = closedDay;
  }
  if (day.earnings > st.best_revenue) {
    st.best_revenue = day.earnings;
    st.best_revenue_day = closedDay;
  }
  if (day.rating > st.best_rating) {
    st.best_rating = day.rating;
    st.best_rating_day = closedDay;
  }
  // A worst rating of 0 means none yet.
  if (st.worst_rating == 0 || day.rating < st.worst_rating) {
    st.worst_rating = day.rating;
    st.worst_rating_day = closedDay;
  }

  if (day.items_served > 24) achieve("0302201009", 100);
  if (day.items_served > 29) achieve("0302201010", 100);
  if (day.rating >= 99) achieve("0302201027", 100);
  // This goes out at each close, with the share so far or 100 once the goal is met: 250 items sold
  // give 25.
  achieve("0302201011", st.itemssold > 999 ? 100 : percentOf(st.itemssold, 1000));
  achieve("0302201012", st.timeplayed > 60 ? 100 : percentOf(st.timeplayed, 60));
  achieve("0302201028", closedDay > 98 ? 100 : percentOf(closedDay, 99));
  achieve("0302201029", gs.net_worth > 49999 ? 100 : percentOf(gs.net_worth, 50000));
  if (day.earnings > 299) achieve("0302201013", 100);
  if (day.earnings > 599) achieve("0302201014", 100);

  // Tested before rent_days goes up, so the new rent is drawn at the close that takes the count
  // from 15 to 16. The draw also comes ahead of rollStaffPrice, which is given the same random
  // source.
  if (gs.rent_days == 15) gs.rent_price = drawRent(gs.selected_location, random);

  gs.player_cash = wholeInRange(&GameState::player_cash, day.cash);
  gs.num_days = wholeInRange(&GameState::num_days, static_cast<long long>(gs.num_days) + 1);
  gs.rent_days = wholeInRange(&GameState::rent_days, static_cast<long long>(gs.rent_days) + 1);
  gs.net_worth = wholeInRange(&GameState::net_worth, static_cast<long long>(gs.net_worth) + day.net_change);

  // An overall rating of 0 stands for none yet and takes the day's as it is. After that old and
  // new count half each: 80, then 90 gives 85, then 95 gives 90, so recent days weigh most.
  gs.overall_rating = gs.overall_rating == 0 ? day.rating : (gs.overall_rating + day.rating) / 2;

  // Has to follow the raised day count and the new net worth, since the rank tests read both.
  testRank(gs, day, report);

  gs.sel_assistant = 0;
  rollStaffPrice(gs, random);

  // num_days is already raised, so 2 means that day 1 was just closed.
  if (gs.num_days == 2) achieve("0302201001", 100);
  return report;
}

// ---- the summary ----

std::string summaryHeadline(bool ranked_up, int draw) {
  if (ranked_up) return kLevelUpHeadline;
  return kSummaryHeadlines[static_cast<std::size_t>(std::clamp(draw, 1, 8) - 1)];
}

std::string rankLine(int player_rank) { return player_rank == 5 ? "You're now a TYCOON!" : "You've earned a STAR!"; }

std::string ratingText(double rating) {
  char text[32];
  // The doubled percent sign prints as one, so 98.5 becomes "98.50%".
  std::snprintf(text, sizeof text, "%.2f%%", rating);
  return text;
}

// ---- after the summary ----

void saveDayResults(const GameState& gs, Settings& settings) {
  saveFields(settings, gs,
             {&GameState::sel_assistant,
              &Stats::timeplayed,
              &Stats::itemssold,
              &Stats::goodswasted,
              &Stats::corndogs,
              &Stats::fries,
              &Stats::fishballs,
              &Stats::kk,
              &Stats::cartons,
              &Stats::sticks,
              &Stats::best_items_day,
              &Stats::best_items,
              &Stats::best_revenue_day,
              &Stats::best_revenue,
              &Stats::best_rating_day,
              &Stats::best_rating,
              &Stats::worst_rating_day,
              &Stats::worst_rating,
              &Stats::tycoon,
              &GameState::supply_sticks,
              &GameState::supply_cartons,
              &GameState::supply_corndogs,
              &GameState::supply_fishballs,
              &GameState::supply_fries,
              &GameState::supply_kk,
              &GameState::supply_gravy,
              &GameState::supply_hotsauce,
              &GameState::graph_revenues,
              &GameState::graph_items,
              &GameState::graph_ratings});
  saveData(gs, settings);
  // A challenge met today: its date goes with the raised counter.
  if (gs.lastchallengedate && settings.get("lastchallengedate") != nlohmann::json(*gs.lastchallengedate))
    saveFields(settings, gs, {&GameState::lastchallengedate});
}

std::string screenAfterDay(const DayState& day, GameState& gs) {
  // Tested first because a day can set both flags, as reaching rank 3 or 5 does; the newspaper
  // then wins over the stats.
  if (day.show_news) return "np";
  if (day.ranked_up) return "stats";
  // Takes gs to change it, so it is called only when the to-do list really comes next.
  dayHeadsForTodo(gs);
  return "todo";
}

}  // namespace mv
