#pragma once
// The summary of one save slot (filled in by the save-slot table).

#include <string>
#include <vector>

#include "platform/Json/FieldTable.h"
#include "platform/Json/Nullable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct ArchiveInfo {
    /// The slot's display name.
    Platform::NullableString ArchiveName;
    /// When it was saved, as text.
    Platform::NullableString SaveTime;
    /// Text shown for the slot (the latest line).
    Platform::NullableString Content;
    /// Slot number, 0 to 99.
    int Index = 0;
    /// Tags of the slot: a saved slot has 8 positions, unset ones null; the used tags run from
    /// position 0 to the first null.
    Platform::Nullable<std::vector<Platform::NullableString>> Tags;

    PLATFORM_RECORD(ArchiveInfo, ArchiveName, SaveTime, Content, Index, Tags)
};

}  // namespace Oskelt
