// Pickup patterns and the pickup table a track piece saves: lookups by
// index and name (a reordered list, an index off the list), the next and a
// random pattern, the shipped assets, no table without a pattern, a table
// round trip through the track codec, and malformed tables read safely.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "game/grid/GridTypes.h"
#include "game/grid/components/PickupComponent.h"
#include "game/grid/components/TrackBreakables.h"
#include "game/grid/components/TrackPickups.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Rallux::GameModes::RaceMode::Pickups;
using Tamsel::Rallux::GameModes::RaceMode::Breakables::TrackBreakables;
using SaveData = TrackPickups::SaveData;

// Checks how a saved pickup pattern, an index with a name, is resolved against a list of patterns,
// stepped through and carried by a piece's component to a JSON table and back. The fixture's list
// is Row, AcrossHalf and Zigzag at 0, 1 and 2, and the expected indexes rest on that order.
// Loading a table does not consult the list: a component keeps what it read, and a bad index shows
// only when the pattern is looked up, where the name settles it.
class TrackPickupsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGridTypes();
        patterns = Engine::DataAsset::CreateInstance<TrackPickups>();
        for (const char* name : {"Row", "AcrossHalf", "Zigzag"}) patterns->m_PickupPatterns.push_back({name, {}, {}});
    }
    // Turns a missing pattern into a text that no pattern of the fixture bears, so found and not
    // found compare alike and a null is never read.
    std::string NameOf(const std::optional<SaveData>& data) const {
        const TrackPickups::PickupPattern* pattern = patterns->GetPickupPattern(data);
        return pattern != nullptr ? pattern->Name : "<none>";
    }
    std::shared_ptr<TrackPickups> patterns;
};

