#pragma once
// Declared in the vocabulary without an effect: executing it fails as not implemented.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class AddTransform : public CommandBase {
public:
    /// Throws std::logic_error "The method or operation is not implemented.".
    void Execute() override;

    PLATFORM_RECORD_DERIVED(AddTransform, CommandBase)
};

}  // namespace Oskelt
