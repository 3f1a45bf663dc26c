/*
 * Tests maps that have a live form, which code reads and edits, and a stored form of pairs or
 * parallel lists, which documents hold. OnAfterDeserialize builds the live form from the stored
 * one and OnBeforeSerialize writes it back, so a test must make the matching call before it looks
 * at the other side. Text-keyed maps rename clashing keys, while the other two map types keep the
 * first entry. The last test runs the same steps through a component in a template, its copy and
 * its written document.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/EditableSerializableDictionary.h"
#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/collections/SerializableList.h"
#include "framework/core/collections/StringColorDictionary.h"
#include "framework/core/collections/StringSceneNodeDictionary.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Types;

// A component holding the maps as stored fields, as scenes and templates do.
class MapHolder : public Engine::Behaviour {
public:
    StringSceneNodeDictionary m_Nodes;
    StringColorDictionary m_Colors;
    SerializableList<int> m_Numbers;

    // These names are the keys looked for under "fields" in a document, so they must match the
    // stored data.
    static void DescribeFields(Engine::FieldTable<MapHolder>& f) {
        f.Field("m_Nodes", &MapHolder::m_Nodes);
        f.Field("m_Colors", &MapHolder::m_Colors);
        f.Field("m_Numbers", &MapHolder::m_Numbers);
    }
};

class SerializableMapTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets the "type" text in a component's document lead to this class.
        Engine::TypeRegistry::Register<MapHolder, Engine::Behaviour>("MapHolder");
    }
};

// Reads the stored pairs, so it shows changes to the map only after OnBeforeSerialize.
template <typename Map>
std::vector<std::string> StoredKeys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& pair : map.StoredPairs()) keys.push_back(pair.Key());
    return keys;
}

// Reads the map itself, in its own iteration order, which the tests expect to follow the stored
// pairs.
template <typename Map>
std::vector<std::string> LiveKeys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Fills the stored form directly and leaves the live map untouched, so repeated and empty keys can
// get in. The red channel marks which pair a color came from.
template <typename Map>
void Store(Map& map, std::vector<std::pair<std::string, float>> pairs) {
    map.StoredPairs().clear();
    for (auto& [key, red] : pairs) {
        map.StoredPairs().emplace_back();
        map.StoredPairs().back().SetKey(key);
        map.StoredPairs().back().SetValue(Engine::Color(red, 0, 0, 1));
    }
}

TEST(TextKeyedMaps, ClashingAndEmptyKeysAreMadeUnique) {
    StringColorDictionary colors;
    Store(colors, {{"A", 0.1f}, {"A", 0.2f}, {"", 0.3f}});
    // The second A is at position 1 and becomes A1; the empty key at position 2 becomes just "2".
    colors.OnAfterDeserialize();
    // The suffix is the pair's position in the list.
    EXPECT_EQ(LiveKeys(colors), (std::vector<std::string>{"A", "A1", "2"}));
    EXPECT_FLOAT_EQ(colors["A1"].r, 0.2f);
    colors.OnBeforeSerialize();
    EXPECT_EQ(StoredKeys(colors), (std::vector<std::string>{"A", "A1", "2"}));

    // A renamed key that is taken too is suffixed again, and loading goes on.
    Store(colors, {{"Ramp2", 0.1f}, {"Ramp", 0.2f}, {"Ramp", 0.3f}, {"Next", 0.4f}});
    // The second Ramp is at position 2, but Ramp2 is taken by the first pair, so another 2 is
    // added and it ends as Ramp22.
    colors.OnAfterDeserialize();
    EXPECT_EQ(LiveKeys(colors), (std::vector<std::string>{"Ramp2", "Ramp", "Ramp22", "Next"}));
}

TEST(EditableMaps, FirstPairOfAKeyWinsAndStoresFollowTheMap) {
    EditableSerializableDictionary<std::string, int> map;
    map.StoredPairs() = {{"k", 1}, {"k", 2}, {"j", 3}};
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map["k"], 1);
    // Writing back replaces the stored pairs with the map's two entries, so the losing pair for k
    // is gone for good.
    map.OnBeforeSerialize();
    ASSERT_EQ(map.StoredPairs().size(), 2u);
    EXPECT_EQ(map.StoredPairs()[0].Value(), 1);

    map.Set("k", 5);
    map.Add("n", 6);
    EXPECT_THROW(map.Add("n", 7), Tamsel::ArgumentException);
    // Removal by pair goes by the key: j is stored with 3, yet a pair holding 0 removes it.
    EXPECT_TRUE(map.Remove(std::pair<std::string, int>{"j", 0}));
    EXPECT_THROW(map["gone"], Tamsel::KeyNotFoundException);
    int value = -1;
    EXPECT_FALSE(map.TryGetValue("gone", value));
    // A failed lookup overwrites the caller's -1 with the default value.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(map.StoredPairs().size(), 2u);  // map operations leave the stored form alone
    map.OnBeforeSerialize();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"k", "n"}));
    EXPECT_EQ(map.StoredPairs()[0].Value(), 5);

    map.StoredPairs().clear();
    // Loading starts from an empty map, so entries from before do not survive an emptied store.
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 0);
}

TEST(ParallelListMaps, EditsThroughTheMapAreStored) {
    // Opened before the first load because the final count covers the whole test: the good loads
    // must add no errors.
    Engine::ScopedLogCapture capture;
    SerializableDictionary<std::string, int> map;
    map.StoredKeys() = {"a", "b"};
    map.StoredValues() = {1, 2};
    map.OnAfterDeserialize();
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(map["b"], 2);

    map.Add("c", 3);
    // The write must come before the reload; otherwise the lists would still lack c and the reload
    // would lose it.
    map.OnBeforeSerialize();
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));

    // A repeated key and a key without a value are logged and left out.
    map.StoredKeys() = {"x", "x", "y", "z"};
    // By position, x gets 1, the second x is dropped with its 2, y gets 3 and z has no value. That
    // makes two errors, one for each key left out.
    map.StoredValues() = {1, 2, 3};
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(map["x"], 1);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 2u);
}

TEST_F(SerializableMapTest, MapsLoadFromDocumentsAndFollowCopies) {
    const nlohmann::json document = nlohmann::json::parse(R"({
        "name": "Track", "children": [{"name": "Start"}, {"name": "Finish"}],
        "components": [{"type": "MapHolder", "fields": {
            "m_Nodes": {"KeyValuePairList": [
                {"_key": "Gate", "_value": {"ref": "Start"}},
                {"_key": "Gate", "_value": {"ref": "Finish"}}]},
            "m_Colors": {"KeyValuePairList": [{"_key": "", "_value": [1, 0, 0, 1]}]},
            "m_Numbers": {"_elements": [3, 1, 3]}}}]})");
    std::unique_ptr<Engine::GameObject> track = Engine::Content::BuildTemplate(document, "Track");
    ASSERT_NE(track, nullptr);
    const MapHolder* holder = track->GetComponent<MapHolder>();
    ASSERT_NE(holder, nullptr);
    // Both pairs ask for Gate; the second, at position 1, becomes Gate1 and keeps its reference to
    // Finish.
    EXPECT_EQ(LiveKeys(holder->m_Nodes), (std::vector<std::string>{"Gate", "Gate1"}));
    EXPECT_EQ(holder->m_Nodes["Gate1"]->name(), "Finish");
    // The empty key at position 0 is replaced by "0".
    EXPECT_EQ(LiveKeys(holder->m_Colors), std::vector<std::string>{"0"});
    // The list keeps order and repeats, since its elements are not keys.
    EXPECT_EQ(holder->m_Numbers, (SerializableList<int>{3, 1, 3}));

    // A copy's map points at the copy's own objects.
    Engine::GameObject* copy = Engine::Instantiate(track.get());
    const MapHolder* copied = copy->GetComponent<MapHolder>();
    ASSERT_NE(copied, nullptr);
    // Found through the copy's own transform, so a reference still pointing into the original
    // track would fail here.
    EXPECT_EQ(copied->m_Nodes["Gate"].get(), copy->transform()->Find("Start")->gameObject());
    EXPECT_EQ(copied->m_Numbers, (SerializableList<int>{3, 1, 3}));

    // Writing the template stores the unique keys.
    const nlohmann::json written = Engine::Content::WriteTemplate(*track);
    const nlohmann::json& pairs = written["components"][0]["fields"]["m_Nodes"]["KeyValuePairList"];
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1]["_key"], "Gate1");
}

}  // namespace
