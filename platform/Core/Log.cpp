/*
 * Sends each message to the installed sink or, when none is set, to the console. The level
 * functions all lead to Write, which shares its lock with SetSink.
 */
#include "platform/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

// The image worker may log from its thread; the sink is swapped and called under one lock.
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink()
{
    // Built on first use, so logging also works while other static objects are being constructed.
    static Log::Sink sink;
    return sink;
}

void WriteToConsole(LogLevel level, std::string_view message)
{
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    FILE* stream = level == LogLevel::Info ? stdout : stderr;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stream, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
    std::fflush(stream);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    // Held while the sink runs, so a sink must not call back into Log: this mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink())
        CurrentSink()(level, message);
    else
        WriteToConsole(level, message);
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Platform
