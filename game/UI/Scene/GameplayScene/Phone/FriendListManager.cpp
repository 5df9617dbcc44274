/*
 * Lays out one row per chat inside a scroll view: Show sizes the content, then takes a pool row
 * for each chat, places it and hands it the chat. SetSceneData must come first, since the pool is
 * built from its template.
 */
#include "game/UI/Scene/GameplayScene/Phone/FriendListManager.h"

#include "game/UI/Scene/GameplayScene/Phone/FriendShowerController.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {

void FriendListManager::SetSceneData(RowTemplate row, Platform::RectTransform* scrollViewContent)
{
    m_Template = std::move(row);
    m_ScrollViewContent = scrollViewContent;
}

void FriendListManager::Start()
{
    if (!m_Pool && m_Template)
        m_Pool = std::make_unique<Ostrel<FriendShowerController>>(m_Template, m_ScrollViewContent.Get());
}

void FriendListManager::Show(std::vector<std::shared_ptr<ChatData>> chatDataList)
{
    // Show may run before the component's own Start, so the pool is made here; an existing pool is
    // kept.
    Start();
    m_ChatDataList = std::move(chatDataList);
    // Three chats give 3 × 120 = 360 units, with rows at y 0, -120 and -240; an empty list shrinks
    // the content to 0.
    if (Platform::RectTransform* content = m_ScrollViewContent.Get())
        content->SetSizeDelta({content->SizeDelta().x, c_Height * static_cast<float>(m_ChatDataList.size())});
    if (!m_Pool)
        return;
    for (std::size_t i = 0; i < m_ChatDataList.size(); ++i) {
        FriendShowerController* row = m_Pool->GetObject();
        if (Platform::RectTransform* rect = row->TransformCache())
            rect->SetAnchoredPosition({0, -c_Height * static_cast<float>(i)});
        row->Init(m_ChatDataList[i]);
    }
    m_Pool->OnUpdate();
}

std::vector<FriendShowerController*> FriendListManager::Rows() const
{
    return m_Pool ? m_Pool->Items() : std::vector<FriendShowerController*>{};
}

}  // namespace Oskelt
