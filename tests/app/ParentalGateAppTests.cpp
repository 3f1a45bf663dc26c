// The parents' gate through the app, by a returning player at 1280 x 720: the
// main menu's parents' button opens the gate over the menu; a first opening is
// answered right by taps on its keypad (the gate closes and the pass is
// counted for the main menu), a second is answered wrong twice ("AGEGATE_TRY",
// then "AGEGATE_FAIL", and the gate closes), a third is left by its close
// button. Shots of the number keypad, of the fail message and, with the
// configuration asking shapes, of the four tinted shapes are looked at.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "tests/app/AppDrive.h"
#include "tests/app/NamedTaps.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace ParentalGateApp {

using namespace Tamsel::Racing;
using namespace Tamsel::AgeGates;
using Tamsel::Flow::FlowManager;

constexpr long kFrameLimit = 3000;

std::string MenuState() {
    auto* view = dynamic_cast<RXMainMenuView*>(FlowManager::Instance()->CurrentView());
    const RXMainMenuContext* context = view != nullptr ? view->Context() : nullptr;
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

AgeGateView* OpenGate() {
    if (FlowManager::IsInstanceNull() || FlowManager::Instance()->IsBusy()) return nullptr;
    return dynamic_cast<AgeGateView*>(FlowManager::Instance()->CurrentView());
}

/// A tap on a control of the gate's overlay canvas by its path below the gate view; the frames it
/// takes, none without the control.
long TapCanvas(const std::string& path) {
    AgeGateView* view = OpenGate();
    return AppTesting::TapBelow(view != nullptr ? view->transform() : nullptr, path);
}

struct Drive : AppTesting::DriveRecord {
    enum class Phase { Menu, Gate, Typing, Answering, Leaving, Done };
    Phase phase = Phase::Menu;
    int opening = 0;  // 1: answered right, 2: answered wrong twice, 3: closed
    long next = 0;
    std::string typed;
    std::string answer;
    std::vector<std::string> messages;  // the gate's input label when a message shows
    std::vector<AgeGateChallengeResult> results;
    int wrongAnswers = 0;
    std::string trace;  // what the gate showed, for a failure's message
    int successesAtMainMenu = -1;
    std::string pendingShot;

    void Capture(const std::string& name) { capture = name; }

    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        const std::string top = NoteFrame(dir);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu: {
                if (top != "RX_MAIN_MENU" || FlowManager::Instance()->IsBusy() || MenuState() != "IDLE") break;
                if (opening == 3) {
                    successesAtMainMenu =
                        Tamsel::Saving::SaveManager::Instance()->Load("AGE_GATE_SUCCESSES_MainMenu", 0);
                    phase = Phase::Done;
                    Engine::Application::Quit();
                    break;
                }
                const std::string button = AppTesting::ControlEndingWith("ParentsButton");
                if (button.empty()) break;
                ++opening;
                // The third opening asks shapes, for the shot of the shape keypad.
                if (opening == 3) AgeGateInitializer::Configuration()->ChallengeType = AgeGateChallengeType::Shape;
                next = frame + AppTesting::TapNamed(button) + 2;
                phase = Phase::Gate;
                break;
            }
            case Phase::Gate: {
                AgeGateView* view = OpenGate();
                if (view == nullptr || view->Gate() == nullptr || !view->Gate()->Challenge) break;
                view->Gate()->ResultReceived.Add(Tamsel::Delegate<void(AgeGateChallengeResult)>(
                    this, [this](AgeGateChallengeResult r) { results.push_back(r); }));
                next = frame + 20;
                pendingShot = "gate-" + std::to_string(opening) + ".png";  // once its texts have settled
                phase = opening == 3 ? Phase::Leaving : Phase::Typing;
                typed.clear();
                break;
            }
            case Phase::Typing:
            case Phase::Leaving:
                if (!pendingShot.empty()) {
                    Capture(pendingShot);
                    pendingShot.clear();
                    next = frame + 3;
                    break;
                }
                if (phase == Phase::Leaving) {
                    next = frame + TapCanvas("Canvas/Panel/CloseButton") + 30;
                    phase = Phase::Menu;
                    break;
                }
                [[fallthrough]];
            case Phase::Answering: {
                AgeGateView* view = OpenGate();
                if (view == nullptr) {
                    phase = Phase::Menu;
                    next = frame + 30;
                    break;
                }
                AgeGate* gate = view->Gate();
                if (!typed.empty() && typed.size() == answer.size()) {
                    // The answer is in: its message shows.
                    if (auto* labels = dynamic_cast<AgeGateLabels*>(gate->Labels()))
                        messages.push_back(labels->UserInput());
                    if (opening == 2 && wrongAnswers == 2) Capture("fail-message.png");
                    typed.clear();
                    next = frame + 10;
                    break;
                }
                if (trace.size() < 2000 && view->transform()->Find("Canvas/Panel/KeypadNumbers/Digit1") == nullptr)
                    trace += "no Digit1 below " + view->gameObject()->name() + "\n";
                if (trace.size() < 2000)
                    trace += std::to_string(frame) + ": typed '" + typed + "' input '" + gate->GetUserInput() + "' " +
                             (gate->Keypad()->IsInteractable() ? "open" : "locked") + "\n";
                if (!gate->Keypad()->IsInteractable()) break;  // a message still shows
                const auto* answerable = dynamic_cast<const IAnswerableChallenge*>(gate->Challenge.get());
                if (answerable == nullptr) return RunExitCode::BadInput;
                if (typed.empty()) {
                    answer = answerable->Answer();
                    if (opening == 2)
                        answer.assign(answer.size(), answer == std::string(answer.size(), '0') ? '1' : '0');
                }
                typed += answer[typed.size()];
                next = frame + TapCanvas("Canvas/Panel/KeypadNumbers/Digit" + std::string(1, typed.back())) + 3;
                if (typed.size() == answer.size() && opening == 2) ++wrongAnswers;
                break;
            }
            case Phase::Done:
                break;
        }
        return RunExitCode::Ok;
    }
};

