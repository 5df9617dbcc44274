#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Oskelt {

/// One entry of the back/cancel stack: what a cancel runs, the id its owner removes it by, and
/// whether it is dropped when it runs.
class CancelAction {
public:
    /// Makes the entry.
    CancelAction(std::function<void()> action, std::string id, bool isOneTime)
        : m_Action(std::move(action)), m_Id(std::move(id)), m_IsOneTime(isOneTime)
    {
    }

    /// What a cancel runs.
    const std::function<void()>& Action() const { return m_Action; }
    /// The key under which the owner removes it.
    const std::string& Id() const { return m_Id; }
    /// True: removed from the stack when it runs; false: runs at every cancel while on top.
    bool IsOneTime() const { return m_IsOneTime; }

private:
    std::function<void()> m_Action;
    std::string m_Id;
    bool m_IsOneTime;
};

}  // namespace Oskelt
