#pragma once
// One backlog entry. Entries are shared objects: the backlog view measures them in place, and a
// jump back from the backlog finds its entry by identity.

#include <glm/vec2.hpp>

#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct History {
    /// Script of the entry.
    Platform::NullableString ScriptName;
    /// Index of the command that made it (the line, or the choice command).
    int TargetIndex = 0;
    /// The entry records a choice made.
    bool IsChioce = false;
    /// Speaker name shown (null for a choice).
    Platform::NullableString Name;
    /// The line's text without pose markup; for a choice ">" and the option's text.
    Platform::NullableString Content;
    /// Voice key of the speaker (null when none, and for a choice).
    Platform::NullableString VoiceKey;

    // Layout caches of the backlog view; never saved.
    bool HasGeneratedSize = false;
    glm::vec2 TextSizeDelta{0, 0};
    bool IsRenderSize = false;

    PLATFORM_RECORD(History, ScriptName, TargetIndex, IsChioce, Name, Content, VoiceKey)
};

}  // namespace Oskelt
