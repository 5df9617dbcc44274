#pragma once
// One phone chat message. Shared: the chat view measures it in place.

#include <functional>

#include <glm/vec2.hpp>

#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct MessageData {
    /// Sent by the player's side.
    bool IsSendMyself = false;
    /// Sender name.
    Platform::NullableString Name;
    /// Title badge shown with the sender (none when empty).
    Platform::NullableString Title;
    /// Sender picture, found as "Avatar/" + this name.
    Platform::NullableString AvatarFileName;
    /// Message text.
    Platform::NullableString Content;
    /// Read mark; messages added by scripts keep false.
    bool IsRead = false;

    // View state; never saved.
    float FadeInValue = 1;
    glm::vec2 TextSize{0, 0};

    /// Height of the message in the chat view: measured once (through TextSizeProvider), plus 75.
    float Height();
    /// Forgets the measured size, so the next Height() measures again.
    void ResetSize() { m_HasInitSize = false; }

    /// Measures a message's text in the chat view; set by the chat view (none: size 0).
    static std::function<glm::vec2(const MessageData&)>& TextSizeProvider();

private:
    bool m_HasInitSize = false;

    PLATFORM_RECORD(MessageData, IsSendMyself, Name, Title, AvatarFileName, Content, IsRead)
};

}  // namespace Oskelt
