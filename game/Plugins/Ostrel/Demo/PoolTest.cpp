/*
 * Builds the pool in Start, then runs one complete take-and-close cycle per Update.
 */
#include "game/Plugins/Ostrel/Demo/PoolTest.h"

#include <algorithm>

#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

void PoolTest::Start()
{
    Pool.emplace(Template, nullptr);
}

void PoolTest::Update()
{
    if (!Pool)
        return;
    const bool oddFrame = Platform::Runtime::Current().Clock().FrameCount() % 2 == 1;
    const int count = Flash && oddFrame ? 0 : std::max(TargetCount, 0);
    for (int i = 0; i < count; ++i) {
        PoolDemoItem* item = Pool->GetObject();
        if (item->TransformCache)
            item->TransformCache->SetLocalPosition({0.0f, static_cast<float>(i), 0.0f});
    }
    // Needed even when count is 0. If the last frame took 5 items and this one 3, items 3 and 4 go
    // to sleep here.
    Pool->OnUpdate();
}

}  // namespace Oskelt
