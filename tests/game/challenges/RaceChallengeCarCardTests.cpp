// The star cars of the race-challenge car selection: a car with the edge of
// the chosen race challenge gets the star, tinted by state and player.

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/RaceChallengeCarCardVisual.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using State = CarCardVisual::eCardState;
using Edge = Vehicles::eVehicleEdgeType;

class RaceChallengeCarCardTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        service = std::make_shared<ChallengeProgressionManager>();
        RacingServices::Set(service);
        auto* races = service->GetChallengeManager(GameEnums::eChallengeType::RACE_CHALLENGE);
        races->SetChallengeCollectionData(std::dynamic_pointer_cast<const IChallengeMapCollectionData>(
            Engine::Content::LoadAsset(RaceChallengeMapCollectionData::RESOURCE_PATH, nullptr)));
        races->SetCurrentChallengeID("CHAPTER01_01_Lightweight");
        card = Engine::GameObject::Create("Card")->AddComponent<RaceChallengeCarCardVisual>();
        card->m_StarSprite = Engine::GameObject::Create("Star");
        card->_newIcon = Engine::GameObject::Create("New");
    }

    std::shared_ptr<VehicleDefinition> CarWith(std::vector<Edge> edges) {
        auto car = Car(GameEnums::eVehicleID::Corvane3);
        car->m_VehicleStats.m_VehicleEdges = std::move(edges);
        return car;
    }

    std::shared_ptr<ChallengeProgressionManager> service;
    RaceChallengeCarCardVisual* card = nullptr;
};

TEST_F(RaceChallengeCarCardTest, CarsWithTheChallengesEdgeAreStarCars) {
    EXPECT_EQ(RaceChallengeCarCardVisual::RequiredEdge(), Edge::LIGHTWEIGHT);
    struct Case {
        const char* what;
        std::vector<Edge> edges;
        State state;
        Tamsel::Racing::GameEnums::ePlayerID player;
        bool star;
        float value;
        std::string_view background;
    };
    using P = GameEnums::ePlayerID;
    const Case cases[] = {
        {"unselected star",
         {Edge::STURDY, Edge::LIGHTWEIGHT},
         State::UNSELECTED,
         P::PLAYER_ONE,
         true,
         0.9019608f,
         RaceChallengeCarCardVisual::STAR_CARD_BACKGROUND_SPRITE},
        {"selected by player one",
         {Edge::LIGHTWEIGHT},
         State::SELECTED,
         P::PLAYER_ONE,
         true,
         0.4901961f,
         RaceChallengeCarCardVisual::DEFAULT_CARD_BACKGROUND_SPRITE},
        {"selected by player two",
         {Edge::LIGHTWEIGHT},
         State::SELECTED,
         P::PLAYER_TWO,
         true,
         0.7843137f,
         RaceChallengeCarCardVisual::DEFAULT_CARD_BACKGROUND_SPRITE},
        {"another edge",
         {Edge::STURDY},
         State::UNSELECTED,
         P::PLAYER_ONE,
         false,
         1.0f,
         RaceChallengeCarCardVisual::DEFAULT_CARD_BACKGROUND_SPRITE},
        {"locked",
         {Edge::LIGHTWEIGHT},
         State::LOCKED,
         P::PLAYER_ONE,
         false,
         1.0f,
         RaceChallengeCarCardVisual::DEFAULT_CARD_BACKGROUND_SPRITE},
    };
    for (const auto& c : cases) {
        card->m_StarColor = Engine::Color(1, 1, 1, 1);
        card->m_CardBackgroundColor = Engine::Color(1, 1, 1, 1);
        // The card shown, in the case's state (a locked car for LOCKED).
        auto car = CarWith(c.edges);
        car->m_AlwaysUnlocked = c.state != State::LOCKED;
        auto info = std::make_shared<CarCardInfo>();
        info->Init(nullptr, car, c.state == State::SELECTED);
        card->Init(nullptr, info);
        card->_newIcon->SetActive(true);
        card->m_SelectingPlayer = c.player;
        card->SetupCarCardBackground();
        EXPECT_EQ(card->m_StarSprite->activeSelf(), c.star) << c.what;
        EXPECT_EQ(card->_newIcon->activeSelf(), !c.star) << c.what;
        EXPECT_FLOAT_EQ(card->m_StarColor.r, c.value) << c.what;
        EXPECT_FLOAT_EQ(card->m_StarColor.a, 1.0f) << c.what;
        EXPECT_EQ(card->m_CardBackgroundSprite, c.background) << c.what;
        const bool tinted = c.star && c.state == State::UNSELECTED;
        // Other cards keep the base card's grey level of their state and player.
        float base = CarCardVisual::BLUE_COLOR_RAMP_MULTIPLIER;
        if (c.state == State::SELECTED)
            base = c.player == P::PLAYER_ONE ? CarCardVisual::ORANGE_COLOR_RAMP_MULTIPLIER
                                             : CarCardVisual::GREEN_COLOR_RAMP_MULTIPLIER;
        EXPECT_FLOAT_EQ(card->m_CardBackgroundColor.g, tinted ? 0.9019608f : base) << c.what;
    }
}

}  // namespace
