/*
 * Defines the records that the JSON tests write and read. A member is stored only if its record's
 * macro names it, and the order there is the order in the text, which the tests compare exactly.
 */
#pragma once
// A record with one field of each kind the game stores, for the JSON tests.

#include "platform/Json/Json.h"
#include "platform/Json/Nullable.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Platform {
// GoogleTest looks this up in the namespace of the argument, so it has to stay in Platform. Quotes
// tell an empty text from null.
inline void PrintTo(const NullableString& text, std::ostream* out)
{
    *out << (text.IsNull() ? std::string("null") : '"' + text.Value() + '"');
}
}  // namespace Platform

namespace JsonSample {

enum class Kind { None = 0, First = 1, Second = 2 };

// Tests fill the first six members by position, so new ones belong after them.
struct Entry {
    std::string ScriptName;
    int TargetIndex = 0;
    bool IsChioce = false;
    Platform::NullableString Name;
    Platform::NullableString Content;
    Platform::NullableString VoiceKey;
    bool HasGeneratedSize = false;  // a layout cache: never stored
    PLATFORM_RECORD(Entry, ScriptName, TargetIndex, IsChioce, Name, Content, VoiceKey)
};

// Some defaults are not zero or empty, which lets tests see that absent members were left alone.
struct Sample {
    Platform::NullableString Title;
    std::string Label = "default";
    int Index = -1;
    std::int64_t Big = 0;
    float Volume = 0.4f;
    float Scale = 1.0f;
    double Ratio = 0.1;
    Kind Option = Kind::None;
    std::vector<Entry> Entries;
    Platform::Nullable<std::vector<std::string>> Tags;
    Platform::Dictionary<int, std::string> ByIndex;
    Platform::Nullable<Platform::Dictionary<std::string, float>> Volumes;
    std::shared_ptr<Entry> Shared;
    std::shared_ptr<Entry> Missing;
    Platform::Dictionary<std::string, Platform::Dictionary<int, std::string>> Nested;
    PLATFORM_RECORD(Sample, Title, Label, Index, Big, Volume, Scale, Ratio, Option, Entries, Tags, ByIndex, Volumes,
                    Shared, Missing, Nested)
};

}  // namespace JsonSample
