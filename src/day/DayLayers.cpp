/*
 * Builds the day screen's stack of groups, where creation order is drawing order, and works out
 * the stall's heights from the content height and cart level.
 */
#include "day/DayLayers.h"

#include <algorithm>

#include "core/GameState.h"
#include "day/DayRules.h"

namespace mv {

DayLayers::DayLayers(Group& view) {
  for (Ref<Group>* layer : {&background, &rain, &stallBack, &customer, &stall, &notes, &bust, &sparkles, &items})
    *layer = newGroup(view);
  // Supply indexes run from 1 to 8, so slot 0 never gets a group.
  for (int index : {kGravySupply, kHotSauceSupply, kSticksSupply, kCartonsSupply, kCorndogsSupply, kFriesSupply})
    supplies[static_cast<std::size_t>(index)] = newGroup(view);
  rowThree = newGroup(view);
  for (int index : {kFishballsSupply, kKwekKwekSupply}) supplies[static_cast<std::size_t>(index)] = newGroup(view);
  for (Ref<Group>* layer : {&counter, &balloon, &orderPicture, &marks, &gleams, &restockButtons, &restockBar, &pause,
                            &hud, &built, &quickServe, &restockPrice, &rewards, &tutorial, &summary})
    *layer = newGroup(view);
}

DayLayout::DayLayout(double width, double height, const GameState& gs) : w(width), h(height) {
  const int cart = std::clamp(gs.foodcart_level, 1, 6);
  dy = height - kLayoutHeight;
  // A level 3 cart on 480-unit content gets 348 - 88 = 260, and its items stand 10 units lower, at
  // 270.
  counter = (cart <= 2 ? 400 : 348) + dy;
  itemsY = (cart <= 2 ? 410 : 358) + dy;
}

}  // namespace mv
