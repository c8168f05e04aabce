#pragma once

// What a player sees of the screen: the objects drawn, read from the automation's
// "scene" reply. An object counts as seen when it and its parents are visible, it is
// not transparent and, inside a scrolling list, its centre lies within the list's
// window. Lists are also read row by row, as a player reads them.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Types.h"

namespace mv::autoplay {

struct Seen {
  std::string kind;   // "image", "text", "rect", ...
  std::string image;  // the picture's file, "" for none
  std::string text;   // the text shown, "" for none
  Bounds box;
  double cx() const { return (box.xMin + box.xMax) / 2; }
  double cy() const { return (box.yMin + box.yMax) / 2; }
};

// One row of a scrolling list: its texts top to bottom, left to right, and pictures.
struct ListRow {
  Bounds box;
  bool shown = false;  // the whole row lies within the list's window
  std::vector<Seen> texts;
  std::vector<Seen> images;
  // The first text, "" when the row has none.
  const std::string& title() const;
  bool hasImage(const std::string& file) const;
};

struct SeenList {
  Bounds window;
  std::vector<ListRow> rows;  // in list order, shown or not
};

class Sight {
 public:
  // Reads a "scene" reply.
  static Sight fromScene(const nlohmann::json& reply);

  const std::string& screen() const { return screen_; }
  const std::vector<Seen>& objects() const { return objects_; }  // bottom to top
  const std::vector<SeenList>& lists() const { return lists_; }

  // The topmost object showing exactly this picture or text; null when none.
  const Seen* image(const std::string& file) const;
  const Seen* text(const std::string& text) const;
  // Every object whose picture starts with `prefix`, bottom to top.
  std::vector<const Seen*> imagesStartingWith(const std::string& prefix) const;
  // The topmost text whose box lies inside `area`, or null.
  const Seen* textWithin(const Bounds& area) const;

 private:
  std::string screen_;
  std::vector<Seen> objects_;
  std::vector<SeenList> lists_;
};

// A whole number read from a text as shown ("1234", "-12"); nothing when it is none.
std::optional<long long> shownNumber(const std::string& text);

}  // namespace mv::autoplay
