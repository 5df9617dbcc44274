#include "game/VNCore/Utils/IntCompleteToken.h"

#include <atomic>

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

}  // namespace Oskelt
