// One visit to the monster-truck stadium, as `rallux` boots it at 320 x 180
// with seed 3 on a second launch (the first one raced, so the game's
// onboarding is done): the main menu's challenge button, the challenge
// zone's monster-truck button (the car selection showing only trucks), a
// truck's card and the race button, then the stadium: the day's onboarding
// answered by a tap on its crate, the first fixed level (the stunt lane)
// played by a tap on its boost pad (the truck crosses the tar patch, boosts
// and jumps onto a crate) and taps on the ground at its other crates until
// the target, the slow-down, the outro
// skipped with its two presses and the payoff with one red wheel; the
// completion and the onboarding's day are saved.
//
// Every touch is a scripted finger. The driver below taps the buttons and
// the truck's card by name (their paths, resolved where the screen shows
// them) and the crates and the ground where the cameras show them, and
// records them frame by frame; resources/Input/StadiumVisit.json is that recording (with
// RALLUX_WRITE_STADIUM_VISIT=FILE the driver writes it again), which the app
// replays with --input in the second test and in the ctest
// rallux.StadiumVisit.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/states/MachineState.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/states/MachineState.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MTStadiumVisitFigures.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumEndStates.h"
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "tests/app/DriverStep.h"
#include "tests/app/LandingPagePass.h"
#include "tests/app/NamedTaps.h"
#include "tests/app/SecondLaunch.h"
#include "tests/app/StadiumPictureColours.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace StadiumVisit {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

constexpr const char* kScript = "resources/Input/StadiumVisit.json";
constexpr const char* kLevel = "MTStadium-Stunts";
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 60 * 180;
constexpr long kCrateWait = 60 * 8;  // frames a tapped crate gets to be hit before the next is tapped

RunnerOptions Options(const std::filesystem::path& dataDir) {
    RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 3;
    return options;
}

bool ViewIdle(const char* key) {
    return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
}

Tamsel::Flow::View* TopView() {
    return FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
}

::RXN::MonsterTruckStadiumSceneView* Stadium() {
    return Engine::FindObjectOfType<::RXN::MonsterTruckStadiumSceneView>();
}

