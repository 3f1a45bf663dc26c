// A garage built in code: the vehicle progression with a car list of the
// test's own, floor templates of any slot count (each slot with its button,
// anchor and pop-up), a car holder with one visual per car, a vertical
// looping scroller of ten containers, the manager, and optionally the
// context with its four chained states and the back button.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/MeshText.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/garage/GarageCarHolder.h"
#include "game/garage/GarageCarUnlockedState.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageFloorCarPlacement.h"
#include "game/garage/GarageFtuxReturnHintState.h"
#include "game/garage/GarageFtuxShowCarState.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollData.h"
#include "game/garage/GarageScrollDataItem.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollShowoffState.h"
#include "game/garage/GarageScrollTelemetry.h"
#include "game/garage/GarageTypes.h"
#include "game/garage/GarageUIManager.h"
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"
#include "game/garage/GarageVehicleTouchHandler.h"
#include "game/vehicles/VehicleVisual.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/TelemetryTrackers.h"

namespace GarageTesting {

using namespace Tamsel::Racing;
using eVehicleID = GameEnums::eVehicleID;

/// Slot counts of the five floor templates.
struct FloorSlots {
    // Eight slots match the eight defined ids of the Quintrel block (200 to 205, 250 and 251), so
    // the default floor has room for each of them. A test that wants a car without a slot lowers
    // this.
    int family = 8;
    int threeTrucks = 3;
    int twoTrucks = 2;
    int featured = 5;
    int lumadash = 2;
};

/// The onboarding at the step the test sets, with its skip flag.
class TestOnboarding : public IFtuxProgress {
public:
    // The default is the completed onboarding. A test sets a lower step, such as 52, to open the
    // garage in the middle of it.
    int step = 99990;
    bool skip = false;
    bool IsFtuxCompleted() const override { return step == 99990; }
    // At 52 neither this nor the full onboarding is complete; from 70 on this one is, while the
    // full one waits for 99990.
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
    bool SkipFtuxConfigActive() const override { return skip; }
};

// Base fixture for the garage tests, which builds the scene in steps. SetUp registers the services
// with an empty catalogue; a test then adds cars, calls BuildGarage and, for the whole screen,
// BuildContext. Neither builder initializes anything: the test calls Initialize on the manager or
// on the context, and until then the floor list is empty. The scene hangs under one root object,
// so destroying it clears a garage and lets a test build another.
class GarageTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterGarageTypes();
        Engine::Screen::SetResolution(1920, 1080);
        progression = std::make_shared<VehicleProgressionManager>();
        // The code under test finds the progression, the onboarding and the duplicator through
        // RacingServices. The fixture keeps its own pointers to the same objects, so a change made
        // by a test is seen there.
        RacingServices::Set(progression);
        progression->Initialize();
        // Emptied after Initialize, so that the catalogue holds only the cars a test adds.
        progression->Data()->m_AllCarDatas.clear();
        onboarding = std::make_shared<TestOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        telemetry.emplace();
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set(duplicator);
        // These two flags are static and outlast a test, so they are reset here and again in
        // TearDown. Left on, they would change where the next garage starts and whether its
        // scrolls count.
        GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
        GarageContext::SetHasAutoScrolled(false);
    }
    void TearDown() override {
        GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
        GarageContext::SetHasAutoScrolled(false);
        // Released before the base class takes its own set-up down.
        telemetry.reset();
        StatusTest::TearDown();
    }

    /// A car of the catalogue, unlocked or locked, with a visual in the holder.
    std::shared_ptr<VehicleDefinition> AddCar(eVehicleID id, bool unlocked) {
        auto car = Car(id);
        car->m_AlwaysUnlocked = unlocked;
        car->Load();  // a saved status, so the garage can mark it shown
        // The car goes into two lists: the catalogue, from which the floors are made, and carIds,
        // from which BuildGarage makes the visuals. A car added after BuildGarage therefore has no
        // visual.
        progression->Data()->m_AllCarDatas.push_back(car);
        carIds.push_back(id);
        return car;
    }

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        // Without a parent the object is created at the top level.
        return parent != nullptr ? Engine::GameObject::Create(name, parent->transform())
                                 : Engine::GameObject::Create(name);
    }

    static Tamsel::UI::Components::Text::BoundedText* Label(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Child(parent, name);
        // The mesh text is added before the bounded text that shares its object.
        go->AddComponent<Engine::MeshText>();
        return go->AddComponent<Tamsel::UI::Components::Text::BoundedText>();
    }

    /// An inactive floor template: the entry with its collider, its shown floor and `slots` slots.
    GarageScrollDataItem* FloorTemplate(const std::string& name, int slots, bool truckNames) {
        // Made under the inactive templates object, so the template itself never shows. This local
        // root hides the fixture's member of the same name.
        Engine::GameObject* root = Child(templates, name);
        auto* collider = root->AddComponent<Engine::BoxCollider>();
        // The height of 4 is the room one floor takes in the list; the hidden-floor test counts on
        // it.
        collider->setSize({10, 4, 1});
        Engine::GameObject* shown = Child(root, "Floor");
        auto* floor = shown->AddComponent<GarageFloorCarPlacement>();
        floor->m_ColourizeShader = std::string(GarageFloorCarPlacement::COLOURIZE_SHADER);
        // The silhouette colour. It differs from the colour of the visuals, so a test can tell a
        // locked car's material from an unlocked one's.
        floor->m_ColourizeColour = {0.2f, 0.2f, 0.6f, 1};
        floor->m_MainCarName = Label(shown, "Name");
        for (int k = 0; k < slots; ++k) {
            Engine::GameObject* slotObject = Child(shown, "Slot" + std::to_string(k));
            slotObject->AddComponent<Engine::BoxCollider>();
            auto* button = slotObject->AddComponent<Tamsel::UI::UIButton>();
            auto* animation = slotObject->AddComponent<GarageVehicleAnchorAnimationHandler>();
            auto* handler = slotObject->AddComponent<GarageVehicleTouchHandler>();
            handler->m_Button = button;
            handler->m_AnimationHandler = animation;
            // The anchor is a child of the slot, so hiding a car before it bounces in, or scaling
            // a truck, leaves the slot's own object and button as they are.
            handler->m_CarPlacementAnchor = Child(slotObject, "Anchor")->transform();
            floor->m_CarPlacementAnchors.emplace_back(handler);
            // One name label per slot, in slot order, so label k belongs to truck k. Family floors
            // have only the main name.
            if (truckNames) floor->m_MonsterTruckNames.emplace_back(Label(shown, "TruckName" + std::to_string(k)));
        }
        auto* item = root->AddComponent<GarageScrollDataItem>();
        // The references are wired by hand: the entry on the outer object points to the inner
        // floor it shows and to the collider that gives its size.
        item->ToBeDisplayed = shown;
        item->ItemCollider = collider;
        item->m_FloorPlacement = floor;
        return item;
    }

    /// The garage: templates, holder (one visual per car added so far), list, scroller and manager.
    void BuildGarage(FloorSlots slots = {}, int containers = 10) {
        // Overwrites the pointer to an earlier garage without destroying it. A test that builds
        // several has to destroy each root itself.
        root = Engine::GameObject::Create("Garage");
        templates = Child(root, "Templates");
        // Switched off before the templates are created, so they are inactive from the start.
        templates->SetActive(false);
        Engine::GameObject* holderObject = Child(root, "Holder");
        // Inactive until the visuals and the holder component are in place, so that it is
        // activated with its children complete.
        holderObject->SetActive(false);
        for (eVehicleID id : carIds) {
            // The name is the key: the holder maps a visual to its car by the enum name followed
            // by "Visual", so Quintrel needs "QuintrelVisual".
            Engine::GameObject* visualObject = Child(holderObject, std::string(Engine::EnumName(id)) + "Visual");
            visualObject->AddComponent<VehicleVisual>();
            Engine::GameObject* body = Child(visualObject, "Body");
            auto* renderer = body->AddComponent<Engine::MeshRenderer>();
            // Each visual gets a material of its own, so a change to one car's material cannot
            // reach another through the fixture.
            auto material = std::make_shared<Engine::Material>("Rallux/Decoration");
            material->setColor({0.9f, 0.4f, 0.1f, 1});
            renderer->setSharedMaterial(material);
        }
        holder = holderObject->AddComponent<GarageCarHolder>();
        holderObject->SetActive(true);

        Engine::GameObject* listObject = Child(root, "List");
        data = listObject->AddComponent<GarageScrollData>();
        data->m_RootItem = FloorTemplate("Family", slots.family, false);
        // The truck templates ask for name labels, one for each slot; the other three do not.
        data->m_MonsterTruckRootItem = FloorTemplate("ThreeTrucks", slots.threeTrucks, true);
        data->m_TwoMonsterTruckRootItem = FloorTemplate("TwoTrucks", slots.twoTrucks, true);
        data->m_AmbrakRootItem = FloorTemplate("Featured", slots.featured, false);
        data->m_NoctavelTrayRootItem = FloorTemplate("Lumadash", slots.lumadash, false);

        Engine::GameObject* begin = Child(root, "Begin");
        // The clipping points lie 20 apart, which is room for five floors of height 4.
        begin->transform()->setLocalPosition({0, 10, 0});
        Engine::GameObject* end = Child(root, "End");
        end->transform()->setLocalPosition({0, -10, 0});
        Engine::GameObject* controllerObject = Child(root, "Controller");
        // The controller stays inactive while its fields are set and is switched on once the data
        // and the clipping points are known.
        controllerObject->SetActive(false);
        scroller = controllerObject->AddComponent<GarageScrollItemController>();
        scroller->IsVertical = true;
        scroller->IsLoopable = true;
        scroller->FirstItemAtBegin = false;  // the snapped floor sits on the centre point
        scroller->NbItemContainer = containers;
        scroller->BeginClippingPoint = begin->transform();
        scroller->EndClippingPoint = end->transform();
        scroller->InitialScrollData = data;
        controllerObject->SetActive(true);

        // The manager and the list refer to each other, so the last link is set once both exist.
        manager = root->AddComponent<GarageManager>();
        manager->m_GarageScrollItemController = scroller;
        manager->m_CarHolder = holder;
        data->m_GarageManager = manager;
    }

    /// The context over the garage, its states chained FTUX_SHOW_CAR, FTUX_RETURN_HINT, CAR_UNLOCKED, SCROLL_SHOW_OFF.
    void BuildContext() {
        // Needs the root, manager and scroller that BuildGarage has just made, so it has to run
        // after it.
        Engine::GameObject* ui = Child(root, "UI");
        Engine::GameObject* back = Child(ui, "Back");
        back->AddComponent<Engine::BoxCollider>();
        uiManager = ui->AddComponent<GarageUIManager>();
        uiManager->m_BackButton = back->AddComponent<Tamsel::UI::UIButton>();
        Engine::GameObject* contextObject = Child(root, "Context");
        contextObject->SetActive(false);
        context = contextObject->AddComponent<GarageContext>();
        // Keeps Initialize from starting the first state. Tests use the gap to check the start
        // position or to put another state first, and then call StartContext.
        context->SetStartMachineOnInitialize(false);
        context->m_GarageManager = manager;
        context->m_GarageScrollItemController = scroller;
        context->m_GarageUIManager = uiManager;
        showCar = contextObject->AddComponent<GarageFtuxShowCarState>();
        returnHint = contextObject->AddComponent<GarageFtuxReturnHintState>();
        carUnlocked = contextObject->AddComponent<GarageCarUnlockedState>();
        showOff = contextObject->AddComponent<GarageScrollShowoffState>();
        // The chain decides where a state leads when it ends. The show-off has no successor, so
        // the machine rests there.
        showCar->SetNextStateReference(returnHint);
        returnHint->SetNextStateReference(carUnlocked);
        carUnlocked->SetNextStateReference(showOff);
        // The list names the base type because the four pointers have different types and could
        // not be deduced to one.
        for (MachineState* state : std::initializer_list<MachineState*>{showCar, returnHint, carUnlocked, showOff})
            context->AddState(state);
        context->SetInitialState(showCar);
        contextObject->SetActive(true);
    }

    /// The item ids of the floor list, in order.
    std::vector<std::string> FloorIds() const {
        std::vector<std::string> ids;
        // An empty entry appears as "<null>", so the comparison fails with a readable list instead
        // of a crash.
        for (const auto& entry : data->ComponentList) ids.push_back(entry ? entry->ItemID() : "<null>");
        return ids;
    }
    GarageFloorCarPlacement* FloorAt(int index) const {
        const GarageScrollDataItem* item = scroller->GetScrollDataItem(index);
        // Gives null for an index outside the list. Most callers use the result directly, so they
        // pass an index they know to exist.
        return item != nullptr ? item->FloorPlacement() : nullptr;
    }
    /// The car ids of a floor's slots (NONE for an empty slot).
    static std::vector<eVehicleID> SlotCars(const GarageFloorCarPlacement* floor) {
        std::vector<eVehicleID> cars;
        for (const auto& slot : floor->m_CarPlacementAnchors) cars.push_back(slot->VehicleID());
        return cars;
    }

    std::shared_ptr<VehicleProgressionManager> progression;
    std::shared_ptr<TestOnboarding> onboarding;
    std::shared_ptr<MaterialDuplicator> duplicator;
    // Exists only between SetUp and TearDown, so each test gets fresh trackers.
    std::optional<GameTesting::TelemetryTrackers> telemetry;
    std::vector<eVehicleID> carIds;
    // The scene owns these objects, and the pointers do not keep them alive. After the root is
    // destroyed they dangle until the next build sets them again.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* templates = nullptr;
    GarageCarHolder* holder = nullptr;
    GarageScrollData* data = nullptr;
    GarageScrollItemController* scroller = nullptr;
    GarageManager* manager = nullptr;
    // From here on the pointers are set by BuildContext and stay null in tests that only build the
    // garage.
    GarageUIManager* uiManager = nullptr;
    GarageContext* context = nullptr;
    GarageFtuxShowCarState* showCar = nullptr;
    GarageFtuxReturnHintState* returnHint = nullptr;
    GarageCarUnlockedState* carUnlocked = nullptr;
    GarageScrollShowoffState* showOff = nullptr;
};

}  // namespace GarageTesting
