#pragma once
// A buffer for large pixel arrays whose elements start as zero without
// being written: its memory comes from calloc, which hands a fresh large
// block out as untouched zero pages, so a buffer costs no memory until
// something is drawn into it. Make one at its size (ZeroedVector<T>(n)).
//
// Not a std::vector with a zeroing allocator: such a vector still walks
// every element on making and on freeing (a call per element where the
// compiler does not inline, a screen's worth for each window reset and
// each bitmap), while here making is calloc, copying memcpy and freeing
// free.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace tavo::sys {

template <class T>
class ZeroedVector {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "zero bytes must be a valid element, copied byte for byte");

 public:
  using value_type = T;

  ZeroedVector() noexcept = default;
  explicit ZeroedVector(std::size_t n) : data_(Allocate(n)), size_(n) {}
  ZeroedVector(const ZeroedVector& other) : data_(Allocate(other.size_)), size_(other.size_) {
    if (size_) std::memcpy(data_, other.data_, size_ * sizeof(T));
  }
  ZeroedVector(ZeroedVector&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  ZeroedVector& operator=(const ZeroedVector& other) {
    if (this != &other) *this = ZeroedVector(other);
    return *this;
  }
  ZeroedVector& operator=(ZeroedVector&& other) noexcept {
    if (this != &other) {
      std::free(data_);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~ZeroedVector() { std::free(data_); }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }
  T& operator[](std::size_t i) noexcept { return data_[i]; }
  const T& operator[](std::size_t i) const noexcept { return data_[i]; }
  T& front() noexcept { return data_[0]; }
  const T& front() const noexcept { return data_[0]; }
  T& back() noexcept { return data_[size_ - 1]; }
  const T& back() const noexcept { return data_[size_ - 1]; }
  T* begin() noexcept { return data_; }
  T* end() noexcept { return data_ + size_; }
  const T* begin() const noexcept { return data_; }
  const T* end() const noexcept { return data_ + size_; }

 private:
  static T* Allocate(std::size_t n) {
    if (n == 0) return nullptr;
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tavo::sys