class ParentalGateAppTest : public EngineTesting::EngineTest {};

TEST_F(ParentalGateAppTest, TheParentsButtonOpensAGateThatTapsPassFailAndClose) {
    auto drive = std::make_shared<Drive>();
    const std::filesystem::path dir = dataDir();
    RunnerOptions options;
    options.dataDir = dir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {1280, 720};
    options.frames = kFrameLimit;
    std::string summary;
    AppTesting::SecondLaunch(options, {AppTesting::DriveStep(drive, dir)}, summary);
    const std::string seen = drive->Seen();
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << "stopped at opening " << drive->opening << " after " << seen << "\n"
                                                << drive->trace << "\n"
                                                << summary;

    const std::vector<AgeGateChallengeResult> expected = {AgeGateChallengeResult::Success,
                                                          AgeGateChallengeResult::Failed};
    EXPECT_EQ(drive->results, expected) << "the close of the third opening reports nothing from the gate";
    const std::vector<std::string> messages = {"Thank you!", "Not quite. Try again!", "Sorry, that is not right."};
    EXPECT_EQ(drive->messages, messages);
    EXPECT_EQ(drive->successesAtMainMenu, 1) << "the pass is counted for the main menu";
    for (std::size_t at = summary.find("[Error]"); at != std::string::npos; at = summary.find("[Error]", at + 1)) {
        const std::string line = summary.substr(at, summary.find('\n', at) - at);
        EXPECT_EQ(line.find("AgeGate"), std::string::npos) << line;
    }
    // The shots stay beside the test for a person to look at.
    AppTesting::KeepShots(*drive, dir, "parental-gate-shots");

    using namespace PictureTesting;
    const Picture number = LoadPicture(dir / "gate-1.png", 1280, 720);
    const Picture fail = LoadPicture(dir / "fail-message.png", 1280, 720);
    const Picture shapes = LoadPicture(dir / "gate-3.png", 1280, 720);
    ASSERT_FALSE(number.empty());
    ASSERT_FALSE(fail.empty());
    ASSERT_FALSE(shapes.empty());
    // The number keypad: the blue digit buttons across the panel's middle (Digit1's left side).
    const Engine::Color32 digit = number.At(335, 360);
    EXPECT_TRUE(digit.b > 180 && digit.r < 100) << Show(digit);
    // The fail message in the input field, dark letters on its light box.
    int letters = 0;
    for (int x = 440; x < 840; ++x)
        for (int y = 460; y < 520; ++y)
            if (fail.At(x, y).r < 90) ++letters;
    EXPECT_GT(letters, 200) << "the fail message is written in the input field";
    // The four shapes: every button has a different shape and the first three different tints
    // (black, grey and white).
    std::vector<int> tints;
    // Below each button's middle, where its (hidden) name sits.
    for (int x : {340, 540, 740, 940}) tints.push_back(shapes.At(x, 275).r);
    int dark = 0, grey = 0, white = 0;
    for (int r : tints) {
        dark += r < 40 ? 1 : 0;
        grey += r > 120 && r < 185 ? 1 : 0;
        white += r > 235 ? 1 : 0;
    }
    EXPECT_TRUE(dark >= 1 && grey >= 1 && white >= 1)
        << "the shapes' tints " << tints[0] << " " << tints[1] << " " << tints[2] << " " << tints[3];
}

}  // namespace ParentalGateApp
