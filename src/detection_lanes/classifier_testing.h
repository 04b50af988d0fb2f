// Test support for the classifier lane. The program never calls these; they
// open the lane's road to other model bytes and to the raw probabilities.
#ifndef DETECTION_LANES_CLASSIFIER_TESTING_H_
#define DETECTION_LANES_CLASSIFIER_TESTING_H_

#include <functional>
#include <span>
#include <string_view>

// Scores `text` with `model` through the same road as run_classifier, locking
// included, and hands the "probabilities" values to `take` while ONNX Runtime
// still owns them. False on any failure, `take` then possibly never called;
// an exception from `take` leaves the classification abnormally (it is
// caught here, and the inference lock stays poisoned).
bool score_with_model(std::span<const unsigned char> model, std::string_view text,
                      const std::function<void(std::span<const float>)>& take);

#endif  // DETECTION_LANES_CLASSIFIER_TESTING_H_
