/*
 * Shows an arrow sign while human cars are on its stretch and hides it once the last has left.
 * Init stores the sign's resting place and hides it; Trigger settles the arrow meshes once,
 * records the car and slides the sign in; the end event removes the car and slides the sign out
 * when the list is empty. Both directions go through Slide, which owns the one running tween. Init
 * must come before the first Trigger, or there is no resting place to slide to.
 */
#include "game/tracks/events/DeathDomeWallTrackEventComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Engine::Vector3;
using Layers = GameConstants::LayerInfo::Layers;

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

namespace {

/// Whether two human cars race in the scene (a two-player race).
bool TrackEffectIsTwoPlayerRace() {
    int humans = 0;
    // This searches the scene's objects on each call, which is why VehicleEntered asks it last,
    // after the cheap test for a lone car.
    for (const VehicleComponent* car : Engine::FindObjectsOfType<VehicleComponent>()) humans += car->IsHuman() ? 1 : 0;
    return humans >= 2;
}

// A negative layer number leaves the whole hierarchy on the layers it has.
void TrackEffectSetLayerRecursively(Engine::Transform* root, int layer) {
    if (root == nullptr || layer < 0) return;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        t->gameObject()->setLayer(layer);
}

}  // namespace

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

const Vector3 DeathDomeWallTrackEventComponent::HIDDEN_POSITION{0.0f, 0.0f, -1.0f};

void DeathDomeWallTrackEventComponent::DescribeFields(Engine::FieldTable<DeathDomeWallTrackEventComponent>& f) {
    f.Field("m_TrackPieceComponent", &DeathDomeWallTrackEventComponent::m_TrackPieceComponent);
    f.Field("m_LeftArrows", &DeathDomeWallTrackEventComponent::m_LeftArrows);
    f.Field("m_RightArrows", &DeathDomeWallTrackEventComponent::m_RightArrows);
    f.Field("m_ArrowsParent", &DeathDomeWallTrackEventComponent::m_ArrowsParent);
    f.Field("m_MoveArrowImmediately", &DeathDomeWallTrackEventComponent::m_MoveArrowImmediately);
    f.Field("m_SetArrowsOrientation", &DeathDomeWallTrackEventComponent::m_SetArrowsOrientation);
}

void DeathDomeWallTrackEventComponent::SetTrackPiece(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }

void DeathDomeWallTrackEventComponent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    // A second pass would read HIDDEN_POSITION back as the resting place, and the sign would then
    // slide in to where it is hidden.
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    if (Engine::Transform* sign = m_ArrowsParent.get()) {
        m_DefaultLocalPosition = sign->localPosition();
        sign->setLocalPosition(HIDDEN_POSITION);
        sign->gameObject()->SetActive(false);
    }
}

void DeathDomeWallTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // Comes before VehicleEntered so that the arrows already have their final meshes when the sign
    // first becomes visible.
    SetArrowsOrientation();
    VehicleEntered(TrackEventCarOf(vehicleBase));
}

// The flag is set before the checks, so the decision is made at the first trigger and kept,
// whichever way it goes. Running the swap twice would put the old meshes back.
void DeathDomeWallTrackEventComponent::SetArrowsOrientation() {
    if (m_ArrowsOrientationSet) return;
    m_ArrowsOrientationSet = true;
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (!m_SetArrowsOrientation || piece == nullptr || !piece->IsConnectedBackwards() || m_LeftArrows.empty() ||
        m_RightArrows.empty() || !m_LeftArrows.front() || !m_RightArrows.front())
        return;
    // Both meshes are read before either list is written, since the first loop overwrites the left
    // one. The front arrow stands for its whole side: left A, A and right B become left B, B and
    // right A.
    const auto leftMesh = m_LeftArrows.front()->sharedMesh();
    const auto rightMesh = m_RightArrows.front()->sharedMesh();
    for (const auto& arrow : m_LeftArrows)
        if (arrow) arrow->setSharedMesh(rightMesh);
    for (const auto& arrow : m_RightArrows)
        if (arrow) arrow->setSharedMesh(leftMesh);
}

void DeathDomeWallTrackEventComponent::VehicleEntered(VehicleComponent* car) {
    if (car == nullptr || !car->IsHuman()) return;
    // A repeated trigger from a car already listed must not count it twice, as one end event has
    // to be enough to remove it.
    if (std::find(m_AttachedVehicles.begin(), m_AttachedVehicles.end(), car) != m_AttachedVehicles.end()) return;
    m_AttachedVehicles.emplace_back(car);
    int layer = Layers::DEFAULT_LAYER();
    // The car is already in the list here, so size 1 means it is alone. With two humans racing,
    // player one entering first puts the sign on the first race camera's layer; when player two
    // joins, the size is 2 and the sign moves to the default layer.
    if (m_AttachedVehicles.size() == 1 && TrackEffectIsTwoPlayerRace())
        layer =
            car->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE ? Layers::RACE_CAM_LAYER() : Layers::RACE_CAM_2_LAYER();
    Engine::Transform* sign = m_ArrowsParent.get();
    if (sign == nullptr) return;
    TrackEffectSetLayerRecursively(sign, layer);
    sign->gameObject()->SetActive(true);
    Slide(m_DefaultLocalPosition, false);
}

void DeathDomeWallTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                        VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr || !car->IsHuman()) return;
    // References to destroyed cars go out along with the leaving one; otherwise a car that
    // vanished on the stretch would keep the list from emptying and the sign in view.
    std::erase_if(m_AttachedVehicles, [car](const Engine::Ref<VehicleComponent>& v) { return !v || v == car; });
    if (m_AttachedVehicles.empty()) Slide(HIDDEN_POSITION, true);
}

void DeathDomeWallTrackEventComponent::Slide(Vector3 to, bool hideWhenDone) {
    Engine::Transform* sign = m_ArrowsParent.get();
    if (sign == nullptr) return;
    // An unfinished slide has to go first. Two tweens would pull the sign to different places, and
    // a slide-out left running would deactivate the sign after a new car had brought it back.
    m_Slide.Kill();
    // Immediate mode gives a duration of 0, so the sign is placed, and hidden if asked, within
    // this call; otherwise the move takes 0.2 seconds and hiding waits for its end.
    const float duration = m_MoveArrowImmediately ? 0.0f : SLIDE_DURATION;
    if (duration <= 0.0f) {
        sign->setLocalPosition(to);
        if (hideWhenDone) sign->gameObject()->SetActive(false);
        return;
    }
    m_Slide = Engine::Tweening::DOLocalMove(sign, to, duration);
    if (hideWhenDone) {
        // The callback holds a reference it can test, because the sign may be destroyed while the
        // slide is running.
        Engine::Ref<Engine::Transform> signRef = sign;
        m_Slide.OnComplete([signRef] {
            if (Engine::Transform* s = signRef.get()) s->gameObject()->SetActive(false);
        });
    }
}

void DeathDomeWallTrackEventComponent::OnDestroy() {
    m_Slide.Kill();
    m_AttachedVehicles.clear();
    TrackEffectComponent::OnDestroy();
}

}  // namespace Tamsel::Racing
