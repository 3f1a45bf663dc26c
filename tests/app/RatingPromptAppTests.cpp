// The rating prompt through the app, by a returning player at 1280 x 720 who
// has played four game loops before: from the main menu to the challenge
// zone, into the monster-truck car selection and back. Coming back from it
// is the fifth loop, and the two-faces popup opens over the zone (the
// configuration server's answer turns the popup on). The happy face leads to
// the rating dialog, whose confirm asks the parental gate; the gate answered
// by taps on its keypad opens the store's product page, and the zone is back
// on top; nothing on the way logs an error of the input switchboard. Shots of the faces popup and of the rating dialog are looked at.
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
#include "engine/ui/RectTransform.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateChallenge.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/ratings/RateThisAppAnalytics.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "game/framework/states/MachineState.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "tests/app/AppDrive.h"
#include "tests/app/NamedTaps.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::Meta::RateThisAppManager;

constexpr long kFrameLimit = 4000;

Tamsel::Flow::View* TopView() {
    return FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
}

bool ViewIdle(const char* key) {
    return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
}

/// A tap on the middle of a control of the top view's overlay canvas (whose
/// world space is the screen's pixels), by its path below the view; none
/// (0 frames) when it is missing or hidden.
long TapCanvas(const std::string& path) {
    Tamsel::Flow::View* view = TopView();
    return AppTesting::TapOverlayControl(view != nullptr ? view->transform() : nullptr, path);
}

struct Drive : AppTesting::DriveRecord {
    enum class Phase { Menu, Zone, Selection, Back, Faces, Dialog, Gate, Typing, Store, Done };
    Phase phase = Phase::Menu;
    long next = 0;
    long waitEnds = 0;
    std::string answer;
    std::string typed;
    int loopsBefore = -1;  // the session's loops when the zone came back
    int happyCount = -1;
    std::string trace;

    bool Waited(long frame, long frames) {
        if (waitEnds == 0) waitEnds = frame + frames;
        if (frame < waitEnds) return false;
        waitEnds = 0;
        return true;
    }

    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        const std::string top = NoteFrame(dir);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu: {
                const auto* menu = dynamic_cast<RXMainMenuView*>(TopView());
                const RXMainMenuContext* context = menu != nullptr ? menu->Context() : nullptr;
                const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
                if (!ViewIdle("RX_MAIN_MENU") || state == nullptr || state->StateID() != "IDLE") break;
                if (!Waited(frame, 30)) break;
                // A returning player four loops in; the server's answer turns the faces popup on.
                Tamsel::Saving::SaveManager::Instance()->Save(RateThisAppManager::SaveKeys::LoopsComplete, 4);
                if (RateThisAppManager::IsInstanceNull()) return RunExitCode::BadInput;
                RateThisAppManager::Instance()->Config()->LoadFromJsonString(
                    R"({"ShowRatingsPopup": true, "MinLoopsSession": 1, "MinLoopsLifetime": 5, "MaxPerSession": 1})");
                const auto* data =
                    context->GetRXUIManager()->GetUIButtonData(MainMenu::eMainMenuUIButtonType::PUZZLE_MODE);
                if (data == nullptr || data->m_UIButton.get() == nullptr) break;
                ScreenFingers::FingerRecording recording;
                next = frame + AppTesting::TapByName(recording, frame, data->m_UIButton->transform()) + 10;
                phase = Phase::Zone;
                break;
            }
            case Phase::Zone: {
                if (!ViewIdle("CHALLENGE_ZONE") || !Waited(frame, 30)) break;
                ScreenFingers::FingerRecording recording;
                next = frame +
                       AppTesting::TapByName(recording, frame,
                                             TopView()->transform()->Find("Buttons/MonsterTruckButton")) +
                       40;
                phase = Phase::Selection;
                break;
            }
            case Phase::Selection: {
                if (!ViewIdle("MONSTER_TRUCK_CAR_SELECTION") || !Waited(frame, 30)) break;
                const std::string back = AppTesting::ControlEndingWith("BackButton");
                if (back.empty()) break;
                loopsBefore = RateThisAppManager::Instance()->GameLoopsCompletedThisSession();
                next = frame + AppTesting::PlayFingers(AppTesting::NamedTapFingers(back)) + 10;
                phase = Phase::Back;
                break;
            }
            case Phase::Back:
                // The zone comes back with the faces popup over it.
                if (!ViewIdle("DIALOG_PROMPT")) break;
                if (!Waited(frame, 20)) break;
                capture = "rating-faces.png";
                next = frame + 3;
                phase = Phase::Faces;
                break;
            case Phase::Faces: {
                const long taken = TapCanvas("Canvas/Panel/Message/TwoFaces/Happy");
                if (taken == 0) return RunExitCode::BadInput;
                next = frame + taken + 5;
                phase = Phase::Dialog;
                break;
            }
            case Phase::Dialog: {
                // The rating dialog follows the faces popup.
                auto* dialog = dynamic_cast<Tamsel::UI::Views::Dialogs::DialogPromptView*>(TopView());
                if (!ViewIdle("DIALOG_PROMPT") || dialog == nullptr ||
                    dialog->transform()->Find("Canvas/Panel/Message/TwoFaces"))
                    break;
                if (!Waited(frame, 20)) break;
                if (happyCount < 0) {
                    happyCount = Tamsel::Meta::RateThisAppAnalytics::RatingsTracking().HappyFacePopupCount;
                    capture = "rating-dialog.png";
                    next = frame + 3;
                    break;
                }
                next = frame + TapCanvas("Canvas/Panel/Buttons/ConfirmButton") + 5;
                phase = Phase::Gate;
                break;
            }
            case Phase::Gate: {
                auto* view = dynamic_cast<Tamsel::AgeGates::AgeGateView*>(TopView());
                if (view == nullptr || !ScreenFingers::FlowIdle() || view->Gate() == nullptr ||
                    !view->Gate()->Challenge)
                    break;
                const auto* answerable =
                    dynamic_cast<const Tamsel::AgeGates::IAnswerableChallenge*>(view->Gate()->Challenge.get());
                if (answerable == nullptr) return RunExitCode::BadInput;
                answer = answerable->Answer();
                next = frame + 20;
                phase = Phase::Typing;
                break;
            }
            case Phase::Typing: {
                auto* view = dynamic_cast<Tamsel::AgeGates::AgeGateView*>(TopView());
                if (typed.size() == answer.size()) {
                    phase = Phase::Store;
                    break;
                }
                if (view == nullptr || !view->Gate()->Keypad()->IsInteractable()) break;
                typed += answer[typed.size()];
                next = frame + TapCanvas("Canvas/Panel/KeypadNumbers/Digit" + std::string(1, typed.back())) + 3;
                break;
            }
            case Phase::Store:
                if (Engine::Application::openedURLs().empty() || !ViewIdle("CHALLENGE_ZONE")) break;
                phase = Phase::Done;
                Engine::Application::Quit();
                break;
            case Phase::Done:
                break;
        }
        return RunExitCode::Ok;
    }
};

