// A player's car list in its scroller, as the context drives it: the list
// scrolled to the selected (or the override) card when the screen opens, a
// re-sort by an edge rebuilding the items and the containers, the
// scroller's length, the preselected monster truck, and the introduction of
// the selected car's edges one after another.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarCardVisualPool.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionDisplayEdge.h"
#include "game/cars/CarSelectionScrollItemController.h"
#include "game/cars/CarSelectionUIManager.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;
using Scroller = Tamsel::Racing::RXN::CarSelectionScrollItemController;

// The tests fill the catalogue first and call MakePlayer afterwards, because the list takes its
// cards from the catalogue when it wakes. Cars added later would not be in the items that the
// tests look up.
class CarSelectionContextTest : public CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
    }

    /// Player one's context, UI manager, pool, the shipped card templates and
    /// a horizontal scroller between clipping points 420 apart (as the
    /// sample scene lays them out), all waking together.
    void MakePlayer(const std::function<void()>& beforeWaking = {}) {
        node = Engine::GameObject::Create("Player");
        // The node sleeps while it is wired, so its components wake with their references in
        // place. Activated earlier, the list would wake without its UI manager or its item
        // template.
        node->SetActive(false);
        context = node->AddComponent<CarSelectionContext>();
        context->m_PlayerId = GameEnums::ePlayerID::PLAYER_ONE;
        ui = node->AddComponent<CarSelectionUIManager>();
        ui->m_CarSelectionContext = context;
        context->m_CarSelectionUIManager = ui;
        // Three display edges, one for each edge of the car in the introduction test, which
        // indexes them 0 to 2.
        for (int i = 0; i < 3; ++i)
            ui->m_DisplayEdges.emplace_back(
                Engine::GameObject::Create("DisplayEdge", node->transform())->AddComponent<CarSelectionDisplayEdge>());
        auto* pool = Engine::GameObject::Create("Pool", node->transform())->AddComponent<CarCardVisualPool>();
        pool->m_CarCardVisualPrefab =
            Engine::Content::LoadTemplate("Templates/CarSelection/CarCardVisual")->GetComponent<CarCardVisual>();
        ui->m_CarCardVisualPool = pool;
        listNode = Engine::GameObject::Create("List", node->transform());
        list = Engine::GameObject::Create("Data", listNode->transform())->AddComponent<CarCardScrollData>();
        list->m_CarSelectionUIManager = ui;
        list->m_ScrollItemAsset_OneRow = Engine::Content::LoadTemplate("Templates/CarSelection/CarCardScrollItem");
        ui->m_CurrentScrollData = list;
        Engine::Transform* begin = Engine::GameObject::Create("Begin", listNode->transform())->transform();
        Engine::Transform* end = Engine::GameObject::Create("End", listNode->transform())->transform();
        // The window runs from -310 to 110, so its centre lies at -100 and not at the list's
        // origin.
        begin->setLocalPosition({-310, 0, 0});
        end->setLocalPosition({110, 0, 0});
        scroller = Engine::GameObject::Create("Controller", listNode->transform())->AddComponent<Scroller>();
        // List and scroller need each other: the scroller takes the list as its initial data, and
        // the list is given the scroller further down. Both links must exist before the node
        // wakes.
        scroller->InitialScrollData = list;
        scroller->BeginClippingPoint = begin;
        scroller->EndClippingPoint = end;
        scroller->SnapItems = true;
        list->ScrollItemController = scroller;
        context->m_ScrollItemController = scroller;
        // The hook runs when the wiring is complete but nothing is awake yet, the moment to set
        // what the list reads on waking, such as an override car, the trucks-only flag or a scale.
        if (beforeWaking) beforeWaking();
        node->SetActive(true);
        // Initialising is a separate step after waking: the list already has its items when the
        // context is initialised.
        context->Initialize();
    }

    // Looks at an item's first card and checks no bounds, so the item must exist and hold at least
    // one card.
    eVehicleID CarAt(std::size_t item) const {
        return list->ScrollItemList()[item]->CarCardInfoList()[0]->VehicleDefinition()->VehicleID();
    }
    // With no card selected this gives NONE, so a comparison with an expected car fails with a
    // readable result instead of dereferencing null.
    eVehicleID SelectedCar() const {
        const CarCardInfo* card = ui->CurrentSelectedCarCard();
        return card != nullptr ? card->VehicleDefinition()->VehicleID() : eVehicleID::NONE;
    }
    /// Frames until the scroller rests (at most five seconds); the item id it selected.
    std::string RestingItem() {
        // The frame limit keeps a scroller that never settles from hanging the test; the
        // expectation after the loop then reports it.
        for (int i = 0; i < 300 && scroller->IsScrolling(); ++i) Frame();
        EXPECT_FALSE(scroller->IsScrolling());
        // The selection is worked out again at the resting position before it is read. The tests
        // compare the id with an item index written as text, which the fallback "none" can never
        // equal.
        scroller->FindSelectedComponent();
        const auto* selected = scroller->GetSelectedComponent();
        return selected != nullptr ? selected->ItemID() : std::string("none");
    }

    // The ids are in alphabetical order and the first count of them are added, all unlocked. Count
    // must not exceed 12, the length of the array, and Pelmaro is included from a count of 8 on.
    void AddCars(int count) {
        const eVehicleID ids[] = {eVehicleID::Ambrak, eVehicleID::Corvane3, eVehicleID::Fenwold, eVehicleID::Gorvath,
                                  eVehicleID::Kelvox, eVehicleID::Lumbrix,  eVehicleID::Oskelt,  eVehicleID::Pelmaro,
                                  eVehicleID::Pyrell, eVehicleID::Quintrel, eVehicleID::Vossak,  eVehicleID::Zantor};
        for (int i = 0; i < count; ++i) AddCar(ids[i], true);
    }

    // Plain pointers into the scene that MakePlayer overwrites. A test that builds several players
    // destroys the old node first, after which these point to destroyed objects until the next
    // MakePlayer.
    Engine::GameObject* node = nullptr;
    Engine::GameObject* listNode = nullptr;
    CarSelectionContext* context = nullptr;
    CarSelectionUIManager* ui = nullptr;
    CarCardScrollData* list = nullptr;
    Scroller* scroller = nullptr;
};

