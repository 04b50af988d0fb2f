// Global operator new and delete for the program: blocks of many megabytes
// asked for inside a LargeBlockScope (the text, its redacted copy, the report
// line) are mapped directly and marked for transparent huge pages, so that
// touching them for the first time costs one fault per 2 MiB instead of one
// per 4 KiB. Every block is the same as far as its user can tell; all others
// come from malloc as before. Left out of sanitizer builds, whose run-time library
// must see every allocation.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define CORVANE_SANITIZED_ALLOCATIONS 1
#endif
#endif

#if !defined(__SANITIZE_ADDRESS__) && !defined(CORVANE_SANITIZED_ALLOCATIONS) && defined(__linux__)

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#include "main/large_blocks.h"

namespace {

constexpr std::size_t LARGE_BLOCK = std::size_t{8} << 20;

// The mapped blocks alive now. A program run holds only a handful (the text,
// its redacted copy, the line); when every slot is taken a block simply comes
// from malloc. Every other block comes from malloc untouched, with no header,
// so the many small allocations of ONNX Runtime cost what they always cost.
struct MappedBlock {
  void* start = nullptr;
  std::size_t length = 0;
};
constexpr int SLOTS = 32;
constinit std::mutex registry_lock;
constinit MappedBlock registry[SLOTS];
// Read without the lock: while it is zero, release goes straight to free.
constinit std::atomic<int> mapped_count{0};

void* map_large(std::size_t size) noexcept {
  void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
  // Advice only: refused advice leaves ordinary pages.
  madvise(mapped, size, MADV_HUGEPAGE);
#endif
  const std::lock_guard<std::mutex> hold(registry_lock);
  for (MappedBlock& slot : registry) {
    if (slot.start == nullptr) {
      slot = {mapped, size};
      mapped_count.fetch_add(1, std::memory_order_release);
      return mapped;
    }
  }
  munmap(mapped, size);
  return nullptr;
}

void* allocate(std::size_t size) noexcept {
  if (size >= LARGE_BLOCK && large_blocks_wanted()) {
    if (void* block = map_large(size)) return block;
  }
  // new must return a distinct block even for zero bytes.
  return std::malloc(size == 0 ? 1 : size);
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  if (mapped_count.load(std::memory_order_acquire) > 0) {
    std::size_t length = 0;
    {
      const std::lock_guard<std::mutex> hold(registry_lock);
      for (MappedBlock& slot : registry) {
        if (slot.start == block) {
          length = slot.length;
          slot = {};
          mapped_count.fetch_sub(1, std::memory_order_release);
          break;
        }
      }
    }
    if (length != 0) {
      munmap(block, length);
      return;
    }
  }
  std::free(block);
}

void* allocate_or_throw(std::size_t size) {
  for (;;) {
    if (void* block = allocate(size)) return block;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

#endif
