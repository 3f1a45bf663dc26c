/*
 * Checks list, set and dictionary assets that keep their content in stored fields beside a
 * read-only flag. Documents are built into assets through the type registry, then changed, and the
 * stored lists are compared with what the collection shows. The three kinds differ in which
 * changes a read-only asset refuses, and the tests pin down those differences along with the order
 * in which errors are found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/assets/DictionaryAsset.h"
#include "framework/core/collections/assets/ListAsset.h"
#include "framework/core/collections/assets/SetAsset.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Collections::Assets;

// Plain subclasses give the templates concrete types that can be registered under a name and built
// from a document.
class NameList : public ListAsset<std::string> {};
class NameSet : public SetAsset<std::string> {};
class NameTable : public DictionaryAsset<std::string, std::string> {};

class CollectionAssetTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::TypeRegistry::Register<NameList, Engine::DataAsset>("NameList");
        Engine::TypeRegistry::Register<NameSet, Engine::DataAsset>("NameSet");
        Engine::TypeRegistry::Register<NameTable, Engine::DataAsset>("NameTable");
    }

    // Wraps the bare fields in a full document, taking the type name from the registry, so T must
    // be registered first. The result is null if the built asset is not a T.
    template <typename T>
    std::shared_ptr<T> Load(const char* fields) {
        const nlohmann::json document = {{"type", Engine::TypeRegistry::Find<T>()->name()},
                                         {"fields", nlohmann::json::parse(fields)}};
        return std::dynamic_pointer_cast<T>(
            Engine::Content::BuildAsset(document, "test", Engine::TypeRegistry::Find<T>()));
    }
};

template <typename Set>
std::vector<std::string> Elements(const Set& set) {
    return {set.begin(), set.end()};
}

TEST_F(CollectionAssetTest, ReadOnlyListRefusesOnlyTheListedChanges) {
    auto list = Load<NameList>(R"({"_items": ["a", "b"], "_isReadOnly": true})");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsReadOnly());
    EXPECT_THROW(list->Add("c"), Tamsel::NotSupportedException);
    EXPECT_THROW(list->Remove("a"), Tamsel::NotSupportedException);
    EXPECT_THROW(list->Insert(0, "c"), Tamsel::NotSupportedException);
    EXPECT_THROW(list->Insert(5, "c"), Tamsel::ArgumentOutOfRangeException);  // the index is tested first
    EXPECT_THROW(list->RemoveAt(0), Tamsel::NotSupportedException);
    // Replacing an element is allowed on a read-only list, as is Clear further down; adding,
    // inserting and removing are not.
    list->Set(1, "z");
    EXPECT_EQ((*list)[1], "z");
    EXPECT_THROW((*list)[2], Tamsel::ArgumentOutOfRangeException);

    std::vector<std::string> array(3);
    // The two elements go to places 1 and 2, and place 0 stays empty. Starting at 2 would leave
    // one place for two elements, which is refused.
    list->CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<std::string>{"", "a", "z"}));
    EXPECT_THROW(list->CopyTo(array, 2), Tamsel::ArgumentOutOfRangeException);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);

    auto writable = Engine::DataAsset::CreateInstance<NameList>();
    writable->Add("x");
    // The list is now w, x, so removing index 1 leaves w alone, and a second removal at 1 is out
    // of range.
    writable->Insert(0, "w");
    writable->RemoveAt(1);
    EXPECT_EQ(writable->Data(), std::vector<std::string>{"w"});
    EXPECT_THROW(writable->RemoveAt(1), Tamsel::ArgumentOutOfRangeException);
}

TEST_F(CollectionAssetTest, SetKeepsItsStoredListInStep) {
    auto set = Load<NameSet>(R"({"_items": ["a", "b", "a"]})");
    ASSERT_NE(set, nullptr);
    // The stored list keeps the repeated "a" as it was read, while the set counts it once.
    EXPECT_EQ(set->Count(), 2);
    EXPECT_EQ(set->SerializedItems(), (std::vector<std::string>{"a", "b", "a"}));

    EXPECT_TRUE(set->Remove("a"));
    EXPECT_FALSE(set->Contains("a"));
    // Only the first "a" leaves the stored list, though the set no longer holds that element at
    // all.
    EXPECT_EQ(set->SerializedItems(), (std::vector<std::string>{"b", "a"}));

    EXPECT_TRUE(set->Add("c"));
    // An element already present gives false and must not be appended to the stored list a second
    // time.
    EXPECT_FALSE(set->Add("c"));
    EXPECT_EQ(set->SerializedItems(), (std::vector<std::string>{"b", "a", "c"}));

    // The bulk operations write the stored list afresh from the set, which is why the stale "a" is
    // gone here.
    set->UnionWith(std::vector<std::string>{"d", "b"});
    EXPECT_EQ(set->SerializedItems(), (std::vector<std::string>{"b", "c", "d"}));
    // The argument is treated as a set: b is in both and goes, e is new and comes in. If the
    // second e were counted, it would take e out again.
    set->SymmetricExceptWith(std::vector<std::string>{"b", "e", "e"});
    EXPECT_EQ(Elements(*set), (std::vector<std::string>{"c", "d", "e"}));
    set->IntersectWith(std::vector<std::string>{"e", "c"});
    EXPECT_EQ(set->SerializedItems(), (std::vector<std::string>{"c", "e"}));

    EXPECT_TRUE(set->IsProperSubsetOf(std::vector<std::string>{"c", "e", "f"}));
    // Repeats in the argument do not matter for equality, and a set is no proper superset of its
    // equal.
    EXPECT_TRUE(set->SetEquals(std::vector<std::string>{"e", "c", "c"}));
    EXPECT_FALSE(set->IsProperSupersetOf(std::vector<std::string>{"e", "c"}));
    EXPECT_TRUE(set->Overlaps(std::vector<std::string>{"x", "e"}));

    std::vector<std::string> exact(2), short1(1);
    set->CopyTo(exact, 0);
    EXPECT_EQ(exact, (std::vector<std::string>{"c", "e"}));
    // One place cannot take two elements; this error differs from the one for a negative index.
    EXPECT_THROW(set->CopyTo(short1, 0), Tamsel::ArgumentException);
    EXPECT_THROW(set->CopyTo(exact, -1), Tamsel::ArgumentOutOfRangeException);

    auto readOnly = Load<NameSet>(R"({"_items": ["a"], "_isReadOnly": true})");
    EXPECT_THROW(readOnly->AddToCollection("b"), Tamsel::NotSupportedException);
    // Unlike the list, a read-only set refuses to be cleared.
    EXPECT_THROW(readOnly->Clear(), Tamsel::NotSupportedException);
    EXPECT_TRUE(readOnly->Add("b"));  // the set's own add is carried out
}

TEST_F(CollectionAssetTest, DictionaryLoadsWhatItCanAndKeepsListsInStep) {
    Engine::ScopedLogCapture capture;
    auto uneven = Load<NameTable>(R"({"_keys": ["K", "L"], "_values": ["X"]})");
    ASSERT_NE(uneven, nullptr);
    // Lists of unequal length are not paired up as far as they go: the asset exists but stays
    // empty, and the error names both lengths.
    EXPECT_EQ(uneven->Count(), 0);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "2 stored keys but 1 values"));

    // The second K, at position 1, is dropped together with its value Y, so L still gets Z from
    // position 2.
    auto repeated = Load<NameTable>(R"({"_keys": ["K", "K", "L"], "_values": ["X", "Y", "Z"]})");
    EXPECT_EQ((*repeated)["K"], "X");
    EXPECT_EQ((*repeated)["L"], "Z");  // loading goes on after the repeated key
    EXPECT_EQ(repeated->Count(), 2);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "position 1"));

    auto table = Load<NameTable>(R"({"_keys": ["a", "b"], "_values": ["1", "2"]})");
    // A present key has its value replaced at its own position, while a new key is appended to
    // both lists. Keys and values must stay at matching positions, since loading pairs them by
    // index.
    table->Set("a", "9");
    table->Set("c", "3");
    EXPECT_EQ(table->SerializedKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table->SerializedValues(), (std::vector<std::string>{"9", "2", "3"}));
    EXPECT_TRUE(table->Remove("b"));
    EXPECT_EQ(table->SerializedKeys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(table->SerializedValues(), (std::vector<std::string>{"9", "3"}));
    // Only the key counts here: the stored value of "a" is "9", not "other".
    EXPECT_TRUE(table->ContainsPair({"a", "other"}));
    EXPECT_THROW((*table)["zz"], Tamsel::KeyNotFoundException);
    EXPECT_THROW(table->AddPair({"a", "x"}), Tamsel::ArgumentException);
    EXPECT_EQ(table->SerializedKeys().size(), 2u);  // the lists did not change

    auto readOnly = Load<NameTable>(R"({"_keys": ["k"], "_values": ["v"], "_isReadOnly": true})");
    // Caught by hand because both the kind of error and its text matter. A present key in a
    // read-only table breaks two rules, and the duplicate must be the one reported.
    try {
        readOnly->Add("k", "w");
        ADD_FAILURE();
    } catch (const Tamsel::NotSupportedException&) {
        ADD_FAILURE() << "the present key is reported first";
    } catch (const Tamsel::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "key");
    }
    EXPECT_THROW(readOnly->Add("new", "w"), Tamsel::NotSupportedException);
    EXPECT_THROW(readOnly->Set("k", "w"), Tamsel::NotSupportedException);
    // Clearing is allowed on a read-only table, although adding and setting are refused.
    readOnly->Clear();
    EXPECT_EQ(readOnly->Count(), 0);
}

}  // namespace
