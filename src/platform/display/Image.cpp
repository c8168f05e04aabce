/*
 * Builds image objects whose width and height cannot be negative: the constructor and setSize()
 * both raise a negative value to 0, so localBox() never gets an inverted size.
 */
#include "platform/display/Image.h"

#include <algorithm>

namespace mv {

Image::Image(std::string file, double w, double h)
    : DisplayObject(ObjectKind::Image), file_(std::move(file)), w_(std::max(0.0, w)), h_(std::max(0.0, h)) {}

void Image::setSize(double w, double h) {
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
}

Ref<Image> newImage(Group& parent, const std::string& file, double w, double h) {
  auto img = std::make_shared<Image>(file, w, h);
  parent.insert(img);
  return img;
}

}  // namespace mv
