// Layered reasons: every lane run in its fixed order, merged into sorted
// reason labels and one confidence.
#ifndef DETECTION_LANES_LAYERED_H_
#define DETECTION_LANES_LAYERED_H_

#include <string>
#include <string_view>
#include <vector>

struct LayeredReasons {
  std::vector<std::string> reasons;  // ascending, unique
  double confidence = 0;
};

LayeredReasons layered_reasons(std::string_view text);

#endif  // DETECTION_LANES_LAYERED_H_
