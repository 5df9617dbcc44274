#pragma once
// Readable C++ type names for messages: the one place the compiler's mangled names are decoded.

#include <string>
#include <typeinfo>

namespace Oskelt {

/// The readable qualified name of a type ("Oskelt::StateModel"); the raw name when it cannot be decoded.
std::string TypeFullName(const std::type_info& type);

/// The readable qualified name of `T`.
template <class T>
std::string TypeFullName()
{
    return TypeFullName(typeid(T));
}

}  // namespace Oskelt
