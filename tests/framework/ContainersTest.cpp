/*
 * Pins down the rules of the framework's small containers: the order in which they list entries,
 * what they answer for a missing key, and which errors they raise. The tests build their own
 * containers and share no state, so they can run in any order. Several checks turn on whether a
 * returned object is live or detached: a list or map stored under a key can be changed through the
 * handle, while the empty one returned for a missing key is lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/IDictionaryExtensions.h"
#include "framework/MultiPriorityMap.h"
#include "framework/OrderedList.h"
#include "framework/PowerDictionar.h"
#include "framework/ReadOnlyDictionary.h"
#include "framework/SortedMultiMap.h"

using namespace GFramework;

// Lower priorities come first, and negative ones before zero. Equal priorities keep the order of
// adding, so b and d (both 1) precede a and c (both 5).
TEST(MultiPriorityMap, OrdersByPriorityThenInsertion) {
    MultiPriorityMap<std::string, std::string> map;
    map.Add("k", 5, "a");
    map.Add("k", 1, "b");
    map.Add("k", 5, "c");
    map.Add("k", 1, "d");
    map.Add("k", -1, "neg");
    map.Add("k", 0, "zero");
    EXPECT_EQ(map.GetValueAsOrderedList("k"),
              (std::vector<std::string>{"neg", "zero", "b", "d", "a", "c"}));

    auto handedOut = map.GetValueAsOrderedList("k");
    map.Add("k", 0, "later");
    // The map now holds seven values, yet the list taken earlier still has six.
    EXPECT_EQ(handedOut.size(), 6u);  // a fresh list each call
    EXPECT_TRUE(map.GetValueAsOrderedList("missing").empty());
}

// Reading an absent key gives an empty map that is not stored, so what is added to it never
// reaches the outer map.
TEST(MultiPriorityMap, MissingKeyReadsAsUnstoredEmptyMap) {
    MultiPriorityMap<std::string, int> map;
    auto empty = map["k"];
    EXPECT_EQ(empty->Count(), 0u);
    empty->Add(1, 7);
    EXPECT_FALSE(map.ContainsKey("k"));
    EXPECT_TRUE(map.Keys().empty());

    map.Add("second", 1, 1);
    map.Add("first", 1, 1);
    map.Add("second", 2, 2);
    // Keys come in the order of their first adding, not sorted, and adding to "second" again does
    // not move it.
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"second", "first"}));
    map["second"]->Add(0, 9);  // a stored map is live
    // The 9 was added with priority 0, so it precedes the values at priorities 1 and 2.
    EXPECT_EQ(map.GetValueAsOrderedList("second"), (std::vector<int>{9, 1, 2}));
}

TEST(SortedMultiMap, EnumeratesInKeyOrderAndHandsOutLiveLists) {
    SortedMultiMap<int, std::string> map;
    map.Add(3, "c");
    map.Add(1, "a");
    map.Add(2, "b");
    map.Add(1, "a2");
    EXPECT_EQ(map.Keys(), (std::vector<int>{1, 2, 3}));
    std::vector<int> seen;
    for (const auto& [key, list] : map)
        seen.push_back(key);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // Values under one key stay in the order of adding.
    EXPECT_EQ(*map[1], (std::vector<std::string>{"a", "a2"}));

    map[2]->push_back("b2");
    EXPECT_EQ(map[2]->size(), 2u);
    // Key 9 is absent, so the push goes into a detached list and the key stays absent.
    map[9]->push_back("lost");
    EXPECT_FALSE(map.ContainsKey(9));

    // The comparison answers whether its first argument comes first, as for std::sort, so "greater
    // than" gives descending keys.
    SortedMultiMap<int, int> reversed([](const int& a, const int& b) { return a > b; });
    reversed.Add(1, 0);
    reversed.Add(3, 0);
    EXPECT_EQ(reversed.Keys(), (std::vector<int>{3, 1}));
}

namespace {
// The key is inherited. The list functions fill it in when an item is added, so MakeEntry sets
// just the label.
struct Entry : OrderedListItem<int> {
    std::string label;
};
using Entries = OrderedList<int, Entry>;
std::shared_ptr<Entry> MakeEntry(std::string label) {
    auto e = std::make_shared<Entry>();
    e->label = std::move(label);
    return e;
}
}  // namespace

// A missing key answers ~i, where i is the place at which it would be inserted; applying ~ again
// gives that place back. In an empty list i is 0, hence -1. With 10, 20 and 30 in the list, 99
// belongs at 3, hence -4, and 15 belongs at 1.
TEST(OrderedList, BinarySearchAnswersComplementOfInsertionPoint) {
    Entries::List list;
    EXPECT_EQ(Entries::FindItemIndex(list, 5), -1);
    Entries::Add(list, 30, MakeEntry("c"));
    Entries::Add(list, 10, MakeEntry("a"));
    Entries::Add(list, 20, MakeEntry("b"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->label, "a");
    EXPECT_EQ(list[2]->label, "c");
    EXPECT_EQ(Entries::FindItemIndex(list, 20), 1);
    EXPECT_EQ(Entries::FindItemIndex(list, 99), -4);
    EXPECT_EQ(Entries::FindItemIndex(list, 15), ~1);

    std::shared_ptr<Entry> found;
    EXPECT_TRUE(Entries::TryGetValue(list, 30, found));
    EXPECT_EQ(found->label, "c");
    EXPECT_FALSE(Entries::TryGetValue(list, 31, found));
    // A failed lookup clears the output and does not leave the earlier entry in it.
    EXPECT_EQ(found, nullptr);
}

TEST(OrderedList, AddIfNotExistingLeavesItemUntouched) {
    Entries::List list;
    Entries::AddIgnoreOrder(list, 2, MakeEntry("two"));
    Entries::AddIgnoreOrder(list, 1, MakeEntry("one"));
    EXPECT_EQ(list[0]->key, 2);  // not sorted until asked
    // The lookups are binary searches and need sorted keys, so a list filled with AddIgnoreOrder
    // must be sorted before AddIfNotExisting is used on it.
    Entries::Sort(list);
    EXPECT_EQ(list[0]->key, 1);

    auto item = MakeEntry("dup");
    // A marker value: a refused add must leave it at 77. The later successful add uses key 0,
    // which puts the item in front of key 1.
    item->key = 77;
    EXPECT_FALSE(Entries::AddIfNotExisting(list, 2, item));
    EXPECT_EQ(item->key, 77);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(Entries::AddIfNotExisting(list, 0, item));
    EXPECT_EQ(list[0], item);
}

TEST(LockableDictionary, LockRefusesAddAndAssignmentButNotRemoval) {
    // Two templates share this name, one in GFramework and one in the global namespace. With the
    // using directive above, the bare name would be ambiguous, so both uses are qualified.
    GFramework::ReadOnlyDictionary<std::string, int> map;
    map.Add("a", 1);
    // Before locking, Set can create a key, while Add refuses one that already exists.
    map.Set("b", 2);
    EXPECT_THROW(map.Add("a", 3), std::invalid_argument);
    map.Lock();
    EXPECT_THROW(map.Add("c", 3), AccessViolationError);
    EXPECT_THROW(map.Set("a", 9), AccessViolationError);
    EXPECT_EQ(map.Get("a"), 1);
    EXPECT_THROW(map.Get("zz"), std::out_of_range);
    // The lock covers Add and Set; erasing still works on a locked map.
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.size(), 1u);
}

// The view refers to the source and keeps no copy, so a key added afterwards shows up. The source
// must therefore outlive the view.
TEST(ReadOnlyView, ShowsLaterChangesAndRefusesWrites) {
    std::unordered_map<std::string, int> source{{"a", 1}};
    ::ReadOnlyDictionary<std::string, int> view(source);
    source["b"] = 2;
    EXPECT_TRUE(view.ContainsKey("b"));
    EXPECT_EQ(view["b"], 2);
    EXPECT_EQ(view.Count(), 2u);
    // Contains compares the whole pair, so the right key with another value does not match.
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_TRUE(view.IsReadOnly());

    // Written out in place of EXPECT_THROW because the text of the error is checked as well.
    try {
        view.Add("c", 3);
        FAIL();
    } catch (const NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "This dictionary is read-only");
    }
    EXPECT_THROW(view.Remove("a"), NotSupportedError);
    EXPECT_THROW(view.Set("a", 5), NotSupportedError);
    EXPECT_THROW(view.Clear(), NotSupportedError);
    EXPECT_EQ(source.size(), 2u);

    std::vector<std::pair<std::string, int>> copy(3);
    // Copying starts at the given index and leaves earlier slots alone. Two entries from index 1
    // need a size of 3; the target of size 2 below is refused.
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[0].first, "");
    std::vector<std::pair<std::string, int>> small(2);
    EXPECT_THROW(view.CopyTo(small, 1), std::out_of_range);
}

// A second Add replaces the pair. Asking for a key other than the held one gives the value type's
// default, here 0.
TEST(PowerDictionar, HoldsOnePair) {
    PowerDictionar<std::string, int> one;
    one.Add("a", 1);
    one.Add("b", 2);
    EXPECT_EQ(one.GetValue("b"), 2);
    EXPECT_EQ(one.GetValue("a"), 0);
    EXPECT_EQ(one.Key(), "b");

    PowerDictionar<std::shared_ptr<int>, int> byPointer;
    byPointer.Add(nullptr, 5);
    EXPECT_EQ(byPointer.GetValue(nullptr), 0);  // a null key matches nothing
}

TEST(IDictionaryExtensions, ReverseLookups) {
    // A vector of pairs has a fixed order, so the first key found for the value 1 is known to be
    // "x".
    std::vector<std::pair<std::string, int>> ordered{{"x", 1}, {"y", 2}, {"z", 1}};
    std::string key = "unset";
    EXPECT_TRUE(IDictionaryExtensions::TryGetKeyByValue(ordered, 1, key));
    EXPECT_EQ(key, "x");
    EXPECT_FALSE(IDictionaryExtensions::TryGetKeyByValue(ordered, 3, key));
    // A failed search resets the output to an empty key.
    EXPECT_EQ(key, "");

    // The list is replaced, not appended to: "stale" must be gone after the first call.
    std::vector<std::string> keys{"stale"};
    EXPECT_TRUE(IDictionaryExtensions::TryGetKeysByValue(ordered, 1, keys));
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "z"}));
    EXPECT_FALSE(IDictionaryExtensions::TryGetKeysByValue(ordered, 3, keys));
    EXPECT_TRUE(keys.empty());

    std::unordered_map<int, std::shared_ptr<int>> withNull{{1, nullptr}};
    int found = -1;
    // Searching for a null value finds nothing, even though the map holds one.
    EXPECT_FALSE(IDictionaryExtensions::TryGetKeyByValue(withNull, std::shared_ptr<int>(), found));

    // A dictionary can also be passed by pointer, and then a null pointer raises an error with a
    // fixed text.
    const std::unordered_map<int, int>* none = nullptr;
    try {
        IDictionaryExtensions::TryGetKeyByValue(none, 1, found);
        FAIL();
    } catch (const NullArgumentError& e) {
        EXPECT_STREQ(e.what(), "Dictionary is null");
    }
}
