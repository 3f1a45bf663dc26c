/*
 * Places, animates and hides an arrow that follows a finger. The arrow object's own active flag is
 * the only record of whether the hint is shown, and UpdateHint does nothing while it is off. A
 * caller shows the hint first, then refreshes its position with the touch events and updates it
 * each frame until it is hidden.
 */
#include "game/racing/mode/EdgeTapDirectionHint.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Bounds.h"
#include "engine/motion/Director.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

void EdgeTapDirectionHint::Initialize() { HideHint(); }

void EdgeTapDirectionHint::ShowHint() {
    if (Engine::GameObject* arrow = m_ArrowHint.get()) arrow->SetActive(true);
    // HideHint leaves the sequence where it stopped, so it is set back to its start here, or the
    // next hold would begin midway.
    if (Engine::Director* timeline = m_ArrowTimeline.get()) timeline->Evaluate(0.0);
}

void EdgeTapDirectionHint::HideHint() {
    if (Engine::GameObject* arrow = m_ArrowHint.get()) arrow->SetActive(false);
}

void EdgeTapDirectionHint::RefreshPosition(const Input::TouchEvent& touch) {
    Engine::GameObject* arrow = m_ArrowHint.get();
    const Engine::Camera* camera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                       ? nullptr
                                       : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    // Without an arrow or a GUI camera the position cannot be worked out, and the arrow stays
    // where it was.
    if (arrow == nullptr || camera == nullptr) return;
    Engine::Transform* transform = arrow->transform();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({touch.Position.x, touch.Position.y, 0.0f});
    transform->setPosition({world.x, world.y, transform->position().z});
    const Engine::BoxCollider* hint = m_HintCollider.get();
    const Engine::BoxCollider* zone = m_EdgeZoneCollider.get();
    // Missing either collider, the arrow simply stays at the finger without being kept inside the
    // zone.
    if (hint == nullptr || zone == nullptr) return;
    // Measured after the move above, because the shift corrects the arrow's place at the finger,
    // not its previous one.
    const Engine::Bounds a = hint->bounds();
    const Engine::Bounds z = zone->bounds();
    // Each axis is corrected on its own. If the zone spans x 0 to 10 and the arrow 9 to 11, the
    // shift is 10 - 11 = -1 and the arrow ends at 8 to 10. An arrow already inside gets a shift of
    // zero.
    Engine::Vector3 shift = Engine::Vector3::zero;
    if (a.min().x < z.min().x) shift.x += z.min().x - a.min().x;
    if (a.min().y < z.min().y) shift.y += z.min().y - a.min().y;
    if (a.max().x > z.max().x) shift.x += z.max().x - a.max().x;
    if (a.max().y > z.max().y) shift.y += z.max().y - a.max().y;
    transform->setPosition(transform->position() + shift);
}

void EdgeTapDirectionHint::UpdateHint(float deltaTime) {
    const Engine::GameObject* arrow = m_ArrowHint.get();
    if (arrow == nullptr || !arrow->activeSelf()) return;
    Utilities::TRUtilities::AdvanceTimeline(m_ArrowTimeline.get(), deltaTime, true, false);
    // The sprites follow the sequence, so they are updated after it has advanced.
    for (const Engine::Ref<TamselSpriteTimeline>& sprite : m_TimelineSprites)
        if (TamselSpriteTimeline* timeline = sprite.get()) timeline->UpdateTamselSprite();
}

void EdgeTapDirectionHint::DescribeFields(Engine::FieldTable<EdgeTapDirectionHint>& f) {
    f.Field("m_ArrowHint", &EdgeTapDirectionHint::m_ArrowHint);
    f.Field("m_TimelineSprites", &EdgeTapDirectionHint::m_TimelineSprites);
    f.Field("m_ArrowTimeline", &EdgeTapDirectionHint::m_ArrowTimeline);
    f.Field("m_HintCollider", &EdgeTapDirectionHint::m_HintCollider);
    f.Field("m_EdgeZoneCollider", &EdgeTapDirectionHint::m_EdgeZoneCollider);
}

}  // namespace Tamsel::Racing
