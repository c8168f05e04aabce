#pragma once

// The special characters: famous guests who come to the stall once their slot is
// unlocked in the to-do list. One row per character holds all of it: who they are
// (slot, picture, name, texts), how they behave at the stall (food, leaving, tip) and
// the terms of their to-do row (row id, icon, price, when it shows, the purchase's
// event and achievement). Looked up by (gender, slot), picture number or row id.

#include <cstddef>
#include <span>
#include <string_view>

#include "core/GameState.h"

namespace mv {

inline constexpr int kSpecialMale = 1;    // `gender` of a man
inline constexpr int kSpecialFemale = 2;  // `gender` of a woman
inline constexpr int kMaleSpecialSlots = 14;
inline constexpr int kFemaleSpecialSlots = 8;
// A special character's picture number is this plus its slot (men 16..29, women 16..23).
inline constexpr int kSpecialTypeOffset = 15;
// The details panel draws each description line at size 14; longer lines overflow it.
inline constexpr std::size_t kSpecialLineMaxChars = 44;

// ---- at the stall ----

// What a special orders: anything, Count Ketchula's hot-sauce order, or one food only.
enum class SpecialFood { kAny, kKetchula, kOnlyCorndogs, kOnlyFries, kOnlyFishballs };
// After a correct order: the location's reorder die, always leave, or five orders in a row.
enum class AfterServe { kByLocation, kAlwaysLeaves, kFiveOrders };
struct SpecialRules {
  SpecialFood food;
  AfterServe after;
  int tipSpan, tipBase;  // the tip is U(1, tipSpan) + tipBase
};

// ---- in the to-do list ----

struct CharacterTerms {
  int row;                          // the catalogue row id
  const char* icon;                 // "char" or "premium": "art/icon_" + icon + ".png"
  int price;                        // coins
  bool (*shown)(const GameState&);  // null: whenever its section shows (and the slot is locked)
  const char* event;                // analytics event of the purchase
  const char* achievement;          // reported at 100 on purchase; null: none
};

struct SpecialCharacter {
  int gender;                  // kSpecialMale or kSpecialFemale
  int slot;                    // 1..14 for men, 1..8 for women
  int type;                    // picture number: kSpecialTypeOffset + slot
  std::string_view name;       // display name, e.g. "Baron Bigtip"
  std::string_view tagline;    // to-do row subtitle
  std::string_view line1;      // details panel, first description line
  std::string_view line2;      // details panel, second description line
  std::string_view thumbnail;  // details panel picture, "art/thumb_char_m16.png"
  SpecialRules rules;
  CharacterTerms terms;
};

// All 22 specials: the men in slot order, then the women in slot order.
std::span<const SpecialCharacter> specialCharacters();

// The special of that gender and slot, or nullptr when there is none (an unknown
// gender or a slot outside 1..14 / 1..8).
const SpecialCharacter* findSpecialCharacter(int gender, int slot);

// The special whose picture number is `type` for that gender (type = 15 + slot), or
// nullptr for a regular picture number or anything out of range.
const SpecialCharacter* findSpecialCharacterByType(int gender, int type);

// The special whose to-do row has that id, or nullptr.
const SpecialCharacter* findSpecialCharacterByRow(int row);

// Number of special slots of a gender (14 men, 8 women, 0 for an unknown gender).
int specialSlotCount(int gender);

}  // namespace mv
