#pragma once

// The special characters: famous guests who come to the stall once their slot is
// unlocked in the to-do list. One fixed table, looked up by (gender, slot) or by the
// customer's picture number.

#include <cstddef>
#include <span>
#include <string_view>

namespace mv {

inline constexpr int kSpecialMale = 1;    // `gender` of a man
inline constexpr int kSpecialFemale = 2;  // `gender` of a woman
inline constexpr int kMaleSpecialSlots = 14;
inline constexpr int kFemaleSpecialSlots = 8;
// A special character's picture number is this plus its slot (men 16..29, women 16..23).
inline constexpr int kSpecialTypeOffset = 15;
// The details panel draws each description line at size 14; longer lines overflow it.
inline constexpr std::size_t kSpecialLineMaxChars = 44;

struct SpecialCharacter {
  int gender;                  // kSpecialMale or kSpecialFemale
  int slot;                    // 1..14 for men, 1..8 for women
  int type;                    // picture number: kSpecialTypeOffset + slot
  std::string_view name;       // display name, e.g. "Baron Bigtip"
  std::string_view tagline;    // to-do row subtitle
  std::string_view line1;      // details panel, first description line
  std::string_view line2;      // details panel, second description line
  std::string_view thumbnail;  // details panel picture, "art/thumb_char_m16.png"
};

// All 22 specials: the men in slot order, then the women in slot order.
std::span<const SpecialCharacter> specialCharacters();

// The special of that gender and slot, or nullptr when there is none (an unknown
// gender or a slot outside 1..14 / 1..8).
const SpecialCharacter* findSpecialCharacter(int gender, int slot);

// The special whose picture number is `type` for that gender (type = 15 + slot), or
// nullptr for a regular picture number or anything out of range.
const SpecialCharacter* findSpecialCharacterByType(int gender, int type);

// Number of special slots of a gender (14 men, 8 women, 0 for an unknown gender).
int specialSlotCount(int gender);

}  // namespace mv
