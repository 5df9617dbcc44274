/*
 * Gives property names integer identifiers, stores values in small tables searched linearly, and
 * looks a value up through several tables in order. The name table is shared and guarded by a
 * mutex, while sheets and lookups have no locking. Identifiers count up from 0 and are not
 * released, so callers can keep them in statics. A PropertyLookup holds only pointers, so its
 * sheets must outlive it.
 */
#include "platform/Render/ShaderProperty.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Platform {
namespace {

struct PropertyTable {
    std::mutex Lock;
    std::unordered_map<std::string, int> Ids;
    std::deque<std::string> Names;  // by identifier; a deque keeps each name where it is
    std::unordered_map<int, int> ScaleOffsetIds;
};

PropertyTable& Table()
{
    static PropertyTable table;
    return table;
}

// The caller must hold the table's lock. A new identifier is the name's index in Names: the first
// name gets 0, the next new one 1.
int Intern(PropertyTable& table, std::string_view name)
{
    auto found = table.Ids.find(std::string(name));
    if (found != table.Ids.end())
        return found->second;
    const int id = static_cast<int>(table.Names.size());
    table.Names.emplace_back(name);
    table.Ids.emplace(std::string(name), id);
    return id;
}

}  // namespace

int PropertyToID(std::string_view name)
{
    auto& table = Table();
    std::lock_guard lock(table.Lock);
    return Intern(table, name);
}

const std::string& PropertyName(int id)
{
    static const std::string none;
    auto& table = Table();
    std::lock_guard lock(table.Lock);
    if (id < 0 || id >= static_cast<int>(table.Names.size()))
        return none;
    // The reference stays valid after the lock is released, since names are only appended and
    // never changed.
    return table.Names[id];
}

int TextureScaleOffsetID(int textureId)
{
    auto& table = Table();
    std::lock_guard lock(table.Lock);
    auto found = table.ScaleOffsetIds.find(textureId);
    if (found != table.ScaleOffsetIds.end())
        return found->second;
    if (textureId < 0 || textureId >= static_cast<int>(table.Names.size()))
        throw std::out_of_range("Unknown shader property identifier " + std::to_string(textureId));
    const std::string name = table.Names[textureId] + "_ST";
    // Calls Intern because PropertyToID would lock the mutex again, and this thread already holds
    // it.
    const int id = Intern(table, name);
    table.ScaleOffsetIds.emplace(textureId, id);
    return id;
}

void PropertySheet::Set(int id, PropertyValue value)
{
    for (auto& entry : m_Entries)
        if (entry.Id == id) {
            // Replacing in place keeps the entry's position.
            entry.Value = std::move(value);
            return;
        }
    m_Entries.push_back({id, std::move(value)});
}

const PropertyValue* PropertySheet::Find(int id) const
{
    for (const auto& entry : m_Entries)
        if (entry.Id == id)
            return &entry.Value;
    return nullptr;
}

void PropertySheet::Remove(int id)
{
    std::erase_if(m_Entries, [id](const Entry& entry) { return entry.Id == id; });
}

void PropertyLookup::Push(const PropertySheet* sheet)
{
    if (!sheet)
        return;
    if (m_Count == c_MaxSheets)
        throw std::logic_error("A draw takes at most six property sheets");
    m_Sheets[m_Count++] = sheet;
}

const PropertyValue* PropertyLookup::Find(int id) const
{
    for (int i = 0; i < m_Count; ++i)
        if (const PropertyValue* value = m_Sheets[i]->Find(id))
            return value;
    return nullptr;
}

float PropertyLookup::FindFloat(int id, float fallback) const
{
    const PropertyValue* value = Find(id);
    if (!value)
        return fallback;
    if (const float* number = std::get_if<float>(value))
        return *number;
    if (const glm::vec4* vector = std::get_if<glm::vec4>(value))
        return vector->x;
    // A matrix or texture ends up here even if a later sheet holds a float, because Find stops at
    // the first sheet with the identifier.
    return fallback;
}

}  // namespace Platform
