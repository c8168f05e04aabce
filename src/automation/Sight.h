#pragma once

// What a player sees of the screen: the pictures, texts and shapes drawn. An object
// counts as seen when it and its parents are visible, it is not transparent and,
// inside a scrolling list, its centre lies within the list's window. Groups are not
// seen themselves, only what they hold. Lists are also read row by row, as a player
// reads them.
//
// The autoplayer reads the display tree itself (fromDisplay); a script sees the same
// through the automation's "scene" reply (fromScene). Both give the same sight.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Types.h"

namespace mv {
class Group;
}

namespace mv::autoplay {

struct Seen {
  ObjectKind kind = ObjectKind::Group;
  std::string image;  // the picture's file, "" for none
  std::string text;   // the text shown, "" for none
  Bounds box;
  double cx() const { return (box.xMin + box.xMax) / 2; }
  double cy() const { return (box.yMin + box.yMax) / 2; }
  friend bool operator==(const Seen&, const Seen&) = default;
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
  friend bool operator==(const ListRow&, const ListRow&) = default;
};

struct SeenList {
  Bounds window;
  std::vector<ListRow> rows;  // in list order, shown or not
  friend bool operator==(const SeenList&, const SeenList&) = default;
};

class Sight {
 public:
  // Reads the display tree under `root` (the stage) on the screen named `screen`.
  static Sight fromDisplay(const std::string& screen, const Group& root);
  // Reads a "scene" reply. A field a record lacks or holds of the wrong type reads as
  // its default: not visible, no picture or text, opaque, a zero box.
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

  friend bool operator==(const Sight&, const Sight&) = default;

 private:
  std::string screen_;
  std::vector<Seen> objects_;
  std::vector<SeenList> lists_;
};

// A whole number read from a text as shown ("1234", "-12"); nothing when it is none.
std::optional<long long> shownNumber(const std::string& text);

}  // namespace mv::autoplay
