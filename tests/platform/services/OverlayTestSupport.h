#pragma once

// A stage with an overlay layer on a runtime, and lookups in its display tree.

#include <string>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Overlay.h"

namespace mv::test {

struct OverlayStage {
  Stage stage{320, 480};
  Runtime runtime{&stage};
  Ref<Group> scene = newGroup(stage);
  Ref<Group> layer = newGroup(stage);
  OverlayHost host;

  OverlayStage() { host.attach(*layer, runtime); }
  ~OverlayStage() { host.detach(); }

  void tap(double x, double y) {
    stage.dispatchTouch(TouchEvent::Phase::Began, 1, x, y);
    stage.dispatchTouch(TouchEvent::Phase::Ended, 1, x, y);
  }
};

// The effectively visible text object showing exactly `text`, or null.
inline Text* findText(Group& root, const std::string& text) {
  for (const auto& child : root.children()) {
    if (!child->isEffectivelyVisible()) continue;
    if (child->kind() == ObjectKind::Text && static_cast<Text&>(*child).text == text)
      return static_cast<Text*>(child.get());
    if (auto* g = dynamic_cast<Group*>(child.get())) {
      if (Text* t = findText(*g, text)) return t;
    }
  }
  return nullptr;
}

inline void tapText(OverlayStage& s, const std::string& text) {
  Text* t = findText(s.stage, text);
  if (!t) return;
  const Bounds b = t->contentBounds();
  s.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

}  // namespace mv::test