TEST_F(TrackPickupsTest, ASavedPatternIsFoundByItsIndexWhenTheNameAgreesElseByItsName) {
    struct Case {
        SaveData saved;
        const char* found;
    };
    // The index counts only if the pattern there has the saved name. In the second case entry 0 is
    // Row, not Zigzag, so the search by name finds entry 2. A name that is not in the list gives
    // no pattern even when the index, here 1, is a valid one.
    const Case cases[] = {
        {{1, "AcrossHalf"}, "AcrossHalf"},
        {{0, "Zigzag"}, "Zigzag"},  // the list was reordered since the save
        {{-1, "Row"}, "Row"},
        {{7, "Zigzag"}, "Zigzag"},
        {{1, "Gone"}, "<none>"},
        {{1, ""}, "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(c.saved), c.found) << c.saved.PatternIndex << c.saved.PatternName;
    EXPECT_EQ(NameOf(std::nullopt), "<none>");
    patterns->m_PickupPatterns.clear();
    EXPECT_EQ(NameOf(SaveData(0, "Row")), "<none>");
}

TEST_F(TrackPickupsTest, TheNextPatternCyclesFromNoneToThePastTheLastAndARandomOneIsOfTheList) {
    EXPECT_EQ(patterns->GetNextSaveData(std::nullopt), SaveData(0, "Row"));
    EXPECT_EQ(patterns->GetNextSaveData(SaveData(0, "Row")), SaveData(1, "AcrossHalf"));
    // The step starts from where the name is found, not from the saved index: AcrossHalf is at 1,
    // so 2 follows and not 6.
    EXPECT_EQ(patterns->GetNextSaveData(SaveData(5, "AcrossHalf")), SaveData(2, "Zigzag"));
    // After the last pattern comes none, and none leads back to the first, so the cycle over three
    // patterns has four stops.
    EXPECT_EQ(patterns->GetNextSaveData(SaveData(2, "Zigzag")), std::nullopt);
    // A pattern that is no longer in the list counts as none, and the cycle starts over at the
    // first.
    EXPECT_EQ(patterns->GetNextSaveData(SaveData(0, "Gone")), SaveData(0, "Row"));
    for (int draw = 0; draw < 20; ++draw) {
        const std::optional<SaveData> random = patterns->GetRandomData();
        ASSERT_TRUE(random.has_value());
        EXPECT_EQ(NameOf(random), random->PatternName);
    }
    patterns->m_PickupPatterns.clear();
    // With an empty list the step from none must stay at none, as there is no entry 0 to give.
    EXPECT_EQ(patterns->GetNextSaveData(std::nullopt), std::nullopt);
    EXPECT_EQ(patterns->GetRandomData(), std::nullopt);
}

TEST_F(TrackPickupsTest, TheShippedPatternsAndBreakablesLoad) {
    auto shipped = Engine::Content::LoadAsset<TrackPickups>("DataAssets/Pickups/TrackPickups");
    ASSERT_NE(shipped, nullptr);
    // The index -1 matches no entry and forces the search by name, so the test does not depend on
    // the order of the shipped list.
    const TrackPickups::PickupPattern* across = shipped->GetPickupPattern(SaveData(-1, "AcrossHalf"));
    ASSERT_NE(across, nullptr);
    ASSERT_EQ(across->PickupDatas.size(), 3u);
    EXPECT_FLOAT_EQ(across->PickupDatas[0].WidthRatio, -0.5f);

    auto breakables = Engine::Content::LoadAsset<TrackBreakables>("DataAssets/Breakables/TrackBreakables");
    ASSERT_NE(breakables, nullptr);
    // Entry 0 is read next, and on an empty list that would throw.
    ASSERT_GT(breakables->BreakableAmount(), 0);
    EXPECT_LE(breakables->GetBreakableData(0).WeightChance, 1.0f);
    // The amount is one past the last valid index, so this is the nearest value that must throw.
    EXPECT_THROW(breakables->GetBreakableData(breakables->BreakableAmount()), Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(breakables->GetBreakableData(-1), Tamsel::ArgumentOutOfRangeException);
    EXPECT_TRUE(breakables->GetRandomAsset().has_value()) << "the race's props";
    // With a single reference left the random draw has one possible outcome and can be compared
    // exactly.
    breakables->_breakableAssetReferences = {"Crate"};
    ASSERT_TRUE(breakables->GetRandomAsset().has_value());
    EXPECT_EQ(breakables->GetRandomAsset()->RuntimeKey(), "Crate");
}

TEST_F(TrackPickupsTest, APieceSavesItsPatternAsTextAndNoTableWithoutOne) {
    auto* component = Engine::GameObject::Create("Piece")->AddComponent<PickupComponent>();
    EXPECT_EQ(component->Save(), nullptr);
    // Index 12 is far off the fixture's list and is saved all the same. The quotes in the name
    // make the codec escape them on the way out and restore them on the way back.
    component->SetPickupData(SaveData(12, "Coins \"Row\""));
    const Tamsel::Json::JsonObjectPtr table = component->Save();
    ASSERT_NE(table, nullptr);
    // A failed encoding becomes an empty text and shows as a mismatch in the comparison below.
    const std::string text = Tamsel::Json::TamselJson::JSONEncodeWithoutWhitespace(*table).value_or("");
    EXPECT_EQ(text, R"({"PickupPatternIndex":"12","PickupPatternName":"Coins \"Row\""})");
    // Through the codec and back.
    const Tamsel::Json::JsonValue decoded = Tamsel::Json::TamselJson::JSONDecode(text);
    ASSERT_TRUE(decoded.IsObject());
    auto* loaded = Engine::GameObject::Create("Loaded")->AddComponent<PickupComponent>();
    loaded->Load(decoded.AsObject());
    EXPECT_EQ(loaded->PickupData(), SaveData(12, "Coins \"Row\""));
}

TEST_F(TrackPickupsTest, AMalformedTableIsReadWithoutThrowingTheNameDecidingABadIndex) {
    struct Case {
        const char* table;
        SaveData read;
    };
    // The index must be a text that is a whole number from end to end and fits an int. "2x", an
    // empty text, 99999999999 and the bare number 2 all read as -1, the same as a missing key. A
    // name that is not a text reads as empty and leaves a good index as it was, so the two fields
    // fail independently.
    const Case cases[] = {
        {R"({"PickupPatternIndex":"2","PickupPatternName":"Zigzag"})", {2, "Zigzag"}},
        {R"({"PickupPatternIndex":"-1","PickupPatternName":null})", {-1, ""}},
        {R"({"PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":"two","PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":"2x","PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":"","PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":"99999999999","PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":2,"PickupPatternName":"Row"})", {-1, "Row"}},
        {R"({"PickupPatternIndex":"1","PickupPatternName":7})", {1, ""}},
        {R"({"PickupPatternIndex":"1","PickupPatternName":["Row"]})", {1, ""}},
    };
    for (const Case& c : cases) {
        const Tamsel::Json::JsonValue decoded = Tamsel::Json::TamselJson::JSONDecode(c.table);
        ASSERT_TRUE(decoded.IsObject()) << c.table;
        // Each case gets a new component, so a value left by the previous table cannot pass for
        // one read from this table.
        auto* component = Engine::GameObject::Create("Piece")->AddComponent<PickupComponent>();
        EXPECT_NO_THROW(component->Load(decoded.AsObject())) << c.table;
        EXPECT_EQ(component->PickupData(), c.read) << c.table;
    }
    // The name then decides: a bad index with a known name finds its pattern.
    EXPECT_EQ(NameOf(SaveData(-1, "Row")), "Row");
}

}  // namespace
