/*
 * Keeps a backlog of limited length and marks its entries' sizes as outdated when the font
 * changes. The font handler captures `this`, so the subscription must end no later than the object
 * does.
 */
#include "game/VNCore/Architecture/Model/HistoryModel.h"

#include "platform/Core/Log.h"

namespace Oskelt {

HistoryModel::HistoryModel(const std::function<std::function<void()>(std::function<void()>)>& subscribeFontChanged)
{
    // The subscribe call returns the function that undoes it; without a subscriber the model
    // simply ignores font changes.
    if (subscribeFontChanged)
        m_Unsubscribe = subscribeFontChanged([this] { OnFontChanged(); });
}

HistoryModel::~HistoryModel()
{
    // An engine dropped without Dispose must not leave its handler subscribed.
    if (m_Unsubscribe)
        m_Unsubscribe();
}

void HistoryModel::Add(std::shared_ptr<History> history)
{
    // When full, the oldest entry makes room for the new one.
    if (HistoryList.size() >= static_cast<std::size_t>(MAX_HISTORY_COUNT))
        HistoryList.erase(HistoryList.begin());
    HistoryList.push_back(std::move(history));
}

void HistoryModel::OnFontChanged()
{
    for (const auto& entry : HistoryList) {
        if (entry) {
            entry->HasGeneratedSize = false;
            entry->IsRenderSize = false;
        }
    }
}

void HistoryModel::Dispose()
{
    Platform::Log::Info("HistoryModel Dispose");
    if (m_Unsubscribe) {
        // Cleared before the call, so a second Dispose or the destructor does not unsubscribe
        // again.
        auto unsubscribe = std::move(m_Unsubscribe);
        m_Unsubscribe = nullptr;
        unsubscribe();
    }
}

}  // namespace Oskelt
