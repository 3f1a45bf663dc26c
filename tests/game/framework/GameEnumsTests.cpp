/*
 * Checks the vehicle ids and the queries built on their numbering, in which each model owns a
 * block of one hundred. The tests move from the table of values to questions about single ids,
 * then to the lists of base models, trucks and skins, and last to random choice and reading from
 * JSON. Id lists are compared as plain numbers, so the layout of the blocks can be read straight
 * from the expected values.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/TamselJson.h"
#include "game/framework/enums/GameEnums.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::GameEnums;
using ID = GameEnums::eVehicleID;

// Plain integers make the expected lists short and a failed comparison readable.
std::vector<int> Numbers(const std::vector<ID>& ids) {
    std::vector<int> out;
    for (ID id : ids) out.push_back(static_cast<int>(id));
    return out;
}

TEST(GameEnumsTest, VehicleIdTableHasEveryValueInAscendingOrder) {
    const auto values = Engine::EnumValues<ID>();
    EXPECT_EQ(values.size(), 103u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(GameEnums::GetMaxEnumValue<ID>(), 2150);
    // Integer division gives the block of the highest id: 2150 lies in block 21, the block that
    // starts at 2100.
    EXPECT_EQ(GameEnums::GetMaxEnumValue<ID>() / GameEnums::UNIQUE_VEHICLE_INCREMENT, 21);
    EXPECT_EQ(Engine::EnumValues<GameEnums::eVFXType>().size(), 33u);
    EXPECT_EQ(static_cast<int>(GameEnums::eVFXType::LIGHTNING_TRAIL), 32);
    EXPECT_EQ(static_cast<int>(GameEnums::eTerrainTypes::NONE), 5);
    EXPECT_EQ(Engine::EnumToString(ID::QuintrelMonsterTruckCustom), "QuintrelMonsterTruckCustom");
}

TEST(GameEnumsTest, IdQueries) {
    // The table probes the edges of a block. In block 500, 500 is a base id, 549 is nothing in
    // particular, 550 is the first truck, and 552 is both a truck and custom. The ids 500 and 1900
    // are base ids by their number yet invalid, while 0 answers no to all four questions.
    struct Case {
        int id;
        bool base, monsterTruck, custom, invalid;
    };
    const Case cases[] = {
        {0, false, false, false, false},  {100, true, false, false, false},  {105, false, false, true, false},
        {500, true, false, false, true},  {549, false, false, false, false}, {550, false, true, false, false},
        {552, false, true, true, false},  {1900, true, false, false, true},  {2150, false, true, false, false},
        {205, false, false, true, false},
    };
    for (const Case& c : cases) {
        const auto id = static_cast<ID>(c.id);
        EXPECT_EQ(GameEnums::IsBaseVehicleID(id), c.base) << c.id;
        EXPECT_EQ(GameEnums::IsMonsterTruck(id), c.monsterTruck) << c.id;
        EXPECT_EQ(GameEnums::IsCustomVehicleID(id), c.custom) << c.id;
        EXPECT_EQ(GameEnums::IsInvalidID(id), c.invalid) << c.id;
    }
    ID id = ID::QuintrelFrostlingsMonsterTruck;
    // Changes its argument in place, so a caller that still needs the original id has to keep a
    // copy.
    GameEnums::ConvertToBaseId(id);
    EXPECT_EQ(id, ID::Quintrel);
    for (ID invalid : GameEnums::MONSTER_TRUCK_ONLY_VEHICLES) EXPECT_TRUE(GameEnums::IsInvalidID(invalid));
}

TEST(GameEnumsTest, BaseAndMonsterTruckLists) {
    // The blocks 500, 600 and 1600 to 2100 are absent, as their base ids are not valid vehicles.
    // Passing true below brings these eight back: 13 + 8 = 21.
    EXPECT_EQ(Numbers(GameEnums::GetAllBaseIDs()),
              (std::vector<int>{100, 200, 300, 400, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500}));
    EXPECT_EQ(GameEnums::GetAllBaseIDs(true).size(), 21u);
    const auto trucks = Numbers(GameEnums::GetAllMonsterTruckIDs());
    EXPECT_EQ(trucks.front(), 250);
    EXPECT_EQ(trucks.back(), 2150);
    for (int id : trucks) EXPECT_GE(id % 100, 50);
}

TEST(GameEnumsTest, SkinsOfAModelFollowTheFlags) {
    EXPECT_EQ(Numbers(GameEnums::GetAllSkinsIDs(ID::Quintrel, false, false)),
              (std::vector<int>{200, 201, 202, 203, 204}));
    // Starts from a skin instead of the base id and still gets the whole model. With both flags
    // on, 205 and the trucks from 250 join the five plain skins.
    EXPECT_EQ(Numbers(GameEnums::GetAllSkinsIDs(ID::QuintrelRacingRed, true, true)),
              (std::vector<int>{200, 201, 202, 203, 204, 205, 250, 251, 252}));
    // The base id 500 is invalid and left out, so this model has trucks only. With the flags off,
    // nothing remains, and callers have to cope with an empty list.
    EXPECT_EQ(Numbers(GameEnums::GetAllSkinsIDs(ID::VossakMonsterTruck, true, true)),
              (std::vector<int>{550, 551, 552}));
    EXPECT_TRUE(GameEnums::GetAllSkinsIDs(ID::VossakMonsterTruck, false, false).empty());
    EXPECT_EQ(Numbers(GameEnums::GetAllSkinsIDs(ID::NONE, false, false)), std::vector<int>{0});
}

class GameEnumsRandomTest : public EngineTesting::EngineTest {};

TEST_F(GameEnumsRandomTest, RandomSkinsComeFromTheSkinListAndAnEmptyListGivesNone) {
    std::set<int> seen;
    // With five skins equally likely, the chance that 200 draws miss one of them is about 2 in
    // 10^19, so the exact comparison below is stable.
    for (int i = 0; i < 200; ++i)
        seen.insert(static_cast<int>(GameEnums::GetRandomSkinFromBaseID(ID::Quintrel, false, false)));
    EXPECT_EQ(seen, (std::set<int>{200, 201, 202, 203, 204}));
    // The skin list is empty here, and NONE is returned instead of drawing from nothing.
    EXPECT_EQ(GameEnums::GetRandomSkinFromBaseID(ID::Vossak, false, false), ID::NONE);
}

TEST(GameEnumsTest, TypedReadersParseGameEnumerationsByNameOrNumber) {
    using Tamsel::Extensions::IDictionaryExtensions;
    auto parsed = Tamsel::Json::TamselJson::JSONDecode(R"({"car": "Corvane3Red", "player": 2, "bad": "Nope"})");
    // The table is a reference into parsed, which has to stay alive while it is read.
    const auto& table = *parsed.AsObject();
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "car", ID::NONE), ID::Corvane3Red);
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "player", GameEnums::ePlayerID::NONE),
              GameEnums::ePlayerID::PLAYER_TWO);
    // The fallback is deliberately not NONE, so the result shows that the caller's own default
    // came back.
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "bad", ID::Pelmaro), ID::Pelmaro);
}

}  // namespace
