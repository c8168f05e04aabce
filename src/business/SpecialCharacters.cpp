/*
 * Answers lookups of special characters from one constant table, by position instead of by search.
 * A picture number is first turned into a slot, then the slot and gender into an index, and the
 * slot count of the gender guards that index. Entries are handed out as pointers or a span into
 * the table itself, so they stay valid for the whole run and must not be freed.
 */
#include "business/SpecialCharacters.h"

#include <array>

namespace mv {

namespace {

// Short names that keep the gender column narrow. The lookup never reads that column, so a row in
// the wrong place would be returned under the wrong gender and slot.
constexpr int kM = kSpecialMale;
constexpr int kF = kSpecialFemale;

// Ordered so that entry (slot - 1) is the man of that slot and entry
// (kMaleSpecialSlots + slot - 1) the woman of that slot.
constexpr std::array<SpecialCharacter, kMaleSpecialSlots + kFemaleSpecialSlots> kTable{{
    {kM, 1, 16, "Baron Bigtip", "Big spender, bigger tips!", "The richest man in town tips generously,",
     "but he never stays for a second order.", "art/thumb_char_m16.png"},
    {kM, 2, 17, "Champ Thunderfist", "The champ fights hunger too!", "The boxing champ drops by between rounds",
     "and tips like a true heavyweight!", "art/thumb_char_m17.png"},
    {kM, 3, 18, "Alienz", "Out of this world tips!", "A visitor from outer space came all this",
     "way for streetfood. Cosmic tips!", "art/thumb_char_m18.png"},
    {kM, 4, 19, "Count Ketchula", "He vants your ketchup!", "The Count only craves food drowned in",
     "ketchup, and pays a fortune for it!", "art/thumb_char_m19.png"},
    {kM, 5, 20, "Hoopster Hank", "Slam dunk for corndogs!", "The basketball star only eats corndogs",
     "and tips up to 400 coins a visit!", "art/thumb_char_m20.png"},
    {kM, 6, 21, "Popstar Pip", "The idol of the streets!", "The pop star sneaks out of the studio",
     "for a snack. Fans and tips follow him!", "art/thumb_char_m21.png"},
    {kM, 7, 22, "Uncle Sam", "He wants YOU to fry!", "Uncle Sam orders french fries only and",
     "leaves a big tip after every visit.", "art/thumb_char_m22.png"},
    {kM, 8, 23, "Santa Claus", "Christmas comes early!", "Santa takes a break from the workshop",
     "and gives the biggest tips of all!", "art/thumb_char_m23.png"},
    {kM, 9, 24, "King Chuckles", "Royal snacks, royal tips!", "The jolly king drops in once, laughs a",
     "lot and pays his tip in royal coins.", "art/thumb_char_m24.png"},
    {kM, 10, 25, "Frostbeard", "A cool customer from the north!", "The winter wizard melts for hot food",
     "and leaves a frosty pile of coins.", "art/thumb_char_m25.png"},
    {kM, 11, 26, "Sonny", "He brings the sunshine along!", "The sunniest surfer on the beach wants",
     "a snack after catching some waves.", "art/thumb_char_m26.png"},
    {kM, 12, 27, "Rocket Rex", "Landing for a snack!", "Space food can't beat your streetfood!",
     "The astronaut tips out of this orbit.", "art/thumb_char_m27.png"},
    {kM, 13, 28, "Pipe Pete", "Always hungry after work!", "Fixing pipes all day builds an appetite.",
     "Pete pays well for a hot meal.", "art/thumb_char_m28.png"},
    {kM, 14, 29, "Bigfoot Bo", "A legend with a big appetite!", "Nobody believes he's real, but he comes",
     "by for snacks and leaves big tips.", "art/thumb_char_m29.png"},
    {kF, 1, 16, "Glam Gigi", "She can't stop at one corndog!", "The glamorous diva orders corndogs five",
     "times in a row. Small tips, big fan!", "art/thumb_char_f16.png"},
    {kF, 2, 17, "Talkshow Tess", "Fries are her favourite topic!", "The talk show host loves your fries and",
     "tells the whole town about them!", "art/thumb_char_f17.png"},
    {kF, 3, 18, "Chime", "A little magic at your cart!", "The bell fairy only nibbles fishballs",
     "and leaves a sparkle of coins behind.", "art/thumb_char_f18.png"},
    {kF, 4, 19, "Sassy Sol", "She dances for her food!", "The salsa queen dances up to your cart",
     "and tips up to 400 coins!", "art/thumb_char_f19.png"},
    {kF, 5, 20, "Ace Adira", "Game, set and snack!", "The tennis ace serves big and tips even",
     "bigger, up to 500 coins!", "art/thumb_char_f20.png"},
    {kF, 6, 21, "Sparkle Skye", "A shining star of a customer!", "Sparkle Skye lights up the street and",
     "rewards good service with big tips.", "art/thumb_char_f21.png"},
    {kF, 7, 22, "Pitch Polly", "Fastballs and fast food!", "The softball pitcher comes straight",
     "from the game for a tasty snack.", "art/thumb_char_f22.png"},
    {kF, 8, 23, "Shadow Sela", "Silent, swift and hungry!", "The ninja appears out of nowhere,",
     "orders fast and tips well.", "art/thumb_char_f23.png"},
}};

}  // namespace

// The span views the static table without copying it; callers can keep it.
std::span<const SpecialCharacter> specialCharacters() { return kTable; }

// The 0 for an unknown gender matters: it leaves no slot in range, so findSpecialCharacter rejects
// that gender without a test of its own.
int specialSlotCount(int gender) {
  if (gender == kSpecialMale) return kMaleSpecialSlots;
  if (gender == kSpecialFemale) return kFemaleSpecialSlots;
  return 0;
}

// Computes the index directly, which relies on the table order. For a woman in slot 3 the base is
// 14, so the index is 14 + 3 - 1 = 16, the entry of Chime; a man in slot 3 has base 0 and index 2,
// Alienz.
const SpecialCharacter* findSpecialCharacter(int gender, int slot) {
  // Must come before the index is formed: past this line the gender is one of the two known ones,
  // which is why the next line needs to test only for a man.
  if (slot < 1 || slot > specialSlotCount(gender)) return nullptr;
  const int base = gender == kSpecialMale ? 0 : kMaleSpecialSlots;
  return &kTable[static_cast<std::size_t>(base + slot - 1)];
}

// The same number can mean two characters, so the gender is needed: 22 gives slot 7, which is
// Uncle Sam for a man and Pitch Polly for a woman. Type 24 gives slot 9, a man's slot but beyond
// the 8 of the women, so for a woman the result is null.
const SpecialCharacter* findSpecialCharacterByType(int gender, int type) {
  if (type <= kSpecialTypeOffset) return nullptr;  // regular picture numbers (and no overflow)
  return findSpecialCharacter(gender, type - kSpecialTypeOffset);
}

}  // namespace mv
