/*
 * Carries a copy of the end piece across the scene change and removes it once the target view has
 * opened. Activate replaces the node held in the shared m_Handle, registers with the flow manager
 * and takes the copy. OnNotify reacts to the target action alone: it stops observing and starts a
 * coroutine that polls the current view. Observation ends there or, at the latest, in OnDestroy.
 */
#include "game/stage/PuzzleRacingTransition.h"

#include <string>

#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/states/ParameterDictionary.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

namespace {

/// The action a flow notification carries, or "" when it carries none.
std::string_view NotifiedAction(const std::any& args) {
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign
    // arguments yield an empty action.
    const auto* parameters = std::any_cast<ParameterDictionary>(&args);
    if (parameters == nullptr) return {};
    auto found = parameters->find(PuzzleRacingTransition::FLOW_ACTION_KEY);
    if (found == parameters->end()) return {};
    // The action may be held as a string or a string_view. The returned view refers to that text,
    // so it must not be kept beyond the notification.
    if (const auto* text = std::any_cast<std::string>(&found->second)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&found->second)) return *view;
    return {};
}

}  // namespace

void PuzzleRacingTransition::Activate() {
    Engine::GameObject* self = gameObject();
    if (Engine::GameObject* previous = m_Handle.get(); previous != nullptr && previous != self)
        Engine::Object::Destroy(previous);
    m_Handle = self;

    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    flow->RegisterObserver(this);
    CopyEndPieceVisual();
    transform()->SetParent(flow->transform(), true);
}

void PuzzleRacingTransition::CopyEndPieceVisual() {
    GridObjectManager* grid = RacingServices::Get<GridObjectManager>();
    if (grid == nullptr) return;
    GridObject* endPiece = grid->GetEndPiece();
    if (endPiece == nullptr) return;
    Engine::GameObject* copy = Engine::Instantiate(endPiece->gameObject(), transform(), false);
    if (copy == nullptr) return;
    // Only the look is kept: the copy is no grid object of the track.
    for (GridObject* gridObject : copy->GetComponentsInChildren<GridObject>(true))
        Engine::Object::DestroyImmediate(gridObject);
    copy->transform()->setLocalPosition(Engine::Vector3::zero);
    copy->transform()->setLocalRotation(Engine::Quaternion());
    Extensions::SceneNodeExtensions::SetLayer(copy, gameObject()->layer(), true);
}

void PuzzleRacingTransition::OnNotify(Patterns::Observer::ISubject* /*subject*/, const std::any& args) {
    if (NotifiedAction(args) != TARGET_ACTION) return;
    // Unregistering first keeps a repeated action from starting a second coroutine.
    StopObservingFlow();
    StartCoroutine(WaitForTargetView());
}

Engine::Routine PuzzleRacingTransition::WaitForTargetView() {
    while (true) {
        if (!Flow::FlowManager::IsInstanceNull()) {
            const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
            if (view != nullptr && view->Key() == TARGET_VIEW && view->State() == Flow::ViewStateId::Opened) {
                // A newer activation may already have put its own node in m_Handle, so it is
                // cleared just when it still names this one.
                if (m_Handle.get() == gameObject()) m_Handle = nullptr;
                Engine::Object::Destroy(gameObject());
                co_return;
            }
        }
        co_await Engine::NextFrame{};
    }
}

void PuzzleRacingTransition::StopObservingFlow() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->UnregisterObserver(this);
}

void PuzzleRacingTransition::OnDestroy() {
    GameSceneTransition::OnDestroy();
    // Covers a node destroyed before the target action arrived, for instance by a newer Activate.
    StopObservingFlow();
}

}  // namespace Tamsel::Racing
