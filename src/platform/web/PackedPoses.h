#pragma once

// Pictures in the browser build: a dense screen gets the customers' poses packed as
// one lossless animated WebP a character (art/strips, with art/strips/index.txt saying
// each pose's strip and frame; tools/web/finish_page.py), and each pose's own name as
// an empty file. The renderer loads every picture through here.

#include <SDL.h>

#include <string>

namespace mv::web {

// The picture at `path` as IMG_Load gives it: a pose from its strip's frame, any other
// file through SDL_image. Null (with SDL's error set) when it can't be read.
SDL_Surface* loadPictureFile(const std::string& path);

}  // namespace mv::web
