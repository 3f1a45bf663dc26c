// Keeps the finished puzzle track in view while the flow moves from the
// puzzle race to the challenge-cleared screen. When activated it takes a
// copy of the track's end piece, moves itself under the flow manager (so
// it outlives the unloading of the race scene) and waits for the flow to
// perform "GO_TO_CHALLENGE_CLEARED_SCENE"; once the "CHALLENGE_CLEARED_SCENE"
// view is open it destroys itself. Only one such node lives at a time: a
// new activation destroys the previous one.
#pragma once

#include <any>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/framework/stage/GameSceneTransition.h"

namespace Tamsel::Racing {

class PuzzleRacingTransition : public GameSceneTransition {
public:
    /// The key of the action in the flow manager's notification arguments.
    static constexpr std::string_view FLOW_ACTION_KEY = "ACTION";
    /// The action after which the transition waits for its target screen.
    static constexpr std::string_view TARGET_ACTION = "GO_TO_CHALLENGE_CLEARED_SCENE";
    /// The view whose opening ends the transition.
    static constexpr std::string_view TARGET_VIEW = "CHALLENGE_CLEARED_SCENE";

    /// The node of the transition currently alive, or null.
    static Engine::GameObject* Handle() { return m_Handle.get(); }

    void Activate() override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    void OnDestroy() override;

private:
    /// Copies the end piece's visual under this node, on this node's layer.
    void CopyEndPieceVisual();
    /// Each frame, until the target view is open; then destroys this node.
    Engine::Routine WaitForTargetView();
    void StopObservingFlow();

    static inline Engine::Ref<Engine::GameObject> m_Handle;  // the live transition node
};

}  // namespace Tamsel::Racing
