/*
 * Does the lookup, storing and error raising that the header's templates share. They turn a type
 * into its type_info and call in here, so nothing in this part depends on the object's type.
 */
#include "game/Utils/IocContainer.h"

namespace Oskelt {

void IocContainer::ThrowMissing(const std::type_info& key)
{
    throw std::runtime_error("No object of type " + TypeFullName(key) + " registered");
}

void IocContainer::ThrowInvalidCast(const std::type_info& stored, const std::type_info& wanted)
{
    throw InvalidCastError("Unable to cast object of type '" + TypeFullName(stored) + "' to type '" +
                           TypeFullName(wanted) + "'.");
}

const IocContainer::Entry* IocContainer::Find(const std::type_info& key) const
{
    auto found = m_Container.Entries.find(std::type_index(key));
    return found == m_Container.Entries.end() ? nullptr : &found->second;
}

void IocContainer::Store(const std::type_info& key, Entry entry)
{
    // The flag is true only for a new key, so storing again adds no second item to Order.
    auto [it, inserted] = m_Container.Entries.insert_or_assign(std::type_index(key), std::move(entry));
    if (inserted)
        m_Container.Order.push_back(std::type_index(key));
}

}  // namespace Oskelt