TEST_F(CarSelectionContextTest, OpeningScrollsToTheSelectedCardOrTheOverrideCard) {
    struct Case {
        const char* what;
        eVehicleID override;
        eVehicleID expected;
    };
    for (const Case& c : {Case{"the tutorial car", eVehicleID::NONE, eVehicleID::Pelmaro},
                          Case{"the override", eVehicleID::Kelvox, eVehicleID::Kelvox}}) {
        SCOPED_TRACE(c.what);
        catalog->CarList.clear();
        AddCars(12);
        // Capturing the case by reference is fine because MakePlayer runs the hook before it
        // returns.
        MakePlayer([&] { list->_overrideInitialSelection = c.override; });
        // The index comes from the list itself, so it is then checked against the car named in the
        // case; otherwise a wrong index would simply agree with a wrong scroll.
        const int index = c.override == eVehicleID::NONE ? list->InitialSelectedCarScrollerIndex()
                                                         : list->OverrideSelectedCarScrollerIndex();
        // In the alphabetical order Pelmaro stands at 7 and Kelvox at 4, so both pass; a card
        // among the first three could be in place with little or no travel.
        ASSERT_GT(index, 2) << "a card the list must travel to";
        EXPECT_EQ(CarAt(static_cast<std::size_t>(index)), c.expected);
        EXPECT_EQ(SelectedCar(), eVehicleID::Pelmaro) << "the override only moves the list";

        context->ScrollToInitialSelectedCar();
        EXPECT_TRUE(scroller->IsScrolling()) << "from three items further on, back to the card";
        EXPECT_EQ(RestingItem(), std::to_string(index));
        context->Cleanup();
        // Destroyed at once and not at the end of a frame, so the next case starts without this
        // player's list and scroller in the scene.
        Engine::Object::DestroyImmediate(node);
    }
}

