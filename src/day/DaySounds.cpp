/*
 * Turns the day's events into sound effects, voices and music control, and keeps one looping rain
 * sound in step with the weather and the pause state. Events arrive through `on`, which reads the
 * music setting afresh from the model each time. The rain channel is the state shared by the start
 * and stop calls; a negative value means no loop is running.
 */
#include "day/DaySounds.h"

#include "app/ScreenContext.h"

namespace mv {

DaySounds::DaySounds(const ScreenContext& ctx, const DayModel& model) : ctx_(ctx), model_(model) {
  if (model_.day().raining) startRain();
}

// Ends the loop with the object, which holds the only record of its channel here.
DaySounds::~DaySounds() { stopRain(); }

void DaySounds::on(const DayEvent& e) {
  const bool music = model_.gs().music == 1;
  auto play = [this](const char* key) { ctx_.sounds.play(key); };
  switch (e.kind) {
    case DayEventKind::kRefused:
      play("sfx_notallowed");
      break;
    case DayEventKind::kTrayTaken:
      play("sfx_pop");
      break;
    case DayEventKind::kTrashed:
    case DayEventKind::kRestockStarted:
      play("sfx_trash");
      break;
    case DayEventKind::kOrderReturned:
    case DayEventKind::kCleaned:
      play("sfx_wipe");
      break;
    case DayEventKind::kDirtAlarm:
      play("sfx_alarm");
      break;
    case DayEventKind::kTipped:
      play(e.on ? "sfx_tip" : "sfx_money");
      break;
    case DayEventKind::kServed:
      if (!e.on) play("sfx_error");
      break;
    case DayEventKind::kPatienceOver:
    case DayEventKind::kTweetRefused:
      play("sfx_error");
      break;
    case DayEventKind::kCustomerComing:
      play("sfx_footsteps01");
      break;
    case DayEventKind::kOutcomeCleared:
      if (!e.on) play("sfx_footsteps01");
      break;
    case DayEventKind::kSpoke:
      // Voices are named by file, so value 7 gives "sfx_talk7.mp3", while effects use a key
      // without extension.
      ctx_.sounds.voice("sfx_talk" + std::to_string(e.value) + ".mp3");
      break;
    case DayEventKind::kSaidGoodbye:
      ctx_.sounds.voice("sfx_walkaway" + std::to_string(e.value) + ".mp3");
      break;
    case DayEventKind::kRestocked:
      if (!e.on) play("sfx_restock");
      break;
    case DayEventKind::kPaused:
      play("sfx_tap");
      if (e.on) {
        if (music) ctx_.sounds.pauseMusic();
        if (model_.day().raining) stopRain();
      } else {
        if (music) ctx_.sounds.resumeMusic();
        // Resuming starts a fresh loop, because pausing stopped the old one and dropped its
        // channel.
        if (model_.day().raining) startRain();
      }
      break;
    case DayEventKind::kClosing:
      if (music) ctx_.sounds.pauseMusic();
      play("sfx_endday");
      // Needs no weather check, since stopRain returns at once without a loop.
      stopRain();
      break;
    case DayEventKind::kTweetComposing:
    case DayEventKind::kTweetClosed:
      play("sfx_tap");
      break;
    case DayEventKind::kTweetBonus:
      play("sfx_money");
      break;
    case DayEventKind::kLeft:
      play("sfx_tap");
      if (music) ctx_.sounds.resumeMusic();
      break;
    default:
      break;
  }
}

// The loop plays only while sound effects are on.
void DaySounds::startRain() {
  // The channel test prevents a second loop, which would overwrite the first one's number and
  // leave it impossible to stop from here.
  if (model_.gs().sfx == 1 && rainChannel_ < 0) rainChannel_ = ctx_.sounds.loop("sfx_rain", -1);
}

void DaySounds::stopRain() {
  if (rainChannel_ < 0) return;
  ctx_.sounds.stopChannel(rainChannel_);
  rainChannel_ = -1;
}

}  // namespace mv
