#pragma once
// Captures every log line written while it lives, for assertions.

#include "platform/Core/Log.h"

#include <string>
#include <vector>

namespace TestSupport {

struct LogEntry {
    Platform::LogLevel Level;
    std::string Message;
};

class LogCapture {
public:
    LogCapture()
    {
        m_Previous = Platform::Log::SetSink(
            [this](Platform::LogLevel level, std::string_view message) { Entries.push_back({level, std::string(message)}); });
    }
    ~LogCapture() { Platform::Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when some line at `level` contains `text`.
    bool Contains(Platform::LogLevel level, const std::string& text) const
    {
        for (const auto& entry : Entries)
            if (entry.Level == level && entry.Message.find(text) != std::string::npos)
                return true;
        return false;
    }
    /// How many lines were written at `level`.
    int Count(Platform::LogLevel level) const
    {
        int count = 0;
        for (const auto& entry : Entries)
            count += entry.Level == level;
        return count;
    }

    std::vector<LogEntry> Entries;

private:
    Platform::Log::Sink m_Previous;
};

}  // namespace TestSupport