TEST_F(CarSelectionContextTest, SortingByAnEdgeRebuildsTheItemsAndTheContainersInTheEdgesOrder) {
    AddCar(eVehicleID::Pelmaro, true, {Edge::STURDY});
    AddCar(eVehicleID::Ambrak, true, {Edge::TRACTION});
    // The edge counts twice here, once for Ambrak and not at all for the other two, which gives
    // the order Zantor, Ambrak, then the cars without it. Of those, Corvane3 is expected ahead of
    // Pelmaro.
    AddCar(eVehicleID::Zantor, true, {Edge::TRACTION, Edge::TRACTION});
    AddCar(eVehicleID::Corvane3, true, {});
    MakePlayer();
    ASSERT_EQ(CarAt(0), eVehicleID::Ambrak) << "alphabetical before any sort";
    const std::size_t items = list->ScrollItemList().size();
    // An engine reference reads as null once its object is destroyed, whereas a plain pointer to
    // the old item would dangle and could not be tested.
    const Engine::Ref<CarCardScrollDataItem> oldFirst(list->ScrollItemList()[0].get());
    ASSERT_FALSE(scroller->ItemContainers.empty());
    const Engine::Ref<Engine::GameObject> oldContainer(scroller->ItemContainers[0].get());

    context->SortByEdge(Edge::TRACTION, false);
    // A frame passes before the old objects are looked at, so destruction that waits for the end
    // of the frame has taken place.
    Frame();
    EXPECT_EQ(oldFirst.get(), nullptr) << "the old items are gone";
    EXPECT_EQ(oldContainer.get(), nullptr) << "and so are the old containers";
    ASSERT_EQ(list->ScrollItemList().size(), items);
    EXPECT_EQ(CarAt(0), eVehicleID::Zantor);
    EXPECT_EQ(CarAt(1), eVehicleID::Ambrak);
    EXPECT_EQ(CarAt(2), eVehicleID::Corvane3);
    // Old entries left behind by the rebuild would make this larger than the number of items.
    EXPECT_EQ(list->ComponentList.size(), items);
    ASSERT_FALSE(scroller->ItemContainers.empty()) << "the containers are built again";
    EXPECT_EQ(SelectedCar(), eVehicleID::Pelmaro) << "without a random pick the initial car stays selected";
    context->ScrollToInitialSelectedCar();
    // The sort may have moved the initial car to another item, so its index is asked for again and
    // not kept from before.
    EXPECT_EQ(RestingItem(), std::to_string(list->InitialSelectedCarScrollerIndex()));

    // A random pick chooses among the matches.
    for (int i = 0; i < 8; ++i) {
        // Eight rounds give a wrong pick several chances to show; the check does not require both
        // cars to turn up.
        context->SortByEdge(Edge::TRACTION, true);
        EXPECT_TRUE(SelectedCar() == eVehicleID::Zantor || SelectedCar() == eVehicleID::Ambrak);
    }
    // No match: the initial car.
    context->SortByEdge(Edge::TRICKSTER, true);
    // No car here has this edge. The rounds above left Zantor or Ambrak selected, so the initial
    // car has to be chosen again and not merely kept.
    EXPECT_EQ(SelectedCar(), eVehicleID::Pelmaro);
}

// The list's length counts the item collider's world size once: its scale
// again only when the controller fixes the collider size on the axis.
TEST_F(CarSelectionContextTest, TheScrollerLengthScalesOnlyAFixedColliderSize) {
    AddCars(5);
    // Any scale other than 1 would do: at 1, scaling the size once or twice gives the same length
    // and the two formulas could not be told apart.
    MakePlayer([&] { listNode->transform()->setLocalScale({2, 2, 2}); });
    const float cards = static_cast<float>(list->ComponentList.size());
    ASSERT_GT(cards, 0.0f);
    // This comes to 249.6 a card. With padding 10 a card takes 259.6 in the game's scroller, 509.2
    // in the toolkit's, and 210 once the size is fixed at 100.
    const float width = 124.8f * 2.0f;  // the template's collider under the list's scale
    for (float padding : {0.0f, 10.0f}) {
        SCOPED_TRACE(padding);
        scroller->PaddingPerItem = padding;
        // A zero size means no fixed size, so the collider's own world size is used. It is set in
        // each round because the round before ended with 100.
        scroller->FixedColliderSize = {0, 0};
        EXPECT_NEAR(scroller->CalculateScrollerDistance(), cards * (width + padding), 0.05f);
        // The qualified call skips the override and runs the base calculation on the same object,
        // so both results rest on the same items and settings.
        EXPECT_NEAR(scroller->Tamsel::UI::Scrollers::ScrollItemController::CalculateScrollerDistance(),
                    cards * (2 * width + padding), 0.05f)
            << "the toolkit's scroller scales the world size again";
        scroller->FixedColliderSize = {100, 0};
        EXPECT_NEAR(scroller->CalculateScrollerDistance(), cards * (100 * 2 + padding), 0.05f);
    }
    scroller->UseFixedSpacing = false;
    scroller->PaddingPerItem = 10.0f;
    const int visible = scroller->GetVisibleCount();
    // Padding is counted between visible items here and not once for each item: three visible
    // items give two gaps, 20 in all. The lower bound of 0 keeps an empty view from subtracting
    // 10.
    EXPECT_NEAR(scroller->CalculateScrollerDistance(),
                scroller->GetTotalColliderSpace() + 10.0f * static_cast<float>(std::max(visible - 1, 0)), 0.05f);
}

