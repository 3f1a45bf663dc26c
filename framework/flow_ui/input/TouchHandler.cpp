/*
 * Passes finger calls on to the delegate after deciding whether a new finger may be offered at
 * all. TouchBegan only answers yes or no: the touch manager writes the claim into ClaimedTouches
 * afterwards, and the two cancel methods read those stored events to build their cancels. Delegate
 * calls can change the claims or destroy the handler, so the cancel walks run over pooled copies
 * and watch the life token.
 */
#include "framework/flow_ui/input/TouchHandler.h"

#include <vector>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Input {

namespace {

bool IsLifted(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

/// A single-touch handler accepts a finger when no other finger rests on the
/// screen, or when the only other one lifts in the frame this one lands.
bool IsSingleTouchAcceptable() {
    const int count = Engine::Input::touchCount();
    if (count < 2) return true;
    if (count > 2) return false;
    const auto& touches = Engine::Input::touches();
    const Engine::TouchPhase a = touches[0].phase;
    const Engine::TouchPhase b = touches[1].phase;
    // One finger replacing another within a frame passes: Ended with Began is accepted. Began with
    // Moved is refused because the first finger still rests, and so is Began with Began.
    return (a == Engine::TouchPhase::Began && IsLifted(b)) || (b == Engine::TouchPhase::Began && IsLifted(a));
}

}  // namespace

TouchHandler::~TouchHandler() {
    // Instance() may create the manager, so its existence is tested first; a handler destroyed
    // during shutdown must not bring a new one to life.
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->ForgetTouchHandler(this);
    ClaimedTouches.clear();
    Delegate = nullptr;
}

bool TouchHandler::TouchBegan(const TouchEvent& touchEvent) {
    // Only new fingers are declined here. Moves, ends and cancels of a finger already held still
    // reach the delegate after disabling.
    if (!IsEnabled) return false;
    if (!HandleMultipleTouch && !IsSingleTouchAcceptable()) return false;
    if (HandleMultipleTouch && ShouldCancelPreviousTouches) CancelPreviousTouches(touchEvent);
    return Delegate != nullptr && Delegate->FingerBegin(touchEvent);
}

void TouchHandler::TouchMoved(const TouchEvent& touchEvent) {
    if (Delegate != nullptr) Delegate->FingerMove(touchEvent);
}

void TouchHandler::TouchEnded(const TouchEvent& touchEvent) {
    if (Delegate != nullptr) Delegate->FingerEnd(touchEvent);
}

void TouchHandler::TouchCanceled(const TouchEvent& touchEvent) {
    if (Delegate != nullptr) Delegate->FingerCancel(touchEvent);
}

void TouchHandler::CancelPreviousTouches(const TouchEvent& touchEvent) {
    // A pooled copy: the cancels may change the claims.
    auto held = Collections::CollectionPool<std::vector<ClaimedTouchMap::value_type>>::Get();
    held->assign(ClaimedTouches.begin(), ClaimedTouches.end());
    const std::weak_ptr<const void> alive = m_LifeToken;
    for (const auto& [fingerId, claimed] : *held) {
        if (fingerId == touchEvent.FingerId) continue;
        // The stored event is the one that claimed the finger, so the cancel carries its starting
        // position and only the phase differs.
        TouchEvent cancel = claimed;
        cancel.Phase = Engine::TouchPhase::Canceled;
        TouchCanceled(cancel);
        if (alive.expired()) return;
    }
    ClaimedTouches.clear();
}

void TouchHandler::CancelAllTouches() {
    auto ids = Collections::CollectionPool<std::vector<int>>::Get();
    for (const auto& entry : ClaimedTouches) ids->push_back(entry.first);
    const std::weak_ptr<const void> alive = m_LifeToken;
    for (int id : *ids) {
        const auto found = ClaimedTouches.find(id);
        // Looked up again for each id because an earlier cancel may have dropped this claim. With
        // ids 1 and 2, if the cancel for 1 removes 2, finger 2 gets no cancel of its own.
        if (found == ClaimedTouches.end()) continue;
        TouchEvent cancel = found->second;
        cancel.Phase = Engine::TouchPhase::Canceled;
        TouchCanceled(cancel);
        // The delegate may have destroyed this handler, and then ClaimedTouches is gone too.
        if (alive.expired()) return;
    }
    ClaimedTouches.clear();
}

Engine::GameObject* TouchHandler::Owner() const { return Delegate != nullptr ? Delegate->Owner() : nullptr; }

std::string TouchHandler::ToString() const {
    const Engine::GameObject* owner = Owner();
    const std::string ownerName = owner != nullptr ? owner->name() : std::string("NULL");
    const std::string depth =
        owner != nullptr ? Tamsel::Format("{0}", owner->transform()->position().z) : std::string("NaN");
    return Tamsel::Format("[TouchHandler: priority={0}, owner={1}, depth={2}]", Engine::EnumToString(_priority),
                          ownerName, depth);
}

}  // namespace Tamsel::Input
