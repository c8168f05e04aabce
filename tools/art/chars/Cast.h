// The cast of the character pictures: the townsfolk table, the special characters'
// looks, and the jobs that draw every picture of the family.
#pragma once

#include "Figure.h"

#include <functional>
#include <string>
#include <vector>

namespace chars {

// The 12 men (m1..m12) and 12 women (f1..f12) of the town.
const std::vector<Look>& regulars();
// The 14 special men (m16..m29) and 8 special women (f16..f23).
const std::vector<Look>& specials();

using art::Job;
using art::Jobs;

void addCharacterPictures(Jobs& jobs);  // char_<id>_<face> for every look and face
void addThumbnails(Jobs& jobs);         // thumb_char_<id> for the specials
void addMascotPictures(Jobs& jobs);     // mascot_def, mascot_eyes, mascot_mouth, medal

// The medal's size, and where it goes on the mascot (150 x 200): its top-left corner at
// this offset from the mascot's top-left corner, so it hangs pinned on the ball's lower
// left, clear of the smile.
inline constexpr double kMedalW = 18, kMedalH = 25;
inline constexpr double kMedalX = 73, kMedalY = 172;
// The mascot with its optional layers and the medal in place (for previews).
void drawMascotPreview(cairo_t* cr, bool eyes, bool mouth, bool medal);

// The thumbnail drawing (60 x 60) of a look, shared with the preview sheet.
void drawThumbnail(cairo_t* cr, const Look& look);

}  // namespace chars
