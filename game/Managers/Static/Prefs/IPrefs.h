#pragma once
// A typed key-value store of small persistent values: int, bool, float and string, each type with
// its own key space.

#include <string>

namespace Oskelt {

class IPrefs {
public:
    virtual ~IPrefs() = default;

    /// The stored int of `key`, else `defaultValue`.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    /// Stores an int under `key`, replacing any earlier int of that key.
    virtual void SetInt(const std::string& key, int value) = 0;
    /// The stored bool of `key`, else `defaultValue`.
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    /// Stores a bool under `key`.
    virtual void SetBool(const std::string& key, bool value) = 0;
    /// The stored float of `key`, else `defaultValue`.
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    /// Stores a float under `key`.
    virtual void SetFloat(const std::string& key, float value) = 0;
    /// The stored string of `key`, else `defaultValue`.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    /// Stores a string under `key`.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// True when any of the four dictionaries is missing.
    virtual bool CheckNull() const = 0;
};

}  // namespace Oskelt
