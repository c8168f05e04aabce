#pragma once

// The achievements: the ids the game reports to the game network, by name, and the
// texts and badges the local game network shows for them (handed to it at launch).

#include <map>
#include <string>
#include <vector>

#include "platform/services/GameNetwork.h"

namespace mv::achievement {

inline constexpr const char* kFirstStar = "0302201001";
inline constexpr const char* kIntoTheBin = "0302201002";
inline constexpr const char* kPiggyBankStart = "0302201003";
inline constexpr const char* kBigLoanBigPlans = "0302201004";
inline constexpr const char* kTwoStars = "0302201005";
inline constexpr const char* kThreeStars = "0302201006";
inline constexpr const char* kFourStars = "0302201007";
inline constexpr const char* kTycoon = "0302201008";
inline constexpr const char* kBusyDay = "0302201009";
inline constexpr const char* kRushHourHero = "0302201010";
inline constexpr const char* kAThousandServed = "0302201011";
inline constexpr const char* kCartVeteran = "0302201012";
inline constexpr const char* kGoodDaysPay = "0302201013";
inline constexpr const char* kJackpotDay = "0302201014";
inline constexpr const char* kLuckyCharm = "0302201015";
inline constexpr const char* kOnTheMenu = "0302201016";
inline constexpr const char* kTipsWelcome = "0302201017";
inline constexpr const char* kHelpingHand = "0302201018";
inline constexpr const char* kBigHeart = "0302201019";
inline constexpr const char* kBazaarRegular = "0302201020";
inline constexpr const char* kShinySteel = "0302201021";
inline constexpr const char* kCatchyTune = "0302201022";
inline constexpr const char* kMeetGlamGigi = "0302201023";
inline constexpr const char* kMeetBaronBigtip = "0302201024";
inline constexpr const char* kMeetChampThunderfist = "0302201025";
inline constexpr const char* kMeetTalkshowTess = "0302201026";
inline constexpr const char* kPerfectService = "0302201027";
inline constexpr const char* kNinetyNineDays = "0302201028";
inline constexpr const char* kFiftyGrand = "0302201029";
inline constexpr const char* kTweetTreat = "0302201030";
inline constexpr const char* kMeetAlienz = "0302201031";
inline constexpr const char* kMeetChime = "0302201032";
inline constexpr const char* kMeetSassySol = "0302201033";
inline constexpr const char* kMeetCountKetchula = "0302201034";
inline constexpr const char* kTycoonBust = "0302201035";
inline constexpr const char* kSuperLucky = "0302201036";
inline constexpr const char* kTikiTips = "0302201037";
inline constexpr const char* kSurroundSound = "0302201038";
inline constexpr const char* kMeetHoopsterHank = "0302201039";
inline constexpr const char* kMeetAceAdira = "0302201040";
inline constexpr const char* kMeetPopstarPip = "0302201041";
inline constexpr const char* kMeetSparkleSkye = "0302201042";
inline constexpr const char* kMeetUncleSam = "0302201043";
inline constexpr const char* kMeetSantaClaus = "0302201044";
inline constexpr const char* kMeetKingChuckles = "0302201045";
inline constexpr const char* kJollyJeep = "0302201046";
inline constexpr const char* kIslandLife = "0302201047";

}  // namespace mv::achievement

namespace mv {

// Every achievement with its name, description and badge, in the order of their ids.
const std::vector<AchievementText>& achievementTexts();

// The headings of the leaderboards the game reports to, by leaderboard id.
std::map<std::string, std::string> leaderboardTitles();

}  // namespace mv
