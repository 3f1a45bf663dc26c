/*
 * Assembles the rating dialog and handles its confirm button. Show fills a dialog with text keys
 * and attaches the close and confirm handlers; confirming opens a parental gate, and passing that
 * gate hands over to the rating manager. The store flags are static, shared by all builders, and
 * read when Show runs, so they must be set before it.
 */
#include "framework/meta/ratings/RateThisAppDialogBuilder.h"

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::Meta {

RALLUX_CONTENT_NAMES(Text, RateThisAppDialogBuilder::TitleKey, RateThisAppDialogBuilder::MessageKey,
                     RateThisAppDialogBuilder::ConfirmKey);
RALLUX_CONTENT_NAMES(Template, RateThisAppDialogBuilder::StarsPrefabPath);

namespace {

struct StoreFlags {
    bool isGooglePlay = true;
    bool isAmazon = false;
};

StoreFlags& Flags() {
    static StoreFlags s_Flags;
    static const bool s_Hooked = [] {
        // A reset puts the flags back to Google Play, undoing what SetStoreFlags changed.
        Engine::Application::AddResetHook("Tamsel.Meta.RateThisAppDialogBuilder", [] { s_Flags = StoreFlags{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Flags;
}

}  // namespace

bool RateThisAppDialogBuilder::IsGooglePlay() { return Flags().isGooglePlay; }
bool RateThisAppDialogBuilder::IsAmazon() { return Flags().isAmazon; }
void RateThisAppDialogBuilder::SetStoreFlags(bool isGooglePlay, bool isAmazon) {
    Flags() = StoreFlags{isGooglePlay, isAmazon};
}

bool RateThisAppDialogBuilder::Show() {
    UI::Views::Dialogs::DialogBuilder dialog;
    dialog.IsInternetEnabled = true;
    dialog.IsLocalized = true;
    dialog.TitleText = std::string(TitleKey);
    dialog.MessageText = std::string(MessageKey);
    dialog.ConfirmButtonText = std::string(ConfirmKey);
    // The handler holds its own share of the event, because the builder may be a temporary that is
    // gone once Show returns, as in AppDistributionPlatform::ShowPrompt.
    dialog.Closed().Add(Tamsel::Delegate<void()>(m_Closed.get(), [closed = m_Closed] { closed->Invoke(); }));
    dialog.Confirmed().Add(&RateThisAppDialogBuilder::OnConfirmButtonPressed);
    if (!IsGooglePlay()) {
        // A template that cannot be loaded only leaves out the stars; the dialog still shows.
        if (const Engine::GameObject* stars = Engine::Content::LoadTemplate(StarsPrefabPath)) {
            Engine::GameObject* copy = Engine::Instantiate(stars);
            // Gives the copy exactly the template's name, whatever name Instantiate chose.
            copy->setName(stars->name());
            dialog.AddContent(copy->GetComponent<Engine::RectTransform>());
        }
    }
    return dialog.ShowDialog();
}

void RateThisAppDialogBuilder::OnConfirmButtonPressed() {
    // Every store's page is outside the app: a parental gate comes first.
    // The dialog closes itself when it gets the focus back from the gate, so
    // after the gate nothing more is closed (a second "CLOSE" would close the
    // screen under the dialog).
    auto gate = std::make_shared<AgeGates::AgeGateBuilder>();
    gate->Succeeded.Add(Tamsel::Delegate<void()>(gate.get(), [] {
        // The manager is looked up when the gate is passed, not when it opens, since it may have
        // gone in between.
        if (!RateThisAppManager::IsInstanceNull()) RateThisAppManager::Instance()->HandleRateItPressed();
    }));
    gate->ShowAgeGate();
}

void RateThisAppDialogBuilder::RateApp() {
    if (RateThisAppManager::IsInstanceNull()) return;
    RateThisAppManager::Instance()->HandleRateItPressed();
    // Nothing else closes the view on this path, unlike after the gate, so it is closed here, once
    // the manager has handled the rating.
    CloseView();
}

void RateThisAppDialogBuilder::CloseView() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

}  // namespace Tamsel::Meta
