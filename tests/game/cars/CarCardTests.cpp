// The car card: its states and taps, and its look per state (scale,
// position, grey levels, sprites, containers, edge icons, lock), with the
// colours set from the white base at every refresh.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;
using State = CarCardInfo::eCarCardState;
using P = GameEnums::ePlayerID;

// Cards and visuals are made apart and joined by each test in two steps: the card is given its
// visual, then the visual is initialised with the card. A card may change state before or after
// that join, and the tests use both orders.
class CarCardTest : public CarsTest {
protected:
    // A null UI manager is enough for tests that read just the card's state and look. Tests that
    // follow the selection or a player's side pass one, since initialising a card as selected also
    // makes it that manager's current card.
    std::shared_ptr<CarCardInfo> Card(const std::shared_ptr<VehicleDefinition>& car, bool selected,
                                      CarSelectionUIManager* ui = nullptr) {
        auto card = std::make_shared<CarCardInfo>();
        card->Init(ui, car, selected);
        return card;
    }
    // The four channels are checked by separate non-fatal expectations, so one call can report
    // several wrong channels. The tolerance absorbs float rounding in levels such as 125 / 255,
    // about 0.4902.
    static void ExpectColor(const Tamsel::Sprites::TamselSprite* sprite, Engine::Color expected, const char* what) {
        EXPECT_NEAR(sprite->Color().r, expected.r, 1e-5f) << what;
        EXPECT_NEAR(sprite->Color().g, expected.g, 1e-5f) << what;
        EXPECT_NEAR(sprite->Color().b, expected.b, 1e-5f) << what;
        EXPECT_NEAR(sprite->Color().a, expected.a, 1e-5f) << what;
    }
};

