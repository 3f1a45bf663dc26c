// A race HUD built in code for the tests: the root with its four layouts, each
// with every widget and recording stand-ins of the control widgets, and the
// pause button, anchors, skip buttons, fade quad and portal masks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/MeshText.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/racing/hud/RaceControlWidgets.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/racing/hud/RacingLapsUIHandler.h"
#include "game/racing/hud/RacingPositionProgressBarUIHandler.h"
#include "game/racing/hud/RacingTimeDisplay.h"
#include "game/racing/hud/RacingTimeUIHandler.h"
#include "game/racing/hud/WrongWayUIHandler.h"

namespace Tamsel::Racing::HUDTesting {

/// A race button that records what the HUD asked.
class TestRaceButton : public Engine::Behaviour, public IBoostUIController {
public:
    void Initialize(VehicleContext* vehicleContext) override { context = vehicleContext; }
    // Show and Hide flip only this flag and leave the object's active state alone, so tests read
    // `shown` and not activeSelf().
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void SetEnabled(bool value) override { enabled = value; }
    // Cleaning up keeps the recorded values, so a test can still read them after the race has been
    // torn down.
    void CleanUp() override {}
    void OnPickupCollected(eVehiclePowerupPickupType type) override { pickups.push_back(type); }

    VehicleContext* context = nullptr;
    bool shown = false;
    bool enabled = false;
    // Pickups are kept in the order they arrive, duplicates included; an empty list means none was
    // passed to this button.
    std::vector<eVehiclePowerupPickupType> pickups;
};

// Remembers only whether the wheel is shown. The hideImmediate argument is ignored, so an
// immediate and a gradual hide look the same to a test.
class TestSteeringWheel : public Engine::Behaviour, public ISteeringWheelUI {
public:
    void Initialize(VehicleComponent* /*vehicle*/, IRaceInputDirectionController* /*input*/) override {}
    void Show() override { shown = true; }
    void Hide(bool /*hideImmediate*/) override { shown = false; }
    void CleanUp() override {}
    bool shown = false;
};

// Works out no direction; it counts the update calls instead.
class TestInputDirection : public Engine::Behaviour, public IRaceInputDirectionController {
public:
    void Initialize() override {}
    void UpdateDirection(float /*deltaTime*/) override { ++updates; }
    void CleanUp() override {}
    int updates = 0;
};

// Plain pointers to the parts of one layout, filled by MakeLayout. They own nothing and are valid
// only while the scene objects exist.
struct Layout {
    RaceUIPlayer* player = nullptr;
    TestRaceButton* boost = nullptr;
    TestRaceButton* acceleration = nullptr;
    TestSteeringWheel* wheel = nullptr;
    RacingCountdown* countdown = nullptr;
    RacingTimeUIHandler* time = nullptr;
    Engine::MeshText* timeText = nullptr;
    RacingLapsUIHandler* laps = nullptr;
    WrongWayUIHandler* wrongWay = nullptr;
    RacingPositionProgressBarUIHandler* barWithLaps = nullptr;
    RacingPositionProgressBarUIHandler* barWithoutLaps = nullptr;
};

// Handles to the whole HUD, filled by MakeHUD. Like Layout it owns nothing, and the two query
// methods dereference their pointers unchecked, so they need a HUD that MakeHUD has built.
struct HUD {
    RaceModeUI* ui = nullptr;
    Layout left, right, splitLeft, splitRight;
    UI::UIButton* pause = nullptr;
    Engine::Transform* leftAnchor = nullptr;
    Engine::Transform* rightAnchor = nullptr;
    Engine::Transform* centerTopAnchor = nullptr;
    UI::UIButton* skipIntro = nullptr;
    UI::UIPanel* skipIntroPanel = nullptr;
    UI::UIButton* skipPuzzleRace = nullptr;
    UI::UIPanel* skipPuzzleRacePanel = nullptr;
    Engine::MeshRenderer* fade = nullptr;
    Engine::MeshRenderer* fullScreenMask = nullptr;
    Engine::MeshRenderer* leftMask = nullptr;
    Engine::MeshRenderer* rightMask = nullptr;

