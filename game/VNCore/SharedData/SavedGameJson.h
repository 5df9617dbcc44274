#pragma once
// Reading saved-game records (archives, the slot table) from files, which are outside input:
// besides the JSON layer's rules, `null` where a number, bool or enumeration belongs reads as that
// field's default instead of failing. Anything else malformed throws Platform::JsonError.
//
//     std::optional<Archive> archive = Oskelt::FromSavedGameJson<Archive>(text);

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Json/Json.h"

namespace Oskelt {

namespace SavedGameJsonDetail {

template <class T>
struct Walk {
    static void NullScalarsToDefaults(Platform::Json&) {}
};

template <class T>
void NullScalarsToDefaults(Platform::Json& node)
{
    Walk<T>::NullScalarsToDefaults(node);
}

template <Platform::Record T>
struct Walk<T> {
    static void NullScalarsToDefaults(Platform::Json& node)
    {
        if (!node.is_object())
            return;
        Platform::ForEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::Value;
            auto member = node.find(std::string(field.Name));
            if (member == node.end())
                return;
            if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
                if (member->is_null())
                    node.erase(member);  // a missing member keeps the constructor's default
            } else {
                SavedGameJsonDetail::NullScalarsToDefaults<Value>(*member);
            }
        });
    }
};

template <class T, class A>
struct Walk<std::vector<T, A>> {
    static void NullScalarsToDefaults(Platform::Json& node)
    {
        if (node.is_array())
            for (auto& element : node)
                SavedGameJsonDetail::NullScalarsToDefaults<T>(element);
    }
};

template <class K, class V>
struct Walk<Platform::Dictionary<K, V>> {
    static void NullScalarsToDefaults(Platform::Json& node)
    {
        if (node.is_object())
            for (auto& element : node)
                SavedGameJsonDetail::NullScalarsToDefaults<V>(element);
    }
};

template <class T>
struct Walk<std::shared_ptr<T>> {
    static void NullScalarsToDefaults(Platform::Json& node) { SavedGameJsonDetail::NullScalarsToDefaults<T>(node); }
};

template <class T>
struct Walk<std::optional<T>> {
    static void NullScalarsToDefaults(Platform::Json& node) { SavedGameJsonDetail::NullScalarsToDefaults<T>(node); }
};

}  // namespace SavedGameJsonDetail

/// Reads a saved-game record from JSON text; none for the document `null`; throws Platform::JsonError.
template <class T>
std::optional<T> FromSavedGameJson(std::string_view text)
{
    Platform::Json tree = Platform::ParseJson(text);
    SavedGameJsonDetail::NullScalarsToDefaults<T>(tree);
    return Platform::FromJsonTree<T>(std::move(tree));
}

}  // namespace Oskelt
