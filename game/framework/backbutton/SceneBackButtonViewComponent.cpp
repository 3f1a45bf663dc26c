/*
 * Owns at most one scene chain per component; loading, closing and destroying the view all pass
 * through DropService.
 */
#include "game/framework/backbutton/SceneBackButtonViewComponent.h"

#include "game/framework/backbutton/GameSceneBackButtonService.h"

namespace Tamsel::Racing {

// Defined here, where GameSceneBackButtonService is complete, because unique_ptr needs the full
// type to delete it.
SceneBackButtonViewComponent::SceneBackButtonViewComponent() = default;
SceneBackButtonViewComponent::~SceneBackButtonViewComponent() = default;

void SceneBackButtonViewComponent::OnViewLoaded(const Flow::ParameterDictionary& /*parameters*/) {
    // A second load without a close in between would otherwise replace the old chain without its
    // CleanUp.
    DropService();
    m_BackButtonService = std::make_unique<GameSceneBackButtonService>();
    m_BackButtonService->Initialize(nullptr);
}

void SceneBackButtonViewComponent::OnViewClosed() { DropService(); }

void SceneBackButtonViewComponent::OnDestroy() {
    DropService();
    ViewComponent::OnDestroy();
}

void SceneBackButtonViewComponent::DropService() {
    // A close followed by a destroy gets here twice; the second call finds null.
    if (!m_BackButtonService) return;
    m_BackButtonService->CleanUp();
    m_BackButtonService.reset();
}

}  // namespace Tamsel::Racing
