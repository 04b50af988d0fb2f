// Test helper: texts glued from pieces chosen at random, so that a fast scan
// can be compared with a plain walk on many near-miss texts.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// Between none and `most_pieces` pieces, each drawn from `pieces`.
inline std::string glued_text(std::mt19937& rng, const std::vector<std::string>& pieces,
                              int most_pieces) {
  std::uniform_int_distribution<int> length(0, most_pieces);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string text;
  for (int i = length(rng); i > 0; --i) text += pieces[pick(rng)];
  return text;
}
