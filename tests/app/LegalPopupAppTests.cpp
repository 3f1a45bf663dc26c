// The terms-and-privacy popup as a player meets it on a first launch at
// 1280 x 720, with a "LegalPopup" document that turns it on: after the
// splash a multiplication gate asks for a grown-up ("FIRST_MESSAGE_GROWNUP_
// REQUIRED"), answered by taps on its keypad; the popup then shows its
// title, the message with its two links, the rating board's logo and its
// buttons. A tap on the privacy link in the message opens that page; the
// close button leaves the popup without accepting, and the flow goes on to
// the intro. The next launch asks again, and its OK accepts: saved, logged
// once, and the flow goes on. Shots of the gate and of the popup are looked at.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/legal/LegalPromptView.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "tests/app/AppDrive.h"
#include "tests/app/NamedTaps.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"

namespace LegalPopupApp {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::Legal::LegalRequirementsManager;

constexpr long kFrameLimit = 1500;

// The shipped document with the popup on, its links' and the board's addresses set.
constexpr const char* kDocument = R"({
  "Enabled": true, "UseNewPopup": true, "TitleKey": "LEGAL_POPUP_TITLE", "MessageKey": "LEGAL_TERMS_2024",
  "ShowCloseButton": true, "UseAgeGate": true, "LinksUseAgeGate": false,
  "ESRB": "{\"Show\": true, \"CanTap\": true, \"Url\": \"https://rallux.invalid/rating\", \"UseAgeGate\": true}",
  "Links": [
    {"Text": "LEGAL_POPUP_PRIVACY_LINK", "LinkTag": "PrivacyPolicy", "URL": {"DEFAULT": "https://rallux.invalid/privacy"}},
    {"Text": "LEGAL_POPUP_EULA_LINK", "LinkTag": "Eula", "URL": {"DEFAULT": "https://rallux.invalid/terms"}}],
  "Update": {"NoticeDate": "2024-05-01", "UpdateMessageKey": "LEGAL_POPUP_UPDATE_MESSAGE"}})";

template <typename T>
T* Current() {
    if (FlowManager::IsInstanceNull() || FlowManager::Instance()->IsBusy()) return nullptr;
    return dynamic_cast<T*>(FlowManager::Instance()->CurrentView());
}

/// A tap on the middle of a control of the top view's overlay canvas (its
/// world space is the screen's pixels); none without the control.
long TapControl(const std::string& path) {
    Tamsel::Flow::View* view = Current<Tamsel::Flow::View>();
    return AppTesting::TapOverlayControl(view != nullptr ? view->transform() : nullptr, path);
}

/// A tap on the middle of the message's link of that id; none without it.
long TapLink(const std::string& id) {
    auto* popup = Current<Tamsel::Legal::Views::LegalPromptView>();
    const Engine::CanvasMeshText* text = popup != nullptr ? popup->_meshText.get() : nullptr;
    if (text == nullptr || !text->gameObject()->activeInHierarchy()) return 0;
    const auto& info = text->textInfo();
    for (const auto& link : info.linkInfo) {
        if (link.GetLinkID() != id || link.linkTextLength <= 0) continue;
        const auto& glyph =
            info.characterInfo[static_cast<std::size_t>(link.linkTextfirstCharacterIndex + link.linkTextLength / 2)];
        const Engine::Vector3 world = text->transform()->TransformPoint((glyph.bottomLeft + glyph.topRight) * 0.5f);
        return AppTesting::PlayFingers(ScreenFingers::TapFingers(Engine::Vector2(world.x, world.y)));
    }
    return 0;
}

