/*
 * Sorts a picture's texels into empty, partial and opaque cells, and tracks which cells of the
 * target are already hidden. A CoverageMap comes from alpha bytes, from a size alone or from
 * ready-made cells; unusable input gives a map without cells, for which valid() is false. An
 * OcclusionGrid is reset for a target, then queried with hides() and marked through hideWhere()
 * from the topmost picture down, so the order of calls decides what counts as hidden. opaqueOver()
 * joins the two by telling whether a picture may mark a cell.
 */
#include "platform/render/Coverage.h"

namespace mv {

CoverageMap::CoverageMap(const std::uint8_t* alpha, int width, int height, int pitch, int step, int cell)
    : width_(width), height_(height), cell_(std::max(1, cell)) {
  const int kCell = cell_;
  if (!alpha || width <= 0 || height <= 0) {
    width_ = height_ = 0;
    return;
  }
  // Rounded up so that a partial cell at the edge counts: 33 texels in cells of 16 make 3 columns,
  // the last one texel wide.
  cols_ = (width + kCell - 1) / kCell;
  rows_ = (height + kCell - 1) / kCell;
  cells_.resize(static_cast<std::size_t>(cols_) * rows_);
  for (int row = 0; row < rows_; ++row) {
    // The one-texel margin, cut at the picture's edge: with cells of 16, row 1 reads texel rows 15
    // to 32.
    const int y0 = std::max(0, row * kCell - 1), y1 = std::min(height, (row + 1) * kCell + 1);
    for (int col = 0; col < cols_; ++col) {
      const int x0 = std::max(0, col * kCell - 1), x1 = std::min(width, (col + 1) * kCell + 1);
      std::uint8_t lo = 255, hi = 0;
      // Once both extremes are found the cell can only be partial, so the remaining rows are
      // skipped.
      for (int y = y0; y < y1 && !(lo == 0 && hi == 255); ++y) {
        const std::uint8_t* p = alpha + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x0) * step;
        for (int x = x0; x < x1; ++x, p += step) {
          lo = std::min(lo, *p);
          hi = std::max(hi, *p);
        }
      }
      cells_[static_cast<std::size_t>(row * cols_ + col)] = hi == 0     ? CellCover::kEmpty
                                                            : lo == 255 ? CellCover::kOpaque
                                                                        : CellCover::kPartial;
    }
  }
}

CoverageMap CoverageMap::opaque(int width, int height, int cell) {
  CoverageMap m;
  if (width <= 0 || height <= 0) return m;
  const int kCell = m.cell_ = std::max(1, cell);
  m.width_ = width;
  m.height_ = height;
  m.cols_ = (width + kCell - 1) / kCell;
  m.rows_ = (height + kCell - 1) / kCell;
  m.cells_.assign(static_cast<std::size_t>(m.cols_) * m.rows_, CellCover::kOpaque);
  return m;
}

CoverageMap CoverageMap::fromCells(int width, int height, int cell, std::vector<CellCover> cells) {
  CoverageMap m;
  const int kCell = std::max(1, cell);
  if (width <= 0 || height <= 0) return m;
  const int cols = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  if (cells.size() != static_cast<std::size_t>(cols) * rows) return m;
  m.cell_ = kCell;
  m.width_ = width;
  m.height_ = height;
  m.cols_ = cols;
  m.rows_ = rows;
  m.cells_ = std::move(cells);
  return m;
}

int CoverageMap::count(CellCover c) const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), c)); }

bool CoverageMap::opaqueOver(const Bounds& t) const {
  const int kCell = cell_;
  // Checked before the casts below, which need values in int range; the negated comparisons also
  // turn away NaN.
  if (!valid() || !(t.xMin >= 0) || !(t.yMin >= 0) || !(t.xMax <= width_) || !(t.yMax <= height_)) return false;
  // The far edges are not sampled (pixel centres lie half a pixel inside a box).
  const int c0 = static_cast<int>(t.xMin) / kCell;
  // With cells of 16, an xMax of 32 ends at texel 31, so column 1 is the last one tested.
  const int c1 = std::min(cols_ - 1, std::max(c0, static_cast<int>(std::ceil(t.xMax)) - 1) / kCell);
  const int r0 = static_cast<int>(t.yMin) / kCell;
  const int r1 = std::min(rows_ - 1, std::max(r0, static_cast<int>(std::ceil(t.yMax)) - 1) / kCell);
  for (int row = r0; row <= r1; ++row)
    for (int col = c0; col <= c1; ++col)
      if (at(col, row) != CellCover::kOpaque) return false;
  return true;
}

void OcclusionGrid::reset(int pixelWidth, int pixelHeight) {
  width_ = std::max(0, pixelWidth);
  height_ = std::max(0, pixelHeight);
  cols_ = (width_ + kCell - 1) / kCell;
  rows_ = (height_ + kCell - 1) / kCell;
  // Clears every mark, even when the size stays the same, since marks hold only for the pictures
  // above in one pass.
  hidden_.assign(static_cast<std::size_t>(cols_) * rows_, 0);
}

// Clipping lets a picture that ends at the target's edge still fill the last cell: on a target 40
// wide, column 2 spans 32 to 40.
Bounds OcclusionGrid::cellBox(int col, int row) const {
  return {static_cast<double>(col * kCell), static_cast<double>(row * kCell),
          static_cast<double>(std::min(width_, (col + 1) * kCell)),
          static_cast<double>(std::min(height_, (row + 1) * kCell))};
}

bool OcclusionGrid::hides(const Bounds& b) const {
  // Pixels with their centre in the box: from ceil(min - 0.5) to floor(max - 0.5).
  const int x0 = std::max(0, static_cast<int>(std::ceil(b.xMin - 0.5)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(b.yMin - 0.5)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(b.xMax - 0.5)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(b.yMax - 0.5)));
  // A box from 3.6 to 4.4 gives x0 = 4 and x1 = 3: it holds no pixel centre, so there is nothing
  // to draw.
  if (!(b.xMax >= b.xMin) || !(b.yMax >= b.yMin) || x1 < x0 || y1 < y0) return true;
  for (int row = y0 / kCell; row <= y1 / kCell; ++row)
    for (int col = x0 / kCell; col <= x1 / kCell; ++col)
      if (!hidden(col, row)) return false;
  return true;
}

}  // namespace mv