TEST_F(CarSelectionContextTest, TheTrucksOnlyListPreselectsItsLaunchTruckElseAFeaturedTruck) {
    struct Case {
        const char* what;
        eVehicleID launch;
        std::vector<eVehicleID> allowed;
    };
    const std::vector<eVehicleID> featured = {eVehicleID::QuintrelMonsterTruck, eVehicleID::WexleyMonsterTruck};
    // The launch car is kept just when it is a featured truck. The other three cases accept either
    // featured truck, so the test does not fix which one is chosen.
    for (const Case& c : {Case{"a featured truck", eVehicleID::WexleyMonsterTruck, {eVehicleID::WexleyMonsterTruck}},
                          Case{"a truck not featured", eVehicleID::FenwoldMonsterTruck, featured},
                          Case{"a car", eVehicleID::Pelmaro, featured}, Case{"none", eVehicleID::NONE, featured}}) {
        SCOPED_TRACE(c.what);
        catalog->CarList.clear();
        AddCar(eVehicleID::Pelmaro, true);
        AddCar(eVehicleID::WexleyMonsterTruck, true, {}, true);
        AddCar(eVehicleID::QuintrelMonsterTruck, true, {}, true);
        AddCar(eVehicleID::FenwoldMonsterTruck, true);
        MakePlayer([&] {
            // Set while the list is still asleep, since it decides which cars the items are built
            // from on waking.
            list->SetShowMonsterTrucksOnly(true);
            list->_initialSelectionOnLaunch = c.launch;
        });
        // If nothing is selected the helper returns NONE, which is in no allowed list, so that
        // case fails here as well.
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), SelectedCar()), c.allowed.end())
            << Engine::EnumName(SelectedCar());
        EXPECT_EQ(list->ScrollItemList().size(), 3u) << "trucks only, no fillers";
        EXPECT_EQ(scroller->ItemContainerCount(), 3) << "a container a truck";
        context->Cleanup();
        Engine::Object::DestroyImmediate(node);
    }
}

TEST_F(CarSelectionContextTest, TheEdgeIntroductionPulsesEachEdgeInTurnUntilItsLineEnds) {
    AddCar(eVehicleID::Pelmaro, true, {Edge::STURDY, Edge::TRACTION, Edge::TOP_SPEED});
    // The pulses end with the spoken line, so the audio has to be running before the introduction
    // starts.
    StartAudio();
    MakePlayer();
    Frame();  // the display edges record their scale on their first frame
    const auto& edges = ui->DisplayEdges();
    ASSERT_EQ(edges.size(), 3u);
    ui->TriggerCarEdgesIntro();
    Frame();
    EXPECT_TRUE(edges[0]->IsPulsing());
    EXPECT_FALSE(edges[1]->IsPulsing());
    // At 60 frames a second half a second is 30 frames; the extra one puts the check just past the
    // moment the second edge starts.
    Frames(31);  // half a second on
    EXPECT_TRUE(edges[1]->IsPulsing());
    EXPECT_FALSE(edges[2]->IsPulsing());
    EXPECT_EQ(VOController::CurrentVoiceOver(), "EDGE_INTRO_ALT_SEQUENCE");
    Frames(30);
    EXPECT_TRUE(edges[2]->IsPulsing());

    // Started again, the introduction begins from the first edge; its line's end stops every pulse.
    ui->TriggerCarEdgesIntro();
    // Bounded at 1200 frames, twenty seconds, so a line that never ends fails the expectations
    // below instead of hanging the test. The single frame after the loop lets the edges react to
    // the end of the line.
    for (int i = 0; i < 60 * 20 && VOController::CurrentVoiceOver() == "EDGE_INTRO_ALT_SEQUENCE"; ++i) Frame();
    Frame();
    for (const auto& edge : edges) {
        EXPECT_FALSE(edge->IsPulsing());
        // A pulse may be stopped while the edge is enlarged, so stopping has to put the scale back
        // to 1 as well.
        EXPECT_FLOAT_EQ(edge->transform()->localScale().x, 1.0f);
    }
}

}  // namespace
