#include "day/StallView.h"

#include <algorithm>

#include "app/ScreenContext.h"
#include "day/DayRules.h"
#include "kit/Anchor.h"

namespace mv {

namespace {

constexpr double kSpeakersX = 288, kSpeakersY = 168;
constexpr double kNoteInset = 60;
constexpr double kRestockPriceAbove = 50;
constexpr double kRainShade = 192.0 / 255, kRainOpacity = 224.0 / 255;  // the background when it rains
constexpr Color kRainVeil{0.07, 0.1, 0.2, 0.3};
constexpr Color kWhite{1, 1, 1, 1};

// A supply's tray: its picture's name before the tray level, its centre (on 568-unit
// content) and its row. The fill picture, the restock button, the bar and the price
// stand on it.
struct Tray {
  const char* file;
  double x, y;
  int row;
};

// By supply index 1..8: fishballs, corndogs, fries, kwek kwek, gravy, sticks, cartons,
// hot sauce.
constexpr std::array<Tray, 9> kTrays{{
    {"", 0, 0, 0},
    {"art/table_tray04_", 235, 383, 3},
    {"art/table_tray02_", 235, 437, 2},
    {"art/table_tray03_", 85, 437, 2},
    {"art/table_tray05_", 85, 383, 3},
    {"art/table_tray01a_", 40, 492, 1},
    {"art/table_tray01b_", 118, 492, 1},
    {"art/table_tray01c_", 202, 492, 1},
    {"art/table_tray01d_", 280, 492, 1},
}};

const Tray& trayOf(int supply) { return kTrays[static_cast<std::size_t>(std::clamp(supply, 1, kSupplyCount))]; }

// The trays in drawing order, each with its place in the stall's record: row 1 left to
// right, row 2, row 3.
struct TrayPlace {
  int supply;
  Ref<Image> Stall::*slot;
};
constexpr std::array<TrayPlace, 8> kTrayOrder{{
    {kGravySupply, &Stall::row1slot1},
    {kSticksSupply, &Stall::row1slot2},
    {kCartonsSupply, &Stall::row1slot3},
    {kHotSauceSupply, &Stall::row1slot4},
    {kFriesSupply, &Stall::row2slot1},
    {kCorndogsSupply, &Stall::row2slot2},
    {kKwekKwekSupply, &Stall::row3slot1},
    {kFishballsSupply, &Stall::row3slot2},
}};

}  // namespace

StallView::StallView(const DayViewContext& context, GameRandom& effects) : c_(context), effects_(effects) {
  buildBackground();
  buildStall();
  for (int index = 1; index <= kSupplyCount; ++index) drawSupply(index);
}

void StallView::buildBackground() {
  const DayLayout& l = c_.layout;
  const int location = std::clamp(c_.model.gs().selected_location, 1, 7);
  background_ = ui::newImageRectNoDimensions(*c_.layers.background, c_.ctx.images,
                                             "art/bg_sim" + std::to_string(location) + ".png");
  background_->x = l.w / 2;
  background_->y = l.h / 2;
  if (!c_.model.day().raining) return;
  background_->tint = {kRainShade, kRainShade, kRainShade, 1};
  background_->alpha = kRainOpacity;
  // A darker, bluer sky over the tinted background, and a dark rim round each drop:
  // the white drops then read on the brightest location.
  auto veil = newRect(*c_.layers.background, l.w / 2, l.h / 2, l.w, l.h);
  veil->fillColor = kRainVeil;
  veil->name = "rainVeil";
  RainOptions o;
  o.angle = 85;
  o.width = 2;
  o.length = 10;
  o.alpha = 0.5;
  o.speed = 1;
  o.floor = 0;
  o.rimWidth = 4;
  o.rimAlpha = 0.3;
  rain_ = std::make_unique<Rain>(*c_.layers.rain, c_.ctx.runtime, c_.scope, l.w, l.h, o, effects_);
}

// In drawing order: roof and table; menu board, posts and speakers; the bust; storage
// box, teddy, tip jar, the mat and the trays of rows 1 and 2; the trays of row 3.
void StallView::buildStall() {
  const GameState& gs = c_.model.gs();
  const DayLayout& l = c_.layout;
  const ui::ImageSource& images = c_.ctx.images;
  const std::string cart = std::to_string(std::clamp(gs.foodcart_level, 1, 6));
  const std::string trayLevel = std::to_string(std::clamp(gs.foodtray_level, 1, 3));
  auto onCounter = [&](Group& layer, const std::string& file, double x, double lift = 0) {
    auto img = ui::newImageRectNoDimensions(layer, images, file);
    anchor::BottomCenter(*img);
    img->x = x;
    img->y = l.itemsY - lift;
    return img;
  };

  stall_.roof = ui::newImageRectNoDimensions(*c_.layers.stallBack, images, "art/bg_simroof0" + cart + ".png");
  anchor::TopLeft(*stall_.roof);
  stall_.table = ui::newImageRectNoDimensions(*c_.layers.stallBack, images, "art/bg_simtable0" + cart + ".png");
  anchor::TopLeft(*stall_.table);
  stall_.table->y = 348 + l.dy;

  Group& stall = *c_.layers.stall;
  if (gs.sel_menu == 1) menu_ = onCounter(stall, "art/item_menu.png", 74, 2);
  stall_.posts = ui::newImageRectNoDimensions(stall, images, "art/bg_simposts0" + cart + ".png");
  anchor::TopLeft(*stall_.posts);
  stall_.posts->y = 100 + l.dy;
  if (gs.sel_speakers == 1) {
    speakers_ = ui::newImageRectNoDimensions(
        stall, images, gs.speakers_level == 2 ? "art/item_sspeakers.png" : "art/item_speakers.png");
    speakers_->x = kSpeakersX;
    speakers_->y = kSpeakersY;
  }
  if (gs.sel_goldencat == 1) bust_ = onCounter(*c_.layers.bust, "art/item_cat.png", 236);

  Group& items = *c_.layers.items;
  if (gs.sel_sbox == 1) storageBox_ = onCounter(items, "art/item_storagebox.png", 284);
  if (gs.sel_teddy == 1)
    teddy_ = onCounter(items, gs.charm_level == 2 ? "art/item_supercharm.png" : "art/item_charm.png", 122);
  if (gs.sel_tipjar == 1) tipJar_ = onCounter(items, tipJarPicture(gs.tipjar_level, 0), 30);
  stall_.table_mat = ui::newImageRectNoDimensions(items, images, "art/table_mat.png");
  stall_.table_mat->x = DayLayout::kMatX;
  stall_.table_mat->y = DayLayout::kMatY + l.dy;

  for (const TrayPlace& place : kTrayOrder) {
    if (!cartHasSupply(place.supply, gs.foodcart_level)) continue;
    const Tray& tray = trayOf(place.supply);
    auto img = ui::newImageRectNoDimensions(tray.row == 3 ? *c_.layers.rowThree : items, images,
                                            tray.file + trayLevel + ".png");
    img->x = tray.x;
    img->y = tray.y + l.dy;
    const ListenerId id = img->addTouchListener([this, supply = place.supply](const TouchEvent& e) {
      if (e.phase == TouchEvent::Phase::Began) c_.act(c_.model.touchTray(supply));
      return true;
    });
    trayListeners_.emplace_back(img.get(), id);
    stall_.*place.slot = img;
  }

  for (int index = 1; index <= kSupplyCount; ++index) {
    const Tray& tray = trayOf(index);
    ui::ButtonParams p;
    p.defaultFile = "art/button_restock.png";
    p.over = "art/button_restock_down.png";
    p.x = tray.x;
    p.y = tray.y + l.dy;
    auto b = ui::newButton(*c_.layers.restockButtons, images, p);
    b->isVisible = false;
    b->_onPress = [this, index](const TouchEvent&) {
      c_.act(c_.model.restock(index));
      return true;
    };
    restock_[static_cast<std::size_t>(index)] = b;
  }
}

void StallView::on(const DayEvent& e) {
  switch (e.kind) {
    case DayEventKind::kSupplyChanged:
      drawSupply(e.supply);
      break;
    case DayEventKind::kRestockStarted:
      startRestockBar(e.supply);
      break;
    case DayEventKind::kRestockProgress:
      if (bar_) bar_->setSize(c_.model.restockBar(), bar_->height());
      break;
    case DayEventKind::kRestocked:
      endRestockBar(e.supply);
      if (!e.on) showRestockPrice(e.supply, e.value);
      break;
    case DayEventKind::kClockTicked:
      speakerPulse();
      tipJarWobble();
      bustSparkle();
      break;
    case DayEventKind::kTipped:
      // Upright for the new total; a big tip starts the wobble afresh.
      if (tipJar_) {
        tipJar_->setFile(tipJarPicture(c_.model.gs().tipjar_level, c_.model.day().tips_total));
        tipJar_->rotation = 0;
      }
      if (e.on) wobbleStep_ = 1;
      break;
    case DayEventKind::kTipDoubled:
      sparkleDue_ = true;
      break;
    case DayEventKind::kPaused:
    case DayEventKind::kRainHeld:
      if (rain_ && e.on) rain_->pause();
      if (rain_ && !e.on) rain_->resume();
      break;
    case DayEventKind::kClosing:
      if (rain_) rain_->pause();
      break;
    default:
      break;
  }
}

void StallView::detach() {
  for (const auto& [object, id] : trayListeners_) object->removeTouchListener(id);
  trayListeners_.clear();
  for (const Ref<ui::Button>& b : restock_)
    if (b) b->_onPress = nullptr;
}

// The fill picture for the supply's amount, or the bare tray and its restock button.
void StallView::drawSupply(int index) {
  if (!cartHasSupply(index, c_.model.gs().foodcart_level)) return;
  auto& pic = supplyPics_[static_cast<std::size_t>(index)];
  if (pic) pic->removeSelf();
  pic = nullptr;
  const std::string file = fillPicture(index, c_.model.gs().*supplyInfo(index).field);
  const Tray& tray = trayOf(index);
  if (!file.empty()) {
    pic = ui::newImageRectNoDimensions(*c_.layers.supplies[static_cast<std::size_t>(index)], c_.ctx.images, file);
    pic->x = tray.x;
    pic->y = tray.y + c_.layout.dy;
  } else {
    restock_[static_cast<std::size_t>(index)]->isVisible = true;
  }
}

// The bar grows under its frame on the bare tray, where the button was.
void StallView::startRestockBar(int index) {
  restock_[static_cast<std::size_t>(index)]->isVisible = false;
  const Tray& tray = trayOf(index);
  const double y = tray.y + c_.layout.dy;
  bar_ = ui::newImageRectNoDimensions(*c_.layers.restockBar, c_.ctx.images, "art/pbar.png");
  anchor::CenterLeft(*bar_);
  bar_->x = tray.x - bar_->width() / 2;
  bar_->y = y;
  bar_->setSize(c_.model.restockBar(), bar_->height());
  barFrame_ = ui::newImageRectNoDimensions(*c_.layers.restockBar, c_.ctx.images, "art/pbar_border.png");
  barFrame_->x = tray.x;
  barFrame_->y = y;
}

void StallView::endRestockBar(int index) {
  if (bar_) bar_->removeSelf();
  if (barFrame_) barFrame_->removeSelf();
  bar_ = barFrame_ = nullptr;
  restock_[static_cast<std::size_t>(index)]->isVisible = false;
}

// "-" and the price over the tray, rising 50 units and fading out over a second; a new
// one replaces it.
void StallView::showRestockPrice(int index, int price) {
  if (restockPrice_) {
    c_.ctx.runtime.cancelTransitionsOf(restockPrice_.get());
    restockPrice_->removeSelf();
  }
  const Tray& tray = trayOf(index);
  TextOptions t;
  t.text = std::to_string(price).insert(0, 1, '-');
  t.font = c_.model.gs().fontName;
  t.size = 24;
  t.color = kWhite;
  t.outline = ui::darkOutline(1.5);  // reads over any tray and food
  t.x = tray.x;
  t.y = tray.y + c_.layout.dy - kRestockPriceAbove;
  restockPrice_ = newText(*c_.layers.restockPrice, t);
  TweenParams p;
  p.time = 1000;
  p.y = restockPrice_->y - 50;
  p.alpha = 0;
  std::weak_ptr<Text> weak = restockPrice_;
  p.onComplete = [this, weak] {
    auto text = weak.lock();
    if (!text || text != restockPrice_) return;
    text->removeSelf();
    restockPrice_ = nullptr;
  };
  c_.ctx.runtime.transitionTo(c_.scope, restockPrice_, p);
}

// Every 11th clock tick the speakers swell for a tick and four new notes drift from
// the sides towards the centre, growing and fading.
void StallView::speakerPulse() {
  if (!speakers_) return;
  speakers_->xScale = speakers_->yScale = 1;
  if (++speakerCount_ <= 10) return;
  speakerCount_ = 0;
  speakers_->xScale = speakers_->yScale = 1.01;
  for (auto& n : notes_) {
    c_.ctx.runtime.cancelTransitionsOf(n.get());
    n->removeSelf();
  }
  notes_.clear();
  GameRandom& r = effects_;
  const double w = c_.layout.w;
  for (int i = 0; i < 4; ++i) {
    auto note =
        ui::newImageRectNoDimensions(*c_.layers.notes, c_.ctx.images, "art/note" + std::to_string(r.U(1, 3)) + ".png");
    const bool left = r.U(1, 2) == 1;
    note->x = left ? kNoteInset : w - kNoteInset;
    note->y = speakers_->y;
    TweenParams p;
    p.time = r.U(200, 1600);
    p.x = note->x + (left ? 50 : -50);
    p.y = note->y + 40;
    p.xScale = 1.5 + r.r();
    p.yScale = 1.5 + r.r();
    p.alpha = 0;
    c_.ctx.runtime.transitionTo(c_.scope, note, p);
    notes_.push_back(note);
  }
}

// After a big tip the jar turns on four clock ticks and ends where it began.
void StallView::tipJarWobble() {
  static constexpr double kTurns[] = {10, -20, 20, -10};
  if (!tipJar_ || wobbleStep_ == 0) return;
  tipJar_->rotation += kTurns[wobbleStep_ - 1];
  wobbleStep_ = wobbleStep_ == 4 ? 0 : wobbleStep_ + 1;
}

// On the tick after a doubling six gleams spin, grow and fade over the bust.
void StallView::bustSparkle() {
  if (!sparkleDue_ || !bust_) return;
  sparkleDue_ = false;
  for (const auto& g : sparkles_) {
    c_.ctx.runtime.cancelTransitionsOf(g.get());
    g->removeSelf();
  }
  sparkles_.clear();
  GameRandom& r = effects_;
  const Bounds b = bust_->contentBounds();
  for (int i = 0; i < 6; ++i) {
    auto g = ui::newImageRectNoDimensions(*c_.layers.sparkles, c_.ctx.images, "art/gleam.png");
    g->x = b.xMin + r.U(0, 25);
    g->y = b.yMin + r.U(0, static_cast<int>(b.height()));
    g->xScale = g->yScale = 0.2;
    TweenParams p;
    p.rotation = g->rotation + 180;
    p.xScale = 1 + r.r();
    p.yScale = 1 + r.r();
    p.alpha = 0;
    p.time = r.U(500, 1000);
    c_.ctx.runtime.transitionTo(c_.scope, g, p);
    sparkles_.push_back(g);
  }
}

void StallView::onGyro(double rate, double dt) {
  constexpr double kPi = 3.14159265358979323846;
  const double a = rate * dt * 180 / kPi;
  const double offset = background_->x - c_.layout.w / 2;
  if (a > 1 && offset > -10) background_->x -= 1;
  if (a < -1 && offset < 10) background_->x += 1;
}

}  // namespace mv
