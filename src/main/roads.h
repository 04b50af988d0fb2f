// The four mode roads: each turns the text into its one complete report line.
#ifndef MAIN_ROADS_H_
#define MAIN_ROADS_H_

#include <string>
#include <string_view>

enum class Road { inspect, sanitize, detect_credentials, capabilities };

// The road a mode selects, matched byte for byte; anything else is inspect.
Road road_for_mode(std::string_view mode);

// The whole line the road writes for `text`, line feed included.
std::string report_line(Road road, std::string_view text);

#endif  // MAIN_ROADS_H_
