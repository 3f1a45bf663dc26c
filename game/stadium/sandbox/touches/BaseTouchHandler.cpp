/*
 * Turns raw touch events into began, moved, tapped and ended callbacks for one touchable.
 * Initialize registers a touch component that points back at this object. Every event is stored
 * first and then judged, so overrides and callbacks read current state. Auxiliary areas feed the
 * same path, which is why handling flags, cancelling and clean-up are passed on to them. CleanUp
 * undoes the registration and must run before Initialize can build a new component.
 */
#include "game/stadium/sandbox/touches/BaseTouchHandler.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/stadium/sandbox/touches/AuxiliaryTouchable.h"

namespace KOVA::Touches {

namespace {

constexpr const char* kLogTag = "BaseTouchHandler";
// The tolerance is given in pixels of a 1024 x 768 screen.
constexpr float kReferenceWidth = 1024.0f;
// Each axis has its own reference: 7.5 pixels is 7.5 / 1024 of the width and 7.5 / 768 of the
// height, so a 2048 x 1536 screen allows 15 pixels either way.
constexpr float kReferenceHeight = 768.0f;

}  // namespace

BaseTouchHandler::BaseTouchHandler() = default;

BaseTouchHandler::~BaseTouchHandler() {
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
}

// --- Touches ----------------------------------------------------------------

bool BaseTouchHandler::OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) {
    // An enabled auxiliary area is enough to accept a touch, even while this handler's own flag is
    // off.
    if (!m_IsHandlingTouch && !IsAuxiliaryTouchablesHandlingTouch()) return false;
    m_CurrentTouchEvent = touchEvent;
    m_IsTapped = false;
    m_DidMoveAwayFromInitialPosition = false;
    m_IsTouched = true;
    m_InitialTouchPosition = touchEvent.Position;
    HandleTouchBegan();
    // Read back after the callbacks: if OnTouchEnded ran during them, the touch is no longer held
    // and is not claimed.
    return m_IsTouched;
}

void BaseTouchHandler::OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) {
    m_CurrentTouchEvent = touchEvent;
    // Checked before the callbacks, so that they already see whether this is a drag.
    CheckMovementFromInitialPosition(MAX_DELTA_TAP_ANDROID);
    HandleTouchMoved();
}

void BaseTouchHandler::OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) {
    m_CurrentTouchEvent = touchEvent;
    m_IsTapped = CheckIsTapped(touchEvent);
    // Tap callbacks come before ended callbacks, and IsTouched stays true through both. A
    // cancelled touch skips the tap but still reports its end.
    if (m_IsTapped) HandleTouchTapped();
    HandleTouchEnded();
    m_IsTouched = false;
}

bool BaseTouchHandler::CheckIsTapped(const Tamsel::Input::TouchEvent& touchEvent) {
    // The lift may be the first event outside the tolerance, so the position is tested once more.
    // It is taken from the stored event, which the caller must have updated.
    CheckMovementFromInitialPosition(MAX_DELTA_TAP_ANDROID);
    return !m_DidMoveAwayFromInitialPosition && touchEvent.Phase == Engine::TouchPhase::Ended;
}

void BaseTouchHandler::CheckMovementFromInitialPosition(float tapMaxDelta) {
    // The flag latches until the next touch begins: a finger that leaves and comes back is no
    // longer a tap.
    if (m_DidMoveAwayFromInitialPosition) return;
    const Engine::Vector2 position = m_CurrentTouchEvent.Position;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // The axes are tested separately, not as a distance: at 2048 x 1536 a move of 14 pixels on
    // both axes still taps, though it is almost 20 pixels long. A zero screen size skips its axis
    // and avoids the division.
    if (width > 0.0f && std::fabs(position.x - m_InitialTouchPosition.x) / width > tapMaxDelta / kReferenceWidth)
        m_DidMoveAwayFromInitialPosition = true;
    else if (height > 0.0f &&
             std::fabs(position.y - m_InitialTouchPosition.y) / height > tapMaxDelta / kReferenceHeight)
        m_DidMoveAwayFromInitialPosition = true;
}

// --- Life cycle -------------------------------------------------------------

void BaseTouchHandler::Initialize() {
    if (m_TouchComponent) {
        const Engine::Transform* root = transform()->root();
        Tamsel::Detamsel::LogErrorFormat(
            kLogTag, this,
            "[BaseTouchHandler] TouchHandler is being initialized multiple times! Name: {0}, RootObject: {1}.",
            gameObject()->name(), root != nullptr ? root->gameObject()->name() : std::string());
    } else {
        m_TouchComponent = std::make_unique<Tamsel::Input::TouchableComponent>(this, m_IsSwallowingTouch);
        m_TouchComponent->GetTouchHandler().SwallowsTouches = m_IsSwallowingTouch;
        m_TouchComponent->GetTouchHandler().HandleMultipleTouch = m_HandleMultiTouch;
        m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
    }
    // Runs on repeated calls too, so the auxiliaries and the handling state are set up again even
    // when the component is kept.
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->Initialize(this);
    const Engine::BoxCollider* bounds = m_BoundsCollider.get();
    // Forced because the flag starts out true: with an enabled collider the call would otherwise
    // return early and leave the auxiliaries switched off.
    SetIsHandlingTouch(bounds != nullptr ? bounds->enabled() : true, true);
}

