#pragma once

// Particle effects described in files: one JSON object whose keys are the engine
// emitter's parameters, as particle design tools export them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/display/Display.h"
#include "platform/render/Resources.h"

namespace mv::particleDesigner {

using Log = std::function<void(const std::string& line)>;

// An emitter inserted into `parent`, running from its creation as the file `fileName`
// in `folder` describes. A file that is missing, unreadable, not JSON or not one JSON
// object gives an emitter that emits nothing, and one line to `log`.
Ref<Emitter> newEmitter(Group& parent, const std::string& fileName, const std::filesystem::path& folder, const Log& log,
                        std::uint32_t seed = 1);
// The same, looking in the game's own resource folder.
Ref<Emitter> newEmitter(Group& parent, const std::string& fileName, const Resources& resources, const Log& log,
                        std::uint32_t seed = 1);

}  // namespace mv::particleDesigner
