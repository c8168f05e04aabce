// The customer figure: one waist-up character drawn from a parameter record (skin,
// hair, clothes, hat, accessories) in one of six faces. Regular townsfolk are plain
// records; the special characters add a costume drawn in layers around the figure.
//
// Geometry (base units, picture 140 x 190): the figure is centred on x = 70, the head
// centre is (70, 76), the waist is the bottom edge (y = 190).
#pragma once

#include "ArtKit.h"

#include <string>

namespace chars {

using art::Rgb;

inline constexpr int kWidth = 140;
inline constexpr int kHeight = 190;
inline constexpr double kCx = 70;     // centre line of the figure
inline constexpr double kHeadY = 76;  // head centre
inline constexpr double kHeadRx = 28;
inline constexpr double kHeadRy = 30;

enum class Face { Def, Talk, Idle, Smile, Argh, Back };
inline constexpr Face kFaces[] = {Face::Def, Face::Talk, Face::Idle, Face::Smile, Face::Argh, Face::Back};
const char* faceName(Face f);  // "def", "talk", ...

enum class Hair {
  None,      // bald
  Crop,      // short, neat
  SidePart,  // combed with a side parting
  Spiky,
  Buzz,     // very short
  Balding,  // side and back fringe only
  Afro,
  Curly,  // short curls
  Slick,  // combed straight back
  ManBun,
  Long,  // long straight, past the shoulders
  Wavy,  // long wavy
  Ponytail,
  Bob,
  Bun,  // bun on top
  Pigtails,
  Pixie,
  Puffs,   // two round puffs
  Volume,  // big glamorous waves
};

enum class Top {
  Tee,    // crew-neck T-shirt
  Polo,   // collar and placket
  Shirt,  // button-down shirt (long sleeves)
  Tank,   // sleeveless vest
  Hoodie,
  Blouse,    // V-neck, short sleeves
  Cardigan,  // open knit over an undershirt (colour2)
  Blazer,    // jacket over a shirt (colour2)
  Uniform,   // nurse's tunic
  Overalls,  // bib overalls (colour) over a T-shirt (colour2)
  Vest,      // utility vest (colour) over a T-shirt (colour2)
  Dress,     // sleeveless dress with straps
  Tunic,     // long-sleeved, plain (under a headscarf)
  Floral,    // short-sleeved shirt with flower print (colour2 flowers)
  Stripes,   // striped T-shirt (colour2 stripes)
};

enum class Hat {
  None,
  Cap,
  HardHat,
  NurseCap,
  BucketHat,
  Beanie,
  Beret,
  SunHat,
  Headband,
  Headscarf,
  Visor,
};

// Accessory flags.
enum : unsigned {
  kGlasses = 1u << 0,
  kSunglassesUp = 1u << 1,  // sunglasses pushed up on the head
  kMustache = 1u << 2,
  kBeard = 1u << 3,
  kStubble = 1u << 4,
  kEarrings = 1u << 5,
  kTowel = 1u << 6,     // towel round the neck
  kBackpack = 1u << 7,  // backpack straps
  kTie = 1u << 8,
  kHeadphones = 1u << 9,  // round the neck
  kFreckles = 1u << 10,
  kWrinkles = 1u << 11,
  kNecklace = 1u << 12,
  kLanyard = 1u << 13,
  kApron = 1u << 14,
  kFlower = 1u << 15,  // flower in the hair
  kHairClip = 1u << 16,
  kGoatee = 1u << 17,
  kBowTie = 1u << 18,
  kRibbon = 1u << 19,  // school ribbon at the collar
  kPatch = 1u << 20,   // name patch on the chest
  kWristband = 1u << 21,
};

// Which costume a special character wears (None for the townsfolk).
enum class Costume {
  None,
  Baron,
  Champ,
  Alien,
  Count,
  Hoopster,
  Popstar,
  UncleSam,
  Santa,
  King,
  Frost,
  Sonny,
  Rocket,
  PipePete,
  Bigfoot,
  Gigi,
  Tess,
  Chime,
  Sol,
  Adira,
  Skye,
  Polly,
  Sela,
};

struct Look {
  std::string id;  // "m1", "f16", ...
  bool female = false;
  Rgb skin;
  Hair hair = Hair::Crop;
  Rgb hairColor;
  Top top = Top::Tee;
  Rgb color;   // main clothes colour
  Rgb color2;  // second clothes colour (undershirt, stripes, print)
  Hat hat = Hat::None;
  Rgb hatColor;
  unsigned extras = 0;
  double build = 1.0;  // shoulder width factor: 0.9 slim .. 1.15 broad
  Rgb eyeColor = art::hex(0x3b2416);
  Rgb lipColor = art::hex(0xc9545e);
  Costume costume = Costume::None;
  double thumbScale = 0.6;  // thumbnail zoom and vertical shift of its centre
  double thumbDy = 0;
};

// Drawing context shared by the layers of one picture.
struct Ctx {
  cairo_t* cr;
  const Look& look;
  Face face;
  bool back() const { return face == Face::Back; }
  double shoulder() const { return 46 * look.build; }  // half width at the shoulders
};

// Draws the whole figure in the 140 x 190 box.
void drawFigure(cairo_t* cr, const Look& look, Face face);

// Pieces the costumes reuse.
void strokeLine(cairo_t* cr, double width, const Rgb& c = art::palette::kOutline);
void torsoPath(cairo_t* cr, double sw, double bottom = kHeight + 4);
void headPath(cairo_t* cr, const Look& look);
void drawEyes(const Ctx& c, double dx = 0);
void drawBrows(const Ctx& c, const Rgb& color, double thick = 2.6);
void drawMouth(const Ctx& c);
void drawCheeks(const Ctx& c);
void drawNose(const Ctx& c);
void drawEars(const Ctx& c, bool pointed = false);
void drawSparkle(cairo_t* cr, double x, double y, double r, const Rgb& c);
// Runs `f` with the path `clip` applied (saved and restored around).
template <class ClipFn, class DrawFn>
void clipped(cairo_t* cr, ClipFn clip, DrawFn f) {
  cairo_save(cr);
  clip();
  cairo_clip(cr);
  f();
  cairo_restore(cr);
}

// Costume layers, drawn at fixed points of the figure (Specials.cpp).
enum class Layer {
  Behind,     // before anything (capes, wings, boards, rays)
  Torso,      // replaces the clothes when it returns true
  OverTorso,  // over the clothes (badges, numbers, held things below the head)
  Head,       // replaces the plain head when it returns true (furry, helmeted)
  Face,       // replaces the eyes/brows/mouth when it returns true
  OverFace,   // beards, fangs, masks
  Hair,       // replaces the hair when it returns true
  HatLayer,   // hats, crowns, antennae
  Front,      // in front of everything (held items, helmets' glass)
};
bool costumeLayer(const Ctx& c, Layer layer);

}  // namespace chars
