/*
 * Turns a particle-effect file into an emitter inside the given parent. The file is opened, read,
 * parsed and checked in turn, and a failed check goes through one helper that logs the reason and
 * returns an emitter with the empty effect, so the caller needs no error path of its own.
 */
#include "kit/ParticleDesigner.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace mv::particleDesigner {

namespace {

// Parameters under which the engine's emitter never emits.
nlohmann::json emptyEffect() { return {{"maxParticles", 0}, {"duration", 0}}; }

}  // namespace

Ref<Emitter> newEmitter(Group& parent, const std::string& fileName, const std::filesystem::path& folder, const Log& log,
                        std::uint32_t seed) {
  auto fail = [&](const std::string& why) {
    if (log) log("Couldn't load particle effect " + fileName + ": " + why);
    return mv::newEmitter(parent, emptyEffect(), seed);
  };
  const std::filesystem::path path = folder / fileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  if (in.bad()) return fail("cannot read " + path.string());
  // The last argument turns exceptions off: malformed text, an empty file included, gives a
  // discarded value that is tested next.
  nlohmann::json params = nlohmann::json::parse(text.str(), nullptr, false);
  if (params.is_discarded()) return fail("not valid JSON");
  if (!params.is_object()) return fail("not a JSON object");
  return mv::newEmitter(parent, params, seed);
}

Ref<Emitter> newEmitter(Group& parent, const std::string& fileName, const Resources& resources, const Log& log,
                        std::uint32_t seed) {
  return newEmitter(parent, fileName, resources.assetsDir(), log, seed);
}

}  // namespace mv::particleDesigner
