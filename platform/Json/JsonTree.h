#pragma once
// The untyped JSON value of the platform: nlohmann's ordered tree, members kept in document order.

#include <nlohmann/json.hpp>

namespace Platform {

/// An untyped JSON value, members kept in document order.
using Json = nlohmann::ordered_json;

}  // namespace Platform
