#pragma once
// The backlog: at most MAX_HISTORY_COUNT entries, oldest first. Entries are shared objects.

#include <functional>
#include <memory>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "game/VNCore/SharedData/History.h"

namespace Oskelt {

class HistoryModel : public IClearStateable, public IDisposable {
public:
    /// Entries kept by Add.
    static constexpr int MAX_HISTORY_COUNT = 500;

    /// Subscribes to a font change through `subscribeFontChanged` (which returns the unsubscribe
    /// action); none: no subscription.
    explicit HistoryModel(
        const std::function<std::function<void()>(std::function<void()>)>& subscribeFontChanged = {});

    ~HistoryModel() override;
    HistoryModel(const HistoryModel&) = delete;
    HistoryModel& operator=(const HistoryModel&) = delete;

    /// The backlog, oldest first.
    std::vector<std::shared_ptr<History>> HistoryList;

    /// Appends `history`, first dropping the oldest entry when 500 or more are held.
    void Add(std::shared_ptr<History> history);
    /// Makes the backlog measure every entry again.
    void OnFontChanged();
    /// A new empty list (a list held elsewhere is not emptied).
    void ClearState() override { HistoryList = {}; }
    /// Logs "HistoryModel Dispose" and unsubscribes from the font change.
    void Dispose() override;

private:
    std::function<void()> m_Unsubscribe;
};

}  // namespace Oskelt
