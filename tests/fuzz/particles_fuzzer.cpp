// The particle description loader: any bytes as a description file go through the
// kit's loader into the engine's emitter, which runs three seconds of frames on a
// stage, as the newspaper's star burst does, gives its automation record and is drawn
// once by the software renderer. It never holds more particles than its maximum.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "kit/ParticleDesigner.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"

namespace {

using mv::fuzz::fail;

constexpr double kFrameMs = 1000.0 / 30;
constexpr int kFrames = 90;

struct World {
  mv::fuzz::Scratch dir{"particles"};
  mv::Resources resources;  // the game's own, beside the executable
  mv::Fonts fonts;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World w;
  w.dir.clear();
  mv::fuzz::writeFile(w.dir.path() / "effect.json", std::string(reinterpret_cast<const char*>(data), size));

  mv::Stage stage(320, 568);
  auto emitter = mv::particleDesigner::newEmitter(stage, "effect.json", w.dir.path(), nullptr, 1);
  if (!emitter) fail("no emitter");
  emitter->x = 160;
  emitter->y = 284;
  const auto most = static_cast<std::size_t>(std::max(0, emitter->params().maxParticles));
  for (int frame = 0; frame <= kFrames; ++frame) {
    stage.stepAnimations(frame * kFrameMs);
    if (emitter->particles().size() > most) fail("more particles than the description's maximum");
  }
  (void)mv::Driver::objectRecord(*emitter).dump();
  // A small canvas keeps the drawing cheap; the particles still cross it.
  mv::SoftwareCanvas canvas(64, 114, w.resources, w.fonts);
  canvas.render(stage, stage.contentWidth(), stage.contentHeight());
  return 0;
}
