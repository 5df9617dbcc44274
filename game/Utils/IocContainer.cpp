#include "game/Utils/IocContainer.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Oskelt {

std::string TypeFullName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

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
    auto [it, inserted] = m_Container.Entries.insert_or_assign(std::type_index(key), std::move(entry));
    if (inserted)
        m_Container.Order.push_back(std::type_index(key));
}

}  // namespace Oskelt
