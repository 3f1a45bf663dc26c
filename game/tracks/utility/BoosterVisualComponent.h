// The turbo booster's moving look: its looping animation runs the way the
// race goes over the piece (backwards on a piece laid backwards), its turning
// parts face that way, and in the builder its arrows show the direction; a
// race shows no arrows.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Director;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;

/// Booster arrows and a looping booster animation that run with the race
/// direction; a race shows no arrows.
class BoosterVisualComponent : public GridObjectComponent {
public:
    void UpdateComponent(float deltaTime) override;
    void OnRaceValidated() override;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::GameObject>>& ForwardArrows() { return m_ForwardArrows; }
    std::vector<Engine::Ref<Engine::GameObject>>& BackArrows() { return m_BackArrows; }
    std::vector<Engine::Ref<Engine::Transform>>& RightRotationParts() { return m_RightRotationPart; }
    std::vector<Engine::Ref<Engine::Transform>>& LeftRotationParts() { return m_LeftRotationPart; }
    void SetTimeline(Engine::Director* timeline);

    static void DescribeFields(Engine::FieldTable<BoosterVisualComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::GameObject>> m_ForwardArrows;
    std::vector<Engine::Ref<Engine::GameObject>> m_BackArrows;
    Engine::Ref<Engine::Director> m_Timeline;
    std::vector<Engine::Ref<Engine::Transform>> m_RightRotationPart;
    std::vector<Engine::Ref<Engine::Transform>> m_LeftRotationPart;
};

}  // namespace Tamsel::Racing
