/*
 * Keeps a command's string pairs in one dictionary and converts it to and from JSON.
 */
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"

#include "platform/Json/Json.h"

namespace Oskelt {

void PersistentCommandBase::SaveData(const std::string& key, std::string value)
{
    m_PersistentData.Set(key, std::move(value));
}

Platform::NullableString PersistentCommandBase::GetData(const std::string& key) const
{
    if (const std::string* value = m_PersistentData.Find(key))
        return *value;
    // Null means the key is absent; a stored empty string comes back as a value.
    return nullptr;
}

std::string PersistentCommandBase::SerializeData() const
{
    return Platform::ToJson(m_PersistentData);
}

void PersistentCommandBase::DeserializeData(std::string_view jsonData)
{
    // Parsing into a local first means that a throw leaves the old data untouched.
    auto data = Platform::FromOutsideJson<Platform::Dictionary<std::string, std::string>>(jsonData);
    m_PersistentData = data ? std::move(*data) : Platform::Dictionary<std::string, std::string>{};
}

}  // namespace Oskelt
