#pragma once

#include <string>

#include "platform/display/Group.h"

namespace mv {

// A picture drawn at width() x height() content units. file() is the name the game
// uses ("art/x.png"); the renderer chooses the file variant to load.
class Image : public DisplayObject {
 public:
  Image(std::string file, double w, double h);

  const std::string& file() const { return file_; }
  void setFile(std::string file) { file_ = std::move(file); }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h);
  Bounds localBox() const override { return anchoredBox(w_, h_); }

 private:
  std::string file_;
  double w_, h_;
};

// Makes an image of the given base size, centred on (0, 0) in parent.
Ref<Image> newImage(Group& parent, const std::string& file, double w, double h);

}  // namespace mv
