#pragma once
// Dates and times as the player's clock shows them, for save times, screenshot names and the
// date the menus print.

#include <ctime>
#include <string>

namespace Oskelt {

/// `time` in local time, formatted with the strftime `format` (at most 63 bytes of output).
std::string FormatLocalTime(std::time_t time, const char* format);

/// Today's date in local time as "yyyy/MM/dd".
std::string LocalDateToday();

}  // namespace Oskelt
