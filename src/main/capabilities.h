// The capability document: what this build offers, as one fixed line of
// compact JSON for the capabilities mode.
#ifndef MAIN_CAPABILITIES_H_
#define MAIN_CAPABILITIES_H_

#include <string_view>

// The document without its line feed; ASCII only, nothing in it needs an
// escape.
extern const std::string_view CAPABILITIES_JSON;

#endif  // MAIN_CAPABILITIES_H_
