#pragma once
// Nullable values of records: a list, dictionary, record or number that may be absent, written to
// JSON as `null`. Strings use Platform::NullableString; shared records use std::shared_ptr<T>
// (null pointer = `null`).

#include <optional>

namespace Platform {

/// A value that may be null, e.g. `Nullable<std::vector<int>>`, `Nullable<Dictionary<std::string, int>>`.
template <class T>
using Nullable = std::optional<T>;

}  // namespace Platform
