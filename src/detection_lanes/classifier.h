// The classifier lane: the embedded model run through ONNX Runtime.
#ifndef DETECTION_LANES_CLASSIFIER_H_
#define DETECTION_LANES_CLASSIFIER_H_

#include <span>
#include <string_view>
#include <vector>

#include "detection_lanes/category.h"

// The embedded classifier model, compiled into the program from
// model/classifier.onnx.
extern const std::span<const unsigned char> CLASSIFIER_MODEL;

struct ClassifierHit {
  Category category;
  double probability;  // the model's 32-bit value, widened exactly
};

// Hits at probability >= 0.8, ascending by category; empty on any failure.
// Prints nothing, whatever happens.
std::vector<ClassifierHit> run_classifier(std::string_view text);

// Hits among the first six values of `probabilities`, in order.
std::vector<ClassifierHit> classifier_hits(std::span<const float> probabilities);

#endif  // DETECTION_LANES_CLASSIFIER_H_