    // The two skip controls are judged differently: the intro by whether its button's object is
    // active, the puzzle race by the hidden flag of its panel.
    bool SkipIntroShown() const { return skipIntro->gameObject()->activeSelf(); }
    bool SkipPuzzleRaceShown() const { return !skipPuzzleRacePanel->IsHidden(); }
};

// Creates a new object under `parent` and returns the component added to it, so each call makes
// another object even when the name repeats.
template <typename T>
T* Child(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// Each quad gets a material of its own. With a shared one, a colour set for the fade would also
// land on the portal masks.
inline Engine::MeshRenderer* Quad(Engine::Transform* parent, const char* name) {
    auto* renderer = Child<Engine::MeshRenderer>(parent, name);
    renderer->setMaterial(std::make_shared<Engine::Material>(std::string_view("Rallux/Unlit")));
    return renderer;
}

inline RacingPositionProgressBarUIHandler* Bar(Engine::Transform* parent, const char* name) {
    auto* bar = Child<RacingPositionProgressBarUIHandler>(parent, name);
    return bar;
}

// Builds one complete layout below a new RaceUIPlayer object. The widgets hang under the player's
// transform, so they follow the layout's active state, and the player is given its widgets and
// bars only after all of them exist.
inline Layout MakeLayout(Engine::Transform* parent, const char* name) {
    Layout l;
    l.player = Child<RaceUIPlayer>(parent, name);
    Engine::Transform* root = l.player->transform();
    l.boost = Child<TestRaceButton>(root, "Boost");
    l.acceleration = Child<TestRaceButton>(root, "Acceleration");
    l.wheel = Child<TestSteeringWheel>(root, "SteeringWheel");
    auto* input = Child<TestInputDirection>(root, "InputDirection");
    // Boost and acceleration have the same type here, so swapping them would still compile; the
    // order must be boost, acceleration, input, wheel.
    l.player->AttachControls(l.boost, l.acceleration, input, l.wheel);
    l.countdown = Child<RacingCountdown>(root, "Countdown");
    Engine::GameObject* counter = Engine::GameObject::Create("Counter", l.countdown->transform());
    // The texts go in ascending order: index 0 is "1" and index 2 is "3". Shortening the list
    // therefore drops the highest number first, which the test with fewer number texts relies on.
    for (const char* number : {"1", "2", "3"})
        l.countdown->CountdownTexts().emplace_back(Child<Engine::MeshText>(counter->transform(), number));
    Engine::GameObject* go = Engine::GameObject::Create("Go", l.countdown->transform());
    l.countdown->GoTexts().emplace_back(Child<Engine::MeshText>(go->transform(), "GoText"));
    // The numbers and the GO text sit under separate sibling objects, so either group can be
    // switched without touching the other.
    l.countdown->SetCountdownTimerObject(counter);
    l.countdown->SetGoTextObject(go);
    l.time = Child<RacingTimeUIHandler>(root, "Time");
    auto* display = Child<RacingTimeDisplay>(l.time->transform(), "Display");
    // The text shares the display's object, so deactivating that object takes the time off the
    // screen as well.
    l.timeText = display->gameObject()->AddComponent<Engine::MeshText>();
    display->SetCurrentRaceTimeTextMesh(l.timeText);
    l.time->SetRacingTimeDisplay(display);
    l.laps = Child<RacingLapsUIHandler>(root, "Laps");
    Engine::GameObject* container = Engine::GameObject::Create("Container", l.laps->transform());
    auto* lapText = Child<UI::Components::Text::LocalizedText>(container->transform(), "LapText");
    auto* anchor = Engine::GameObject::Create("AnimateTo", l.laps->transform())->transform();
    // The third and fifth parts stay null, so the lap tests run the handler without them.
    l.laps->SetParts(container, lapText, nullptr, anchor, nullptr);
    l.wrongWay = Child<WrongWayUIHandler>(root, "WrongWay");
    l.barWithLaps = Bar(root, "BarWithLaps");
    l.barWithoutLaps = Bar(root, "BarWithoutLaps");
    l.player->SetWidgets(l.time, l.laps, l.wrongWay, l.countdown);
    // The bar without laps comes first, the reverse of the order in Layout. Both have the same
    // type, so the compiler would not catch a swap.
    l.player->SetProgressBars(l.barWithoutLaps, l.barWithLaps);
    return l;
}

/// The HUD on its own object under `parent`.
inline HUD MakeHUD(Engine::GameObject* node) {
    HUD h;
    h.ui = node->AddComponent<RaceModeUI>();
    Engine::Transform* root = node->transform();
    h.left = MakeLayout(root, "LeftControls");
    h.right = MakeLayout(root, "RightControls");
    h.splitLeft = MakeLayout(root, "MultiplayerLeftControls");
    h.splitRight = MakeLayout(root, "MultiplayerRightControls");
    // Four pointers of one type: single-player left and right first, then the split-screen left
    // and right. The tests find the layouts by this order.
    h.ui->SetPlayerLayouts(h.left.player, h.right.player, h.splitLeft.player, h.splitRight.player);
    h.leftAnchor = Engine::GameObject::Create("PauseLeftAnchor", root)->transform();
    h.rightAnchor = Engine::GameObject::Create("PauseRightAnchor", root)->transform();
    h.centerTopAnchor = Engine::GameObject::Create("PauseCenterTopAnchor", root)->transform();
    h.pause = Child<UI::UIButton>(root, "PauseButton");
    // The three anchors are all transforms, in the order left, right, centre top. The pause button
    // starts under the HUD root and not under an anchor.
    h.ui->SetPauseButton(h.pause, h.leftAnchor, h.rightAnchor, h.centerTopAnchor);
    h.skipIntro = Child<UI::UIButton>(root, "SkipIntroButton");
    h.skipIntroPanel = Child<UI::UIPanel>(root, "SkipIntroPanel");
    h.skipPuzzleRace = Child<UI::UIButton>(root, "SkipPuzzleRaceButton");
    h.skipPuzzleRacePanel = Child<UI::UIPanel>(root, "SkipPuzzleRacePanel");
    // Starts hidden, so SkipPuzzleRaceShown() is false until something reveals the panel. The
    // intro controls are left as they were created.
    h.skipPuzzleRacePanel->SetIsHidden(true);
    h.ui->SetSkipButtons(h.skipIntro, h.skipIntroPanel, h.skipPuzzleRace, h.skipPuzzleRacePanel);
    h.fade = Quad(root, "WhiteFade");
    h.ui->SetFadeRenderer(h.fade);
    h.fullScreenMask = Quad(root, "FullScreenVFX");
    h.leftMask = Quad(root, "LeftSideScreenVFX");
    h.rightMask = Quad(root, "RightSideScreenVFX");
    // The full-screen mask goes first, then the left and right halves.
    h.ui->SetScreenVFXRenderers(h.fullScreenMask, h.leftMask, h.rightMask);
    return h;
}

}  // namespace Tamsel::Racing::HUDTesting
