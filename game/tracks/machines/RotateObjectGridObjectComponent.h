// A piece's animated centrepiece (the windmill, the yeti): once the race
// path is known it takes the pose authored for the way the piece is laid,
// forward or backward, and its animation pauses and resumes with the race.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class GameSceneContext;
class TrackPieceComponent;

class RotateObjectGridObjectComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnRaceValidated() override;
    /// The animator stops in the race's pause state and runs again in its play state.
    void OnRacingContextStatusUpdate();

    bool IsInRacingMode() const { return _racingModeContext.get() != nullptr; }
    Engine::Animator* Animator() const { return _animator.get(); }

    void SetPiece(TrackPieceComponent* piece, Engine::Animator* animator, Engine::GameObject* objectToRotate);
    void SetPlacements(Engine::Vector3 forwardAngle, Engine::Vector3 forwardPosition, Engine::Vector3 reverseAngle,
                       Engine::Vector3 reversePosition);

    static void DescribeFields(Engine::FieldTable<RotateObjectGridObjectComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> _trackPiece;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _objectToRotate;
    Engine::Vector3 _forwardLocalAngle{};
    Engine::Vector3 _forwardLocalPosition{};
    Engine::Vector3 _reverseLocalAngle{};
    Engine::Vector3 _reverseLocalPositon{};
    Engine::Ref<GameSceneContext> _racingModeContext;  // none outside a race
};

}  // namespace Tamsel::Racing
