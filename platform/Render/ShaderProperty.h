#pragma once
// Shader properties by identifier: each property name ("_MainTex") maps once to a small integer,
// and materials, property blocks and the global table store values under it.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Platform {

class Texture;

/// The identifier of a property name; the same name always gives the same identifier.
int PropertyToID(std::string_view name);
/// The name an identifier was made from; empty for an identifier never handed out.
const std::string& PropertyName(int id);
/// The identifier of the scale-and-offset vector of a texture property ("_MainTex" → "_MainTex_ST").
int TextureScaleOffsetID(int textureId);

/// One property value: a float, a vector (colours too), a matrix or a texture (null: unset).
using PropertyValue = std::variant<float, glm::vec4, glm::mat4, std::shared_ptr<Texture>>;

/// A small table of property values by identifier, in the order they were first set.
class PropertySheet {
public:
    /// Sets (or replaces) a value.
    void Set(int id, PropertyValue value);
    /// The value under `id`, or null.
    const PropertyValue* Find(int id) const;
    /// Removes the value under `id`, if any.
    void Remove(int id);
    /// Removes every value.
    void Clear() { m_Entries.clear(); }
    /// True when no value is set.
    bool Empty() const { return m_Entries.empty(); }

    struct Entry {
        int Id;
        PropertyValue Value;
    };
    /// Every value, in the order first set.
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

/// The properties of one draw: up to six sheets searched in order (the object's built-ins, the
/// frame's built-ins, the renderer's block, the material, the globals), the first that holds a
/// value winning.
class PropertyLookup {
public:
    /// Adds a sheet searched after those added before; null sheets are skipped.
    void Push(const PropertySheet* sheet);
    /// The first value under `id`, or null.
    const PropertyValue* Find(int id) const;
    /// A float (a vector gives its x), or `fallback`.
    float FindFloat(int id, float fallback = 0) const;
    /// Calls `visit(id, value)` once per identifier, with the value that Find would return.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (int i = 0; i < m_Count; ++i)
            for (const auto& entry : m_Sheets[i]->Entries()) {
                bool shadowed = false;
                for (int j = 0; j < i && !shadowed; ++j)
                    shadowed = m_Sheets[j]->Find(entry.Id) != nullptr;
                if (!shadowed)
                    visit(entry.Id, entry.Value);
            }
    }

private:
    static constexpr int c_MaxSheets = 6;
    const PropertySheet* m_Sheets[c_MaxSheets] = {};
    int m_Count = 0;
};

}  // namespace Platform
