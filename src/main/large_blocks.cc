#include "main/large_blocks.h"

#include <atomic>

namespace {

// Constant-initialised, so the allocator can ask before any constructor runs.
constinit std::atomic<int> open_scopes{0};

}  // namespace

bool large_blocks_wanted() noexcept { return open_scopes.load(std::memory_order_relaxed) > 0; }

LargeBlockScope::LargeBlockScope() noexcept { open_scopes.fetch_add(1, std::memory_order_relaxed); }

LargeBlockScope::~LargeBlockScope() { open_scopes.fetch_sub(1, std::memory_order_relaxed); }
