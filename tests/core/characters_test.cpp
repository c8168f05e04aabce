/*
 * Checks the table of special characters against a hand-written list of names, and against the
 * finders, catalogue, details panel and day rules that use it. Because the list is kept apart from
 * the table, a swapped or renamed entry shows up as a mismatch. Lookups are compared by address,
 * so they have to hand out pointers into the one table and not copies. One test reads the picture
 * manifest below MV_SOURCE_DIR, so it needs the source tree at run time.
 */
#include "core/Characters.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <set>
#include <string>

#include "business/Catalogue.h"
#include "day/DayRules.h"

namespace mv {
namespace {

// Gender and slot together identify a character; both genders number their slots from 1.
struct SlotName {
  int gender;
  int slot;
  const char* name;
};

// Slots run without a gap from 1 to 14 for male and from 1 to 8 for female, 22 rows in all. A new
// character needs a row here too, or the size check in the next test fails.
constexpr SlotName kSlots[] = {
    {kSpecialMale, 1, "Baron Bigtip"},  {kSpecialMale, 2, "Champ Thunderfist"},
    {kSpecialMale, 3, "Alienz"},        {kSpecialMale, 4, "Count Ketchula"},
    {kSpecialMale, 5, "Hoopster Hank"}, {kSpecialMale, 6, "Popstar Pip"},
    {kSpecialMale, 7, "Uncle Sam"},     {kSpecialMale, 8, "Santa Claus"},
    {kSpecialMale, 9, "King Chuckles"}, {kSpecialMale, 10, "Frostbeard"},
    {kSpecialMale, 11, "Sonny"},        {kSpecialMale, 12, "Rocket Rex"},
    {kSpecialMale, 13, "Pipe Pete"},    {kSpecialMale, 14, "Bigfoot Bo"},
    {kSpecialFemale, 1, "Glam Gigi"},   {kSpecialFemale, 2, "Talkshow Tess"},
    {kSpecialFemale, 3, "Chime"},       {kSpecialFemale, 4, "Sassy Sol"},
    {kSpecialFemale, 5, "Ace Adira"},   {kSpecialFemale, 6, "Sparkle Skye"},
    {kSpecialFemale, 7, "Pitch Polly"}, {kSpecialFemale, 8, "Shadow Sela"},
};

TEST(SpecialCharacters, EverySlotHasItsCharacterPictureAndThumbnail) {
  // The loop only looks up names listed here, so this size check is what catches an extra
  // character in the table.
  ASSERT_EQ(specialCharacters().size(), std::size(kSlots));
  for (const SlotName& s : kSlots) {
    SCOPED_TRACE(s.name);
    const SpecialCharacter* c = findSpecialCharacter(s.gender, s.slot);
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, s.name);
    EXPECT_EQ(c->gender, s.gender);
    EXPECT_EQ(c->slot, s.slot);
    // Special types follow on from 15: male slots 1 to 14 are types 16 to 29, female slots 1 to 8
    // are types 16 to 23.
    EXPECT_EQ(c->type, 15 + s.slot);
    // The file name carries the type and not the slot: male slot 1 expects art/thumb_char_m16.png,
    // female slot 8 art/thumb_char_f23.png.
    const std::string thumb =
        std::string("art/thumb_char_") + (s.gender == kSpecialMale ? "m" : "f") + std::to_string(c->type) + ".png";
    EXPECT_EQ(c->thumbnail, thumb);
    EXPECT_EQ(findSpecialCharacterByType(s.gender, c->type), c);
  }
}

TEST(SpecialCharacters, TextsFitTheDetailsPanel) {
  for (const SpecialCharacter& c : specialCharacters()) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_FALSE(c.tagline.empty());
    EXPECT_FALSE(c.line1.empty());
    EXPECT_FALSE(c.line2.empty());
    EXPECT_LE(c.line1.size(), kSpecialLineMaxChars);
    EXPECT_LE(c.line2.size(), kSpecialLineMaxChars);
  }
}

