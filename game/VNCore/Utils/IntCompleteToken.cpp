#include "game/VNCore/Utils/IntCompleteToken.h"

#include <atomic>

#include "platform/Tween/Tweens.h"

namespace Oskelt {

namespace {
std::atomic<int> m_NowToken{0};
}

int IntCompleteToken::GetToken()
{
    int token = m_NowToken.fetch_add(1, std::memory_order_relaxed) + 1;
    while (token == c_NoToken)
        token = m_NowToken.fetch_add(1, std::memory_order_relaxed) + 1;
    return token;
}

int IntCompleteToken::Complete(int token)
{
    // Bounded: a completion that keeps starting tweens under its own token cannot hang the frame.
    constexpr int c_MaxRounds = 16;
    int total = 0;
    for (int round = 0; round < c_MaxRounds; ++round) {
        const int completed = Platform::Tweens::Complete(token);
        if (completed == 0)
            break;
        total += completed;
    }
    return total;
}

}  // namespace Oskelt
