// The crossroad's arrow signs: in a race they rise out of the road while a
// player's car is on the piece and sink away when the last one has left. In a
// two-player race, one player alone on the piece sees them on that player's
// camera only. On a crossroad laid backwards the arrows swap meshes so they
// still point the way.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Mesh;
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;
class VehicleComponent;

class CrossroadWallComponent : public GridObjectComponent {
public:
    static constexpr Engine::Vector3 HIDDEN_POSITION{0.0f, -2.0f, 0.0f};
    static constexpr float ARROWS_TWEEN_SECONDS = 0.2f;

    void Initialize(GridObject* gridObject) override;
    void OnRaceValidated() override;
    void CleanUp() override;
    void OnVehicleAttached(VehicleComponent* car);
    void OnVehicleDetached(VehicleComponent* car);
    void ShowArrows(int layer);
    void HideArrows();
    void OnHidden();

    bool WallsActive() const { return m_WallsActive; }
    std::size_t AttachedVehicleCount() const { return m_AttachedVehicles.size(); }
    void SetArrows(TrackPieceComponent* piece, Engine::Transform* parent, std::vector<Engine::MeshFilter*> left,
                   std::vector<Engine::MeshFilter*> right);

    static void DescribeFields(Engine::FieldTable<CrossroadWallComponent>& fields);

private:
    void Subscribe();
    void Unsubscribe();
    void ApplyAuthoredMeshes(bool backwards);

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    Engine::Ref<Engine::Transform> m_ArrowsParent;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_LeftArrows;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_RightArrows;
    bool m_WallsActive = false;
    std::vector<Engine::Ref<VehicleComponent>> m_AttachedVehicles;
    // The meshes as authored, read once, so each validation sets them by direction.
    std::shared_ptr<Engine::Mesh> m_AuthoredLeftMesh;
    std::shared_ptr<Engine::Mesh> m_AuthoredRightMesh;
    bool m_MeshesRead = false;
    Engine::Ref<TrackPieceComponent> m_SubscribedPiece;
    Engine::Tweening::Tween m_ArrowsTween;
};

}  // namespace Tamsel::Racing
