/*
 * Turns one moment of a game stage into a flat list of textured, filled and line items in pixels,
 * then redraws that list with bare SDL calls as often as asked. All the work of walking the tree,
 * loading pictures and rendering texts happens in the constructor, so a timed draw pays for SDL
 * alone. The stage is not looked at again afterwards: a changed screen needs a new floor. Items
 * borrow their textures from two containers that the floor owns and frees.
 */
#pragma once

// The least a frame of the game's screen costs: its pictures drawn with plain SDL.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/render/Fonts.h"
#include "platform/render/Resources.h"

namespace mv::bench {

// Pixels of a content unit on the 640 x 1136 frames the frame benchmarks draw.
inline constexpr double kPixelsPerUnit = 2;

// The floor of a frame: every picture of the frame with its place, colour and opacity
// (texts as pictures made once, rectangles filled, lines as filled quads; turned as
// the objects are turned), drawn
// straight from textures loaded once with the given SDL renderer, and nothing else.
class PictureFloor {
 public:
  // The renderer is borrowed and must outlive the floor, since the textures belong to it. Stage,
  // resources and fonts are used only during this call.
  PictureFloor(SDL_Renderer* renderer, const Stage& stage, const Resources& resources, Fonts& fonts)
      : renderer_(renderer) {
    collect(stage, resources, fonts);
  }
  ~PictureFloor() {
    for (auto& [path, tex] : textures_) SDL_DestroyTexture(tex);
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
  }
  // A copy would hold the same texture pointers and destroy them a second time.
  PictureFloor(const PictureFloor&) = delete;
  PictureFloor& operator=(const PictureFloor&) = delete;