std::string ModeState() {
    const ::RXN::MonsterTruckStadiumSceneView* view = Stadium();
    const ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

::RXN::MTStadiumLevel* Level() {
    const ::RXN::MonsterTruckStadiumSceneView* view = Stadium();
    const ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
    const ::RXN::MTStadiumLevelLoader* loader = context != nullptr ? context->LevelLoader() : nullptr;
    return loader != nullptr ? loader->Level() : nullptr;
}

const Engine::Camera* GameplayCamera() {
    const auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>();
    return cameras != nullptr ? cameras->MainCamera() : nullptr;
}

bool Broken(const KOVA::WorldObjects::WorldObject* crate) {
    const KOVA::WorldObjects::WorldObjectContext* context = crate != nullptr ? crate->Context() : nullptr;
    const auto* state =
        context != nullptr ? dynamic_cast<const KOVA::StateMachine::MachineState*>(context->CurrentState()) : nullptr;
    return state != nullptr && state->MachineStateID() == "BROKEN";
}

/// The truck the player drives, or null.
const KOVA::Characters::Character* Truck() {
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    return characters != nullptr ? characters->CurrentCharacter() : nullptr;
}

/// The truck rides a jump ramp's anchor (away from the characters' anchor it drives under).
bool Jumping() {
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    const KOVA::Characters::Character* truck = Truck();
    return truck != nullptr && characters->CharactersAnchor() != nullptr &&
           truck->transform()->parent() != characters->CharactersAnchor();
}

constexpr float kHigh = 2.0f;  // metres over the floor: the truck near the top of the jump's arc
constexpr long kLanding = 90;  // frames from there past the landing

/// A truck's card on screen other than the one shown, else that one's.
const Engine::Transform* TruckCard(GameEnums::eVehicleID shown) {
    const Engine::Camera* gui = ScreenFingers::GuiCamera();
    const Engine::Transform* same = nullptr;
    for (const CarCardVisual* visual : Engine::FindObjectsOfType<CarCardVisual>()) {
        const CarCardInfo* card = visual->GetCarCardInfo();
        if (gui == nullptr || card == nullptr || !card->VehicleDefinition()) continue;
        const GameEnums::eVehicleID id = card->VehicleDefinition()->VehicleID();
        if (!GameEnums::IsMonsterTruck(id) ||
            !ScreenFingers::OnScreen(ScreenFingers::PixelOf(gui, visual->transform()->position()), kWidth, kHeight))
            continue;
        if (id != shown) return visual->transform();
        same = visual->transform();
    }
    return same;
}

/// The frames the checks and pictures are taken at.
struct Moments {
    long jump = 0;    // the truck high over the stunt lane's jump, its tar trail behind it
    long play = 0;    // PLAY on the level, the counter partly filled after the first crate
    long outro = 0;   // the outro's first frame
    long payoff = 0;  // the payoff open
    long end = 0;     // the last frame
};

/// What SLOW_DOWN shows in the shipped scene: at its start the bar's particles, the completed flag and counter;
/// once the bar has gone (2 real seconds, then the 0.2 of the fade) the darkened screen and the finish text.
struct SlowDownSeen {
    static constexpr long kAfterTheBar = 140;  // frames of 1/60 s: 2.33 real seconds
    long start = 0;
    bool particles = false;
    bool flag = false;
    bool completedCounter = false;
    bool fadeShown = false;
    float fadeAlpha = -1.0f;
    float finishScale = -1.0f;

    void Watch(long frame) {
        const ::RXN::MonsterTruckStadiumSceneView* view = Stadium();
        if (view == nullptr) return;
        const Engine::Transform* root = view->transform();
        const auto shown = [root](const char* path) {
            const Engine::Transform* node = root->Find(path);
            return node != nullptr && node->gameObject()->activeSelf();
        };
        if (start == 0) {
            start = frame;
            const Engine::Transform* bar = root->Find("HUD/ScoreCounter/BarParticles");
            const auto* system = bar != nullptr ? bar->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
            particles = system != nullptr && system->isPlaying();
            flag = shown("HUD/ScoreCounter/CompletedFlag");
            completedCounter = shown("HUD/ScoreCounter/CompletedCounter");
        }
        if (frame != start + kAfterTheBar) return;
        fadeShown = shown("Interface/ScreenFade");
        if (const Engine::Transform* fade = root->Find("Interface/ScreenFade"))
            if (const auto* renderer = fade->gameObject()->GetComponent<Engine::MeshRenderer>())
                fadeAlpha = renderer->sharedMaterial()->GetColor("_Color").a;
        if (shown("Interface/FinishText")) finishScale = root->Find("Interface/FinishText")->localScale().x;
    }
};

/// The driver: plays the visit with fingers and records it.
struct Drive {
    enum class Phase { Menu, Zone, Selection, Chosen, Onboarding, Level, Crates, Outro, Payoff, Done };
    Phase phase = Phase::Menu;
    long next = 0;
    bool landingPassed = false;
    long menuIdle = 0;
    ScreenFingers::FingerRecording recording;
    Moments moments;
    GameEnums::eVehicleID openedOn = GameEnums::eVehicleID::NONE;
    GameEnums::eVehicleID chosen = GameEnums::eVehicleID::NONE;
    std::vector<std::string> states;  // the mode's states in the order they ran
    std::size_t crate = 0;            // the crate tapped last
    long crateTapped = 0;
    int crateTaps = 0;
    bool stuntTapped = false;  // the ramp's run is over
    int rampTaps = 0;
    int rounds = 0;  // passes over the crates
    int skipPresses = 0;
    std::string monsterTrucksOnly;  // the car selection's parameter, as read
    int redWheels = -1;             // the payoff's "TOTAL_RED_WHEELS"
    std::string completedLevel;     // saved when the payoff opened
    std::string onboardingDay;
    ::RXN::MTStadiumVisitFigures figures;
    SlowDownSeen slowDown;

    long waitEnds = 0;  // the frame a wait before a tap ends in; 0: none started

    /// Starts a wait of `frames` frames, then answers true once, when it is over.
    bool Waited(long frame, long frames) {
        if (waitEnds == 0) waitEnds = frame + frames;
        if (frame < waitEnds) return false;
        waitEnds = 0;
        return true;
    }

    RunExitCode AfterFrame(long frame) {
        if (const std::string state = ModeState(); !state.empty() && (states.empty() || states.back() != state))
            states.push_back(state);
        if (moments.jump == 0 && ModeState() == "PLAY" && Jumping() && Truck()->transform()->position().y > kHigh)
            moments.jump = frame;
        if (ModeState() == "SLOW_DOWN") slowDown.Watch(frame);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu: {
                if (Engine::Transform* play = landingPassed ? nullptr : AppTesting::LandingPagePlayButton()) {
                    landingPassed = true;
                    next = frame + AppTesting::TapByName(recording, frame, play) + 10;
                    return RunExitCode::Ok;
                }
                const auto* menu = dynamic_cast<RXMainMenuView*>(TopView());
                const RXMainMenuContext* context = menu != nullptr ? menu->Context() : nullptr;
                const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
                if (!ViewIdle("RX_MAIN_MENU") || state == nullptr || state->StateID() != "IDLE") return RunExitCode::Ok;
                if (menuIdle == 0) {
                    menuIdle = frame;
                    next = frame + 30;  // the buttons settle
                    return RunExitCode::Ok;
                }
                const auto* data =
                    context->GetRXUIManager()->GetUIButtonData(MainMenu::eMainMenuUIButtonType::PUZZLE_MODE);
                if (data == nullptr || data->m_UIButton.get() == nullptr) return RunExitCode::Ok;
                next = frame + AppTesting::TapByName(recording, frame, data->m_UIButton->transform()) + 10;
                phase = Phase::Zone;
                return RunExitCode::Ok;
            }
            case Phase::Zone:
                if (!ViewIdle("CHALLENGE_ZONE")) return RunExitCode::Ok;
                if (!Waited(frame, 30)) return RunExitCode::Ok;  // the buttons settle
                next = frame +
                       AppTesting::TapByName(recording, frame,
                                             TopView()->transform()->Find("Buttons/MonsterTruckButton")) +
                       40;
                phase = Phase::Selection;
                return RunExitCode::Ok;
            case Phase::Selection: {
                auto* screen = dynamic_cast<CarSelectionView*>(TopView());
                const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
                if (!ViewIdle("MONSTER_TRUCK_CAR_SELECTION") || ui == nullptr ||
                    ui->LoadedVehicleGridObject() == nullptr)
                    return RunExitCode::Ok;
                if (const std::any* only = screen->GetParameter("SHOW_ONLY_MONSTER_TRUCKS"))
                    if (const bool* value = std::any_cast<bool>(only)) monsterTrucksOnly = *value ? "true" : "false";
                openedOn = ui->LoadedVehicleDefinition()->VehicleID();
                const Engine::Transform* card = TruckCard(openedOn);
                if (card == nullptr) return RunExitCode::Ok;
                if (!Waited(frame, 30)) return RunExitCode::Ok;  // the list settles
                next = frame + AppTesting::TapByName(recording, frame, card) + 40;
                phase = Phase::Chosen;
                return RunExitCode::Ok;
            }
            case Phase::Chosen: {
                auto* screen = dynamic_cast<CarSelectionView*>(TopView());
                const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
                if (ui == nullptr) return RunExitCode::Ok;
                if (ui->LoadedVehicleGridObject() == nullptr) return RunExitCode::Ok;
                chosen = ui->LoadedVehicleDefinition()->VehicleID();
                if (!Waited(frame, 10)) return RunExitCode::Ok;
                next = frame + AppTesting::TapByName(recording, frame, screen->transform()->Find("RaceButton")) + 30;
                phase = Phase::Onboarding;
                return RunExitCode::Ok;
            }
            case Phase::Onboarding: {
                if (ModeState() != "ONBOARDING_POPUP" || !ScreenFingers::FlowIdle() ||
                    !ScreenFingers::TouchesHandled() || Level() == nullptr)
                    return RunExitCode::Ok;
                const Engine::Camera* camera = GameplayCamera();
                const ::RXN::MTStadiumLevel* level = Level();
                if (camera == nullptr || level->WorldObjects().empty()) return RunExitCode::Ok;
                // The tap hint shows after half a second; the player taps the crate it points at.
                const Engine::Transform* target = level->WorldObjects().front()->transform();
                if (!Waited(frame, 60)) return RunExitCode::Ok;
                next = frame +
                       recording.Play(frame, ScreenFingers::TapFingers(ScreenFingers::PixelOf(
                                                 camera, target->position() + Engine::Vector3(0, 0.6f, 0)))) +
                       10;
                phase = Phase::Level;
                return RunExitCode::Ok;
            }
            case Phase::Level: {
                ::RXN::MTStadiumLevel* level = Level();
                if (ModeState() != "PLAY" || level == nullptr || Stadium()->Context()->LevelName() != kLevel)
                    return RunExitCode::Ok;
                crate = 0;
                crateTapped = 0;
                phase = Phase::Crates;
                [[fallthrough]];
            }
            case Phase::Crates:
                return Crates(frame);
            case Phase::Outro: {
                if (ModeState() == "OUTRO") {
                    if (moments.outro == 0) moments.outro = frame;
                    // The first press shows the skip button's panel, the second skips.
                    const auto* outro =
                        dynamic_cast<::RXN::MonsterTruckStadiumOutroState*>(Stadium()->Context()->GetState("OUTRO"));
                    const Tamsel::UI::UIButton* skip = outro != nullptr ? outro->SkipButton() : nullptr;
                    if (skip == nullptr || skipPresses >= 2) return RunExitCode::Ok;
                    const Engine::Camera* gui = ScreenFingers::GuiCamera();
                    if (gui == nullptr) return RunExitCode::Ok;
                    if (!Waited(frame, 20)) return RunExitCode::Ok;
                    next = frame +
                           recording.Play(frame, ScreenFingers::TapFingers(
                                                     ScreenFingers::PixelOf(gui, skip->transform()->position()))) +
                           10;
                    ++skipPresses;
                    return RunExitCode::Ok;
                }
                if (!ViewIdle("ENDLESS_RUNNER_PAYOFF_SCENE")) return RunExitCode::Ok;
                moments.payoff = frame;
                if (const std::any* wheels = TopView()->GetParameter("TOTAL_RED_WHEELS"))
                    if (const int* value = std::any_cast<int>(wheels)) redWheels = *value;
                if (auto* saves = Tamsel::Saving::SaveManager::Instance()) {
                    completedLevel = saves->Load("LAST_COMPLETED_MT_LEVEL_SAVE_KEY", std::string());
                    onboardingDay = saves->Load("MTStadiumLastFtuxDate", std::string());
                }
                figures = ::RXN::MTStadiumVisitFigures::Last();
                next = frame + 60;
                phase = Phase::Payoff;
                return RunExitCode::Ok;
            }
            case Phase::Payoff:
                moments.end = frame;
                phase = Phase::Done;
                Engine::Application::Quit();
                return RunExitCode::Ok;
            case Phase::Done:
                return RunExitCode::Ok;
        }
        return RunExitCode::Ok;
    }

    /// Taps the ground at each crate in turn until PLAY ends.
    /// The level's first world object is the stunt lane's ramp: tapped once, it sends the truck over the boost
    /// pad to the jump and the landing on the first crate. The other stunt pieces are never tapped.
    bool Passed(const std::vector<Engine::Ref<KOVA::WorldObjects::WorldObject>>& objects, std::size_t index) const {
        const KOVA::WorldObjects::WorldObject* object = objects[index].get();
        if (Broken(object)) return true;
        const bool stunt = object != nullptr && object->gameObject()->name().rfind("Crate", 0) != 0;
        return stunt && (index != 0 || stuntTapped);
    }

    static int Jumps() {
        const ::RXN::MonsterTruckStadiumSceneView* view = Stadium();
        const ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
        const auto* play = context != nullptr
                               ? dynamic_cast<const ::RXN::MonsterTruckStadiumPlayState*>(context->GetState("PLAY"))
                               : nullptr;
        return play != nullptr ? play->Jumps() : 0;
    }

    static const KOVA::WorldObjects::WorldObject* FirstCrate(
        const std::vector<Engine::Ref<KOVA::WorldObjects::WorldObject>>& objects) {
        for (const auto& object : objects)
            if (object && object->gameObject()->name().rfind("Crate", 0) == 0) return object.get();
        return nullptr;
    }

    RunExitCode Crates(long frame) {
        if (ModeState() != "PLAY") {
            if (ModeState() == "SLOW_DOWN" || ModeState() == "OUTRO" || ModeState() == "GAME_OVER")
                phase = Phase::Outro;
            return RunExitCode::Ok;
        }
        const ::RXN::MTStadiumLevel* level = Level();
        const Engine::Camera* camera = GameplayCamera();
        if (level == nullptr || camera == nullptr) return RunExitCode::Ok;
        const auto& crates = level->WorldObjects();
        if (crateTapped != 0 && crate < crates.size()) {
            const bool hit = Broken(crates[crate].get());
            if (hit && moments.play == 0) moments.play = frame + 40;  // the counter's fill tween done
            if (crate == 0 && !stuntTapped) {
                // The ramp: its run is over once the truck has landed on the first crate and broken it. The pad on
                // the way boosts the truck past the ramp's reach, so the ramp is tapped again from there.
                const bool landed = Broken(FirstCrate(crates));
                if (!landed && frame - crateTapped < kCrateWait) return RunExitCode::Ok;
                if (!landed && Jumps() == 0 && ++rampTaps < 2) {
                    crateTapped = frame + 1;
                    next = frame +
                           recording.Play(frame, ScreenFingers::TapFingers(ScreenFingers::PixelOf(
                                                     camera, crates[0]->transform()->position()))) +
                           5;
                    return RunExitCode::Ok;
                }
                stuntTapped = true;
            } else if (!hit && frame - crateTapped < kCrateWait) {
                return RunExitCode::Ok;
            }
            ++crate;
        }
        while (crate < crates.size() && Passed(crates, crate)) ++crate;
        if (crate >= crates.size()) {
            if (++rounds > 3) return RunExitCode::Ok;  // every crate tried: the level cannot be won so
            crate = 0;                                 // a crate missed is tried again
            while (crate < crates.size() && Passed(crates, crate)) ++crate;
            if (crate >= crates.size()) return RunExitCode::Ok;
        }
        const Engine::Vector3 at = crates[crate]->transform()->position();
        crateTapped = frame + 1;
        ++crateTaps;
        next = frame + recording.Play(frame, ScreenFingers::TapFingers(ScreenFingers::PixelOf(camera, at))) + 5;
        return RunExitCode::Ok;
    }
};

