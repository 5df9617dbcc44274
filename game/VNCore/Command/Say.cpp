#include "game/VNCore/Command/Say.h"

#include <string_view>

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

Say::Say() : m_TextCompleteToken(IntCompleteToken::GetToken()), m_PoseCompleteToken(IntCompleteToken::GetToken())
{
}

void Say::Execute() { ThrowCommandNotAvailable("Say"); }

void Say::End() {}

void Say::Preload() {}

void Say::Exit() {}

float Say::GetExtraWaitTargetTime() { return 0; }

float Say::GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow)
{
    waitName.clear();
    onlyAutoplayShow = false;
    return 0;
}

void Say::OnUpdate() {}

std::string Say::GetRawText() const
{
    // A tag is "<pose=" with at least one character after it and a closing ">" somewhere later;
    // an opening that never closes is ordinary text.
    constexpr std::string_view c_PoseTagStart = "<pose=";
    const std::string_view content = Content.ValueOrEmpty();
    std::string raw;
    raw.reserve(content.size());
    std::size_t i = 0;
    while (i < content.size()) {
        if (content[i] == '<' && i + c_PoseTagStart.size() < content.size() &&
            content.compare(i, c_PoseTagStart.size(), c_PoseTagStart) == 0) {
            if (const std::size_t end = content.find('>', i); end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        raw += content[i++];
    }
    return raw;
}

}  // namespace Oskelt
