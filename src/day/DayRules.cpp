/*
 * Works out prices, customers, orders, supplies, tips, dirt and ratings as free functions that
 * keep no state beyond constant tables. Randomness comes from the caller's GameRandom, so the
 * number and order of draws are part of the behaviour. chooseCustomer fixes a gender and type;
 * specialRules turns that pair into the rules that steer the order, the tip and the repeat visit.
 * drawOrder does the rolling and orderFrom applies the rules to those rolls without rolling again.
 * Lasting changes go only into the records or counters passed by reference.
 */
#include "day/DayRules.h"

#include <algorithm>
#include <cmath>

namespace mv {

// std::round takes halves away from zero, so 66.666 becomes 66.67 and 0.125 becomes 0.13.
double hundredths(double v) { return std::round(v * 100.0) / 100.0; }

// ---- prices and clock ----

DayPrices rollDayPrices(const GameState& gs, GameRandom& random) {
  const int L = gs.selected_location;
  // These two flags are independent: gravy at level 2 with hot sauce at level 3 sets both, and
  // each food then gets both extras.
  const bool level2Sauce = gs.gravy_level == 2 || gs.hotsauce_level == 2;
  const bool level3Sauce = gs.gravy_level == 3 || gs.hotsauce_level == 3;
  // Corndogs of level 1 at location 1 cost 2 + 1 + 0 plus 1 or 2, so 4 or 5 coins; with both sauce
  // extras (1..2 and 2..4) the range is 7 to 11.
  auto food = [&](int base, int level) {
    int v = base + level + (L - 1) + random.U(1, 2);
    if (level2Sauce) v += random.U(1, 2);
    if (level3Sauce) v += random.U(1, 3) + 1;
    return v;
  };
  DayPrices p;
  p.corndogs = food(2, gs.corndogs_level);
  p.fries = food(1, gs.fries_level);
  p.kk = food(2, gs.kk_level);
  p.fishballs = food(1, gs.fishballs_level);
  // Restock prices add the whole location number, not L - 1, and the upper end of the draw grows
  // with the level. Corndogs of level 3 at location 2 give 10 + 3 + (1..3) + 2, so 16 to 18. The
  // range 1..level needs a level of at least 1.
  p.pack_corndogs = 10 + gs.corndogs_level + random.U(1, gs.corndogs_level) + L;
  p.pack_fries = 8 + gs.fries_level + random.U(1, gs.fries_level) + L;
  p.pack_kk = 8 + gs.kk_level + random.U(1, gs.kk_level) + L;
  p.pack_fishballs = 9 + gs.fishballs_level + random.U(1, gs.fishballs_level) + L;
  p.pack_gravy = 4 + random.U(1, gs.gravy_level) + L;
  p.pack_hotsauce = 4 + random.U(1, gs.hotsauce_level) + L;
  p.pack_sticks = 5 + random.U(1, 2) + L;
  p.pack_cartons = 7 + random.U(1, 2) + L;
  return p;
}

std::string clockText(int clock) {
  // The double modulo keeps the minutes in 0..59 even for a negative clock.
  const int m = ((clock % 60) + 60) % 60;
  int h = (clock - m) / 60;
  // Only hours above 12 wrap, so 720 reads "12:00PM" and 785 reads "1:05PM".
  if (h > 12) h -= 12;
  std::string text = std::to_string(h) + ":";
  if (m < 10) text += '0';
  text += std::to_string(m);
  text += clock >= 720 ? "PM" : "AM";
  return text;
}

// ---- customers ----

int regularPool(int location) {
  // Entry 0 belongs to location 1. The clamp comes before the subtraction, so location 0 reads 8
  // and location 9 reads 12 instead of running off the array.
  static constexpr std::array<int, 7> kPools = {8, 9, 10, 10, 10, 11, 12};
  return kPools[static_cast<std::size_t>(std::clamp(location, 1, 7) - 1)];
}

// The result stays between 3 and 6, so the face 2 that chooseCustomer looks for always exists; its
// chance runs from 1 in 6 to 1 in 3.
int specialDieFaces(int sel_music, int foodcart_level) {
  int faces = 6;
  if (sel_music == 1) faces -= 1;
  if (foodcart_level == 5 || foodcart_level == 6) {
    faces -= 2;
  } else if (foodcart_level == 4) {
    faces -= 1;
  }
  return faces;
}

// At 300 ms a tick this is 4.5 to 7.5 seconds beyond location 2, and 6 to 9 seconds before it.
int drawWaittime(int location, GameRandom& random) { return location > 2 ? random.U(15, 25) : random.U(20, 30); }

Customer chooseCustomer(const GameState& gs, int male_pool, int female_pool, int& repeat_count, GameRandom& random) {
  Customer c;
  c.gender = random.U(1, 2);
  const int r = random.U(1, specialDieFaces(gs.sel_music, gs.foodcart_level));
  if (c.gender == kMale) {
    // A regular type is drawn first in every case, so a special roll that finds its slot locked
    // falls back to this customer.
    c.type = random.U(1, male_pool);
    c.sound = random.U(1, 5);
  } else {
    c.type = random.U(1, female_pool);
    c.sound = random.U(1, 5) + 5;
  }
  if (r == 2) {
    const bool male = c.gender == kMale;
    if ((male ? gs.unlockedMaleCharCtr : gs.unlockedFemaleCharCtr) > 0) {
      // The slot is drawn from all slots, not just the unlocked ones, so few unlocks make a
      // special rarer than the die alone suggests. Slots count from 1 and index the unlock arrays
      // directly.
      const int slot = random.U(1, male ? kMaleSpecialSlots : kFemaleSpecialSlots);
      if ((male ? gs.unlockedMaleChar[slot] : gs.unlockedFemaleChar[slot]) == 1) c.type = kSpecialTypeOffset + slot;
    }
    // The reset happens even when no special was unlocked. Since a special can come only through
    // this branch, each one starts with a count of 0 in ordersAgain.
    repeat_count = 0;
  }
  c.waittime = drawWaittime(gs.selected_location, random);
  c.state = 0;
  return c;
}

int voiceFor(Customer& customer, GameRandom& random) {
  if (customer.gender == kFemale) {
    const int t = customer.type;
    // Types 2, 3 and 5 get voice 6 or 7, other women 8 to 10. The choice is written back,
    // replacing the voice from chooseCustomer.
    customer.sound = (t == 2 || t == 3 || t == 5) ? random.U(1, 2) + 5 : random.U(1, 3) + 7;
  }
  return customer.sound;
}

const char* faceName(Face face) {
  switch (face) {
    case Face::kDef:
      return "def";
    case Face::kTalk:
      return "talk";
    case Face::kIdle:
      return "idle";
    case Face::kSmile:
      return "smile";
    case Face::kArgh:
      return "argh";
    case Face::kBack:
      return "back";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new face is left out of the switch.
  return "def";
}

std::string customerPicture(const Customer& customer, Face face) {
  return std::string("art/char_") + (customer.gender == kMale ? "m" : "f") + std::to_string(customer.type) + "_" +
         faceName(face) + ".png";
}

const SpecialRules* specialRules(int gender, int type) {
  // The returned pointer refers into the character entry, so callers must not delete it.
  const SpecialCharacter* c = findSpecialCharacterByType(gender, type);
  if (!c) return nullptr;
  return &c->rules;
}

int reorderDieFaces(int location) {
  if (location <= 1) return 5;
  if (location == 2) return 4;
  if (location == 3) return 3;
  return 2;
}

bool ordersAgain(const Customer& customer, int location, int& repeat_count, GameRandom& random) {
  // The die is rolled before the special's rule is looked at, so every call uses one draw whoever
  // the customer is.
  const bool again = random.U(1, reorderDieFaces(location)) == 1;
  const SpecialRules* s = specialRules(customer.gender, customer.type);
  if (!s || s->after == AfterServe::kByLocation) return again;
  if (s->after == AfterServe::kAlwaysLeaves) return false;
  // From a count of 0 this grants four repeats and refuses the fifth. The count then stays at 4
  // until chooseCustomer resets it.
  if (repeat_count < 4) {
    ++repeat_count;
    return true;
  }
  return false;
}

// ---- orders ----

OrderDraws drawOrder(const OrderContext& context, GameRandom& random) {
  OrderDraws d;
  d.prep = random.U(1, 2);
  // The small-cart range relies on kCorndogs and kFries being neighbouring codes, 2 and 3.
  d.type = context.foodcart_level <= 2 ? random.U(kCorndogs, kFries) : random.U(1, 4);
  // The extra draw is made only for this rule, so other customers use three draws and this one
  // four.
  d.characterFood = (context.special && context.special->food == SpecialFood::kKetchula) ? random.U(1, 3) : 0;
  d.sauce = random.U(1, 3);
  return d;
}

WantedOrder orderFrom(const OrderDraws& draws, const OrderContext& context) {
  WantedOrder w;
  w.prep = draws.prep;
  w.type = draws.type;
  if (context.special) {
    int food = 0;
    switch (context.special->food) {
      case SpecialFood::kAny:
        break;
      case SpecialFood::kKetchula:
        food = draws.characterFood;
        break;
      case SpecialFood::kOnlyCorndogs:
        food = kCorndogs;
        break;
      case SpecialFood::kOnlyFries:
        food = kFries;
        break;
      case SpecialFood::kOnlyFishballs:
        food = kFishballs;
        break;
    }
    // A small cart has no fishball tray: such a character orders by the cart's rule,
    // so that every order can be served.
    const bool onCart = food == kCorndogs || food == kFries || context.foodcart_level > 2;
    // When the cart lacks the tray, the type from drawOrder stays; on carts of level 1 and 2 that
    // is corndogs or fries.
    if (food != 0 && onCart) w.type = food;
  }
  w.sauce = draws.sauce;
  if (w.prep == kCartons) {
    // The type must be final before this check, because it picks the supply to count. With 5
    // corndogs left, cartons turn into sticks; with 6 they stay. Fries have no count in the
    // context and use 6, which always passes.
    const int supply = w.type == kFishballs  ? context.supply_fishballs
                       : w.type == kCorndogs ? context.supply_corndogs
                       : w.type == kKwekKwek ? context.supply_kk
                                             : 6;
    if (supply < 6) w.prep = kSticks;
  }
  // Runs after the supply check so that fries end in cartons whatever was drawn or changed above.
  if (w.type == kFries) w.prep = kCartons;
  if (w.type == kKwekKwek && w.sauce == kHotSauce) w.sauce = kNoSauce;
  if (context.special && context.special->food == SpecialFood::kKetchula) w.sauce = kHotSauce;
  // Comes last because it replaces the whole order, including any special's food and sauce.
  if (context.tutorialOrder) w = {kCartons, kCorndogs, kGravy};
  return w;
}

bool ordersMatch(const WantedOrder& wanted, const BuiltOrder& built) {
  // The build level is not compared. kNoSauce is 3, so an order wanted without sauce does not
  // match a built sauce still at 0.
  return wanted.prep == built.prep && wanted.type == built.type && wanted.sauce == built.sauce;
}

std::string orderPicture(int prep, int type, int sauce) {
  std::string name = std::string("art/") + (prep == kCartons ? "cartons" : "sticks") + "_";
  switch (type) {
    case kFishballs:
      name += "fballs";
      break;
    case kCorndogs:
      name += "corndogs";
      break;
    case kFries:
      name += "fries";
      break;
    case kKwekKwek:
      name += "kk";
      break;
    default:
      // Returning here skips the sauce suffix, so a container without food ignores any sauce
      // value.
      return name + "empty.png";
  }
  if (sauce == kGravy) name += "_gravy";
  if (sauce == kHotSauce) name += "_hotsauce";
  return name + ".png";
}

// A state of 6 earns the bonus either way; 7 and 8 earn it only when sel_menu is not 1.
bool isQuickServe(int state, int sel_menu) { return state < (sel_menu == 1 ? 7 : 9); }

// ---- supplies ----

namespace {

// Rows must stay in the order of the supply index constants, because supplyInfo finds them by
// position. Fill limits must fall from first to last, and rows with fewer than five steps leave
// zeroed entries at the end.
const std::array<SupplyInfo, kSupplyCount> kSupplies{{
    {&GameState::supply_fishballs,
     30,
     36,
     &DayPrices::pack_fishballs,
     "Restock_Fishballs",
     {{{24, "art/fishballs.png"},
       {17, "art/fishballs75.png"},
       {10, "art/fishballs50.png"},
       {1, "art/fishballs25.png"}}},
     true},
    {&GameState::supply_corndogs,
     30,
     36,
     &DayPrices::pack_corndogs,
     "Restock_Corndogs",
     {{{24, "art/corndogs.png"}, {17, "art/corndogs75.png"}, {9, "art/corndogs50.png"}, {1, "art/corndogs25.png"}}},
     false},
    {&GameState::supply_fries,
     120,
     140,
     &DayPrices::pack_fries,
     "Restock_Fries",
     {{{91, "art/fries.png"}, {61, "art/fries75.png"}, {31, "art/fries50.png"}, {1, "art/fries25.png"}}},
     false},
    {&GameState::supply_kk,
     24,
     30,
     &DayPrices::pack_kk,
     "Restock_Kwekkwek",
     {{{19, "art/kwekkwek.png"}, {13, "art/kwekkwek75.png"}, {7, "art/kwekkwek50.png"}, {1, "art/kwekkwek25.png"}}},
     true},
    {&GameState::supply_gravy,
     21,
     21,
     &DayPrices::pack_gravy,
     "Restock_Gravy",
     {{{15, "art/gravy.png"}, {8, "art/gravy66.png"}, {1, "art/gravy33.png"}}},
     false},
    {&GameState::supply_sticks,
     30,
     30,
     &DayPrices::pack_sticks,
     "Restock_Sticks",
     {{{25, "art/sticks.png"},
       {19, "art/sticks80.png"},
       {13, "art/sticks60.png"},
       {7, "art/sticks40.png"},
       {1, "art/sticks20.png"}}},
     false},
    {&GameState::supply_cartons,
     15,
     15,
     &DayPrices::pack_cartons,
     "Restock_Cartons",
     {{{13, "art/cartons.png"},
       {10, "art/cartons80.png"},
       {7, "art/cartons60.png"},
       {4, "art/cartons40.png"},
       {1, "art/cartons20.png"}}},
     false},
    {&GameState::supply_hotsauce,
     21,
     21,
     &DayPrices::pack_hotsauce,
     "Restock_Hotsauce",
     {{{15, "art/hotsauce.png"}, {8, "art/hotsauce66.png"}, {1, "art/hotsauce33.png"}}},
     false},
}};

}  // namespace

const SupplyInfo& supplyInfo(int index) {
  // The fallback keeps the subtraction below from giving an index outside the table.
  if (index < 1 || index > kSupplyCount) index = kSticksSupply;
  return kSupplies[static_cast<std::size_t>(index - 1)];
}

int fullAmount(int index, int foodtray_level) {
  const SupplyInfo& s = supplyInfo(index);
  return foodtray_level == 3 ? s.fullTray3 : s.full;
}

std::string fillPicture(int index, int amount) {
  if (amount <= 0) return "";
  for (const FillStep& step : supplyInfo(index).fills) {
    // The first limit reached wins: 16 fishballs miss 24 and 17 and take the picture for 10. The
    // test for a positive limit skips the zeroed steps, whose null picture must not become a
    // std::string.
    if (step.lowest > 0 && amount >= step.lowest) return step.picture;
  }
  return "";
}

bool cartHasSupply(int index, int foodcart_level) { return !supplyInfo(index).rowThree || foodcart_level > 2; }

// ---- tips, dirt and satisfaction ----

Tip tipFor(const Customer& customer, GameRandom& random) {
  // A special's tip always counts as big and runs from tipBase + 1 to tipBase + tipSpan. Regular
  // customers give 6 to 10 coins one time in three, else 1 to 3.
  if (const SpecialRules* s = specialRules(customer.gender, customer.type)) {
    return {random.U(1, s->tipSpan) + s->tipBase, true};
  }
  if (random.U(1, 3) == 1) return {random.U(1, 5) + 5, true};
  return {random.U(1, 3), false};
}

std::string tipJarPicture(int tipjar_level, int tips_total) {
  // The picture changes at 12 and again at 25 coins.
  const int n = tips_total < 12 ? 1 : tips_total <= 24 ? 2 : 3;
  return std::string(tipjar_level == 2 ? "art/item_tikitipjar" : "art/item_tipjar") + std::to_string(n) + ".png";
}

DirtStep advanceDirt(DayState& day, std::array<bool, 6>& shown, bool cleaningTutorial, GameRandom& random) {
  DirtStep step;
  day.dirt += 1;
  // Smudge numbers count from 1 while `shown` counts from 0. The list is taken before anything new
  // shows, so this call cannot pick a smudge already on view.
  std::vector<int> hidden;
  for (int i = 0; i < 6; ++i)
    if (!shown[static_cast<std::size_t>(i)]) hidden.push_back(i + 1);
  // Picks by position among the hidden smudges: with only 4 showing, the list is 1, 2, 3, 5, 6 and
  // a draw of 4 shows smudge 5. A position past the end shows nothing.
  auto showNth = [&](int n) {
    if (n < 1 || n > static_cast<int>(hidden.size())) return;
    step.show.push_back(hidden[static_cast<std::size_t>(n - 1)]);
  };
  auto showNumber = [&](int smudge) {
    if (std::find(hidden.begin(), hidden.end(), smudge) != hidden.end()) step.show.push_back(smudge);
  };
  switch (day.dirt) {
    case 3:
      if (cleaningTutorial) {
        showNumber(1);
      } else {
        showNumber(random.U(1, 6));
      }
      break;
    case 6:
      if (cleaningTutorial) {
        showNumber(2);
      } else {
        showNth(random.U(1, 5));
      }
      break;
    case 9:
      showNth(random.U(1, 4));
      step.alarm = true;
      break;
    case 12:
      showNth(random.U(1, 3));
      break;
    case 15:
      showNth(random.U(1, 2));
      break;
    case 18:
      step.show = hidden;
      break;
    default:
      break;
  }
  // `shown` and the smudge count are updated together from the same list, so both grow by the same
  // smudges.
  for (int s : step.show) shown[static_cast<std::size_t>(s - 1)] = true;
  day.smudges += static_cast<int>(step.show.size());
  return step;
}

int bestVisitScore(int foodtray_level, int sel_speakers, int sel_music) {
  // The base 20 is the 14 points for no trashes plus the 6 for no smudges in visitPercent; items
  // raise the best score to at most 45.
  return 20 + (foodtray_level > 1 ? 10 : 0) + (sel_speakers == 1 ? 5 : 0) + (sel_music == 1 ? 10 : 0);
}

double visitPercent(bool served_ok, int visit_trashes, int smudges, int foodtray_level, int sel_speakers,
                    int sel_music) {
  const int best = bestVisitScore(foodtray_level, sel_speakers, sel_music);
  int score = 0;
  if (served_ok) {
    // Two trashes and one smudge without items give 12 + 5 = 17 of 20, or 85 percent. Item points
    // are granted in full, so the same visit with all items scores 42 of 45, or 93.33.
    score = std::max(0, 14 - visit_trashes) + (6 - std::clamp(smudges, 0, 6)) + (best - 20);
  }
  return hundredths(100.0 * score / best);
}

void rateVisit(DayState& day, const GameState& gs) {
  const double percent = visitPercent(day.last_served_ok, day.visit_trashes, day.smudges, gs.foodtray_level,
                                      gs.sel_speakers, gs.sel_music);
  // The newest cycle weighs as much as all earlier ones together: 80, then 100, then 50 gives 90
  // and then 70. A rating of 0 is replaced, not averaged.
  day.rating = day.rating == 0 ? percent : (day.rating + percent) / 2;
  day.rating = hundredths(day.rating);
}

// ---- the in-day tutorial ----

void armDayTutorial(Tutorial& tutorial) {
  if (!tutorial.enabled) return;
  for (int n = 1; n <= 7; ++n)
    if (tutorial.game_done[n] == 0) tutorial.game[n] = true;
}

// Pages 6 and 7 share a flag, so closing either marks both read.
int tutorialFlagOf(int page) { return page == 7 ? 6 : page == 8 ? 7 : page; }

void markTutorialRead(Tutorial& tutorial, int flag) {
  tutorial.game[flag] = false;
  tutorial.game_done[flag] = 1;
}

TimerSet tutorialPageHolds(int page, const BuiltOrder& built) {
  const TimerSet order{DayTimer::kClock, DayTimer::kPatience};
  switch (page) {
    case 2:
      return order;
    case 3:
      return built.prep == kCartons ? order : TimerSet{};
    case 4:
      return built.type == kFries ? order : TimerSet{};
    case 5:
      return built.sauce == kHotSauce ? order : TimerSet{};
    case 6:
    case 7:
    case 8:
      return {DayTimer::kClock, DayTimer::kLeave};
    default:
      return {};
  }
}

TimerSet tutorialPageReleases(int page) {
  // The release does not depend on what page 5 itself held, since holds from earlier pages may
  // still be in force. Pages 2 to 4 release nothing for that reason.
  if (page == 5) return {DayTimer::kClock, DayTimer::kPatience};
  if (page >= 6 && page <= 8) return {DayTimer::kClock, DayTimer::kLeave};
  return {};
}

}  // namespace mv
