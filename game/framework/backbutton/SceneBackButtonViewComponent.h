// Installs the scene back-button chain for a screen that has no game scene
// view of its own (the main menu): the chain is created and initialised
// when the view is loaded and cleaned up when it closes or is destroyed.
#pragma once

#include <memory>

#include "framework/flow_ui/views/ViewComponent.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class GameSceneBackButtonService;

class SceneBackButtonViewComponent : public Flow::ViewComponent {
public:
    SceneBackButtonViewComponent();
    ~SceneBackButtonViewComponent() override;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    void OnDestroy() override;

    GameSceneBackButtonService* BackButtonService() const { return m_BackButtonService.get(); }

    static void DescribeFields(Engine::FieldTable<SceneBackButtonViewComponent>&) {}

private:
    void DropService();

    std::unique_ptr<GameSceneBackButtonService> m_BackButtonService;
};

}  // namespace Tamsel::Racing
