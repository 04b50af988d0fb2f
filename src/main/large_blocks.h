// Which large blocks the program's allocator may map with huge pages.
//
// The text, its redacted copy and the report line are written from end to end
// right after they are allocated, so huge pages save most of their first-touch
// faults. ONNX Runtime's own large blocks are mostly left untouched, and
// mapping those with huge pages would make it zero memory it never uses; so
// the allocator maps large blocks only inside a LargeBlockScope, which the
// roads open around their own buffers and never around the classifier.
#pragma once

// True while a LargeBlockScope is open on any thread.
[[nodiscard]] bool large_blocks_wanted() noexcept;

class LargeBlockScope {
 public:
  LargeBlockScope() noexcept;
  ~LargeBlockScope();
  LargeBlockScope(const LargeBlockScope&) = delete;
  LargeBlockScope& operator=(const LargeBlockScope&) = delete;
};
