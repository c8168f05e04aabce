#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/display/Types.h"

namespace mv {

// What a picture covers, cell by cell. The renderer leaves out the cells of a picture
// with nothing in them, and does not draw what lies under the fully opaque cells of
// a picture above. A cell counts with one texel of margin on every side, because
// bilinear filtering reads that far: an empty cell samples to nothing, an opaque
// cell samples to full alpha, wherever inside it a pixel lands.
enum class CellCover : std::uint8_t { kEmpty, kPartial, kOpaque };

class CoverageMap {
 public:
  CoverageMap() = default;
  // From the alpha bytes of a w x h picture in square cells of `cell` texels: the
  // alpha of texel (x, y) is alpha[y * pitch + x * step].
  CoverageMap(const std::uint8_t* alpha, int width, int height, int pitch, int step, int cell);
  // A picture with no transparency at all.
  static CoverageMap opaque(int width, int height, int cell);
  // From cells known otherwise, row by row (cols x rows of `cell`); none when their
  // count does not fit the size.
  static CoverageMap fromCells(int width, int height, int cell, std::vector<CellCover> cells);

  bool valid() const { return cols_ > 0; }
  int cell() const { return cell_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  CellCover at(int col, int row) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  int count(CellCover c) const;

  // True when every position sampled for the pixels of a box samples to full alpha:
  // the texel box (picture coordinates, 0..width) lies inside the picture and only
  // on opaque cells. Its far edges count as outside it, as pixel centres lie half a
  // pixel inside the pixel box it comes from.
  bool opaqueOver(const Bounds& texels) const;

 private:
  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0, cell_ = 1;
  std::vector<CellCover> cells_;
};

// A range of cells, [col0, col1) x [row0, row1).
struct CellRect {
  int col0, row0, col1, row1;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Covers the cells for which `take(col, row)` holds with few rectangles: runs along
// each row, and equal runs of consecutive rows joined.
template <class Take>
std::vector<CellRect> cellRects(int cols, int rows, Take take) {
  std::vector<CellRect> done, open;  // open: rectangles that may still grow downwards
  for (int row = 0; row < rows; ++row) {
    std::vector<CellRect> next;
    for (int col = 0; col < cols;) {
      if (!take(col, row)) {
        ++col;
        continue;
      }
      int end = col + 1;
      while (end < cols && take(end, row)) ++end;
      CellRect run{col, row, end, row + 1};
      for (auto it = open.begin(); it != open.end(); ++it)
        if (it->col0 == col && it->col1 == end) {
          run.row0 = it->row0;
          open.erase(it);
          break;
        }
      next.push_back(run);
      col = end;
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

// Which cells of a target (pixel cells of kCell x kCell) are already hidden under
// opaque pixels drawn above, while a frame is prepared from the top down.
class OcclusionGrid {
 public:
  static constexpr int kCell = 16;  // pixels

  void reset(int pixelWidth, int pixelHeight);
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  bool hidden(int col, int row) const { return hidden_[static_cast<std::size_t>(row * cols_ + col)] != 0; }
  // The pixel box of a cell, clipped to the target.
  Bounds cellBox(int col, int row) const;

  // True when every pixel whose centre lies in the box is hidden (also when there is
  // no such pixel on the target).
  bool hides(const Bounds& pixels) const;
  // Hides each cell lying wholly inside `within` (pixels) for which `opaque(box)`
  // says that everything drawn in the cell's pixel box is opaque.
  template <class Opaque>
  void hideWhere(const Bounds& within, Opaque opaque) {
    const int c0 = std::max(0, static_cast<int>(std::ceil(within.xMin / kCell)));
    const int r0 = std::max(0, static_cast<int>(std::ceil(within.yMin / kCell)));
    for (int row = r0; row < rows_ && cellBox(0, row).yMax <= within.yMax; ++row) {
      for (int col = c0; col < cols_; ++col) {
        const Bounds b = cellBox(col, row);
        if (b.xMax > within.xMax) break;
        if (hidden(col, row)) continue;
        if (opaque(b)) hidden_[static_cast<std::size_t>(row * cols_ + col)] = 1;
      }
    }
  }

 private:
  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  std::vector<std::uint8_t> hidden_;
};

}  // namespace mv