void BaseTouchHandler::CleanUp() {
    // Must come first, since it needs the touch component that is dropped below.
    RemoveFromAllowableTouches();
    if (m_TouchComponent) m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->Cleanup();
    m_OnTouchBegan.Clear();
    m_OnTouchMoved.Clear();
    m_OnTouchEnded.Clear();
    m_OnTapped.Clear();
}

// --- Handling ---------------------------------------------------------------

void BaseTouchHandler::SetIsHandlingTouch(bool value, bool force, std::optional<bool> setAuxiliaryTouches) {
    // An unforced call with the same value also ignores setAuxiliaryTouches.
    if (value == m_IsHandlingTouch && !force) return;
    m_IsHandlingTouch = value;
    if (!value) CancelCurrentTouch();
    if (Engine::BoxCollider* bounds = m_BoundsCollider.get()) bounds->setEnabled(value);
    // Passing false with setAuxiliaryTouches true closes the main area but keeps the extra ones
    // open, and OnTouchBegan then still accepts their touches. Touches already held there are
    // cancelled all the same.
    const bool auxiliaryValue = setAuxiliaryTouches.value_or(value);
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->SetIsHandlingTouches(auxiliaryValue);
}

void BaseTouchHandler::CancelCurrentTouch() {
    if (m_TouchComponent) m_TouchComponent->GetTouchHandler().CancelAllTouches();
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->CancelCurrentTouch();
}

void BaseTouchHandler::AddToAllowableTouches() {
    // Without a manager or a component the auxiliaries are skipped as well.
    if (Tamsel::Input::TouchManager::IsInstanceNull() || !m_TouchComponent) return;
    Tamsel::Input::TouchManager::Instance()->AddToAllowableTouches(&m_TouchComponent->GetTouchHandler());
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->AddToAllowableTouches();
}

void BaseTouchHandler::RemoveFromAllowableTouches() {
    if (Tamsel::Input::TouchManager::IsInstanceNull() || !m_TouchComponent) return;
    Tamsel::Input::TouchManager::Instance()->RemoveFromAllowableTouches(&m_TouchComponent->GetTouchHandler());
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (AuxiliaryTouchable* touchable = auxiliary.get()) touchable->RemoveFromAllowableTouches();
}

bool BaseTouchHandler::IsAuxiliaryTouchablesHandlingTouch() const {
    for (const auto& auxiliary : m_AuxiliaryTouchables)
        if (const AuxiliaryTouchable* touchable = auxiliary.get(); touchable != nullptr && touchable->IsEnabled())
            return true;
    return false;
}

// --- Properties -------------------------------------------------------------

void BaseTouchHandler::SetIsSwallowingTouch(bool value) {
    // Kept even without a component, because Initialize builds the component from it.
    m_IsSwallowingTouch = value;
    if (m_TouchComponent) m_TouchComponent->GetTouchHandler().SwallowsTouches = value;
}

Tamsel::Input::TouchHandler* BaseTouchHandler::TouchHandler() const {
    // The handler lives inside the component, so the pointer must not be kept past CleanUp.
    return m_TouchComponent ? &m_TouchComponent->GetTouchHandler() : nullptr;
}

void BaseTouchHandler::SetAuxiliaryTouchables(std::vector<AuxiliaryTouchable*> touchables) {
    // Only replaces the list. The areas are linked to this handler in Initialize, so set them
    // before that call.
    m_AuxiliaryTouchables.assign(touchables.begin(), touchables.end());
}

void BaseTouchHandler::DescribeFields(Engine::FieldTable<BaseTouchHandler>& fields) {
    fields.Field("m_IsSwallowingTouch", &BaseTouchHandler::m_IsSwallowingTouch);
    fields.Field("m_HandleMultiTouch", &BaseTouchHandler::m_HandleMultiTouch);
    fields.Field("m_TouchPriority", &BaseTouchHandler::m_TouchPriority);
    fields.Field("m_BoundsCollider", &BaseTouchHandler::m_BoundsCollider);
    fields.Field("m_AuxiliaryTouchables", &BaseTouchHandler::m_AuxiliaryTouchables);
}

}  // namespace KOVA::Touches
