// The star cars of the race-challenge car selection: a car with the edge
// the screen shows for the chosen race challenge gets the star, tinted by
// state and player; on any other screen no card is a star.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/cars/RaceChallengeCarSelectionUIManager.h"
#include "game/challenges/RaceChallengeCarCardVisual.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using State = CarCardVisual::eCardState;
using Edge = Vehicles::eVehicleEdgeType;

// One screen and one card, rebuilt by SetUp, serve a whole test. The screen holds the edge of the
// chosen challenge, Show hands the card a car, and the checks read the card's star, icon, colours
// and background name.
class RaceChallengeCarCardTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        screen = Engine::GameObject::Create("Screen")->AddComponent<RaceChallengeCarSelectionUIManager>();
        // The edge the tests start from. A test that wants another has to set it before Show,
        // because the card compares the car with the screen's edge at that moment.
        screen->SetCurrentEdgeSprite(Edge::LIGHTWEIGHT);
        card = Engine::GameObject::Create("Card")->AddComponent<RaceChallengeCarCardVisual>();
        card->m_StarSprite = Engine::GameObject::Create("Star");
        card->_newIcon = Engine::GameObject::Create("New");
    }

    // The list given replaces the car's edges as a whole, so a case fully decides whether the car
    // matches the screen.
    std::shared_ptr<VehicleDefinition> CarWith(std::vector<Edge> edges) {
        auto car = Car(GameEnums::eVehicleID::Corvane3);
        car->m_VehicleStats.m_VehicleEdges = std::move(edges);
        return car;
    }
    /// The card lent by `ui` to a card of that car in that state.
    void Show(CarSelectionUIManager* ui, const std::shared_ptr<VehicleDefinition>& car, State state) {
        // The state is not passed on as such; it comes out of two inputs. LOCKED gives false here
        // and false as the last argument of Init below, UNSELECTED gives true and false, SELECTED
        // true and true.
        car->m_AlwaysUnlocked = state != State::LOCKED;
        auto info = std::make_shared<CarCardInfo>();
        info->Init(nullptr, car, state == State::SELECTED);
        // The fixture keeps a reference of its own, so the info outlives this call whatever the
        // card holds on to.
        shown = info;
        card->Init(ui, info);
    }

    RaceChallengeCarSelectionUIManager* screen = nullptr;
    RaceChallengeCarCardVisual* card = nullptr;
    std::shared_ptr<CarCardInfo> shown;
};

TEST_F(RaceChallengeCarCardTest, CarsWithTheEdgeTheScreenShowsAreStarCars) {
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
    // The first car has the matching edge second in its list, so looking at the first edge alone
    // would miss it. The two selected cases differ in the player alone, and the locked car has the
    // right edge, so it is the lock that costs it the star.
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
        // The card is reused from case to case, so both colours go back to white first. The cases
        // without a star expect the 1.0 set here; a tint left by the case before, such as
        // 0.7843137, would fail them.
        card->m_StarColor = Engine::Color(1, 1, 1, 1);
        card->m_CardBackgroundColor = Engine::Color(1, 1, 1, 1);
        // The card shown, in the case's state (a locked car for LOCKED).
        Show(screen, CarWith(c.edges), c.state);
        // Switched on after Show, so an icon found off below was turned off by
        // SetupCarCardBackground and not by an earlier step.
        card->_newIcon->SetActive(true);
        // The player is set after Init has run, so the background has to be worked out once more
        // to take it into account.
        card->m_SelectingPlayer = c.player;
        card->SetupCarCardBackground();
        EXPECT_EQ(card->m_StarSprite->activeSelf(), c.star) << c.what;
        EXPECT_EQ(card->_newIcon->activeSelf(), !c.star) << c.what;
        EXPECT_FLOAT_EQ(card->m_StarColor.r, c.value) << c.what;
        EXPECT_FLOAT_EQ(card->m_StarColor.a, 1.0f) << c.what;
        EXPECT_EQ(card->m_CardBackgroundSprite, c.background) << c.what;
        // A selected star car keeps the default background and the usual grey level of its player;
        // its tint shows on the star itself.
        const bool tinted = c.star && c.state == State::UNSELECTED;
        // Other cards keep the base card's grey level of their state and player.
        float base = CarCardVisual::BLUE_COLOR_RAMP_MULTIPLIER;
        if (c.state == State::SELECTED)
            base = c.player == P::PLAYER_ONE ? CarCardVisual::ORANGE_COLOR_RAMP_MULTIPLIER
                                             : CarCardVisual::GREEN_COLOR_RAMP_MULTIPLIER;
        EXPECT_FLOAT_EQ(card->m_CardBackgroundColor.g, tinted ? 0.9019608f : base) << c.what;
    }
}

TEST_F(RaceChallengeCarCardTest, TheStarFollowsTheScreensEdgeAndNoOtherScreenHasStars) {
    // SetUp left the screen on LIGHTWEIGHT, so this car does not match yet. Show alone is enough
    // here: Init has to settle the star without a separate call to SetupCarCardBackground.
    Show(screen, CarWith({Edge::TRACTION}), State::UNSELECTED);
    EXPECT_FALSE(card->m_StarSprite->activeSelf()) << "the screen shows another edge";
    screen->SetCurrentEdgeSprite(Edge::TRACTION);
    // The car is shown again after the screen's edge changes, since the check is about what Init
    // finds at that time.
    Show(screen, CarWith({Edge::TRACTION}), State::UNSELECTED);
    EXPECT_TRUE(card->m_StarSprite->activeSelf()) << "the edge the screen shows now";

    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<CarSelectionUIManager>();
    // The cast gives both list elements the same pointer type, which the loop needs to deduce its
    // list. The null entry requires Init to accept a card with no screen behind it.
    for (CarSelectionUIManager* other : {plain, static_cast<CarSelectionUIManager*>(nullptr)}) {
        // The star is still on from the check above when the plain screen comes first, so that
        // pass proves the star is switched off and not merely left off.
        Show(other, CarWith({Edge::TRACTION}), State::UNSELECTED);
        EXPECT_FALSE(card->m_StarSprite->activeSelf()) << "not the race-challenge screen";
        EXPECT_EQ(card->m_CardBackgroundSprite, RaceChallengeCarCardVisual::DEFAULT_CARD_BACKGROUND_SPRITE);
    }
}

}  // namespace
