#pragma once
// A vector for large pixel buffers whose elements start as zero without
// being written: its memory comes from calloc, which hands a fresh large
// block out as untouched zero pages, so a buffer costs no memory until
// something is drawn into it. Make one at its size (ZeroedVector<T>(n));
// growing one with resize would not zero what an earlier, larger size left
// behind.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace tavo::sys {

template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  // A new element is left as calloc made it: zero.
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using ZeroedVector = std::vector<T, ZeroedAllocator<T>>;

}  // namespace tavo::sys
