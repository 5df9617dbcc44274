#pragma once
// A multicast event: handlers run in subscription order and may unsubscribe (or subscribe)
// while it is being raised; such changes take effect from the next raise.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Log.h"

namespace Platform {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    /// Adds a handler; returns the id that removes it.
    Id Subscribe(Handler handler)
    {
        const Id id = ++m_NextId;
        m_Handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    /// Removes the handler with this id; an unknown id changes nothing.
    void Unsubscribe(Id id)
    {
        std::erase_if(m_Handlers, [id](const Entry& entry) { return entry.Id == id; });
    }
    /// Removes every handler.
    void Clear() { m_Handlers.clear(); }
    /// Number of handlers.
    size_t Count() const { return m_Handlers.size(); }
    /// True when no handler is subscribed.
    bool Empty() const { return m_Handlers.empty(); }

    /// Runs every handler; an exception stops the raise and reaches the caller.
    void Raise(Args... args) const
    {
        const auto snapshot = m_Handlers;
        for (const auto& entry : snapshot)
            if (IsStillSubscribed(entry.Id))
                (*entry.Function)(args...);
    }

    /// Runs every handler; an exception from one is logged and the others still run.
    void RaiseGuarded(std::string_view what, Args... args) const
    {
        const auto snapshot = m_Handlers;
        for (const auto& entry : snapshot) {
            if (!IsStillSubscribed(entry.Id))
                continue;
            try {
                (*entry.Function)(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string(what) + ": " + error.what());
            } catch (...) {
                Log::Error(std::string(what) + ": unknown error");
            }
        }
    }

private:
    struct Entry {
        Event::Id Id;
        std::shared_ptr<Handler> Function;
    };

    bool IsStillSubscribed(Id id) const
    {
        return std::any_of(m_Handlers.begin(), m_Handlers.end(), [id](const Entry& e) { return e.Id == id; });
    }

    std::vector<Entry> m_Handlers;
    Id m_NextId = 0;
};

}  // namespace Platform
