/*
 * Mixes the values that shape an object's look into the caller's running hash, chosen by the
 * object's kind. The order of the calls is part of the result, so reordering them changes the
 * hashes. If the cast does not agree with the kind, nothing is added.
 */
#include "platform/render/Fingerprint.h"

namespace mv {

void hashLooks(const DisplayObject& o, Hasher& h) {
  switch (o.kind()) {
    case ObjectKind::Image:
      if (auto* img = dynamic_cast<const Image*>(&o)) {
        h.text(img->file());
        h.num(img->width()), h.num(img->height());
      }
      break;
    case ObjectKind::Sprite:
      if (auto* s = dynamic_cast<const Sprite*>(&o)) {
        h.text(s->sheet().file());
        // The cast picks the integer overload of num; a plain int would be ambiguous between it
        // and the double one.
        h.num(static_cast<std::uint64_t>(s->sheetFrame()));
      }
      break;
    case ObjectKind::Rect:
      if (auto* r = dynamic_cast<const Rect*>(&o)) {
        h.color(r->fillColor), h.color(r->strokeColor);
        h.num(r->strokeWidth), h.num(r->width()), h.num(r->height());
      }
      break;
    case ObjectKind::Line:
      if (auto* l = dynamic_cast<const Line*>(&o)) {
        h.color(l->strokeColor), h.num(l->strokeWidth);
        for (const Point& p : l->points()) h.num(p.x), h.num(p.y);
      }
      break;
    case ObjectKind::Text:
      if (auto* t = dynamic_cast<const Text*>(&o)) {
        // Each string's length goes in before its bytes, so text "ab" with font "c" differs from
        // "a" with "bc".
        h.text(t->text), h.text(t->font), h.num(t->size), h.color(t->color), h.num(t->boxWidth);
        h.num(static_cast<std::uint64_t>(t->align));
        h.color(t->outline.color), h.num(t->outline.width), h.num(t->outline.dx), h.num(t->outline.dy);
      }
      break;
    case ObjectKind::Emitter:
      if (auto* e = dynamic_cast<const Emitter*>(&o)) {
        h.text(e->textureFileName());
        h.num(static_cast<std::uint64_t>(e->blendMode()));
        for (const Particle& p : e->particles()) {
          h.num(p.x), h.num(p.y), h.num(p.size), h.num(p.rotation);
          h.color(p.color);
        }
      }
      break;
    // These kinds leave the hash as it was.
    case ObjectKind::Group:
    case ObjectKind::Widget:
      break;
  }
}

}  // namespace mv
