/*
 * Finds the one credential a text is reported for, then builds the report around it.
 * find_credential runs the nine prefix rows of the probe table in a single shared scan and keeps
 * each row's earliest token. It picks the lowest row that found a token. Only when no prefix row
 * found one does it try the chat-bot token row and then the assignment row through run_probe.
 * probe_credentials copies that result into owned strings, and credential_response or
 * credential_record wrap a chosen hit with fixed reasons and flags; credential_response also
 * redacts the whole text.
 */
#include "credential_lane/credential_probes.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "credential_lane/assignment.h"
#include "credential_lane/bot_token.h"
#include "credential_lane/redact.h"
#include "credential_lane/token_scan.h"

namespace {

enum class Recogniser { prefixed_token, bot_token, assignment };

struct CredentialProbe {
  Recogniser recogniser;
  std::string_view prefix;  // prefixed tokens only
  std::size_t min_len;      // bytes of the whole token, prefix included
  std::string_view credential_type;
  std::string_view suggested_key_name;  // empty: the assignment's own name
  double confidence;
};

// Tried strictly in this order; priority goes by row, not by position in the
// text. OpenRouter comes before OpenAI because its keys begin with the OpenAI
// prefix.
constexpr CredentialProbe CREDENTIAL_PROBES[] = {
    {Recogniser::prefixed_token, NOTION_TOKEN_PREFIX, 24, "notion", "NOTION_API_KEY", 0.99},
    {Recogniser::prefixed_token, GITHUB_TOKEN_PREFIXES[0], 24, "github", "GH_TOKEN", 0.99},
    {Recogniser::prefixed_token, GITHUB_TOKEN_PREFIXES[1], 24, "github", "GH_TOKEN", 0.99},
    {Recogniser::prefixed_token, GITHUB_TOKEN_PREFIXES[2], 24, "github", "GH_TOKEN", 0.99},
    {Recogniser::prefixed_token, GITHUB_TOKEN_PREFIXES[3], 24, "github", "GH_TOKEN", 0.99},
    {Recogniser::prefixed_token, GITHUB_TOKEN_PREFIXES[4], 24, "github", "GH_TOKEN", 0.99},
    {Recogniser::prefixed_token, OPENROUTER_KEY_PREFIX, 32, "openrouter", "OPENROUTER_API_KEY", 0.99},
    {Recogniser::prefixed_token, OPENAI_KEY_PREFIX, 23, "openai", "OPENAI_API_KEY", 0.99},
    {Recogniser::prefixed_token, GOOGLE_API_KEY_PREFIX, 24, "gemini", "GEMINI_API_KEY", 0.99},
    {Recogniser::bot_token, {}, 0, "telegram_bot", "TELEGRAM_BOT_TOKEN", 0.99},
    {Recogniser::assignment, {}, 0, "generic_secret", {}, 0.75},
};
// Pins the row count, because find_credential splits the table into nine prefix rows followed by
// two other rows.
static_assert(std::size(CREDENTIAL_PROBES) == 11);

// The probes after the prefix ones; the prefix probes run together.
std::optional<CredentialFind> run_probe(const CredentialProbe& probe, std::string_view text) {
  // Prefix rows are handled by find_credential's shared scan and never reach this function, so
  // that case falls through to nullopt.
  switch (probe.recogniser) {
    case Recogniser::prefixed_token:
      break;
    case Recogniser::bot_token:
      if (const auto token = find_bot_token(text)) {
        return CredentialFind{*token, probe.credential_type, probe.suggested_key_name,
                              probe.confidence};
      }
      break;
    case Recogniser::assignment:
      if (const auto hit = find_assignment(text)) {
        // The assignment's own name becomes the suggested key, so "x DB_PASSWORD = hunter2 y"
        // gives hunter2 under DB_PASSWORD at 0.75.
        return CredentialFind{hit->value, probe.credential_type, hit->name, probe.confidence};
      }
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CredentialFind> find_credential(std::string_view text) {
  // The prefix probes lead the table; their first tokens come from one pass
  // over the text instead of one lower-cased copy and search per prefix.
  constexpr std::size_t PREFIX_PROBES = 9;
  // Fails the build if the table is reordered so that the first nine rows are not exactly the
  // prefix rows, since the indexing below relies on that.
  static_assert([] {
    for (std::size_t i = 0; i < std::size(CREDENTIAL_PROBES); ++i) {
      if ((CREDENTIAL_PROBES[i].recogniser == Recogniser::prefixed_token) != (i < PREFIX_PROBES)) {
        return false;
      }
    }
    return true;
  }());
  std::array<PrefixSpec, PREFIX_PROBES> specs{};
  for (std::size_t i = 0; i < PREFIX_PROBES; ++i) {
    specs[i] = PrefixSpec{CREDENTIAL_PROBES[i].prefix, CREDENTIAL_PROBES[i].min_len};
  }
  std::array<std::optional<PrefixedToken>, PREFIX_PROBES> first{};
  // Tokens arrive ordered by start, so keeping only the first token per row gives each row its
  // earliest token.
  scan_prefixed_tokens_together(text, specs, [&first](const PrefixedToken& token) {
    if (!first[token.index]) first[token.index] = token;
    // Once the first row has a token, nothing later in the text can win.
    return token.index != 0;
  });
  // The lowest row with a token wins wherever that token sits: in "ghp_… ntn_…" the later Notion
  // token beats the earlier GitHub one.
  for (std::size_t i = 0; i < PREFIX_PROBES; ++i) {
    if (!first[i]) continue;
    const CredentialProbe& probe = CREDENTIAL_PROBES[i];
    return CredentialFind{text.substr(first[i]->start, first[i]->end - first[i]->start),
                          probe.credential_type, probe.suggested_key_name, probe.confidence};
  }
  // Reached only when no prefix row found a token anywhere, so a GitHub token after DB_PASSWORD=
  // is reported as github, not as a generic secret.
  for (std::size_t i = PREFIX_PROBES; i < std::size(CREDENTIAL_PROBES); ++i) {
    if (auto hit = run_probe(CREDENTIAL_PROBES[i], text)) return hit;
  }
  return std::nullopt;
}

// Copies the value and key name out of the text so the hit outlives it; credential_type stays a
// view of the table's constant.
std::optional<CredentialHit> probe_credentials(std::string_view text) {
  const std::optional<CredentialFind> found = find_credential(text);
  if (!found) return std::nullopt;
  return CredentialHit{std::string(found->captured_value), found->credential_type,
                       std::string(found->suggested_key_name), found->confidence};
}

// Leaves sanitized_text empty; reasons and flags are the same fixed one-element lists for every
// hit.
CredentialResponse credential_record(std::string captured_value, std::string_view credential_type,
                                     std::string_view suggested_key_name, double confidence) {
  CredentialResponse response;
  response.captured_value = std::move(captured_value);
  response.confidence = confidence;
  response.reasons = {"detected:credential"};
  response.credential_type = std::string(credential_type);
  response.suggested_key_name = std::string(suggested_key_name);
  response.flags = {"Sensitive data"};
  return response;
}

CredentialResponse credential_response(std::string_view text, std::string captured_value,
                                       std::string_view credential_type,
                                       std::string_view suggested_key_name, double confidence) {
  CredentialResponse response = credential_record(std::move(captured_value), credential_type,
                                                  suggested_key_name, confidence);
  // Redaction covers every recognised credential in the text, not just the captured value, so
  // other secrets around it are hidden too.
  response.sanitized_text = regex_redact(text);
  return response;
}
