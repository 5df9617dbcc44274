#pragma once

#include <utility>

#include "game/Plugins/Ostrel/Ostrel.h"

namespace Oskelt {

/// Makes object pools.
class OstrelHelper {
public:
    /// A new pool cloning `target` under `parent`.
    template <class T>
    static Ostrel<T> Pool(typename Ostrel<T>::Template target, Platform::Transform* parent)
    {
        return Ostrel<T>(std::move(target), parent);
    }
};

}  // namespace Oskelt
