#pragma once
// The running quiz score.

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"

namespace Oskelt {

class KnowledgeScoreModel : public IClearStateable {
public:
    /// The score; each quiz result is added to it.
    int Score = 0;

    /// Score 0.
    void ClearState() override { Score = 0; }
};

}  // namespace Oskelt
