#pragma once
// The platform log: three levels, a console sink by default, replaceable for tests.

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes an information line.
    static void Info(std::string_view message);
    /// Writes a warning line.
    static void Warning(std::string_view message);
    /// Writes an error line.
    static void Error(std::string_view message);
    /// Writes a line at the given level.
    static void Write(LogLevel level, std::string_view message);

    /// Replaces the sink; an empty sink restores the console. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace Platform