nlohmann::json ScriptOf(const Drive& drive) {
    nlohmann::json script = Engine::ScriptedInputSource::ToJson(drive.recording.frames, false);
    script["screen"] = {kWidth, kHeight};  // the points replay at the same share of any screen
    script["about"] =
        "One stadium visit on a second launch at 320x180 with seed 3 (tests/app/StadiumVisitTests.cpp records "
        "it): the main menu's challenge button, the zone's monster-truck button, a truck and the race button "
        "(by name), the onboarding's crate "
        "tapped, the stunt level's boost pad and then its crates tapped to the target, the outro skipped, the payoff.";
    script["moments"] = {{"jump", drive.moments.jump},
                         {"play", drive.moments.play},
                         {"outro", drive.moments.outro},
                         {"payoff", drive.moments.payoff},
                         {"end", drive.moments.end}};
    return script;
}

class StadiumVisitTest : public EngineTesting::EngineTest {};

}  // namespace StadiumVisit

using StadiumVisit::StadiumVisitTest;

// The driver plays the visit; it runs through every state to the payoff
// with one red wheel, the completion and the day's onboarding are saved,
// and the shipped script is the visit's recording.
TEST_F(StadiumVisitTest, AVisitFromTheChallengeZoneWinsTheFirstLevelAndPaysOneRedWheel) {
    using namespace StadiumVisit;
    auto drive = std::make_shared<Drive>();
    RunnerOptions options = Options(dataDir());
    options.frames = kFrameLimit;
    RunnerStep step = AppTesting::DriverStep(drive);
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {std::move(step)}, summary, {}, false), 0) << summary;
    std::string seen;
    for (const std::string& state : drive->states) seen += state + " ";
    ASSERT_EQ(drive->phase, Drive::Phase::Done)
        << "stopped in phase " << static_cast<int>(drive->phase) << " after the states " << seen << "\n"
        << summary;
    EXPECT_EQ(drive->monsterTrucksOnly, "true");
    EXPECT_TRUE(GameEnums::IsMonsterTruck(drive->chosen));

    // The states seen at the ends of frames: START hands over to PLAY, and GAME_OVER to the payoff, in the
    // frame they start.
    const std::vector<std::string> expected = {"INITIALIZE", "ONBOARDING_POPUP", "INITIALIZE", "INTRO", "COUNTDOWN",
                                               "PLAY",       "SLOW_DOWN",        "OUTRO"};
    EXPECT_EQ(drive->states, expected);
    EXPECT_EQ(drive->skipPresses, 2) << "the outro is skipped with its second press";
    EXPECT_EQ(drive->redWheels, 1);
    const ::RXN::MTStadiumVisitFigures& figures = drive->figures;
    EXPECT_EQ(figures.LevelName, kLevel);
    EXPECT_GE(figures.Score, figures.Target);
    EXPECT_GT(figures.Target, 0.0f);
    EXPECT_TRUE(figures.Completed);
    EXPECT_NE(summary.find("rallux: the last stadium level 'MTStadium-Stunts' won with "), std::string::npos)
        << summary;
    // The stunt lane: the tar patch marks the truck, the pad boosts it, the ramp throws it onto the first crate.
    EXPECT_GE(figures.Boosts, 1) << summary;
    EXPECT_GE(figures.Jumps, 1) << summary;
    EXPECT_EQ(figures.Statuses, "TAR") << summary;
    EXPECT_NE(summary.find("took the statuses [TAR]"), std::string::npos) << summary;
    EXPECT_GE(figures.BrokenWorldObjects, 3) << "the crates that reached the target";
    EXPECT_EQ(drive->completedLevel, kLevel);
    EXPECT_NE(drive->onboardingDay, "") << "the onboarding's day";

    const SlowDownSeen& slowDown = drive->slowDown;
    EXPECT_TRUE(slowDown.particles) << "SLOW_DOWN plays the bar's particles";
    EXPECT_TRUE(slowDown.flag) << "and shows the completed flag";
    EXPECT_TRUE(slowDown.completedCounter) << "and the completed counter";
    EXPECT_TRUE(slowDown.fadeShown) << "the bar gone, the screen darkens";
    EXPECT_NEAR(slowDown.fadeAlpha, ::RXN::MonsterTruckStadiumSlowDownState::SCREEN_FADE_ALPHA, 0.01f);
    EXPECT_NEAR(slowDown.finishScale, 1.0f, 0.01f) << "under the finish text, scaled in";

    EngineTesting::ExpectShippedRecording(ScriptOf(*drive), kScript, "RALLUX_WRITE_STADIUM_VISIT");
}

