#pragma once
// The phone's list of chats, one 120-unit row each, from a pool; picking a row opens its chat.
// The game shows no list yet: the story opens its chats itself.

#include <functional>
#include <memory>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/VNCore/SharedData/ChatData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class RectTransform;
class Transform;
}  // namespace Platform

namespace Oskelt {

class FriendShowerController;

class FriendListManager : public Platform::Component {
public:
    /// Height of a row.
    static constexpr float c_Height = 120;
    /// Makes one row under the given parent.
    using RowTemplate = std::function<FriendShowerController*(Platform::Transform* parent)>;

    /// Hands the list its row template and the scroll content the rows go under.
    void SetSceneData(RowTemplate row, Platform::RectTransform* scrollViewContent);
    /// Shows one row per chat of `chatDataList`, in order.
    void Show(std::vector<std::shared_ptr<ChatData>> chatDataList);
    /// The rows made so far (tests).
    std::vector<FriendShowerController*> Rows() const;

protected:
    void Start() override;

private:
    RowTemplate m_Template;
    Platform::Ref<Platform::RectTransform> m_ScrollViewContent;
    std::unique_ptr<Ostrel<FriendShowerController>> m_Pool;
    std::vector<std::shared_ptr<ChatData>> m_ChatDataList;
};

}  // namespace Oskelt
