/*
 * Checks probe_credentials on table-driven texts: which probe wins when several match, which
 * near-miss texts find nothing, and that credential_response fills every field and redacts the
 * whole text rather than only the captured value.
 */
#include "credential_lane/credential_probes.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Pads the prefix with `fill` to exactly `len` bytes in all, so tok("ntn_", 24) is the prefix plus
// twenty 'a's, the Notion minimum.
std::string tok(std::string_view prefix, std::size_t len, char fill = 'a') {
  std::string s(prefix);
  s.resize(len, fill);
  return s;
}

TEST(ProbeCredentials, ReportsTheFirstProbeThatFinds) {
  struct Case {
    std::string text;
    std::string value;
    std::string_view type, key;
    double confidence;
  };
  const std::string bot = std::string("123456789:") + tok("", 30, 'T');
  // Several cases lean on minimum lengths. A 23-byte ntn_ token is one short, so the OpenAI key
  // wins. A 31-byte sk-or-v1- key is below the OpenRouter minimum of 32 but long enough for
  // OpenAI's 23. The JSON case shows a token running up to a terminator and so keeping the closing
  // quote and brace.
  const Case cases[] = {
      {tok("ntn_", 24), tok("ntn_", 24), "notion", "NOTION_API_KEY", 0.99},
      {tok("ntn_", 23) + " " + tok("sk-", 30), tok("sk-", 30), "openai", "OPENAI_API_KEY", 0.99},
      // priority goes by probe, not by position
      {tok("ghp_", 30) + " " + tok("ntn_", 30), tok("ntn_", 30), "notion", "NOTION_API_KEY", 0.99},
      {tok("gho_", 30) + " " + tok("ghp_", 30, 'b'), tok("ghp_", 30, 'b'), "github", "GH_TOKEN", 0.99},
      {tok("ghs_", 30), tok("ghs_", 30), "github", "GH_TOKEN", 0.99},
      {tok("sk-", 30) + " " + tok("sk-or-v1-", 40), tok("sk-or-v1-", 40), "openrouter",
       "OPENROUTER_API_KEY", 0.99},
      {tok("sk-or-v1-", 32), tok("sk-or-v1-", 32), "openrouter", "OPENROUTER_API_KEY", 0.99},
      {tok("sk-or-v1-", 31), tok("sk-or-v1-", 31), "openai", "OPENAI_API_KEY", 0.99},
      {tok("AIza", 39), tok("AIza", 39), "gemini", "GEMINI_API_KEY", 0.99},
      {tok("GHP_", 30, 'Z'), tok("GHP_", 30, 'Z'), "github", "GH_TOKEN", 0.99},  // keeps capitals
      {std::string("{\"k\":\"") + tok("ghp_", 30) + "\"}", tok("ghp_", 30) + "\"}", "github", "GH_TOKEN", 0.99},
      {std::string("DB_PASSWORD=") + tok("ghp_", 30), tok("ghp_", 30), "github", "GH_TOKEN", 0.99},
      {std::string("DB_PASSWORD=") + bot + " " + bot, bot, "telegram_bot", "TELEGRAM_BOT_TOKEN", 0.99},
      {"x DB_PASSWORD = hunter2 y", "hunter2", "generic_secret", "DB_PASSWORD", 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto hit = probe_credentials(c.text);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->captured_value, c.value);
    EXPECT_EQ(hit->credential_type, c.type);
    EXPECT_EQ(hit->suggested_key_name, c.key);
    EXPECT_EQ(hit->confidence, c.confidence);
  }
}

TEST(ProbeCredentials, FindsNothingWithoutACredential) {
  // No probe looks for JWTs, and the last two texts are each one byte short of their row's
  // minimum.
  const std::string none[] = {
      "",
      "an ordinary sentence, nothing secret",
      std::string("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.") + std::string(40, 's'),  // redacted, never reported
      tok("ntn_", 23),
      tok("sk-", 22),
  };
  for (const std::string& text : none) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(probe_credentials(text).has_value());
  }
}

TEST(CredentialResponse, RedactsTheWholeText) {
  const std::string ghp = tok("ghp_", 30);
  // Besides the GitHub token, the text holds an assignment value, an eyJ-prefixed run and a
  // chat-bot token, and the sanitized text replaces all of them.
  const std::string text = ghp + " API_KEY=abc " + tok("eyJ", 50) + " 12345678:" + tok("", 20, 'x');
  const CredentialResponse r = credential_response(text, ghp, "github", "GH_TOKEN", 0.99);
  EXPECT_EQ(r.captured_value, ghp);
  EXPECT_EQ(r.sanitized_text,
            "[REDACTED_GITHUB_TOKEN] API_KEY=[REDACTED_SECRET_VALUE] [REDACTED_JWT] "
            "[REDACTED_TELEGRAM_TOKEN]");
  EXPECT_EQ(r.confidence, 0.99);
  EXPECT_EQ(r.reasons, std::vector<std::string>{"detected:credential"});
  EXPECT_EQ(r.credential_type, "github");
  EXPECT_EQ(r.suggested_key_name, "GH_TOKEN");
  EXPECT_EQ(r.flags, std::vector<std::string>{"Sensitive data"});
}

}  // namespace