TEST_F(CarCardTest, EachStateHasItsScalePositionGreyLevelContainersAndPicture) {
    auto unlocked = AddCar(eVehicleID::Corvane3, true, {Edge::STURDY, Edge::TRACTION, Edge::TOP_SPEED});
    auto locked = AddCar(eVehicleID::Zantor, false, {Edge::STURDY, Edge::TRACTION, Edge::TOP_SPEED, Edge::BOOST_SPEED});
    auto truck = AddCar(eVehicleID::QuintrelMonsterTruck, true, {Edge::STURDY});
    // takenBy decides how the state is reached: NONE keeps the state the card got from Init,
    // another value is applied on top of it. edgeGrey stands for the red, green and blue of the
    // edge icons alike.
    struct Case {
        const char* what;
        std::shared_ptr<VehicleDefinition> car;
        bool selected;
        P takenBy;
        State state;
        float scale;
        float z;
        float grey;
        bool unlockedEdges, lockedEdges, lock;
        Engine::Color picture;
        float edgeGrey;
        std::string_view holder;
    };
    // Read from the visual's own constant, so the unselected and locked rows follow a change of
    // it, whereas the selected and taken levels are pinned below as 125 / 255 and 50 / 255.
    const float blue = CarCardVisual::BLUE_COLOR_RAMP_MULTIPLIER;
    // The holder follows the number of edges: four edges expect the 4Edge sprite, while three
    // edges, and also the truck's single edge, expect the 3Edge one. In each row exactly one of
    // the unlocked container, the locked container and the lock is on.
    const Case cases[] = {
        {"unselected",
         unlocked,
         false,
         P::NONE,
         State::UNSELECTED,
         1.0f,
         0.0f,
         blue,
         true,
         false,
         false,
         {1, 1, 1, 1},
         1.0f,
         "UI_CarCard_3Edge_GS"},
        {"selected by player one",
         unlocked,
         true,
         P::NONE,
         State::SELECTED,
         1.2f,
         -7.0f,
         125.0f / 255.0f,
         true,
         false,
         false,
         {1, 1, 1, 1},
         1.0f,
         "UI_CarCard_3Edge_GS"},
        {"locked",
         locked,
         false,
         P::NONE,
         State::LOCKED,
         1.0f,
         0.0f,
         blue,
         false,
         true,
         false,
         {0, 0, 0, 1},
         1.0f,
         "UI_CarCard_4Edge_GS"},
        {"taken by player two",
         unlocked,
         false,
         P::PLAYER_TWO,
         State::ALREADY_SELECTED,
         1.0f,
         0.0f,
         50.0f / 255.0f,
         false,
         false,
         true,
         {0, 1, 1, 0.75f},
         0.5f,
         "UI_CarCard_3Edge_GS"},
        {"monster truck",
         truck,
         false,
         P::NONE,
         State::UNSELECTED,
         1.0f,
         0.0f,
         blue,
         true,
         false,
         false,
         {1, 1, 1, 1},
         1.0f,
         "UI_CarCard_3Edge_GS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new visual for each row keeps the tint and active flags of one row from reaching the
        // next; lending one visual to several cards is tested separately.
        CarCardVisual* visual = MakeVisual();
        auto card = Card(c.car, c.selected);
        // The card is taken before it has a visual, so the lock, the tint and the hidden
        // containers must come from the state it holds when the visual is attached and
        // initialised.
        if (c.takenBy != P::NONE) card->SetToAlreadySelectedState(c.takenBy);
        // Fatal, because the expectations that follow depend on this state; a mismatch also ends
        // the rows still to come.
        ASSERT_EQ(card->CurrentCardState(), c.state);
        card->SetupCarCardVisual(visual);
        visual->Init(nullptr, card);
        EXPECT_FLOAT_EQ(visual->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(visual->transform()->localPosition().z, c.z);
        EXPECT_EQ(visual->m_CardBackground->CurrentSprite(), "UI_CarCard_Grayscale");
        // The background keeps one greyscale sprite and shows the state by colour alone: about
        // 0.49 when selected and about 0.20 when taken.
        ExpectColor(visual->m_CardBackground.get(), {c.grey, c.grey, c.grey, 1}, "background");
        EXPECT_EQ(visual->m_UnlockedEdgesContainer->activeSelf(), c.unlockedEdges);
        EXPECT_EQ(visual->m_LockedEdgesContainer->activeSelf(), c.lockedEdges);
        EXPECT_EQ(visual->m_AlreadySelectedLock->gameObject()->activeSelf(), c.lock);
        EXPECT_EQ(visual->m_EdgeHolder->gameObject()->activeSelf(), !c.lock);
        ExpectColor(visual->m_CardCarSprite.get(), c.picture, "picture");
        EXPECT_EQ(visual->m_CardCarSprite->CurrentSprite(), c.car->CarSelectionCarSpriteName());
        const Engine::Vector3 picture = visual->m_CardCarSprite->transform()->localPosition();
        // The picture's height depends on the car and not on the state: a monster truck's is
        // raised by 8.2, another car's stays at 0.
        EXPECT_EQ(picture.y, c.car->IsMonsterTruck() ? 8.2f : 0.0f);
        // Hidden slots are checked too, so the tint has to reach all the icons and not just those
        // in use.
        for (const auto& edge : visual->m_CarEdges)
            ExpectColor(edge.get(), {c.edgeGrey, c.edgeGrey, c.edgeGrey, 1}, "edge");
        EXPECT_EQ(visual->m_EdgeHolder->CurrentSprite(), c.holder);
        if (c.lock) {
            EXPECT_EQ(visual->m_AlreadySelectedLock->CurrentSprite(), "UI_CarCard_LockP2");
        }
        // Edge slots: the car's edges with their icons, the others hidden.
        const auto& edges = c.car->VehicleStats().VehicleEdges();
        // A car with three edges fills slots 0 to 2 and the truck fills slot 0 alone; slots from
        // edges.size() on must be inactive, and their sprites are not compared because there is no
        // edge to look up.
        for (std::size_t i = 0; i < visual->m_CarEdges.size(); ++i) {
            EXPECT_EQ(visual->m_CarEdges[i]->gameObject()->activeSelf(), i < edges.size()) << "slot " << i;
            if (i < edges.size()) {
                EXPECT_EQ(visual->m_CarEdges[i]->CurrentSprite(),
                          CarCardVisual::EDGE_ID_TO_EDGE_ICON_SPRITE().at(edges[i]));
            }
        }
    }
}

// Multiplying the tint into whatever colour a sprite already has would take an edge from 0.5 to
// 0.25 and then 0.125 as refreshes repeat. One visual is therefore put through repeated refreshes,
// a change of card and a release.
TEST_F(CarCardTest, ATakenCardIsTintedFromWhiteEveryTimeAndReleasingItRestoresWhite) {
    auto car = AddCar(eVehicleID::Corvane3, true, {Edge::STURDY});
    auto other = AddCar(eVehicleID::Ambrak, true, {Edge::STURDY});
    CarCardVisual* visual = MakeVisual();
    auto card = Card(car, false);
    card->SetupCarCardVisual(visual);
    visual->Init(nullptr, card);
    card->SetToAlreadySelectedState(P::PLAYER_ONE);
    card->SetToAlreadySelectedState(P::PLAYER_ONE);  // a refresh of a taken card
    visual->UpdateCardVisual();
    ExpectColor(visual->m_CardCarSprite.get(), {0, 1, 1, 0.75f}, "picture after refreshes");
    ExpectColor(visual->m_CarEdges[0].get(), {0.5f, 0.5f, 0.5f, 1}, "edge after refreshes");
    EXPECT_EQ(visual->m_AlreadySelectedLock->CurrentSprite(), "UI_CarCard_LockP1");

    // The pooled visual lent to another taken card: the same tint, not a darker one.
    visual->CleanUp();
    auto second = Card(other, false);
    second->SetToAlreadySelectedState(P::PLAYER_TWO);
    second->SetupCarCardVisual(visual);
    visual->Init(nullptr, second);
    ExpectColor(visual->m_CarEdges[0].get(), {0.5f, 0.5f, 0.5f, 1}, "edge of the next taken card");

    // No call on the visual follows, so releasing the card must redraw it by itself, and must
    // clear the player who held it as well as the state.
    second->UnselectCard();
    EXPECT_EQ(second->CurrentCardState(), State::UNSELECTED);
    EXPECT_EQ(second->AlreadySelectedByPlayerId(), P::NONE);
    ExpectColor(visual->m_CardCarSprite.get(), {1, 1, 1, 1}, "picture released");
    ExpectColor(visual->m_CarEdges[0].get(), {1, 1, 1, 1}, "edge released");
}

// The manager here has no context, list or podium, so a tap has to work with those left unset.
TEST_F(CarCardTest, TapsSelectOnlyUnselectedCardsAndMoveTheSelection) {
    auto first = AddCar(eVehicleID::Corvane3, true);
    auto second = AddCar(eVehicleID::Ambrak, true);
    auto locked = AddCar(eVehicleID::Zantor, false);
    auto* ui = Engine::GameObject::Create("UI")->AddComponent<CarSelectionUIManager>();
    auto a = Card(first, true, ui);
    auto b = Card(second, false, ui);
    auto filler = Card(locked, false, ui);
    // Initialising the first card as selected has made it current without a tap, and the two cards
    // created after it have not displaced it.
    ASSERT_EQ(ui->CurrentSelectedCarCard(), a.get());
    filler->SelectCard();  // a locked filler only plays the selection sound
    EXPECT_EQ(filler->CurrentCardState(), State::LOCKED);
    EXPECT_EQ(ui->CurrentSelectedCarCard(), a.get());
    // One tap has three effects that must agree: this card becomes selected, the former one is
    // released, and the manager points to the new card.
    b->SelectCard();
    EXPECT_EQ(b->CurrentCardState(), State::SELECTED);
    EXPECT_EQ(a->CurrentCardState(), State::UNSELECTED);
    EXPECT_EQ(ui->CurrentSelectedCarCard(), b.get());
    b->SelectCard();  // selected: unchanged
    EXPECT_EQ(ui->CurrentSelectedCarCard(), b.get());
}

TEST_F(CarCardTest, OnTheTwoPlayerScreenEachPlayersSelectedCardMovesToItsSide) {
    auto car = AddCar(eVehicleID::Corvane3, true);
    auto* flow = Engine::GameObject::Create("Flow")->AddComponent<Tamsel::Flow::FlowManager>();
    // The two-player look is switched on through the flow manager's last action key, not through
    // an argument, so the key is set before the visuals are initialised.
    flow->SetLastUsedActionKey(std::string(CarCardVisual::MULTIPLAYER_ACTION_KEY));
    for (const auto& [player, x] : {std::pair{P::PLAYER_ONE, 30.0f}, std::pair{P::PLAYER_TWO, -30.0f}}) {
        Engine::GameObject* node = Engine::GameObject::Create("Player");
        auto* context = node->AddComponent<CarSelectionContext>();
        context->m_PlayerId = player;
        auto* ui = node->AddComponent<CarSelectionUIManager>();
        // The card and the visual are handed just the manager; this link is how the player's id
        // can be found from it.
        ui->m_CarSelectionContext = context;
        CarCardVisual* visual = MakeVisual();
        auto card = Card(car, true, ui);
        card->SetupCarCardVisual(visual);
        visual->Init(ui, card);
        EXPECT_FLOAT_EQ(visual->transform()->localPosition().x, x);
        // The same selected state gives z -7 in the table test; here the card comes forward to -25
        // while its scale stays 1.2.
        EXPECT_FLOAT_EQ(visual->transform()->localPosition().z, -25.0f);
        EXPECT_FLOAT_EQ(visual->transform()->localScale().x, 1.2f);
        // Player one keeps the single-player level, about 0.49, and player two gets a lighter one,
        // about 0.78.
        const float grey = player == P::PLAYER_ONE ? 125.0f / 255.0f : 200.0f / 255.0f;
        ExpectColor(visual->m_CardBackground.get(), {grey, grey, grey, 1}, "selected background");
    }
}

}  // namespace
