#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A growable list whose capacity only grows (32, then doubling) and whose storage is kept
// across Clear(), so one list can carry row after row without reallocating.
template <class T>
class BetterList {
 public:
  std::vector<T> buffer;  // capacity; empty stands for no buffer
  int size = 0;

  T& operator[](int i) { return buffer[i]; }
  const T& operator[](int i) const { return buffer[i]; }

  T* begin() { return buffer.data(); }
  T* end() { return buffer.data() + size; }
  const T* begin() const { return buffer.data(); }
  const T* end() const { return buffer.data() + size; }

  void Add(T item) {
    if (size == int(buffer.size())) AllocateMore();
    buffer[size++] = std::move(item);
  }

  // An index outside [0, size) appends.
  void Insert(int index, T item) {
    if (index < 0 || index >= size) {
      Add(std::move(item));
      return;
    }
    if (size == int(buffer.size())) AllocateMore();
    std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
    buffer[index] = std::move(item);
    ++size;
  }

  // An index outside [0, size) is ignored; the freed last slot is cleared.
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.begin() + index + 1, buffer.begin() + size, buffer.begin() + index);
    --size;
    buffer[size] = T{};
  }

  bool Remove(const T& item) {
    int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int IndexOf(const T& item) const {
    for (int i = 0; i < size; ++i)
      if (buffer[i] == item) return i;
    return -1;
  }

  // The last element, removed; a default value when empty.
  T Pop() {
    if (size == 0) return T{};
    T item = std::move(buffer[--size]);
    buffer[size] = T{};
    return item;
  }

  void Clear() { size = 0; }

  void Release() {
    size = 0;
    buffer.clear();
    buffer.shrink_to_fit();
  }

  void Trim() {
    buffer.resize(size);
    buffer.shrink_to_fit();
  }

  std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  // Exchange sort, stable: compare returns negative, zero or positive.
  void Sort(const std::function<int(const T&, const T&)>& compare) {
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = 1; i < size; ++i) {
        if (compare(buffer[i - 1], buffer[i]) > 0) {
          std::swap(buffer[i - 1], buffer[i]);
          changed = true;
        }
      }
    }
  }

 private:
  void AllocateMore() {
    size_t capacity = buffer.empty() ? 32 : std::max<size_t>(buffer.size() * 2, 32);
    buffer.resize(capacity);
  }
};
