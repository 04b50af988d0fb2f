// Global operator new and delete for the program: blocks of many megabytes
// (the text, its redacted copy, the detection text, the report line) are
// mapped directly and marked for transparent huge pages, so that touching
// them for the first time costs one fault per 2 MiB instead of one per 4 KiB.
// Every block is the same as far as its user can tell; smaller blocks come
// from malloc as before. Left out of sanitizer builds, whose run-time library
// must see every allocation.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define CORVANE_SANITIZED_ALLOCATIONS 1
#endif
#endif

#if !defined(__SANITIZE_ADDRESS__) && !defined(CORVANE_SANITIZED_ALLOCATIONS) && defined(__linux__)

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t LARGE_BLOCK = std::size_t{8} << 20;
constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
// Keeps the block's size in front of it; the alignment of new is kept too.
constexpr std::size_t HEADER = 16;
static_assert(HEADER >= sizeof(std::size_t) && HEADER % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

void* allocate(std::size_t size) noexcept {
  if (size > static_cast<std::size_t>(-1) - HUGE_PAGE) return nullptr;
  const std::size_t total = size + HEADER;
  char* base;
  if (size >= LARGE_BLOCK) {
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    // Advice only: refused advice leaves ordinary pages.
    madvise(mapped, total, MADV_HUGEPAGE);
#endif
    base = static_cast<char*>(mapped);
  } else {
    base = static_cast<char*>(std::malloc(total));
    if (base == nullptr) return nullptr;
  }
  *reinterpret_cast<std::size_t*>(base) = size;
  return base + HEADER;
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  char* base = static_cast<char*>(block) - HEADER;
  const std::size_t size = *reinterpret_cast<std::size_t*>(base);
  if (size >= LARGE_BLOCK) {
    munmap(base, size + HEADER);
  } else {
    std::free(base);
  }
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
