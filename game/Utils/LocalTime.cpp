/*
 * Turns times into text in the local time zone through strftime.
 */
#include "game/Utils/LocalTime.h"

#include <chrono>

namespace Oskelt {

std::string FormatLocalTime(std::time_t time, const char* format)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    // strftime returns 0 when the text and its terminator do not fit, which gives an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

std::string LocalDateToday()
{
    return FormatLocalTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()), "%Y/%m/%d");
}

}  // namespace Oskelt
