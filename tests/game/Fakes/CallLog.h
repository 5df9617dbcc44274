#pragma once
// One ordered record of calls shared by the fakes and test commands of a test, so a test can
// assert what ran and in which order across views, stage services and commands.

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

class CallLog {
public:
    /// Appends one call.
    void Add(std::string entry) { Entries.push_back(std::move(entry)); }
    /// Forgets every call.
    void Clear() { Entries.clear(); }
    /// How many calls equal `entry`.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(Entries.begin(), Entries.end(), entry));
    }
    /// True when some call equals `entry`.
    bool Contains(const std::string& entry) const { return Count(entry) > 0; }
    /// The calls that start with `prefix`, in order.
    std::vector<std::string> WithPrefix(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& entry : Entries)
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry);
        return found;
    }

    std::vector<std::string> Entries;
};

}  // namespace TestSupport