namespace StadiumVisit {

using StadiumPictureColours::CounterFrame;
using StadiumPictureColours::CounterOrange;
using StadiumPictureColours::CrateRed;

/// The rows (bottom to top) a colour covers in the picture between two
/// columns: first and last, or -1, -1.
template <typename Test>
std::pair<int, int> Rows(const PictureTesting::Picture& picture, Test test, std::pair<int, int> columns) {
    int first = -1, last = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = std::max(columns.first, 0); x <= std::min(columns.second, picture.width - 1); ++x)
            if (test(picture.At(x, y))) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

/// The rows under the frame-rate overlay along the top of the picture (its dark box shares the counter frame's
/// colour over the sky), where the arena is seen.
int ArenaRows(const PictureTesting::Picture& picture) { return picture.height * 4 / 5; }

/// The columns (left to right) a colour covers in the arena's rows of the picture: first and last, or -1, -1.
template <typename Test>
std::pair<int, int> Columns(const PictureTesting::Picture& picture, Test test) {
    int first = -1, last = -1;
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < ArenaRows(picture); ++y)
            if (test(picture.At(x, y))) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace StadiumVisit

namespace StadiumVisit {

/// The truck at the jump's capture: its height over the floor and where the camera shows it; then the particles
/// alive up to the landing.
struct JumpAtCapture {
    bool jumping = false;
    float height = 0.0f;
    int particles = 0;
    Engine::Vector2 pixel;

