// Parts of a piece that spin while the piece is on the valid race path (the
// windmill's sails, say), at a set speed about a set axis, turning the other
// way on a piece laid backwards when asked.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class RaceConfigurationManager;
class TrackPieceComponent;

/// Spins parts of a piece on the race path, the other way on a piece driven
/// backwards when asked.
class RotationComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void RotateAnchor(Engine::Transform* anchor, float deltaTime) const;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::Transform>>& RotationAnchors() { return m_RotationAnchors; }
    void SetRotation(Engine::Vector3 axis, float degreesPerSecond, bool usePathDirection) {
        m_RotationAxis = axis;
        m_RotationSpeed = degreesPerSecond;
        m_SetDirectionUsingPathDirection = usePathDirection;
    }

    static void DescribeFields(Engine::FieldTable<RotationComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::Transform>> m_RotationAnchors;
    Engine::Vector3 m_RotationAxis{0.0f, 0.0f, 1.0f};
    float m_RotationSpeed = 0.0f;  // degrees per second
    bool m_SetDirectionUsingPathDirection = false;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;  // the scene's, from Initialize to CleanUp
};

}  // namespace Tamsel::Racing