class RatingPromptAppTest : public EngineTesting::EngineTest {};

TEST_F(RatingPromptAppTest, TheFifthLoopShowsTheFacesWhoseHappyFaceLeadsPastTheGateToTheStore) {
    auto drive = std::make_shared<Drive>();
    const std::filesystem::path dir = dataDir();
    RunnerOptions options;
    options.dataDir = dir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {1280, 720};
    options.frames = kFrameLimit;
    options.development = true;  // the input switchboard's refusals are tagged logs, written in development runs
    RunnerStep step = AppTesting::DriveStep(drive, dir);
    std::vector<std::string> opened;
    step.afterFrame = [drive, dir, &opened](long frame) {
        opened = Engine::Application::openedURLs();
        return drive->AfterFrame(frame, dir);
    };
    std::string summary;
    AppTesting::SecondLaunch(options, {step}, summary);
    const std::string seen = drive->Seen();
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << "stopped after " << seen << "\n" << summary;

    EXPECT_EQ(drive->loopsBefore, 0) << "the trip into the car selection counted no loop";
    EXPECT_EQ(drive->happyCount, 1);
    // The gate over the rating dialog switches input to an event system
    // registered under a name of its own, not the dialog's.
    EXPECT_EQ(summary.find("InputSystemHandler: Attempting to register"), std::string::npos) << summary;
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                               Engine::Application::identifier()});
    ASSERT_EQ(drive->shots.size(), 2u);

    // Both faces are drawn in the popup: the happy face's yellow left of the
    // middle, the neutral face's grey-blue right of it.
    const PictureTesting::Picture faces = PictureTesting::LoadPicture(dir / "rating-faces.png", 1280, 720);
    ASSERT_FALSE(faces.empty());
    int happy = 0, neutral = 0;
    for (int y = 0; y < faces.height; ++y)
        for (int x = 0; x < faces.width; ++x) {
            const Engine::Color32 p = faces.At(x, y);
            if (x < faces.width / 2 && PictureTesting::Near(p, 250, 200, 40, 30)) ++happy;
            if (x >= faces.width / 2 && PictureTesting::Near(p, 170, 190, 215, 20)) ++neutral;
        }
    EXPECT_GT(happy, 4000) << "the happy face";
    EXPECT_GT(neutral, 4000) << "the neutral face";

    AppTesting::KeepShots(*drive, dir, "rating-prompt-shots");
}

}  // namespace