    void Watch() {
        const KOVA::Characters::Character* truck = Truck();
        const Engine::Camera* camera = GameplayCamera();
        if (truck == nullptr || camera == nullptr) return;
        jumping = Jumping();
        height = truck->transform()->position().y;
        pixel = ScreenFingers::PixelOf(camera, truck->transform()->position());
    }
    /// The most particles alive in one frame from the top of the arc to the landing's smoke.
    void CountParticles() {
        int alive = 0;
        for (const Engine::ParticleSystem* system : Engine::FindObjectsOfType<Engine::ParticleSystem>())
            alive += system->particleCount();
        particles = std::max(particles, alive);
    }
};

/// The counter as the capture during PLAY shows it: the score's share and the rows it should fill to.
struct CounterAtCapture {
    float score = -1.0f;
    float target = 0.0f;
    float clipHeight = 0.0f;      // the height the fill's material is clipped at
    float expectedHeight = 0.0f;  // the bottom anchor plus the score's share of the way to the top one
    int topRow = -1;              // the highest row the fill reaches at that height
    int footRow = -1;             // the row a metre above the bottom anchor

    RunExitCode AfterFrame(long frame, long captureFrame) {
        if (frame != captureFrame) return RunExitCode::Ok;
        const ::RXN::MonsterTruckStadiumSceneView* view = Stadium();
        ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
        const auto* play = context != nullptr
                               ? dynamic_cast<const ::RXN::MonsterTruckStadiumPlayState*>(context->GetState("PLAY"))
                               : nullptr;
        const Engine::Camera* camera = GameplayCamera();
        if (play == nullptr || camera == nullptr || context->ScoreCounterMaterial() == nullptr) return RunExitCode::Ok;
        score = play->Score();
        target = context->MaxScore();
        clipHeight = context->ScoreCounterMaterial()->GetVector("_ClipWorldMinMax").w;
        const float bottom = context->CounterFillHeight(0.0f);
        expectedHeight = bottom + std::clamp(score / target, 0.0f, 1.0f) * (context->CounterFillHeight(1.0f) - bottom);
        // The fill is a block about its centre: the highest of its corners at that height on the screen.
        const Engine::Transform* fill = context->transform()->root()->Find("HUD/ScoreCounter/Fill");
        if (fill == nullptr) return RunExitCode::Ok;
        const Engine::Vector3 centre = fill->position();
        const Engine::Vector3 half = fill->lossyScale() * 0.5f;
        for (const float dx : {-half.x, half.x})
            for (const float dz : {-half.z, half.z}) {
                const Engine::Vector3 corner(centre.x + dx, expectedHeight, centre.z + dz);
                topRow = std::max(topRow, static_cast<int>(ScreenFingers::PixelOf(camera, corner).y));
            }
        footRow = static_cast<int>(
            ScreenFingers::PixelOf(camera, Engine::Vector3(centre.x, bottom + 1.0f, centre.z - half.z)).y);
        return RunExitCode::Ok;
    }
};

}  // namespace StadiumVisit

// The app replays the shipped script: the visit ends on the payoff with the
// level won and completed, and the capture during PLAY shows the counter
// partly filled beside the truck among the level's crates, up to the
// score's share of the counter's height.
TEST_F(StadiumVisitTest, TheScriptReplaysTheVisitAndThePictureShowsTheCounterPartlyFilled) {
    using namespace StadiumVisit;
    const nlohmann::json moments = EngineTesting::ShippedMoments(kScript);
    ASSERT_TRUE(moments.is_object());
    RunnerOptions options = Options(dataDir());
    options.inputFile = (EngineTesting::SourceDir() / kScript).string();
    options.frames = moments.at("end").get<long>();
    const long playFrame = moments.at("play").get<long>();
    const long jumpFrame = moments.at("jump").get<long>();
    options.captures.push_back({jumpFrame, "jump.png"});
    options.captures.push_back({playFrame, "play.png"});
    auto counter = std::make_shared<CounterAtCapture>();
    auto jump = std::make_shared<JumpAtCapture>();
    RunnerStep step;
    step.afterFrame = [counter, jump, playFrame, jumpFrame](long frame) {
        if (frame == jumpFrame) jump->Watch();
        if (frame >= jumpFrame && frame < jumpFrame + kLanding) jump->CountParticles();
        return counter->AfterFrame(frame, playFrame);
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {std::move(step)}, summary), 0) << summary;
    EXPECT_NE(summary.find("rallux: view 'ENDLESS_RUNNER_PAYOFF_SCENE' is open"), std::string::npos) << summary;
    EXPECT_NE(summary.find("rallux: the last stadium level 'MTStadium-Stunts' won with "), std::string::npos)
        << summary;
    EXPECT_NE(summary.find(", completed\n"), std::string::npos) << summary;

