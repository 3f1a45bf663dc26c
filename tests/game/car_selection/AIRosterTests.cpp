// The computer roster of a one-player race: five cars of five models, none
// of the player's model nor a monster truck, drawn with the engine's random
// source (so one seed gives one roster), only from the cars the game holds.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/car_selection/CarSelectionView.h"

namespace {

using Tamsel::Racing::CarSelectionView;
using Tamsel::Racing::GameEnums;
using eVehicleID = GameEnums::eVehicleID;

// Fills computer rosters through the static CarSelectionView::FillAIRosterWithRandomSkins and
// checks which models come out. Cars are compared by base model, so two skins of one model count
// as a repeat. The tests go through Fill, which hands back a completed copy, and seed the engine's
// random source just before the draws they judge. That source is shared by the whole process, so
// the fixture keeps its state before a test and puts it back afterwards.
class AIRosterTest : public ::testing::Test {
protected:
    void SetUp() override { m_Saved = Engine::Random::state(); }
    void TearDown() override { Engine::Random::setState(m_Saved); }

    // The roster comes in by value and is completed in place, so the caller's list stays as it was
    // and can be compared with the result. An empty shipped list sets no limit on the draw.
    static std::vector<eVehicleID> Fill(std::vector<eVehicleID> roster, eVehicleID player,
                                        const std::vector<eVehicleID>& shipped = {}) {
        CarSelectionView::FillAIRosterWithRandomSkins(roster, player, shipped);
        return roster;
    }

private:
    Engine::RandomGenerator::State m_Saved{};
};

TEST_F(AIRosterTest, AnEmptyRosterGetsFiveModelsOtherThanThePlayersAndNoMonsterTruck) {
    for (std::uint32_t seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        // The player drives a skin here, whose base model is Pelmaro. A check on the exact id
        // would let the plain Pelmaro or another of its skins through, so the loop compares base
        // models.
        const std::vector<eVehicleID> roster = Fill({}, eVehicleID::PelmaroGildmark);
        ASSERT_EQ(roster.size(), std::size_t(CarSelectionView::NUMBER_OF_AI_CARS));
        // The set drops duplicates, so its size equals the roster's size only when no model came
        // up twice.
        std::set<eVehicleID> models;
        for (eVehicleID car : roster) {
            EXPECT_NE(GameEnums::GetBaseVehicleId(car), eVehicleID::Pelmaro);
            EXPECT_FALSE(GameEnums::IsMonsterTruck(car));
            EXPECT_FALSE(GameEnums::IsCustomVehicleID(car));
            EXPECT_FALSE(GameEnums::IsInvalidID(GameEnums::GetBaseVehicleId(car)));
            models.insert(GameEnums::GetBaseVehicleId(car));
        }
        EXPECT_EQ(models.size(), roster.size()) << "each car of another model";
    }
}

TEST_F(AIRosterTest, OverAThousandSeedsNoRosterRepeatsAModelOrHoldsThePlayersModelOrATruck) {
    const std::vector<eVehicleID> players = {eVehicleID::Pelmaro, eVehicleID::QuintrelMonsterTruck, eVehicleID::Zantor};
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        Engine::Random::InitState(seed);
        // The seed also picks the player's car: seed 1 gives the monster truck, 2 Zantor, 3
        // Pelmaro, then round again.
        const eVehicleID player = players[seed % players.size()];
        const std::vector<eVehicleID> roster = Fill({}, player);
        ASSERT_EQ(roster.size(), std::size_t(CarSelectionView::NUMBER_OF_AI_CARS)) << seed;
        std::set<eVehicleID> models;
        for (eVehicleID car : roster) {
            // ASSERT ends the test at the first bad seed and prints it, so the failing roster can
            // be drawn again.
            ASSERT_FALSE(GameEnums::IsMonsterTruck(car)) << seed;
            ASSERT_NE(GameEnums::GetBaseVehicleId(car), GameEnums::GetBaseVehicleId(player)) << seed;
            models.insert(GameEnums::GetBaseVehicleId(car));
        }
        ASSERT_EQ(models.size(), roster.size()) << seed;
    }
}

TEST_F(AIRosterTest, OneSeedGivesOneRoster) {
    Engine::Random::InitState(7);
    const std::vector<eVehicleID> first = Fill({}, eVehicleID::Zantor);
    // The first fill has moved the random state on, so the same seed must be set again before the
    // second.
    Engine::Random::InitState(7);
    EXPECT_EQ(Fill({}, eVehicleID::Zantor), first);
}

TEST_F(AIRosterTest, ARosterIsToppedUpAroundItsCarsAndAFullOneStaysAsItIs) {
    Engine::Random::InitState(3);
    const std::vector<eVehicleID> topped = Fill({eVehicleID::Quintrel, eVehicleID::Ambrak}, eVehicleID::Zantor);
    ASSERT_EQ(topped.size(), 5u);
    EXPECT_EQ(topped[0], eVehicleID::Quintrel);
    EXPECT_EQ(topped[1], eVehicleID::Ambrak);
    // The two given cars keep places 0 and 1; the three drawn ones, at 2 to 4, must avoid their
    // models too.
    for (std::size_t i = 2; i < topped.size(); ++i) {
        const eVehicleID model = GameEnums::GetBaseVehicleId(topped[i]);
        EXPECT_NE(model, eVehicleID::Quintrel);
        EXPECT_NE(model, eVehicleID::Ambrak);
    }
    const std::vector<eVehicleID> full = {eVehicleID::Quintrel, eVehicleID::Ambrak, eVehicleID::Zantor,
                                          eVehicleID::Lumbrix, eVehicleID::Pelmaro};
    EXPECT_EQ(Fill(full, eVehicleID::Pelmaro), full) << "five cars are kept, even one of the player's model";
}

TEST_F(AIRosterTest, OnlyTheCarsTheGameHoldsAreDrawn) {
    // Seven ids but five models: Pelmaro comes in two skins and Quintrel as car and truck. Without
    // the player's Zantor, four models are left for five places.
    const std::vector<eVehicleID> shipped = {
        eVehicleID::Pelmaro,  eVehicleID::PelmaroGildmark, eVehicleID::Quintrel, eVehicleID::QuintrelMonsterTruck,
        eVehicleID::Corvane3, eVehicleID::Ambrak,          eVehicleID::Zantor};
    Engine::Random::InitState(5);
    const std::vector<eVehicleID> roster = Fill({}, eVehicleID::Zantor, shipped);
    std::vector<eVehicleID> sorted = roster;
    // The draw order depends on the seed, so the roster is sorted by enum value. Either Pelmaro
    // skin may be drawn and sorts first, which leaves the other three places fixed.
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(roster.size(), 4u) << "four other models ship, so the roster stays short";
    EXPECT_TRUE(sorted[0] == eVehicleID::Pelmaro || sorted[0] == eVehicleID::PelmaroGildmark);
    EXPECT_EQ(std::vector<eVehicleID>(sorted.begin() + 1, sorted.end()),
              (std::vector<eVehicleID>{eVehicleID::Quintrel, eVehicleID::Corvane3, eVehicleID::Ambrak}));
}

}  // namespace
