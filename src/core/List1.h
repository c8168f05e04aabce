#pragma once

#include <array>
#include <cstddef>

namespace mv {

// A list of at most N entries indexed from 1, as the game's save keys count them
// ("graph_revenues[1]" is entry 1). Some lists start empty and are filled later,
// so the list has a size of its own that may be below N.
template <class T, int N>
class List1 {
 public:
  static constexpr int kCapacity = N;

  // An empty list.
  List1() = default;
  // A list of `count` entries (clamped to 0..N), each `value`.
  List1(int count, const T& value) { assign(count, value); }

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Entry i, 1 <= i <= size(). An index outside the list reads as T{} and
  // writes to a spare slot that is not part of the list, so a slip never
  // touches memory outside the record.
  T& operator[](int i) {
    if (!has(i)) {
      spare_ = T{};
      return spare_;
    }
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    static const T kNone{};
    if (!has(i)) return kNone;
    return items_[static_cast<std::size_t>(i - 1)];
  }

  // True when i names an entry of the list.
  bool has(int i) const { return i >= 1 && i <= size_ && i <= N; }

  // Makes the list `count` entries long (clamped to 0..N), each `value`.
  void assign(int count, const T& value) {
    size_ = count < 0 ? 0 : (count > N ? N : count);
    for (int i = 0; i < N; ++i) items_[static_cast<std::size_t>(i)] = i < size_ ? value : T{};
  }
  // Appends one entry; ignored when the list is full.
  void push(const T& value) {
    if (size_ < N) items_[static_cast<std::size_t>(size_++)] = value;
  }
  void clear() { assign(0, T{}); }

  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }

  bool operator==(const List1& other) const {
    if (size_ != other.size_) return false;
    for (int i = 0; i < size_; ++i)
      if (!(items_[static_cast<std::size_t>(i)] == other.items_[static_cast<std::size_t>(i)])) return false;
    return true;
  }

 private:
  std::array<T, N> items_{};
  int size_ = 0;
  T spare_{};
};

}  // namespace mv
