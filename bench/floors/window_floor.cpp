// The least a window can cost, as plain SDL2 (SDL_image for pictures, SDL_ttf for text) with
// nothing of the game linked in:
//   window_floor first-frame   opens the window and its renderer, shows one frame, prints
//                              "first-frame NS" (the monotonic clock) and exits;
//   window_floor picture       the same, its first frame showing one full-screen picture
//                              (as below), the least a first frame with a picture costs;
//   window_floor picture-text FONT
//                              the same with a line of text over the picture, drawn with
//                              SDL_ttf from the font file FONT: the least a first frame
//                              showing what the title's does (pictures and a text) costs;
//   window_floor layer         redraws one full-screen blended layer at 10 Hz until closed:
//                              a picture of the game's full-screen art size (640 x 1136),
//                              scaled to the window with bilinear filtering, as the game
//                              draws its pictures;
//   window_floor hold FILE...  a 640 x 1136 window that loads each picture file as a
//                              texture and draws each once, then prints
//                              "resident-kb N", its resident set, and exits.
// The window has the game's size: the largest of the 320 x 568 shape that fits the
// display's usable area, less room for the title bar.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A full-screen picture with a varying colour and half transparency, so blending
// does real work on every pixel.
SDL_Texture* layerTexture(SDL_Renderer* r, int w, int h) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint32 red = static_cast<Uint32>(x * 255 / std::max(1, w - 1));
      const Uint32 green = static_cast<Uint32>(y * 255 / std::max(1, h - 1));
      const Uint32 alpha = 96 + static_cast<Uint32>((x + y) % 64);
      pixels[static_cast<std::size_t>(y) * w + x] = (alpha << 24) | (red << 16) | (green << 8) | 0x40;
    }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

long residentKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

int hold(int count, char** files) {
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<SDL_Texture*> textures;
  SDL_RenderClear(renderer);
  for (int i = 0; i < count; ++i) {
    SDL_Texture* t = IMG_LoadTexture(renderer, files[i]);
    if (!t) continue;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, t, nullptr, nullptr);
    textures.push_back(t);
  }
  SDL_RenderPresent(renderer);
  std::printf("resident-kb %ld\n", residentKb());
  std::fflush(stdout);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool layer = argc > 1 && std::strcmp(argv[1], "layer") == 0;
  const bool text = argc > 2 && std::strcmp(argv[1], "picture-text") == 0;
  const bool picture = text || (argc > 1 && std::strcmp(argv[1], "picture") == 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  if (argc > 1 && std::strcmp(argv[1], "hold") == 0) {
    const int status = hold(argc - 2, argv + 2);
    SDL_Quit();
    return status;
  }
  SDL_Rect usable{0, 0, 640, 1176};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const double s = std::min(usable.w / 320.0, (usable.h - 40) / 568.0);
  const int w = std::max(1, static_cast<int>(std::floor(320 * s)));
  const int h = std::max(1, static_cast<int>(std::floor(568 * s)));
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (picture) {
    if (SDL_Texture* t = layerTexture(renderer, 640, 1136)) {
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      SDL_RenderCopy(renderer, t, nullptr, nullptr);
    }
  }
  TTF_Font* font = nullptr;
  if (text) {
    font = TTF_Init() == 0 ? TTF_OpenFont(argv[2], 28) : nullptr;
    if (!font) {
      std::fprintf(stderr, "window_floor: %s\n", TTF_GetError());
      return 1;
    }
    if (SDL_Surface* line = TTF_RenderUTF8_Blended(font, "1.0", SDL_Color{255, 255, 255, 255})) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, line);
      const SDL_Rect place{0, h - line->h, line->w, line->h};
      SDL_RenderCopy(renderer, t, nullptr, &place);
      SDL_FreeSurface(line);
    }
  }
  SDL_RenderPresent(renderer);
  if (!layer) {
    std::printf("first-frame %lld\n", monotonicNs());
    std::fflush(stdout);
  } else {
    SDL_Texture* t = layerTexture(renderer, 640, 1136);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    bool quit = false;
    Uint64 next = SDL_GetTicks64();
    while (!quit && t) {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) quit = true;
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, t, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      // Ten frames a second, whatever a frame takes.
      next += 100;
      const Uint64 now = SDL_GetTicks64();
      if (next > now) SDL_Delay(static_cast<Uint32>(next - now));
    }
    if (t) SDL_DestroyTexture(t);
  }
  if (font) TTF_CloseFont(font), TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