  // Paints in list order, later items over earlier ones. It does not present the frame; that is
  // left to the caller.
  void draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Item& it : items_) {
      // Tested before the texture, because a line has none either and would otherwise be filled as
      // a rectangle.
      if (it.line) {
        static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, it.quad, 4, kQuad, 6);
        continue;
      }
      if (!it.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, it.r, it.g, it.b, it.a);
        SDL_RenderFillRectF(renderer_, &it.dest);
        continue;
      }
      // Set again for each item, as items sharing a texture may differ in colour and opacity.
      SDL_SetTextureBlendMode(it.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(it.texture, it.r, it.g, it.b);
      SDL_SetTextureAlphaMod(it.texture, it.a);
      if (it.angle == 0)
        SDL_RenderCopyF(renderer_, it.texture, it.hasSrc ? &it.src : nullptr, &it.dest);
      else
        SDL_RenderCopyExF(renderer_, it.texture, it.hasSrc ? &it.src : nullptr, &it.dest, it.angle, nullptr,
                          SDL_FLIP_NONE);
    }
  }

  std::size_t size() const { return items_.size(); }
  // The picture files drawn, each once.
  std::vector<std::string> files() const {
    // Taken from the map's keys, so the paths come out sorted, and texts are not among them.
    std::vector<std::string> f;
    for (const auto& [path, tex] : textures_) f.push_back(path);
    return f;
  }

 private:
  struct Item {
    SDL_Texture* texture = nullptr;  // null: a filled rectangle
    bool hasSrc = false;
    SDL_Rect src{};
    SDL_FRect dest{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    double angle = 0;   // degrees, clockwise on screen
    bool line = false;  // a line drawn as one filled quad
    SDL_Vertex quad[4]{};
  };

  // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
  static Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

  // A failed load is remembered as null too, so it is not tried again.
  SDL_Texture* texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // filtered like the game's pictures
    textures_[path] = t;
    return t;
  }

  // A 100 x 40 box at scale 1 centred on (160, 284) becomes a 200 x 80 pixel rectangle at (220,
  // 528).
  void add(const DisplayObject& o, SDL_Texture* tex, const SDL_Rect* src, Color colour) {
    // The box unrotated about its centre, turned as the object is turned.
    const Transform m = o.contentTransform();
    const Bounds box = o.localBox();
    const Point centre = m.apply((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    // The lengths of the transformed axes give the scale free of any turn: a = 0, b = 2 is scale 2
    // at 90 degrees.
    const double w = box.width() * std::hypot(m.a, m.b), h = box.height() * std::hypot(m.c, m.d);
    Item it;
    it.angle = std::atan2(m.b, m.a) * 180 / 3.14159265358979323846;
    it.texture = tex;
    if (src) {
      it.hasSrc = true;
      it.src = *src;
    }
    it.dest = {static_cast<float>((centre.x - w / 2) * kPixelsPerUnit),
               static_cast<float>((centre.y - h / 2) * kPixelsPerUnit), static_cast<float>(w * kPixelsPerUnit),
               static_cast<float>(h * kPixelsPerUnit)};
    const Color tint = o.effectiveTint();
    it.r = byte(colour.r * tint.r);
    it.g = byte(colour.g * tint.g);
    it.b = byte(colour.b * tint.b);
    it.a = byte(colour.a * o.effectiveAlpha());
    items_.push_back(it);
  }

  void addLine(const Line& line) {
    const auto& pts = line.points();
    if (pts.size() < 2) return;
    const Transform m = line.contentTransform();
    const Point a = m.apply(pts[0].x, pts[0].y), b = m.apply(pts[1].x, pts[1].y);
    const double dx = (b.x - a.x) * kPixelsPerUnit, dy = (b.y - a.y) * kPixelsPerUnit;
    const double len = std::hypot(dx, dy);
    // The division by the length below needs it above zero.
    if (len <= 0) return;
    const double half = line.strokeWidth * kPixelsPerUnit / 2;
    // The line's normal, half a stroke long. From (10, 20) to (60, 20) with stroke 2, it is (0, 2)
    // and the corners are (20, 42), (120, 42), (120, 38) and (20, 38).
    const double nx = -dy / len * half, ny = dx / len * half;
    const Color c = line.strokeColor;
    const SDL_Color colour{byte(c.r), byte(c.g), byte(c.b), byte(c.a * line.effectiveAlpha())};
    auto vertex = [&](double x, double y) {
      return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, colour, {0, 0}};
    };
    const double ax = a.x * kPixelsPerUnit, ay = a.y * kPixelsPerUnit;
    Item it;
    it.line = true;
    it.quad[0] = vertex(ax + nx, ay + ny);
    it.quad[1] = vertex(ax + dx + nx, ay + dy + ny);
    it.quad[2] = vertex(ax + dx - nx, ay + dy - ny);
    it.quad[3] = vertex(ax - nx, ay - ny);
    items_.push_back(it);
  }

  // Walks depth first, children in their order, which gives the paint order. A hidden or fully
  // transparent object drops its whole subtree.
  void collect(const DisplayObject& o, const Resources& resources, Fonts& fonts) {
    if (!o.isVisible || o.alpha <= 0) return;
    switch (o.kind()) {
      case ObjectKind::Group:
      case ObjectKind::Widget:
        for (const auto& c : static_cast<const Group&>(o).children()) collect(*c, resources, fonts);
        break;
      case ObjectKind::Image:
        add(o, texture(resources.imagePath(static_cast<const Image&>(o).file(), kPixelsPerUnit)), nullptr, {});
        break;
      case ObjectKind::Sprite: {
        const auto& s = static_cast<const Sprite&>(o);
        const FrameRect f = s.frameRect();
        const SDL_Rect src{f.x, f.y, f.w, f.h};
        add(o, texture(resources.path(s.sheet().file())), &src, {});
        break;
      }
      case ObjectKind::Text: {
        const auto& t = static_cast<const Text&>(o);
        // The size in pixels is cut to a whole number: 13.7 units give 27.
        TTF_Font* font = fonts.font(t.font, static_cast<int>(t.size * kPixelsPerUnit));
        // Rendered white, so that the colour set when drawing yields the text's own colour.
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!surface) break;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        texts_.push_back(tex);
        add(o, tex, nullptr, t.color);
        break;
      }
      case ObjectKind::Rect:
        add(o, nullptr, nullptr, static_cast<const Rect&>(o).fillColor);
        break;
      case ObjectKind::Line:
        addLine(static_cast<const Line&>(o));
        break;
      default:
        break;
    }
  }

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
  // One per text object, even when two show the same words.
  std::vector<SDL_Texture*> texts_;
  std::vector<Item> items_;
};

}  // namespace mv::bench