    // Mid-jump: the truck high over the lane in the picture; its landing raises the ramp's smoke.
    EXPECT_TRUE(jump->jumping) << "the capture is taken over the jump";
    EXPECT_GT(jump->height, kHigh) << "the truck is in the air";
    EXPECT_GT(jump->particles, 0) << "the landing's smoke";
    const PictureTesting::Picture air = PictureTesting::LoadPicture(dataDir() / "jump.png", kWidth, kHeight);
    ASSERT_FALSE(air.empty());
    EXPECT_TRUE(ScreenFingers::OnScreen(jump->pixel, kWidth, kHeight)) << "the truck in view";

    ASSERT_GT(counter->score, 0.0f) << "PLAY with a crate scored at the capture";
    ASSERT_LT(counter->score, counter->target);
    EXPECT_NEAR(counter->clipHeight, counter->expectedHeight, 0.01f)
        << "the fill is clipped at the score's share (" << counter->score << " of " << counter->target << ")";

    const PictureTesting::Picture picture = PictureTesting::LoadPicture(dataDir() / "play.png", kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(picture.Count(CrateRed), 20) << "the level's crates still standing";
    // Only the counter's columns: the truck's orange touch markers lie on the floor beyond it.
    const auto columns = Columns(picture, CounterFrame);
    const auto frame = Rows(picture, CounterFrame, columns);
    const auto fill = Rows(picture, CounterOrange, columns);
    ASSERT_GE(frame.first, 0) << "the counter";
    ASSERT_GE(fill.first, 0) << "the counter's fill";
    EXPECT_LE(fill.first, frame.first + 3) << "the fill rises from the counter's foot";
    EXPECT_LE(fill.first, counter->footRow) << "from the bottom anchor, not from higher up the counter";
    EXPECT_NEAR(fill.second, counter->topRow, 2) << "and reaches the score's share of the counter";
    EXPECT_LT(fill.second, frame.second - 5) << "below its top: partly filled";
}
