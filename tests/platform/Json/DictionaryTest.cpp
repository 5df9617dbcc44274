/*
 * Checks the insertion-ordered dictionary: iteration order under replacement and removal, the
 * throwing and non-throwing ways to add and look up, and the independence of copies. Order is
 * compared through a helper that collects the keys as iteration yields them.
 */
#include "platform/Json/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Dictionary;

namespace {

template <class K, class V>
std::vector<K> KeysOf(const Dictionary<K, V>& dictionary)
{
    std::vector<K> keys;
    for (const auto& [key, value] : dictionary)
        keys.push_back(key);
    return keys;
}

}  // namespace

TEST(Dictionary, KeepsInsertionOrderThroughReplaceAndRemove)
{
    Dictionary<std::string, int> d;
    d.Add("b", 1);
    d.Add("a", 2);
    d["c"] = 3;
    // Replacing a value does not move its key, so "b" stays first.
    d.Set("b", 10);  // keeps its place
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.At("b"), 10);
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.Remove("a"));
    // Removal gave up the old place, so the key counts as new and goes last.
    d.Set("a", 4);  // comes back at the end
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(d.Count(), 3u);
    int value = 0;
    EXPECT_TRUE(d.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(d.TryGetValue("z", value));
    EXPECT_EQ(d.Find("z"), nullptr);
}

TEST(Dictionary, DuplicateAddAndMissingKeyAreErrors)
{
    Dictionary<int, std::string> d{{7, "x"}};
    EXPECT_THROW(d.Add(7, "y"), Platform::DuplicateKeyError);
    // Reports the duplicate by its result and leaves the stored "x" alone, where Add throws.
    EXPECT_FALSE(d.TryAdd(7, "y"));
    EXPECT_EQ(d.At(7), "x");
    EXPECT_THROW(d.At(8), Platform::KeyNotFoundError);
}

TEST(Dictionary, CopiesAreIndependent)
{
    Dictionary<int, std::string> original{{1, "a"}, {2, "b"}};
    Dictionary<int, std::string> copy = original;
    copy.Set(1, "changed");
    copy.Remove(2);
    copy.Set(3, "c");
    EXPECT_EQ(original.At(1), "a");
    EXPECT_TRUE(original.ContainsKey(2));
    EXPECT_FALSE(original.ContainsKey(3));
    EXPECT_EQ(KeysOf(copy), (std::vector<int>{1, 3}));

    Dictionary<int, std::string> assigned;
    assigned = copy;
    // Emptying the source after the assignment shows that `assigned` has its own entries.
    copy.Clear();
    EXPECT_EQ(assigned.At(3), "c");
    EXPECT_EQ(assigned.Count(), 2u);

    // The moved-to dictionary must still find old keys, accept new ones and keep the order.
    Dictionary<int, std::string> moved = std::move(assigned);
    moved.Set(4, "d");
    EXPECT_EQ(KeysOf(moved), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(moved.At(1), "changed");
}
