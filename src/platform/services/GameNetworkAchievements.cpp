// The achievements of the local game network as its pages and banner show them: a
// name, a one-line description and a badge for every id the game reports, and the
// names of the leaderboards.
#include "BuildSettings.h"
#include "platform/services/GameNetwork.h"

namespace mv {

// The one table behind the achievement lookup, the achievements page and its "done" count. The
// page draws its rows in the order written here and uses the table's size as the total, so adding
// an entry both adds a row and raises the number after "of". A stored percent whose id has no
// entry here is neither shown nor counted.
const std::vector<AchievementText>& localAchievements() {
  // Built on the first call and kept until the program ends. Because the vector is const and never
  // grows, pointers to its elements stay good, and both findAchievement() and the page's rows rely
  // on that. Entries are filled by position (id, name, description, badge path), so swapping two
  // strings would still compile and show the wrong text.
  static const std::vector<AchievementText> kList = {
      {"0302201001", "First Star!", "Close your very first business day.", "art/badge_01.png"},
      {"0302201002", "Into the Bin", "Throw an order in the bin.", "art/badge_02.png"},
      {"0302201003", "Piggy Bank Start", "Open your cart with piggy bank savings.", "art/badge_03.png"},
      {"0302201004", "Big Loan, Big Plans", "Open your cart with a cooperative loan.", "art/badge_04.png"},
      {"0302201005", "Two Stars", "Keep your cart running for 15 days.", "art/badge_05.png"},
      {"0302201006", "Three Stars", "Sell 500 items in all.", "art/badge_06.png"},
      {"0302201007", "Four Stars", "Reach a net worth of 25,000 coins.", "art/badge_07.png"},
      {"0302201008", "Tycoon!", "Earn all five stars: become a TYCOON.", "art/badge_08.png"},
      {"0302201009", "Busy Day", "Serve 25 orders in a single day.", "art/badge_09.png"},
      {"0302201010", "Rush Hour Hero", "Serve 30 orders in a single day.", "art/badge_10.png"},
      {"0302201011", "A Thousand Served", "Sell 1,000 items in all.", "art/badge_11.png"},
      {"0302201012", "Cart Veteran", "Spend 60 minutes at your cart.", "art/badge_12.png"},
      {"0302201013", "Good Day's Pay", "Earn more than 300 coins in a day.", "art/badge_13.png"},
      {"0302201014", "Jackpot Day", "Earn more than 600 coins in a day.", "art/badge_14.png"},
      {"0302201015", "Lucky Charm", "Put the Lucky Teddy on your cart.", "art/badge_15.png"},
      {"0302201016", "On the Menu", "Install a menu board.", "art/badge_16.png"},
      {"0302201017", "Tips Welcome", "Set out a tip jar.", "art/badge_17.png"},
      {"0302201018", "Helping Hand", "Recruit an assistant for a day.", "art/badge_18.png"},
      {"0302201019", "Big Heart", "Donate to charity.", "art/badge_19.png"},
      {"0302201020", "Bazaar Regular", "Join Mercato Centrale.", "art/badge_20.png"},
      {"0302201021", "Shiny Steel", "Upgrade to the stainless cart.", "art/badge_21.png"},
      {"0302201022", "Catchy Tune", "Get a custom jingle.", "art/badge_22.png"},
      {"0302201023", "Meet Glam Gigi", "Unlock Glam Gigi as a customer.", "art/badge_23.png"},
      {"0302201024", "Meet Baron Bigtip", "Unlock Baron Bigtip as a customer.", "art/badge_24.png"},
      {"0302201025", "Meet Champ Thunderfist", "Unlock Champ Thunderfist.", "art/badge_25.png"},
      {"0302201026", "Meet Talkshow Tess", "Unlock Talkshow Tess as a customer.", "art/badge_26.png"},
      {"0302201027", "Perfect Service", "Close a day with a 99% rating.", "art/badge_27.png"},
      {"0302201028", "Ninety-Nine Days", "Run your business for 99 days.", "art/badge_28.png"},
      {"0302201029", "Fifty Grand", "Reach a net worth of 50,000 coins.", "art/badge_29.png"},
      {"0302201030", "Tweet Treat", "Share a day's results.", "art/badge_30.png"},
      {"0302201031", "Meet Alienz", "Unlock Alienz as a customer.", "art/badge_31.png"},
      {"0302201032", "Meet Chime", "Unlock Chime as a customer.", "art/badge_32.png"},
      {"0302201033", "Meet Sassy Sol", "Unlock Sassy Sol as a customer.", "art/badge_33.png"},
      {"0302201034", "Meet Count Ketchula", "Unlock Count Ketchula.", "art/badge_34.png"},
      {"0302201035", "Tycoon Bust", "Buy the Tavlio Tycoon Bust.", "art/badge_35.png"},
      {"0302201036", "Super Lucky", "Get the Super Lucky Teddy.", "art/badge_36.png"},
      {"0302201037", "Tiki Tips", "Set out the Tiki tip jar.", "art/badge_37.png"},
      {"0302201038", "Surround Sound", "Upgrade your speakers.", "art/badge_38.png"},
      {"0302201039", "Meet Hoopster Hank", "Unlock Hoopster Hank.", "art/badge_39.png"},
      {"0302201040", "Meet Ace Adira", "Unlock Ace Adira as a customer.", "art/badge_40.png"},
      {"0302201041", "Meet Popstar Pip", "Unlock Popstar Pip as a customer.", "art/badge_41.png"},
      {"0302201042", "Meet Sparkle Skye", "Unlock Sparkle Skye.", "art/badge_42.png"},
      {"0302201043", "Meet Uncle Sam", "Unlock Uncle Sam as a customer.", "art/badge_43.png"},
      {"0302201044", "Meet Santa Claus", "Unlock Santa Claus as a customer.", "art/badge_44.png"},
      {"0302201045", "Meet King Chuckles", "Unlock King Chuckles.", "art/badge_45.png"},
      {"0302201046", "Jolly Jeep", "Upgrade to the Jolly Jeep.", "art/badge_46.png"},
      {"0302201047", "Island Life", "Move your cart to Boracay Island.", "art/badge_47.png"},
  };
  return kList;
}

// Scans the table from the top and returns a pointer into it, so the caller must not delete it and
// may keep it. An id without an entry gives nullptr, which callers have to check before reading
// the name or badge. Ids compare as whole strings: "302201001", without its leading zero, does not
// find "0302201001".
const AchievementText* findAchievement(const std::string& id) {
  // The loop variable has to stay a reference. With a copy, the address returned below would point
  // at a local that is gone once the function returns.
  for (const AchievementText& a : localAchievements()) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

// Does not fail on an unknown id: it falls back to a general title. The result is never empty, and
// drawLeaderboardPage() depends on that, because it tells heading rows from score rows by whether
// their heading is empty.
std::string leaderboardTitle(const std::string& leaderboard) {
  // Two ids share one title, so a score map that holds both draws two sections with the same
  // heading, one for each key.
  if (leaderboard == "MNV03022010" || leaderboard == build::kAndroidLeaderboardId) return "Best net worth";
  return "Scores";
}

}  // namespace mv
