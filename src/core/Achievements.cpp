/*
 * Supplies the fixed texts that go with the game network's ids: a title, a description and a badge
 * picture for each achievement, and a heading for each leaderboard. It keeps no progress and
 * awards nothing; the ids are the only link between these texts and the achievements reported. The
 * achievement table is built once and shared, while the small leaderboard map is made anew for
 * each caller.
 */
#include "core/Achievements.h"

#include "BuildSettings.h"
#include "core/GameNetworkOps.h"

namespace mv {

// The table is a local static, so it is built on the first call and lives until the program ends.
// Callers get a reference to that one table and may keep it; it is const, so none of them can
// change what the others see.
const std::vector<AchievementText>& achievementTexts() {
  namespace a = achievement;
  // Each row gives id, title, description and badge in that order. The rows follow the ids, and
  // the badge number matches the id's last two digits: the id ending in 001 has badge_01.png and
  // the one ending in 047 has badge_47.png. A new achievement needs both a constant in the header
  // and a row here, and nothing at compile time notices a missing row. The amounts in the
  // descriptions are only text, so editing "Sell 500 items" changes what is read and not when the
  // achievement is earned.
  static const std::vector<AchievementText> kList = {
      {a::kFirstStar, "First Star!", "Close your very first business day.", "art/badge_01.png"},
      {a::kIntoTheBin, "Into the Bin", "Throw an order in the bin.", "art/badge_02.png"},
      {a::kPiggyBankStart, "Piggy Bank Start", "Open your cart with piggy bank savings.", "art/badge_03.png"},
      {a::kBigLoanBigPlans, "Big Loan, Big Plans", "Open your cart with a cooperative loan.", "art/badge_04.png"},
      {a::kTwoStars, "Two Stars", "Keep your cart running for 15 days.", "art/badge_05.png"},
      {a::kThreeStars, "Three Stars", "Sell 500 items in all.", "art/badge_06.png"},
      {a::kFourStars, "Four Stars", "Reach a net worth of 25,000 coins.", "art/badge_07.png"},
      {a::kTycoon, "Tycoon!", "Earn all five stars: become a TYCOON.", "art/badge_08.png"},
      {a::kBusyDay, "Busy Day", "Serve 25 orders in a single day.", "art/badge_09.png"},
      {a::kRushHourHero, "Rush Hour Hero", "Serve 30 orders in a single day.", "art/badge_10.png"},
      {a::kAThousandServed, "A Thousand Served", "Sell 1,000 items in all.", "art/badge_11.png"},
      {a::kCartVeteran, "Cart Veteran", "Spend 60 minutes at your cart.", "art/badge_12.png"},
      {a::kGoodDaysPay, "Good Day's Pay", "Earn more than 300 coins in a day.", "art/badge_13.png"},
      {a::kJackpotDay, "Jackpot Day", "Earn more than 600 coins in a day.", "art/badge_14.png"},
      {a::kLuckyCharm, "Lucky Charm", "Put the Lucky Teddy on your cart.", "art/badge_15.png"},
      {a::kOnTheMenu, "On the Menu", "Install a menu board.", "art/badge_16.png"},
      {a::kTipsWelcome, "Tips Welcome", "Set out a tip jar.", "art/badge_17.png"},
      {a::kHelpingHand, "Helping Hand", "Recruit an assistant for a day.", "art/badge_18.png"},
      {a::kBigHeart, "Big Heart", "Donate to charity.", "art/badge_19.png"},
      {a::kBazaarRegular, "Bazaar Regular", "Join Mercato Centrale.", "art/badge_20.png"},
      {a::kShinySteel, "Shiny Steel", "Upgrade to the stainless cart.", "art/badge_21.png"},
      {a::kCatchyTune, "Catchy Tune", "Get a custom jingle.", "art/badge_22.png"},
      {a::kMeetGlamGigi, "Meet Glam Gigi", "Unlock Glam Gigi as a customer.", "art/badge_23.png"},
      {a::kMeetBaronBigtip, "Meet Baron Bigtip", "Unlock Baron Bigtip as a customer.", "art/badge_24.png"},
      {a::kMeetChampThunderfist, "Meet Champ Thunderfist", "Unlock Champ Thunderfist.", "art/badge_25.png"},
      {a::kMeetTalkshowTess, "Meet Talkshow Tess", "Unlock Talkshow Tess as a customer.", "art/badge_26.png"},
      {a::kPerfectService, "Perfect Service", "Close a day with a 99% rating.", "art/badge_27.png"},
      {a::kNinetyNineDays, "Ninety-Nine Days", "Run your business for 99 days.", "art/badge_28.png"},
      {a::kFiftyGrand, "Fifty Grand", "Reach a net worth of 50,000 coins.", "art/badge_29.png"},
      {a::kTweetTreat, "Tweet Treat", "Share a day's results.", "art/badge_30.png"},
      {a::kMeetAlienz, "Meet Alienz", "Unlock Alienz as a customer.", "art/badge_31.png"},
      {a::kMeetChime, "Meet Chime", "Unlock Chime as a customer.", "art/badge_32.png"},
      {a::kMeetSassySol, "Meet Sassy Sol", "Unlock Sassy Sol as a customer.", "art/badge_33.png"},
      {a::kMeetCountKetchula, "Meet Count Ketchula", "Unlock Count Ketchula.", "art/badge_34.png"},
      {a::kTycoonBust, "Tycoon Bust", "Buy the Tavlio Tycoon Bust.", "art/badge_35.png"},
      {a::kSuperLucky, "Super Lucky", "Get the Super Lucky Teddy.", "art/badge_36.png"},
      {a::kTikiTips, "Tiki Tips", "Set out the Tiki tip jar.", "art/badge_37.png"},
      {a::kSurroundSound, "Surround Sound", "Upgrade your speakers.", "art/badge_38.png"},
      {a::kMeetHoopsterHank, "Meet Hoopster Hank", "Unlock Hoopster Hank.", "art/badge_39.png"},
      {a::kMeetAceAdira, "Meet Ace Adira", "Unlock Ace Adira as a customer.", "art/badge_40.png"},
      {a::kMeetPopstarPip, "Meet Popstar Pip", "Unlock Popstar Pip as a customer.", "art/badge_41.png"},
      {a::kMeetSparkleSkye, "Meet Sparkle Skye", "Unlock Sparkle Skye.", "art/badge_42.png"},
      {a::kMeetUncleSam, "Meet Uncle Sam", "Unlock Uncle Sam as a customer.", "art/badge_43.png"},
      {a::kMeetSantaClaus, "Meet Santa Claus", "Unlock Santa Claus as a customer.", "art/badge_44.png"},
      {a::kMeetKingChuckles, "Meet King Chuckles", "Unlock King Chuckles.", "art/badge_45.png"},
      {a::kJollyJeep, "Jolly Jeep", "Upgrade to the Jolly Jeep.", "art/badge_46.png"},
      {a::kIslandLife, "Island Life", "Move your cart to Boracay Island.", "art/badge_47.png"},
  };
  return kList;
}

// Both platforms' ids are listed whichever one the game runs on, so a lookup by either finds the
// same heading. The map is returned by value, and a caller may change its copy freely. Should both
// ids ever be equal, the map would simply hold one entry.
std::map<std::string, std::string> leaderboardTitles() {
  return {{kLeaderboardIos, "Best net worth"}, {build::kAndroidLeaderboardId, "Best net worth"}};
}

}  // namespace mv
