// An arrow sign over a stretch of road, such as the tunnel's: it slides into
// view while a player's car is on the stretch and slides away when the last
// one has left. A player alone on the stretch in a two-player race sees it on
// that player's camera only. On a piece laid backwards the left and right
// arrows swap meshes so they still point the way.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;
class VehicleComponent;

/// An arrow sign that slides in while human cars are inside its zone, seen
/// only by the cameras of the players inside: one player alone in a
/// two-player race sees it on that player's race camera layer; otherwise it
/// stands on the default layer.
class DeathDomeWallTrackEventComponent : public TrackEffectComponent {
public:
    static const Engine::Vector3 HIDDEN_POSITION;
    static constexpr float SLIDE_DURATION = 0.2f;

    void Init(TrackEffectEvent* trackAttachedEvent) override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    void SetSign(Engine::Transform* arrowsParent) { m_ArrowsParent = arrowsParent; }
    void SetTrackPiece(TrackPieceComponent* piece);
    void SetMoveArrowImmediately(bool value) { m_MoveArrowImmediately = value; }
    std::vector<Engine::Ref<Engine::MeshFilter>>& LeftArrows() { return m_LeftArrows; }
    std::vector<Engine::Ref<Engine::MeshFilter>>& RightArrows() { return m_RightArrows; }
    void SetSetArrowsOrientation(bool value) { m_SetArrowsOrientation = value; }
    std::size_t AttachedVehicleCount() const { return m_AttachedVehicles.size(); }

    static void DescribeFields(Engine::FieldTable<DeathDomeWallTrackEventComponent>& f);

private:
    void SetArrowsOrientation();
    void VehicleEntered(VehicleComponent* car);
    void Slide(Engine::Vector3 to, bool hideWhenDone);

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_LeftArrows, m_RightArrows;
    Engine::Ref<Engine::Transform> m_ArrowsParent;
    bool m_MoveArrowImmediately = false;
    bool m_SetArrowsOrientation = false;
    std::vector<Engine::Ref<VehicleComponent>> m_AttachedVehicles;
    Engine::Vector3 m_DefaultLocalPosition;
    bool m_ArrowsOrientationSet = false;
    bool m_IsInitialized = false;
    Engine::Tweening::Tween m_Slide;
};

}  // namespace Tamsel::Racing
