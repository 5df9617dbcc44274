#pragma once
// A dictionary that keeps its keys in insertion order, so that records written to JSON list their
// entries in the order the game stored them. Keys are strings or integers (integer keys are written
// to JSON as decimal text). Replacing a value keeps its key's place; removing a key forgets it.

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/Strings/Numbers.h"

namespace Platform {

/// Raised by Dictionary::Add for a key that is already present.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Raised by Dictionary::At for a key that is not present.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <class TKey, class TValue>
class Dictionary {
    static_assert(std::is_same_v<TKey, std::string> || (std::is_integral_v<TKey> && !std::is_same_v<TKey, bool>),
                  "Dictionary keys are std::string or an integer type");

public:
    using KeyType = TKey;
    using MappedType = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    /// An empty dictionary.
    Dictionary() = default;
    /// A dictionary of `entries` in their order; a repeated key keeps its first place and last value.
    Dictionary(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries)
            Set(entry.first, entry.second);
    }
    Dictionary(const Dictionary& other) : m_Entries(other.m_Entries) { Reindex(); }
    Dictionary(Dictionary&& other) noexcept = default;
    Dictionary& operator=(const Dictionary& other)
    {
        if (this != &other) {
            Dictionary copy(other);  // entries hold const keys, so copy whole and move in
            *this = std::move(copy);
        }
        return *this;
    }
    Dictionary& operator=(Dictionary&& other) noexcept = default;

    /// Number of entries.
    std::size_t Count() const noexcept { return m_Entries.size(); }
    /// True when there are no entries.
    bool Empty() const noexcept { return m_Entries.empty(); }
    /// True when `key` is present.
    bool ContainsKey(const TKey& key) const { return m_Index.find(key) != m_Index.end(); }

    /// Adds a new entry at the end; throws DuplicateKeyError when `key` is already present.
    void Add(const TKey& key, TValue value)
    {
        if (!TryAdd(key, std::move(value)))
            throw DuplicateKeyError("An item with the same key has already been added. Key: " + KeyText(key));
    }
    /// Adds a new entry at the end unless `key` is present; returns whether it was added.
    bool TryAdd(const TKey& key, TValue value)
    {
        if (ContainsKey(key))
            return false;
        Append(key, std::move(value));
        return true;
    }
    /// Stores `value` under `key`: replaces the value in place, or adds a new entry at the end.
    void Set(const TKey& key, TValue value)
    {
        if (auto found = m_Index.find(key); found != m_Index.end())
            found->second->second = std::move(value);
        else
            Append(key, std::move(value));
    }
    /// The value of `key`, added at the end with a default value when absent.
    TValue& operator[](const TKey& key)
    {
        if (auto found = m_Index.find(key); found != m_Index.end())
            return found->second->second;
        return Append(key, TValue{}).second;
    }
    /// The value of `key`; throws KeyNotFoundError when absent.
    TValue& At(const TKey& key)
    {
        if (TValue* value = Find(key))
            return *value;
        throw KeyNotFoundError("The given key was not present in the dictionary. Key: " + KeyText(key));
    }
    /// The value of `key`; throws KeyNotFoundError when absent.
    const TValue& At(const TKey& key) const { return const_cast<Dictionary*>(this)->At(key); }
    /// The value of `key`, or null when absent.
    TValue* Find(const TKey& key)
    {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }
    /// The value of `key`, or null when absent.
    const TValue* Find(const TKey& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    /// Copies the value of `key` into `value` and returns true, or returns false when absent.
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const TValue* found = Find(key);
        if (found == nullptr)
            return false;
        value = *found;
        return true;
    }
    /// Removes `key`; returns whether it was present.
    bool Remove(const TKey& key)
    {
        auto found = m_Index.find(key);
        if (found == m_Index.end())
            return false;
        m_Entries.erase(found->second);
        m_Index.erase(found);
        return true;
    }
    /// Removes every entry.
    void Clear() noexcept
    {
        m_Entries.clear();
        m_Index.clear();
    }

    /// Entries in insertion order.
    iterator begin() noexcept { return m_Entries.begin(); }
    iterator end() noexcept { return m_Entries.end(); }
    const_iterator begin() const noexcept { return m_Entries.begin(); }
    const_iterator end() const noexcept { return m_Entries.end(); }

    /// Same entries in the same order.
    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.m_Entries == b.m_Entries; }

private:
    static std::string KeyText(const TKey& key)
    {
        if constexpr (std::is_same_v<TKey, std::string>)
            return key;
        else
            return FormatInt(static_cast<std::int64_t>(key));
    }
    value_type& Append(const TKey& key, TValue value)
    {
        m_Entries.emplace_back(key, std::move(value));
        auto last = std::prev(m_Entries.end());
        m_Index.emplace(key, last);
        return *last;
    }
    void Reindex()
    {
        m_Index.clear();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            m_Index.emplace(it->first, it);
    }

    std::list<value_type> m_Entries;
    std::unordered_map<TKey, iterator> m_Index;
};

}  // namespace Platform