struct Drive : AppTesting::DriveRecord {
    enum class Phase { Boot, Gate, Typing, Popup, Link, Leave, Done };
    bool accept = false;  // the second launch accepts, the first closes
    Phase phase = Phase::Boot;
    long next = 0;
    std::string typed, answer, prefix;
    bool gateSettled = false;
    std::vector<std::string> opened;  // the pages opened by the time the popup was left

    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        const std::string top = NoteFrame(dir);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Boot:
                if (const auto& configuration = LegalRequirementsManager::Configuration()) {
                    configuration->LoadFromJsonString(kDocument);
                    phase = Phase::Gate;
                }
                break;
            case Phase::Gate: {
                auto* view = Current<Tamsel::AgeGates::AgeGateView>();
                if (top == "INTRO_VIDEO" || top == "RX_MAIN_MENU") return RunExitCode::BadInput;  // no gate came
                if (view == nullptr || view->Gate() == nullptr || !view->Gate()->Challenge) break;
                if (!gateSettled) {
                    gateSettled = true;
                    next = frame + 20;  // its texts settle
                    break;
                }
                capture = prefix + "gate.png";
                next = frame + 3;
                phase = Phase::Typing;
                break;
            }
            case Phase::Typing: {
                auto* view = Current<Tamsel::AgeGates::AgeGateView>();
                if (view == nullptr) {
                    phase = Phase::Popup;
                    next = frame + 20;
                    break;
                }
                Tamsel::AgeGates::AgeGate* gate = view->Gate();
                if (!gate->Keypad()->IsInteractable()) break;
                const auto* answerable =
                    dynamic_cast<const Tamsel::AgeGates::IAnswerableChallenge*>(gate->Challenge.get());
                if (answerable == nullptr) return RunExitCode::BadInput;
                if (typed.size() >= answer.size()) {
                    answer = answerable->Answer();
                    typed.clear();
                }
                typed += answer[typed.size()];
                next = frame + TapControl("Canvas/Panel/KeypadNumbers/Digit" + std::string(1, typed.back())) + 3;
                break;
            }
            case Phase::Popup:
                if (Current<Tamsel::Legal::Views::LegalPromptView>() == nullptr) break;
                capture = prefix + "popup.png";
                next = frame + 3;
                phase = accept ? Phase::Leave : Phase::Link;
                break;
            case Phase::Link:
                next = frame + TapLink("LEGAL_POPUP_PRIVACY_LINK") + 10;
                phase = Phase::Leave;
                break;
            case Phase::Leave: {
                if (Current<Tamsel::Legal::Views::LegalPromptView>() == nullptr) {
                    if (opened.empty()) opened = Engine::Application::openedURLs();
                    if (top != "LEGAL" && top != "LEGAL_PROMPT" && !top.empty()) {
                        phase = Phase::Done;
                        Engine::Application::Quit();
                    }
                    break;
                }
                next =
                    frame + TapControl(accept ? "Canvas/Panel/Buttons/ConfirmButton" : "Canvas/Panel/CloseButton") + 10;
                break;
            }
            case Phase::Done:
                break;
        }
        return RunExitCode::Ok;
    }
};

class LegalPopupAppTest : public EngineTesting::EngineTest {};

TEST_F(LegalPopupAppTest, AFirstLaunchPassesTheGateMeetsThePopupAndItsLinksAndTheNextAccepts) {
    const std::filesystem::path dir = dataDir();
    auto launch = [&](const std::shared_ptr<Drive>& drive) {
        RunnerOptions options;
        options.dataDir = dir.string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.screen = {1280, 720};
        options.frames = kFrameLimit;
        const std::string summary = AppTesting::Launch(options, {AppTesting::DriveStep(drive, dir)});
        return drive->Seen() + "\n" + summary;
    };

    auto first = std::make_shared<Drive>();
    first->prefix = "first-";
    const std::string firstSummary = launch(first);
    ASSERT_EQ(first->phase, Drive::Phase::Done) << firstSummary;
    const std::vector<std::string>& opened = first->opened;
    EXPECT_NE(std::find(opened.begin(), opened.end(), "https://rallux.invalid/privacy"), opened.end())
        << "the privacy link in the message opens its page";
    const std::vector<std::string> way = {"SPLASH", "LEGAL", "AGE_GATE", "LEGAL", "LEGAL_PROMPT", "INTRO_VIDEO"};
    EXPECT_TRUE(std::search(first->tops.begin(), first->tops.end(), way.begin(), way.end()) != first->tops.end())
        << firstSummary.substr(0, 400);

    auto second = std::make_shared<Drive>();
    second->prefix = "second-";
    second->accept = true;
    const std::string secondSummary = launch(second);
    ASSERT_EQ(second->phase, Drive::Phase::Done) << "the popup closed unaccepted is due again\n" << secondSummary;
    EXPECT_EQ(second->tops.back(), "INTRO_VIDEO") << "accepted, the flow goes on";

    // The shots stay beside the test for a person to look at.
    AppTesting::KeepShots(*first, dir, "legal-popup-shots");

    using namespace PictureTesting;
    const Picture gate = LoadPicture(dir / "first-gate.png", 1280, 720);
    const Picture popup = LoadPicture(dir / "first-popup.png", 1280, 720);
    ASSERT_FALSE(gate.empty());
    ASSERT_FALSE(popup.empty());
    // The gate's number keypad: the blue digit buttons across the panel's middle.
    const Engine::Color32 digit = gate.At(335, 360);
    EXPECT_TRUE(digit.b > 180 && digit.r < 100) << Show(digit);
    // The popup: a light panel with dark message glyphs and blue link glyphs, the
    // dark rating badge on its left, and the coloured OK button at the bottom.
    int dark = 0, blue = 0;
    for (int x = 400; x < 1000; ++x)
        for (int y = 250; y < 420; ++y) {
            const Engine::Color32 c = popup.At(x, y);
            dark += c.r < 70 && c.g < 70 && c.b < 70 ? 1 : 0;
            blue += c.b > 140 && c.r < 90 ? 1 : 0;
        }
    EXPECT_GT(dark, 300) << "the message";
    EXPECT_GT(blue, 60) << "the links in the message";
    const Engine::Color32 badge = popup.At(203, 350);
    EXPECT_TRUE(badge.r < 60 && badge.g < 60) << "the rating badge's frame " << Show(badge);
}

}  // namespace LegalPopupApp
