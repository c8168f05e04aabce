// The townsfolk: every regular customer is one row of this table.
#include "Cast.h"

namespace chars {

using art::hex;

namespace {

// Builds the list of everyday customers once and hands out a reference to it. makeRegulars()
// passes each row to person(), which turns the raw colour numbers into Rgb values and fills a
// Look; regulars() keeps the finished vector for the rest of the run. The rows differ in data
// alone, so a new customer needs a row here and no drawing code, as long as the hair, top, hat and
// extras it names exist.
Look person(const char* id, bool female, unsigned skin, Hair hair, unsigned hairColor, Top top, unsigned color,
            unsigned color2, Hat hat = Hat::None, unsigned hatColor = 0, unsigned extras = 0, double build = 1.0) {
  // Fields without a parameter here, such as costume, thumbScale and lipColor, keep the defaults
  // that Look gives them.
  Look l;
  l.id = id;
  l.female = female;
  l.skin = hex(skin);
  l.hair = hair;
  l.hairColor = hex(hairColor);
  l.top = top;
  l.color = hex(color);
  l.color2 = hex(color2);
  l.hat = hat;
  // Rows with Hat::None pass 0 or leave the colour out, so this becomes black for them.
  l.hatColor = hex(hatColor);
  // Bit flags joined with |, for example kGlasses | kBackpack; 0 means no extras.
  l.extras = extras;
  l.build = build;
  return l;
}

// Skin tones, light to deep.
constexpr unsigned kFair = 0xffe0c8, kLight = 0xf6cfa8, kWarm = 0xecb98b, kTan = 0xd9a06e, kBrown = 0xb8784a,
                   kDeep = 0x8d5634, kDark = 0x6b3f26;

// Ids must be unique, since the picture names are made from them: m1 gives names that start with
// char_m1_. They must not clash with the ids of the specials either, which share that prefix.
std::vector<Look> makeRegulars() {
  // Short names for the female flag, to keep the rows narrow.
  const bool M = false, F = true;
  // A second top colour of 0 is passed where a row gives the top just one colour. Two rows, m8 and
  // f9, use a skin number of their own instead of a named tone.
  return {
      // Men.
      person("m1", M, kWarm, Hair::Spiky, 0x1e1a1c, Top::Polo, 0xffffff, 0, Hat::None, 0, kGlasses | kBackpack,
             0.95),  // student
      person("m2", M, kTan, Hair::Crop, 0x231a16, Top::Tank, 0xf4f4ef, 0, Hat::Cap, 0x2e7fc2, kTowel | kStubble,
             1.02),  // jeepney driver
      person("m3", M, kBrown, Hair::Buzz, 0x2a1c14, Top::Vest, 0xff7a1a, 0x8a949c, Hat::HardHat, 0xffc21c, kStubble,
             1.12),  // builder
      person("m4", M, kLight, Hair::SidePart, 0x4a2e1c, Top::Blazer, 0x2c3e6b, 0xffffff, Hat::None, 0, kTie,
             1.0),  // businessman
      person("m5", M, kDeep, Hair::Crop, 0x9a9a9a, Top::Vest, 0x6d7a3a, 0x3f78b5, Hat::BucketHat, 0xd9c48a, kBeard,
             1.05),  // fisherman
      person("m6", M, kFair, Hair::Balding, 0xe6e6e6, Top::Cardigan, 0x8b5a3c, 0xefe6d2, Hat::None, 0,
             kGlasses | kMustache | kWrinkles, 1.0),  // grandpa
      person("m7", M, kDark, Hair::Afro, 0x1a1412, Top::Hoodie, 0x3fae5a, 0, Hat::None, 0, kHeadphones,
             0.96),  // teenager
      person("m8", M, 0xffd2b8, Hair::SidePart, 0xe2b65a, Top::Floral, 0xe8452c, 0xfff1a8, Hat::None, 0,
             kSunglassesUp | kFreckles, 1.04),  // tourist
      person("m9", M, kBrown, Hair::Slick, 0x15110f, Top::Shirt, 0x5a8fc9, 0, Hat::None, 0, kPatch | kMustache,
             1.06),  // mechanic
      person("m10", M, kLight, Hair::Crop, 0x2b211b, Top::Stripes, 0xffffff, 0x2b3f8c, Hat::Beret, 0xb8202f, kGoatee,
             0.98),  // painter
      person("m11", M, kWarm, Hair::Buzz, 0x1a1412, Top::Tank, 0xff8c2b, 0, Hat::Headband, 0xe8452c, kWristband,
             1.08),                                                                                        // jogger
      person("m12", M, kTan, Hair::ManBun, 0x3a2518, Top::Shirt, 0x5b7fa8, 0, Hat::None, 0, kBeard, 1.0),  // barista
      // Women.
      person("f1", F, kWarm, Hair::Ponytail, 0x1e1a1c, Top::Blouse, 0xffffff, 0, Hat::None, 0, kRibbon | kBackpack,
             0.9),  // student
      person("f2", F, kTan, Hair::Bun, 0x2a1c14, Top::Uniform, 0xf4fbff, 0, Hat::NurseCap, 0xffffff, 0, 0.92),  // nurse
      person("f3", F, kLight, Hair::Bun, 0xd8d8dc, Top::Cardigan, 0x8a5fb0, 0xf6e7ef, Hat::None, 0,
             kGlasses | kNecklace | kWrinkles, 0.95),  // grandma
      person("f4", F, kWarm, Hair::Wavy, 0x5a3420, Top::Blouse, 0xf47aa0, 0, Hat::None, 0, kApron | kEarrings,
             0.94),  // mum
      person("f5", F, kFair, Hair::Bob, 0x1b1716, Top::Blazer, 0x55606e, 0xf2f2f2, Hat::None, 0, kEarrings | kNecklace,
             0.92),  // office worker
      person("f6", F, kLight, Hair::Pigtails, 0xb5652d, Top::Hoodie, 0xff8fc0, 0, Hat::None, 0, kFreckles,
             0.88),  // schoolgirl
      person("f7", F, kBrown, Hair::None, 0x1a1412, Top::Tunic, 0x2aa198, 0, Hat::Headscarf, 0x9b59b6, 0,
             0.94),  // market vendor
      person("f8", F, kDeep, Hair::Pixie, 0x1a1412, Top::Tank, 0x1f9ecf, 0, Hat::Headband, 0xffc93c, kEarrings,
             0.92),  // athlete
      person("f9", F, 0xffe6d4, Hair::Long, 0xf2cf6a, Top::Dress, 0xff6b5b, 0, Hat::SunHat, 0xf3dca0, kNecklace,
             0.9),  // tourist
      person("f10", F, kFair, Hair::Curly, 0xb5401f, Top::Overalls, 0x4f7fc0, 0xffe066, Hat::None, 0,
             kGlasses | kFreckles, 0.92),  // artist
      person("f11", F, kTan, Hair::Long, 0x15110f, Top::Cardigan, 0x2e8b57, 0xfff3d6, Hat::None, 0,
             kLanyard | kHairClip, 0.92),  // teacher
      person("f12", F, kDark, Hair::Puffs, 0x1a1412, Top::Dress, 0xffc93c, 0, Hat::None, 0, kEarrings | kFlower,
             0.92),  // singer
  };
}

}  // namespace

// Callers may keep pointers to the elements, as the vector is const and does not grow after the
// first call.
const std::vector<Look>& regulars() {
  // Built on the first call; C++ runs this initialisation once even if several threads arrive
  // together.
  static const std::vector<Look> kLooks = makeRegulars();
  return kLooks;
}

}  // namespace chars
