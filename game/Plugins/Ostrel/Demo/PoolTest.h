#pragma once
// Demo of the pool in use: every frame it takes TargetCount items (none on odd frames when Flash
// is set), stacks them one unit apart and closes the cycle.

#include <optional>

#include "game/Plugins/Ostrel/Demo/PoolDemoItem.h"
#include "game/Plugins/Ostrel/Ostrel.h"
#include "platform/Core/Component.h"

namespace Oskelt {

class PoolTest : public Platform::Component {
public:
    /// Clones one demo item.
    Ostrel<PoolDemoItem>::Template Template;
    /// Items taken per frame (a negative count counts as 0).
    int TargetCount = 0;
    /// Take nothing on odd frames.
    bool Flash = false;

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<Ostrel<PoolDemoItem>> Pool;
};

}  // namespace Oskelt
