/*
 * Checks the ordered dictionary that holds cards by integer key. Keys(), IndexOf() and iteration
 * follow insertion order, a repeated key is refused, and a merge takes either the whole other
 * dictionary or nothing. Make() stores each key's own digits as its value, so a lookup that lands
 * on the wrong entry shows up in the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/catalogue/CardDictionary.h"

namespace model {
namespace {

using Dict = CardDictionary<std::string>;

Dict Make(std::initializer_list<int32_t> keys) {
    Dict dict;
    for (int32_t key : keys)
        dict.Add(key, std::make_shared<std::string>(std::to_string(key)));
    return dict;
}

TEST(CardDictionary, KeepsInsertionOrderAndRefusesRepeats) {
    Dict dict = Make({30, 10, 20});
    EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{30, 10, 20}));
    EXPECT_FALSE(dict.Add(10, std::make_shared<std::string>("again")));
    EXPECT_EQ(*dict.Get(10), "10");
    EXPECT_EQ(dict.Get(99), nullptr);
    EXPECT_EQ(dict.IndexOf(20), 2u);
    std::vector<std::string> walked;
    for (const auto& [key, value] : dict)
        walked.push_back(*value);
    EXPECT_EQ(walked, (std::vector<std::string>{"30", "10", "20"}));
}

TEST(CardDictionary, MergeIsAllOrNothing) {
    Dict dict = Make({1, 2});
    Dict clash = Make({5, 2, 6});
    // Key 5 comes before the clash on 2, so a merge that inserted while it checked would leave 5
    // behind in dict.
    auto duplicate = dict.Merge(clash);
    ASSERT_TRUE(duplicate.has_value());
    EXPECT_EQ(*duplicate, 2);
    EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{1, 2}));

    EXPECT_FALSE(dict.Merge(Make({4, 3})).has_value());
    EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{1, 2, 4, 3}));
}

TEST(CardDictionary, RemoveAndSetKeepTheIndexRight) {
    Dict dict = Make({1, 2, 3, 4});
    EXPECT_TRUE(dict.Remove(2));
    EXPECT_FALSE(dict.Remove(2));
    EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(*dict.Get(4), "4");
    // Removing 2 moves 4 from position 3 to position 2, so positions after the gap must be brought
    // up to date.
    EXPECT_EQ(dict.IndexOf(4), 2u);
    dict.Set(3, std::make_shared<std::string>("three"));
    dict.Set(9, std::make_shared<std::string>("nine"));
    EXPECT_EQ(dict.Keys(), (std::vector<int32_t>{1, 3, 4, 9}));
    EXPECT_EQ(*dict.Get(3), "three");
    EXPECT_TRUE(dict.Add(2, std::make_shared<std::string>("back")));
    // A key added again after removal goes to the end, behind 1, 3, 4 and 9, not back to its old
    // place.
    EXPECT_EQ(dict.At(4).first, 2);
}

}  // namespace
}  // namespace model
