#pragma once

// What a screen is built with: references to the parts of the run it uses, never the
// App. The App makes one for the run and hands it to every screen it registers.

#include "app/GameSounds.h"
#include "app/RunClock.h"
#include "core/GameNetworkPort.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "kit/Ui.h"
#include "platform/display/Text.h"
#include "platform/render/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneChanger.h"
#include "platform/services/Services.h"

namespace mv {

// Declared in core/Settings.h, which the screens that save or read settings include
// (it brings the JSON library).
class Settings;

// The device's content area, fixed for the run.
struct ScreenArea {
  double contentWidth = 0;
  double contentHeight = 0;
  double contentScale = 1;
  int pixelHeight = 0;
  bool shortScreen = false;  // 960, 1024 or 2048 pixels high (480-unit content)
};

struct ScreenContext {
  GameState& gs;                  // the run's record
  Settings& settings;             // the save store
  const GameSounds& sounds;       // effects, voices and the music channel
  const RunClock& clock;          // the time of day and the seeds taken from it
  Runtime& runtime;               // the game clock: timers, transitions, frames
  const ScreenArea& area;         // the content area
  const ui::ImageSource& images;  // the pictures' sizes, for the interface kit
  const Resources& resources;     // where the asset files are
  const TextMeasurer& text;       // the size of a text as drawn
  Services& services;             // alerts, transfers, adverts, the console, analytics
  GameNetworkPort& gameNetwork;   // the game's calls on the game network
  GameRandom& random;             // the game's generator (customers, draws, prices)
  SceneChanger& scenes;           // the switch to another screen, by name
  const bool& suspended;          // the run is away (suspended, not yet resumed)
};

}  // namespace mv
