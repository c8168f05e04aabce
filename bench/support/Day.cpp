/*
 * Plays the day screen through the driver's JSON commands. enter() writes a full state and
 * switches to the day, day() reads the state back, and serve() puts one order together from that
 * reading; toBusyDay() and playWholeDay() repeat serve() until their own stopping point. Waits are
 * steps of game time, and each loop has a cap, so a day that stalls cannot hang the benchmark.
 * busyDayResident() adds a real window to a headless App, measures first and lists the pictures
 * second.
 */
#include "support/Day.h"

#include <cstdio>
#include <string>

#include "platform/render/WindowHost.h"
#include "platform/services/ProcessInfo.h"
#include "support/PictureFloor.h"

namespace mv::bench {

namespace {

using json = nlohmann::json;

// Tray centres on 568-unit content; a tap left of the centre misses the restock button.
struct Spot {
  double x, y;
};
constexpr Spot kGravy{40, 492}, kSticks{118, 492}, kCartons{202, 492}, kFries{85, 437}, kCorndogs{235, 437},
    kKwekKwek{85, 383}, kFishballs{235, 383};

// A refused command is reported on stderr and the run goes on; stdout is kept for the lines
// busyDayResident() prints to its parent.
json run(GameRun& game, const json& command) {
  json reply = game.command(command);
  if (!reply.value("ok", false))
    std::fprintf(stderr, "bench: %s -> %s\n", command.dump().c_str(), reply.dump().c_str());
  return reply;
}

json day(GameRun& game) { return run(game, {{"op", "day"}})["day"]; }

void tapTray(GameRun& game, Spot s) { run(game, {{"op", "tap"}, {"x", s.x - 30}, {"y", s.y}}); }

// Polls every 100 ms of game time, at most 50 times, so it gives up after 5 s. A day that is not
// active ends the wait at once, with the answer still taken from order_open.
bool untilOrder(GameRun& game) {
  for (int i = 0; i < 50; ++i) {
    const json d = day(game);
    if (d["order_open"].get<bool>() || !d["active"].get<bool>()) return d["order_open"].get<bool>();
    game.advance(100);
  }
  return false;
}

// Serves the stated order; one that wants an empty supply goes without it, and is wrong.
void serve(GameRun& game) {
  if (!untilOrder(game)) return;
  const json w = day(game)["wanted"];
  tapTray(game, w["prep"] == 1 ? kSticks : kCartons);
  // Arranged by the order's type, which counts from 1: type 3 reads index 2, the fries.
  static constexpr Spot kFoods[] = {kFishballs, kCorndogs, kFries, kKwekKwek};
  tapTray(game, kFoods[w["type"].get<int>() - 1]);
  if (w["sauce"] == 1) tapTray(game, kGravy);
  run(game, {{"op", "drag"}, {"from", {160, 530}}, {"to", {210, 250}}});
  game.advance(600);
}

// A new day with every item bought, closing at `timeLimit` (minutes since midnight).
void enter(GameRun& game, int timeLimit) {
  run(game, {{"op", "set_state"},
             {"fields",
              {{"player_cash", 5000},
               {"foodcart_level", 5},
               {"foodtray_level", 3},
               {"selected_location", 5},
               {"corndogs_level", 2},
               {"fries_level", 2},
               {"kk_level", 2},
               {"fishballs_level", 2},
               {"gravy_level", 2},
               {"hotsauce_level", 2},
               {"supply_sticks", 20},
               {"supply_cartons", 8},
               {"supply_corndogs", 36},
               {"supply_fries", 50},
               {"supply_fishballs", 12},
               {"supply_kk", 30},
               {"supply_gravy", 10},
               {"supply_hotsauce", 0},
               {"sel_menu", 1},
               {"timeLimit", timeLimit},
               {"sel_speakers", 1},
               {"speakers_level", 2},
               {"sel_goldencat", 1},
               {"sel_sbox", 0},
               {"sel_teddy", 1},
               {"charm_level", 2},
               {"sel_tipjar", 1},
               {"tipjar_level", 2},
               {"sfx", 1}}}});
  // Comes after the state is written, so that the day starts from it; applyPending() makes the
  // switch now, since callers read the new day straight away.
  game.app().scenes().gotoScene("sim", false);
  game.app().scenes().applyPending();
}

}  // namespace

void toBusyDay(GameRun& game) {
  // The first seed from 3 whose day rains: the same day each time.
  for (std::uint32_t seed = 3;; ++seed) {
    // Seeded before enter(), as the weather is read right after it. Seed 201 is the last one tried
    // and is kept even if its day is dry.
    game.app().random().seed(seed);
    enter(game, 1200);
    if (day(game)["raining"].get<bool>() || seed > 200) break;
  }
  // Stops at 9 dirt or after 40 calls, whichever comes first; a call that finds no order counts
  // too.
  for (int served = 0; served < 40 && day(game)["dirt"].get<int>() < 9; ++served) serve(game);
  untilOrder(game);
  tapTray(game, kCartons);
  tapTray(game, kCorndogs);
  run(game, {{"op", "tap"}, {"x", 280}, {"y", 492}});  // the hot sauce's restock button
  game.advance(200);
}

double playWholeDay(GameRun& game) {
  enter(game, 1020);
  // Read after enter(), so the result covers the day alone. While the day is not active, the loop
  // below steps 100 ms at a time until Continue is enabled.
  const double start = game.app().runtime().now();
  for (int guard = 0; guard < 2000; ++guard) {
    const json d = day(game);
    if (d["continue_enabled"].get<bool>()) break;
    if (d["active"].get<bool>())
      serve(game);
    else
      game.advance(100);
  }
  return game.app().runtime().now() - start;
}

int busyDayResident() {
  GameRun game(true);
  game.app().launch();
  toTitle(game);
  WindowOptions opt;
  opt.width = static_cast<int>(320 * kPixelsPerUnit);
  opt.height = static_cast<int>(568 * kPixelsPerUnit);
  WindowHost host(opt, game.app().resources(), game.app().fonts());
  if (!host.ok()) {
    std::fprintf(stderr, "no window: %s\n", host.error().c_str());
    return 1;
  }
  host.setRoot(&game.app().stage());
  toBusyDay(game);
  for (int i = 0; i < 30; ++i) {
    game.app().advance(Runtime::kFrameMs);
    host.present();
  }
  // An unknown size prints 0, which busyDayMemory() takes as a failed measurement.
  std::printf("resident-kb %lld\n", residentKilobytes().value_or(0));
  // The pictures on show, listed by loading them into a software floor (after the
  // measure, so that they do not count).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (software) {
    const PictureFloor floor(software, game.app().stage(), game.app().resources(), game.app().fonts());
    for (const std::string& f : floor.files()) std::printf("picture %s\n", f.c_str());
    SDL_DestroyRenderer(software);
  }
  if (surface) SDL_FreeSurface(surface);
  std::fflush(stdout);
  return 0;
}

}  // namespace mv::bench
