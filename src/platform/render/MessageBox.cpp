/*
 * Shows SDL's error box without a parent window and ignores its result.
 */
#include "platform/render/MessageBox.h"

#include <SDL.h>

namespace mv {

void showErrorBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace mv
