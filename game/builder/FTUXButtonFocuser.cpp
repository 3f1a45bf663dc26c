/*
 * Holds one button in front of a dark underlay until it is tapped. FocusOn remembers the anchor's
 * place, lifts it and plays the show sequence; the tap starts the hide sequence, and
 * UpdateButtonFocuser detects its end and calls CompleteHide, which undoes the lift and runs the
 * callback. If there is no director or hide sequence, the tap goes to CompleteHide directly.
 */
#include "game/builder/FTUXButtonFocuser.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

void FTUXButtonFocuser::Initialize() {
    // Paired with RevertRenderer in CleanUp. Without a duplicator or an underlay, the step is
    // skipped on both sides.
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>(); duplicator != nullptr && m_Underlay)
        duplicator->DuplicateRendererMaterials(m_Underlay.get());
}

void FTUXButtonFocuser::CleanUp() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>(); duplicator != nullptr && m_Underlay)
        duplicator->RevertRenderer(m_Underlay.get());
    if (UI::UIButton* button = m_Button.get())
        button->ButtonFiredResponse.Remove({this, &FTUXButtonFocuser::OnButtonPressed});
    m_ButtonAnchor = nullptr;
    m_Button = nullptr;
    m_OnHidden = nullptr;
}

bool FTUXButtonFocuser::IsBlockingTouches() const { return m_TouchBlocker && m_TouchBlocker->enabled(); }

void FTUXButtonFocuser::FocusOn(Engine::Transform* buttonAnchor, UI::UIButton* button, std::function<void()> onHidden) {
    if (buttonAnchor == nullptr) return;
    // Read before the move below, because setting the world position also changes the local
    // position that CompleteHide has to restore.
    m_CachedLocalPosition = buttonAnchor->localPosition();
    m_ButtonAnchor = buttonAnchor;
    m_Button = button;
    m_OnHidden = std::move(onHidden);
    if (button != nullptr) button->ButtonFiredResponse.Add({this, &FTUXButtonFocuser::OnButtonPressed});
    Engine::Vector3 position = buttonAnchor->position();
    // Only z changes, so the button keeps its place on screen. With the underlay at z = -5 the
    // anchor goes to -5.1, just in front of it.
    if (m_Underlay) position.z = m_Underlay->transform()->position().z - 0.1f;
    buttonAnchor->setPosition(position);
    if (m_TouchBlocker) m_TouchBlocker->setEnabled(true);
    if (Engine::Director* director = m_Timeline.get(); director != nullptr && m_ShowAnimation)
        director->Play(m_ShowAnimation);
}

void FTUXButtonFocuser::OnButtonPressed() {
    // Unwired before the hide sequence starts, so a second tap during it cannot start it again.
    if (UI::UIButton* button = m_Button.get())
        button->ButtonFiredResponse.Remove({this, &FTUXButtonFocuser::OnButtonPressed});
    Engine::Director* director = m_Timeline.get();
    if (director != nullptr && m_HideAnimation)
        director->Play(m_HideAnimation);
    else
        CompleteHide();  // nothing to play: hidden at once
}

void FTUXButtonFocuser::UpdateButtonFocuser(float deltaTime) {
    Engine::Director* director = m_Timeline.get();
    if (director == nullptr) return;
    // Sampled before the director advances, since afterwards a finished sequence no longer counts
    // as playing. Comparing the asset keeps the end of the show sequence from being taken for the
    // end of the hide.
    const bool hiding = director->isPlaying() && m_HideAnimation && director->playableAsset() == m_HideAnimation;
    const bool playing = Utilities::TRUtilities::AdvanceTimeline(director, deltaTime, false, false);
    if (hiding && !playing) CompleteHide();
}

void FTUXButtonFocuser::CompleteHide() {
    if (m_TouchBlocker) m_TouchBlocker->setEnabled(false);
    if (Engine::Transform* anchor = m_ButtonAnchor.get()) anchor->setLocalPosition(m_CachedLocalPosition);
    m_ButtonAnchor = nullptr;
    m_Button = nullptr;
    // The callback is moved out and the members are cleared before it runs. It may therefore call
    // FocusOn for the next button without having the new anchor, button and callback wiped on
    // return.
    std::function<void()> onHidden = std::move(m_OnHidden);
    m_OnHidden = nullptr;
    if (onHidden) onHidden();
}

void FTUXButtonFocuser::DescribeFields(Engine::FieldTable<FTUXButtonFocuser>& fields) {
    fields.Field("m_Timeline", &FTUXButtonFocuser::m_Timeline);
    fields.Field("m_ShowAnimation", &FTUXButtonFocuser::m_ShowAnimation);
    fields.Field("m_HideAnimation", &FTUXButtonFocuser::m_HideAnimation);
    fields.Field("m_Underlay", &FTUXButtonFocuser::m_Underlay);
    fields.Field("m_TouchBlocker", &FTUXButtonFocuser::m_TouchBlocker);
}

}  // namespace Tamsel::Racing
