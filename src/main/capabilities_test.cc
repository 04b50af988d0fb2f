/*
 * Parses CAPABILITIES_JSON with nlohmann::ordered_json, which keeps members in the order written,
 * and checks both its form and its content. The form must be compact printable ASCII that prints
 * back to the same bytes, with top-level members and lane members in a fixed order. The labels and
 * values must match the program's tables (REASON_NAMES, CREDENTIAL_REASON, POLICY_NAMES,
 * CATEGORY_CONFIDENCE through json_number), so the document cannot drift from the code.
 */
#include "main/capabilities.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "detection_lanes/reason_tables.h"
#include "main/json_report.h"

namespace {

using nlohmann::ordered_json;

ordered_json parsed() { return ordered_json::parse(CAPABILITIES_JSON); }

std::vector<std::string> semantic_labels() {
  return std::vector<std::string>(REASON_NAMES.begin(), REASON_NAMES.end());
}

TEST(Capabilities, CompactJsonThatReserialisesToTheSameBytes) {
  // dump() with no indent prints without any whitespace and in stored order, so equal bytes mean
  // the document is already compact. The loop then limits it to bytes 0x20 through 0x7E.
  EXPECT_EQ(parsed().dump(), CAPABILITIES_JSON);
  for (char c : CAPABILITIES_JSON) {
    EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    EXPECT_LT(static_cast<unsigned char>(c), 0x7f);
  }
}

TEST(Capabilities, MembersInTheirOrder) {
  const ordered_json doc = parsed();
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "implementation_language", "runtime_model",
                                            "public_contract", "cli_modes", "lanes",
                                            "confidence_policy", "boundaries",
                                            "known_limitations"}));
  EXPECT_EQ(doc["implementation_language"], "c++");
  EXPECT_EQ(doc["cli_modes"], (std::vector<std::string>{"inspect", "sanitize",
                                                         "detect-credentials", "capabilities"}));

  const ordered_json& lanes = doc["lanes"];
  ASSERT_EQ(lanes.size(), 4u);
  // Each lane must begin with "id" and end with the member listed here; --end() is the last member
  // in written order.
  const char* const last_member[] = {"credential_types", "model", "reasons", "reasons"};
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    SCOPED_TRACE(lanes[i]["id"].dump());
    EXPECT_EQ(lanes[i].begin().key(), "id");
    EXPECT_EQ(lanes[i]["status"], "active");
    EXPECT_EQ((--lanes[i].end()).key(), last_member[i]);
  }

  EXPECT_EQ(doc["boundaries"]["python_detection_logic"],
            "none; Python package shells out to the C++ binary");
  EXPECT_EQ(doc["boundaries"]["model_weights"], "bundled ONNX classifier bytes in the C++ binary");
}

TEST(Capabilities, RepeatsTheLabelsAndValuesTheProgramUses) {
  const ordered_json doc = parsed();
  const ordered_json& lanes = doc["lanes"];
  EXPECT_EQ(lanes[0]["reasons"], std::vector<std::string>{std::string(CREDENTIAL_REASON)});
  EXPECT_EQ(lanes[1]["reasons"], semantic_labels());
  EXPECT_EQ(lanes[2]["reasons"], semantic_labels());
  EXPECT_EQ(lanes[3]["reasons"], (std::vector<std::string>{std::string(POLICY_NAMES[2]),
                                                           std::string(POLICY_NAMES[4])}));
  EXPECT_EQ(lanes[0]["credential_types"],
            (std::vector<std::string>{"notion", "github", "openrouter", "openai", "gemini",
                                      "telegram_bot", "generic_secret"}));

  // The threshold is a number; the confidences in the policy are text that
  // starts with the table value.
  const ordered_json& model = lanes[1]["model"];
  // is_number_float requires the threshold to be written with a fractional part or exponent, not
  // as an integer.
  ASSERT_TRUE(model["threshold"].is_number_float());
  EXPECT_EQ(model["threshold"].get<double>(), 0.8);
  const ordered_json& policy = doc["confidence_policy"];
  for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
    // The policy is keyed by the part of each reason name after its first ':'. With no ':', npos +
    // 1 wraps to 0 and the whole name is used.
    const std::string name(REASON_NAMES[i].substr(REASON_NAMES[i].find(':') + 1));
    SCOPED_TRACE(name);
    ASSERT_TRUE(policy.contains(name));
    const std::string text = policy[name].get<std::string>();
    // The confidence text, up to its first space, must be exactly the json_number form of the
    // table value.
    EXPECT_EQ(text.substr(0, text.find(' ')), json_number(CATEGORY_CONFIDENCE[i]));
  }
}

}  // namespace
