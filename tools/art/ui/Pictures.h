// The interface picture groups; each adds its jobs to the list the generator runs.
#pragma once

#include "UiKit.h"

namespace ui {

void addTitlePictures(Jobs& jobs);     // logo, menu buttons, ribbons, headings
void addFramePictures(Jobs& jobs);     // panels, bars, tabs, list rows, frames
void addButtonPictures(Jobs& jobs);    // day and to-do buttons, toggles
void addIconPictures(Jobs& jobs);      // icons and thumbnails
void addSheetPictures(Jobs& jobs);     // sprite sheets with their own "_2x" files
void addTutorialPictures(Jobs& jobs);  // tutorial and rank pages, the house advert
void addPopupPictures(Jobs& jobs);     // the in-game windows' panel, buttons, banner; plank buttons
void addBadgePictures(Jobs& jobs);     // the achievements' badges (the characters' come from chars)
void addEffectPictures(Jobs& jobs);    // rewards and pointers drawn beside the game's pictures

// The logo, about 300 x 175 from y 75 of a 320-unit-wide picture.
void drawLogo(cairo_t* cr);

// Renders the application icon SVG into PNGs of the given pixel sizes; returns false
// (with a message on stderr) when the SVG cannot be read.
bool renderAppIcons(const std::string& svgPath, const std::string& outDir);

}  // namespace ui
