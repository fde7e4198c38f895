#pragma once
// A vector for large pixel buffers whose elements start as zero without
// being written: a large block is mapped fresh from the system (untouched
// zero pages), a small one comes from calloc, so a screen or back buffer
// costs no memory (and no page faults) until something is drawn into it.
// (calloc alone would clear a large block by hand once the allocator has
// raised its mapping threshold.) Make one at its size
// (ZeroedVector<T>(n)); growing one with resize would not zero what an
// earlier, larger size left behind.
#include <sys/mman.h>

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
  static constexpr std::size_t kMapBytes = 256 * 1024;
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    if (n * sizeof(T) >= kMapBytes) {
      void* p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= kMapBytes)
      ::munmap(p, n * sizeof(T));
    else
      std::free(p);
  }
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
