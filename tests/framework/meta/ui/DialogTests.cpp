// The generic dialog: the builder's parameters and events, and the dialog
// screen of the shipped scene laid out from them, answering through the
// builder's callbacks and following the reachability.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/SerializationContext.h"
#include "engine/ui/RectTransform.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "framework/meta/ui/views/dialogs/NetworkReachabilityDialog.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Tamsel::Flow::ParameterDictionary;
using Tamsel::UI::TUIButton;
using Tamsel::UI::Views::Dialogs::DialogBuilder;
using Tamsel::UI::Views::Dialogs::DialogCallback;
using Tamsel::UI::Views::Dialogs::DialogPromptView;
using Keys = DialogPromptView::FlowParameterKeys;

// Returns a copy of the parameter, or a default T when none is found. A false, 0 or empty text can
// therefore also mean that the key is absent, which matters when choosing what to expect.
template <typename T>
T Get(const ParameterDictionary& parameters, std::string_view key) {
    const T* value = Tamsel::Flow::FindParameter<T>(parameters, key);
    return value != nullptr ? *value : T{};
}

class DialogTest : public TUITesting::TUITest {
protected:
    // Builds the shipped scene file into the active scene and returns the last dialog found there,
    // or null when there is none, so callers assert on the result before using it.
    DialogPromptView* MakeDialog() {
        std::ifstream file(Engine::Resources::Root() / "Scenes/DialogPrompt.json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        std::vector<Engine::ContentIssue> issues;
        EXPECT_TRUE(
            Engine::Content::BuildScene(scene, Engine::SceneManager::GetActiveScene(), "DialogPrompt", &issues));
        // The message is evaluated only when the check fails, so front() is not reached while the
        // list is empty.
        EXPECT_TRUE(issues.empty()) << issues.front().message;
        auto views = Engine::FindObjectsOfType<DialogPromptView>();
        return views.empty() ? nullptr : views.back();
    }
    // Raises the button's event directly, with a condition that always holds. No canvas, touch or
    // event system is involved, and the button's own state is not consulted here.
    static void Release(TUIButton* button) {
        button->Released.InvokeWhile([] { return true; }, button);
    }
    // Looks at the whole chain of parents, so a button or text counts as hidden when just its
    // container is switched off.
    static bool Shown(Engine::Component* component) { return component->gameObject()->activeInHierarchy(); }
};

TEST(DialogBuilderTest, WritesItsParametersAndTheComputedButtons) {
    struct Case {
        const char* what;
        bool confirmText, confirmHandler, cancelText;
        bool confirmEnabled, cancelEnabled;
    };
    // The confirm button is enabled by either its text or a handler, and the cancel button by its
    // text. The second row is the case that a check on the text alone would miss.
    const Case cases[] = {
        {"only a confirm text", true, false, false, true, false},
        {"a confirm handler without its text", false, true, false, true, false},
        {"both texts", true, false, true, true, true},
        {"nothing", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        DialogBuilder builder;
        if (c.confirmText) builder.ConfirmButtonText = "OK";
        if (c.cancelText) builder.CancelButtonText = "Back";
        // The unary plus turns the lambda into a plain function pointer. The handler does nothing,
        // since only its presence matters here.
        if (c.confirmHandler) builder.Confirmed().Add(+[] {});
        const ParameterDictionary parameters = builder.CreateFlowParameters();
        EXPECT_EQ(Get<bool>(parameters, Keys::IS_CONFIRM_BUTTON_ENABLED), c.confirmEnabled) << c.what;
        EXPECT_EQ(Get<bool>(parameters, Keys::IS_CANCEL_BUTTON_ENABLED), c.cancelEnabled) << c.what;
        // A missing key would read as 0 through Get, so -1 proves that the builder wrote the
        // parameter even when no size was chosen.
        EXPECT_EQ(Get<int>(parameters, Keys::Text::TEXT_SIZE_OVERRIDE), -1) << c.what << ": always written";
        EXPECT_TRUE(Get<bool>(parameters, Keys::IS_CLOSE_BUTTON_ACTIVE)) << c.what;
    }
}

TEST(DialogBuilderTest, ExtraParametersOverrideByExactKeyAndButtonsKeepTheFirstAction) {
    DialogBuilder builder;
    builder.TitleText = "Built";
    // This is the key under which the builder writes TitleText, so the extra parameter wins over
    // "Built". The lower-case key differs and is kept as an entry of its own.
    builder.FlowParameters["TITLE"] = std::string("Replaced");
    builder.FlowParameters["title"] = std::string("Beside");
    int first = 0, second = 0;
    builder.AddButton("More", [&] { ++first; });
    // Only the first of these four buttons survives: a text already used keeps its earlier action,
    // and an empty text or an empty action adds nothing. Null content is dropped in the same way.
    builder.AddButton("More", [&] { ++second; });
    builder.AddButton("", [&] { ++second; });
    builder.AddButton("Empty", {});
    builder.AddContent(nullptr);
    const ParameterDictionary parameters = builder.CreateFlowParameters();
    EXPECT_EQ(Get<std::string>(parameters, "TITLE"), "Replaced");
    EXPECT_EQ(Get<std::string>(parameters, "title"), "Beside");
    ASSERT_EQ(builder.Buttons().size(), 1u);
    // Running the stored action shows which of the two "More" buttons was kept: `first` rises and
    // `second` stays at 0.
    builder.Buttons()[0].second();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(builder.Content().empty());
    EXPECT_FALSE(builder.ShowDialog()) << "no flow manager: nothing happens";
}

TEST(DialogBuilderTest, TheCallbacksRaiseTheEventsAfterTheBuilderIsGone) {
    int confirmed = 0, closed = 0;
    ParameterDictionary parameters;
    {
        // The builder ends with this scope while the parameters live on. The callbacks must
        // therefore keep what they need alive themselves and not refer back to the builder.
        DialogBuilder builder;
        builder.Confirmed().Add([&] { ++confirmed; });
        builder.Closed().Add([&] { ++closed; });
        parameters = builder.CreateFlowParameters();
    }
    Get<DialogCallback>(parameters, Keys::Actions::CONFIRMED_ACTION)();
    Get<DialogCallback>(parameters, Keys::Actions::CLOSED_ACTION)();
    // Nothing was added for cancelling, yet the callback is present and can be called. It must
    // leave the other two counts alone.
    Get<DialogCallback>(parameters, Keys::Actions::CANCELLED_ACTION)();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, LaysItselfOutFromTheParameters) {
    DialogPromptView* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MessageText()->Value(), "") << "the texts are cleared at creation";

    DialogBuilder builder;
    // The doubled backslash puts a backslash and an n into the text, not a line break. The dialog
    // has to turn the pair into a real one, as the check on the message shows.
    builder.MessageText = "First line\\nSecond line";
    builder.ConfirmButtonText = "OK";
    int confirmed = 0, extra = 0;
    builder.Confirmed().Add([&] { ++confirmed; });
    builder.AddButton("More", [&] { ++extra; });
    // Each load gets its own set of parameters, but the callbacks in both lead to the same
    // handlers of this builder. If the second load added to the first instead of replacing it, one
    // release would count 2.
    dialog->OnViewLoaded(builder.CreateFlowParameters());
    dialog->OnViewLoaded(builder.CreateFlowParameters());  // loading twice never doubles a handler

    EXPECT_EQ(dialog->MessageText()->Value(), "First line\nSecond line");
    EXPECT_FALSE(Shown(dialog->TitleText())) << "no title: its container is off";
    EXPECT_TRUE(Shown(dialog->ConfirmButton()));
    EXPECT_FALSE(Shown(dialog->CancelButton())) << "only a confirm text: one button";
    EXPECT_EQ(dialog->ConfirmButton()->Text()->Value(), "OK");
    // The builder wrote -1 as the size, which leaves the choice to the dialog, and the phone size
    // is what it takes.
    EXPECT_EQ(dialog->ConfirmButton()->Text()->resizeTextMaxSize(), DialogPromptView::PhoneTextSize);
    ASSERT_FALSE(dialog->ExtraButtons().empty());
    TUIButton* more = dialog->ExtraButtons().back().get();
    // The object is named after its text with "Button" appended, so "More" becomes "MoreButton".
    EXPECT_EQ(more->gameObject()->name(), "MoreButton");
    EXPECT_EQ(more->Text()->Value(), "More");

    Release(dialog->ConfirmButton());
    Release(more);
    EXPECT_EQ(confirmed, 1) << "called once";
    EXPECT_EQ(extra, 1);
}

TEST_F(DialogTest, WithoutAnswersTheButtonRowIsHiddenAndAMissingSizeTakesThePhoneSize) {
    DialogPromptView* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    ParameterDictionary parameters = DialogBuilder().CreateFlowParameters();
    // Removing the key differs from the -1 that the builder writes: the dialog must also cope with
    // parameters that lack the size altogether.
    parameters.erase(std::string(Keys::Text::TEXT_SIZE_OVERRIDE));
    parameters["MESSAGE"] = std::string("Hello");
    dialog->OnViewLoaded(parameters);
    EXPECT_FALSE(Shown(dialog->ConfirmButton()));
    EXPECT_FALSE(Shown(dialog->CancelButton()));
    EXPECT_EQ(dialog->MessageText()->resizeTextMaxSize(), DialogPromptView::PhoneTextSize);
}

TEST_F(DialogTest, AnInternetDialogFollowsTheReachabilityFromTheStart) {
    using Tamsel::Networking::TamselInternetReachability;
    auto* reachability = TamselInternetReachability::Instance();
    // Both sources are set to offline before the dialog exists, so no change is announced while it
    // is open. It has to read the current state when it loads.
    reachability->SetNetworkReachability(Engine::NetworkReachability::NotReachable);
    reachability->InternetIsReachableCallback("false");
    DialogPromptView* dialog = MakeDialog();
    ASSERT_NE(dialog, nullptr);
    DialogBuilder builder;
    builder.MessageText = "Open the shop";
    builder.ConfirmButtonText = "Go";
    builder.IsInternetEnabled = true;
    dialog->OnViewLoaded(builder.CreateFlowParameters());
    EXPECT_FALSE(dialog->ConfirmButton()->Interactable()) << "opened offline: confirm is off at once";
    EXPECT_FLOAT_EQ(dialog->CloseButton()->transform()->localScale().x, 1.25f);
    // While offline something is put before the message, parted from it by a blank line. Only the
    // join is checked, so the wording of the notice can change freely.
    EXPECT_NE(dialog->MessageText()->Value().find("\n\nOpen the shop"), std::string::npos);

    // Only the event is raised and the instance still holds the offline state, so the dialog must
    // go by the value it is handed.
    TamselInternetReachability::ReachabilityChanged().Invoke(true);
    EXPECT_TRUE(dialog->ConfirmButton()->Interactable());
    EXPECT_FLOAT_EQ(dialog->CloseButton()->transform()->localScale().x, 1.0f);
    // The message comes back without the notice, so the dialog has to keep the original text while
    // the longer one is shown.
    EXPECT_EQ(dialog->MessageText()->Value(), "Open the shop");

    // Going offline first leaves the confirm button off. If the closed dialog still listened, the
    // next event would switch it on again and the last check would fail.
    TamselInternetReachability::ReachabilityChanged().Invoke(false);
    EXPECT_FALSE(dialog->ConfirmButton()->Interactable());
    dialog->OnViewClosed();
    TamselInternetReachability::ReachabilityChanged().Invoke(true);
    EXPECT_FALSE(dialog->ConfirmButton()->Interactable()) << "a closed dialog stops following";
}

TEST_F(DialogTest, ConnectivityRunsTheOnlineActionOnlyWhenTheInternetIsReachable) {
    using Tamsel::Networking::TamselInternetReachability;
    using Tamsel::UI::Views::Dialogs::NetworkReachabilityDialog;
    auto* reachability = TamselInternetReachability::Instance();
    // The counter lives across both rounds: it must still be 0 after the offline one and 1 after
    // the online one. It is read right after the call, so the action runs before
    // EvaluateConnectivity returns.
    int online = 0;
    for (const bool reachable : {false, true}) {
        reachability->SetNetworkReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : Engine::NetworkReachability::NotReachable);
        reachability->InternetIsReachableCallback(reachable ? "true" : "false");
        EXPECT_EQ(NetworkReachabilityDialog::EvaluateConnectivity([&] { ++online; }), reachable);
        EXPECT_EQ(online, reachable ? 1 : 0);
    }
}

}  // namespace
