/*
 * Builds a dialog from copies of two templates and turns the way it ends into analytics, a
 * possible stop to prompting and a possible store rating. A tapped face or a return to the app
 * sends the flow's close action, and OnPopupClosed then settles the outcome. Until then the
 * outcome waits in _faceTriggerName, where empty means that neither a face nor a loss of focus was
 * recorded. The popup must be owned by a shared_ptr, because Show takes weak and shared references
 * to it.
 */
#include "framework/meta/ratings/RateThisAppFacesPopup.h"

#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ratings/RateThisAppAnalytics.h"
#include "framework/meta/ratings/RateThisAppFaces.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ui/buttons/ITUIButton.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::Meta {

RALLUX_CONTENT_NAMES(Template, RateThisAppFacesPopup::FacesPrefabPath, RateThisAppFacesPopup::RTAMessagePath);

namespace {

/// A copy of the template under the template's own name; null when missing.
Engine::GameObject* Copy(std::string_view path) {
    const Engine::GameObject* original = Engine::Content::LoadTemplate(path);
    if (original == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(original);
    copy->setName(original->name());
    return copy;
}

// Asks IsInstanceNull first, so a popup that closes after the manager has gone changes nothing
// here.
void StopPlatformRatings() {
    if (!RateThisAppManager::IsInstanceNull()) RateThisAppManager::Instance()->SetShowPlatformRatings(false);
}

}  // namespace

void RateThisAppFacesPopup::Show() {
    // Read before the dialog opens, since the current view may differ by the time OnPopupClosed
    // reports the key.
    _entryPoint = RateThisAppManager::CurrentViewKey();
    UI::Views::Dialogs::DialogBuilder dialog;
    dialog.IsLocalized = false;
    dialog.IsCloseButtonActive = true;
    dialog.IsInternetEnabled = false;
    dialog.IsBackgroundButtonEnabled = true;
    dialog.TitleText = "";
    dialog.CancelButtonText = "";
    dialog.ConfirmButtonText = "";
    dialog.MessageText = " ";
    if (Engine::GameObject* message = Copy(RTAMessagePath))
        dialog.AddContent(message->GetComponent<Engine::RectTransform>());
    Engine::GameObject* faces = Copy(FacesPrefabPath);
    RateThisAppFaces* component = faces != nullptr ? faces->GetComponent<RateThisAppFaces>() : nullptr;
    if (component != nullptr && component->FacesRectTransform() != nullptr) {
        // The faces hold the popup weakly, so they do not extend its life; a callback that comes
        // after its end fails to lock and does nothing.
        const std::weak_ptr<RateThisAppFacesPopup> weak = weak_from_this();
        component->SetOnHappyFaceTapped([weak](UI::Interfaces::ITUIButton* button) {
            if (auto self = weak.lock()) self->ShowRatings(button);
        });
        component->SetOnNeutralFaceTapped([weak](UI::Interfaces::ITUIButton* button) {
            if (auto self = weak.lock()) self->DisableRatingsAndClose(button);
        });
        component->SetOnFocusLost([weak] {
            if (auto self = weak.lock()) self->OnFocusLost();
        });
        component->SetOnFocusGained([weak] {
            if (auto self = weak.lock()) self->TriggerCloseAction();
        });
        dialog.AddContent(component->FacesRectTransform());
    } else {
        // This copy was not added to the dialog, so nothing else here would dispose of it.
        if (faces != nullptr) Engine::Object::Destroy(faces);
        Debugging::Detamsel::LogWarning(RateThisAppManager::LogTag,
                                        "The faces template is missing: the rating popup shows its message only.");
    }
    // The dialog's callback holds the popup until the dialog closes.
    dialog.Closed().Add(Tamsel::Delegate<void()>(this, [self = shared_from_this()] { self->OnPopupClosed(); }));
    dialog.ShowDialog();
}

void RateThisAppFacesPopup::ShowRatings(UI::Interfaces::ITUIButton* button) {
    RateThisAppAnalytics::UpdateHappyFaceCount();
    // Just a note for OnPopupClosed, which raises TriggerRatings after the dialog has gone.
    _ratingsRequested = true;
    ClosePrompt(button);
}

void RateThisAppFacesPopup::DisableRatingsAndClose(UI::Interfaces::ITUIButton* button) {
    StopPlatformRatings();
    RateThisAppAnalytics::UpdateNeutralFaceCount();
    ClosePrompt(button);
}

void RateThisAppFacesPopup::ClosePrompt(UI::Interfaces::ITUIButton* button) {
    // The outcome is the name of the button's game object, which OnPopupClosed compares with
    // HappyFace. The happy button's object must therefore be called "Happy": under another name
    // its tap would also stop later prompts. A button that is not a component gives an empty name,
    // which is then counted as the close button.
    const auto* component = dynamic_cast<const Engine::Component*>(button);
    _faceTriggerName = component != nullptr ? component->gameObject()->name() : std::string();
    TriggerCloseAction();
}

void RateThisAppFacesPopup::TriggerCloseAction() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

// Only records the outcome; the close action follows when focus returns. The name is then
// "LeaveApp", so the close button count stays as it was but the prompts still stop.
void RateThisAppFacesPopup::OnFocusLost() { _faceTriggerName = std::string(LeaveApp); }

void RateThisAppFacesPopup::OnPopupClosed() {
    if (_faceTriggerName.empty()) {
        RateThisAppAnalytics::UpdateCloseButtonCount();
        _faceTriggerName = std::string(CloseButton);
    }
    // For the neutral face this repeats what DisableRatingsAndClose did; for the close button and
    // for leaving the app it is the one place that stops the prompts.
    if (_faceTriggerName != HappyFace) StopPlatformRatings();
    RateThisAppAnalytics::CloseRatingPopupEvent(_entryPoint, _faceTriggerName);
    // The store's rating may open the rating dialog, the same screen as this
    // popup: it follows once the popup has closed.
    if (std::exchange(_ratingsRequested, false)) TriggerRatings.Invoke();
}

}  // namespace Tamsel::Meta
