/*
 * Runs an element's show and hide through private copies of two transition templates. Awake makes
 * the copies, OnEnable and OnDisable attach and detach their Completed handlers, and OnDestroy
 * detaches and destroys them. Show and Hide each stop the opposite copy before starting their own;
 * with no copy to start they set a flag, which Awake reads once the copy is made.
 */
#include "framework/meta/ui/elements/UIElementBehaviour.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/meta/ui/transitions/TransitionAsset.h"

namespace Tamsel::UI {

namespace {

using TransitionHandler = Tamsel::Delegate<void(ITransition*)>;

// A copy holds a single subject, so elements sharing one template each need their own; otherwise
// the last to set its transform would take the animation from the rest.
std::shared_ptr<TransitionAsset> CopyFor(const std::shared_ptr<TransitionAsset>& templateAsset,
                                         Engine::Transform* subject) {
    if (!templateAsset) return nullptr;
    std::shared_ptr<TransitionAsset> copy = Engine::Instantiate(templateAsset);
    if (copy) copy->SetSubject(subject);
    return copy;
}

// Takes the pointer by reference and clears it, so the member does not keep a destroyed object and
// a second call does nothing.
void DestroyCopy(std::shared_ptr<TransitionAsset>& copy) {
    if (!copy) return;
    Engine::Object::DestroyImmediate(copy.get());
    copy.reset();
}

}  // namespace

UIElementBehaviour::UIElementBehaviour() = default;
UIElementBehaviour::~UIElementBehaviour() = default;

// Replaces the templates only. Copies are made in Awake, so a call after that does not change what
// Show and Hide play.
void UIElementBehaviour::SetTransitions(std::shared_ptr<TransitionAsset> showTransition,
                                        std::shared_ptr<TransitionAsset> hideTransition) {
    _showTransition = std::move(showTransition);
    _hideTransition = std::move(hideTransition);
}

void UIElementBehaviour::Awake() {
    if (_hideTransition) {
        _hideTransitionInstance = CopyFor(_hideTransition, transform());
        if (_isHideRequested) {
            // Cleared before the call because Hide sets the flag again if no copy could be made;
            // clearing afterwards would lose that request.
            _isHideRequested = false;
            Hide();
        }
    }
    // Runs after the hide part, so if both were requested, Show comes last and stops the hide just
    // started.
    if (_showTransition) {
        _showTransitionInstance = CopyFor(_showTransition, transform());
        if (_isShowRequested) {
            _isShowRequested = false;
            Show();
        }
    }
}

void UIElementBehaviour::OnEnable() { Listen(true); }
void UIElementBehaviour::OnDisable() { Listen(false); }

// Handlers are matched by object and method, so the delegates built here on a removing call equal
// those added earlier.
void UIElementBehaviour::Listen(bool listen) {
    const TransitionHandler onShown(this, &UIElementBehaviour::OnShowCompleted);
    const TransitionHandler onHidden(this, &UIElementBehaviour::OnHideCompleted);
    // Add first removes an equal handler, so listening twice is harmless.
    if (_showTransitionInstance) {
        if (listen)
            _showTransitionInstance->Completed.Add(onShown);
        else
            _showTransitionInstance->Completed.Remove(onShown);
    }
    if (_hideTransitionInstance) {
        if (listen)
            _hideTransitionInstance->Completed.Add(onHidden);
        else
            _hideTransitionInstance->Completed.Remove(onHidden);
    }
}

void UIElementBehaviour::OnDestroy() {
    // Must come before the copies are destroyed, while their Completed events can still be
    // reached.
    Listen(false);
    DestroyCopy(_showTransitionInstance);
    DestroyCopy(_hideTransitionInstance);
}

// The hide copy is stopped even when there is no show copy to start. ShowTransitionStarted is
// raised only for a real start, after StartTransition; a remembered request raises nothing until
// Awake replays it.
void UIElementBehaviour::Show() {
    if (_hideTransitionInstance) _hideTransitionInstance->StopTransition();
    if (_showTransitionInstance) {
        _showTransitionInstance->StartTransition();
        if (!ShowTransitionStarted.Empty()) ShowTransitionStarted.Invoke();
    } else {
        _isShowRequested = true;
    }
}

void UIElementBehaviour::Hide() {
    if (_showTransitionInstance) _showTransitionInstance->StopTransition();
    if (_hideTransitionInstance) {
        _hideTransitionInstance->StartTransition();
        if (!HideTransitionStarted.Empty()) HideTransitionStarted.Invoke();
    } else {
        _isHideRequested = true;
    }
}

void UIElementBehaviour::OnShowCompleted(ITransition*) {
    if (!Shown.Empty()) Shown.Invoke(this);
}

void UIElementBehaviour::OnHideCompleted(ITransition*) {
    if (!Hidden.Empty()) Hidden.Invoke(this);
}

// Only the id and the templates are described as fields; the copies and the request flags belong
// to the running element.
void UIElementBehaviour::DescribeFields(Engine::FieldTable<UIElementBehaviour>& f) {
    f.Field("_id", &UIElementBehaviour::_id);
    f.Field("_showTransition", &UIElementBehaviour::_showTransition);
    f.Field("_hideTransition", &UIElementBehaviour::_hideTransition);
}

// Keeps no record of the last answer, so two calls with the same result call Show or Hide twice.
void ConditionalElementBehaviour::Refresh() {
    if (ShouldShow())
        Show();
    else
        Hide();
}

}  // namespace Tamsel::UI
