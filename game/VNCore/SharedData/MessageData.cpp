/*
 * Measures a message through one process-wide callback and caches the result per message, so
 * changing the provider does not affect a measured message until ResetSize().
 */
#include "game/VNCore/SharedData/MessageData.h"

namespace Oskelt {

float MessageData::Height()
{
    if (!m_HasInitSize) {
        const auto& provider = TextSizeProvider();
        TextSize = provider ? provider(*this) : glm::vec2(0, 0);
        m_HasInitSize = true;
    }
    return TextSize.y + 75;
}

std::function<glm::vec2(const MessageData&)>& MessageData::TextSizeProvider()
{
    static std::function<glm::vec2(const MessageData&)> provider;
    return provider;
}

}  // namespace Oskelt