TEST(SpecialCharacters, UnknownGenderSlotOrTypeFindsNothing) {
  // Slots just past each end, genders without characters, and the int extremes. Female slot 9 is a
  // valid male slot, so it also shows that each gender is held to its own count.
  const std::pair<int, int> badSlots[] = {
      {kSpecialMale, 0},       {kSpecialMale, 15},     {kSpecialFemale, 9}, {kSpecialFemale, -1}, {0, 1}, {3, 1},
      {kSpecialMale, INT_MIN}, {kSpecialMale, INT_MAX}};
  for (auto [gender, slot] : badSlots) {
    EXPECT_EQ(findSpecialCharacter(gender, slot), nullptr) << gender << "," << slot;
  }
  // Regular picture numbers (1..12), the unused 13..15 and anything past the last slot.
  const std::pair<int, int> badTypes[] = {
      {kSpecialMale, 1},    {kSpecialMale, 15},      {kSpecialMale, 30},        {kSpecialFemale, 24},
      {kSpecialFemale, 12}, {kSpecialMale, INT_MIN}, {kSpecialFemale, INT_MAX}, {0, 16}};
  for (auto [gender, type] : badTypes) {
    EXPECT_EQ(findSpecialCharacterByType(gender, type), nullptr) << gender << "," << type;
  }
  // An unknown gender has no slots, so a loop up to this count does nothing for it.
  EXPECT_EQ(specialSlotCount(kSpecialMale), 14);
  EXPECT_EQ(specialSlotCount(kSpecialFemale), 8);
  EXPECT_EQ(specialSlotCount(0), 0);
}

TEST(SpecialCharacters, ThumbnailsAreInThePictureManifest) {
  std::ifstream in(std::string(MV_SOURCE_DIR) + "/assets/manifest/chars-extra.txt");
  // Fatal, since an unreadable file would leave the set empty and report every thumbnail as
  // missing.
  ASSERT_TRUE(in) << "missing assets/manifest/chars-extra.txt";
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) listed.insert(line);
  for (const SpecialCharacter& c : specialCharacters()) {
    EXPECT_TRUE(listed.count(std::string(c.thumbnail))) << c.thumbnail;
  }
}

// A character is described once: its to-do row, details panel, purchase and the day's
// rules for it all come from its row of the characters' table, and the catalogue has a
// row for every character and none besides.
TEST(SpecialCharacters, TheCatalogueAndTheDayTakeEachCharacterFromItsOneRow) {
  GameState gs;
  gs.price.secondhand_foodcart = 1;  // any rolled prices; the characters' are fixed
  std::set<int> rows;
  for (const SpecialCharacter& c : specialCharacters()) {
    SCOPED_TRACE(std::string(c.name));
    // insert reports false when the row is already in the set, which is how two characters sharing
    // a row are caught.
    EXPECT_TRUE(rows.insert(c.terms.row).second) << "row " << c.terms.row << " twice";
    EXPECT_EQ(findSpecialCharacterByRow(c.terms.row), &c);
    const CatalogueEntry* e = findCatalogueEntry(c.terms.row);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gender, c.gender);
    EXPECT_EQ(e->slot, c.slot);
    EXPECT_EQ(e->shown, c.terms.shown);
    // Compares the text and not the pointers, and takes two null events as equal.
    EXPECT_STREQ(e->effect.event, c.terms.event);
    EXPECT_EQ(e->effect.achievement, c.terms.achievement);
    const CatalogueRow r = catalogueRow(*e, gs);
    EXPECT_EQ(r.title, "Unlock " + std::string(c.name));
    EXPECT_EQ(r.subtitle, c.tagline);
    EXPECT_EQ(r.price, c.terms.price);
    EXPECT_EQ(r.image, "art/icon_" + std::string(c.terms.icon) + ".png");
    const RowDetails d = rowDetails(c.terms.row);
    EXPECT_EQ(d.thumbnail, c.thumbnail);
    EXPECT_EQ(d.line1, c.line1);
    EXPECT_EQ(d.line2, c.line2);
    EXPECT_EQ(specialRules(c.gender, c.type), &c.rules);
  }
  // The loop above went from characters to the catalogue; this one goes back, skipping entries of
  // gender 0, which belong to no character.
  int characterRows = 0;
  for (const CatalogueEntry& e : catalogueEntries()) {
    if (e.gender == 0) continue;
    ++characterRows;
    EXPECT_TRUE(rows.count(e.id)) << "row " << e.id << " has no character";
  }
  // With every row known to the set, equal counts also rule out a second catalogue entry for the
  // same character.
  EXPECT_EQ(characterRows, static_cast<int>(specialCharacters().size()));
  EXPECT_EQ(findSpecialCharacterByRow(kChallengeRow), nullptr);
}

}  // namespace
}  // namespace mv
