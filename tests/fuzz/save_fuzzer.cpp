// The save file's reader: any bytes as "settings.json" go through the store's load and
// loadData into a GameState, then saveData and the end of the event write them back.
// Beyond not crashing, it holds the game to its promises: an unreadable file is kept
// aside byte for byte, the written file is a whole JSON object that holds every key
// that was read, and a second load of it gives the same game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/SaveData.h"
#include "core/Settings.h"
#include "core/StateJson.h"

namespace {

using mv::fuzz::fail;

constexpr const char* kStamp = "fuzz";

const mv::fuzz::Scratch& scratch() {
  static const mv::fuzz::Scratch folder("save");
  return folder;
}

mv::Settings::Options stamped() {
  return {[] { return std::string(kStamp); }};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = scratch();
  dir.clear();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto file = dir.path() / mv::kSettingsFileName;
  const auto aside = dir.path() / (std::string(mv::kSettingsFileName) + ".unreadable-" + kStamp);
  mv::fuzz::writeFile(file, bytes);

  std::vector<std::string> lines;
  auto log = [&](const std::string& line) { lines.push_back(line); };
  mv::GameState first;
  nlohmann::json written;
  {
    mv::Settings settings(dir.str(), log, stamped());
    settings.load();
    if (!settings.data().is_object()) fail("the store is not an object after a load");
    const nlohmann::json read = settings.data();
    if (std::filesystem::exists(aside)) {
      if (mv::fuzz::readFile(aside) != bytes) fail("the file kept aside differs from the save");
      if (!read.empty()) fail("a file kept aside, yet the store is not empty");
    } else if (!std::filesystem::exists(file)) {
      fail("the save is gone and was not kept aside");
    }
    mv::loadData(first, settings, log);
    mv::saveData(first, settings);
    settings.commit();
    written = settings.data();
    for (auto it = read.begin(); it != read.end(); ++it)
      if (!written.contains(it.key())) fail("the key " + it.key() + " was lost on writing");
  }

  // What was written reads back whole, as the same store and the same game.
  const std::string text = mv::fuzz::readFile(file);
  const nlohmann::json onDisk = nlohmann::json::parse(text, nullptr, false);
  if (onDisk.is_discarded() || !onDisk.is_object()) fail("the written save is not a JSON object");
  mv::Settings again(dir.str(), log, stamped());
  again.load();
  if (again.data() != written) fail("the written save does not read back as the store that was written");
  mv::GameState second;
  mv::loadData(second, again, log);
  if (mv::stateToJson(first) != mv::stateToJson(second)) fail("the written save does not load as the same game");
  return 0;
}
