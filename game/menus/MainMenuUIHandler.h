// The base of the menus' UI handlers: five hooks a screen calls on its
// handler, all empty here (the builder's race-mode selection derives from it).
#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class StageData;

class MainMenuUIHandler : public Engine::Behaviour {
public:
    virtual void Initialize() {}
    virtual void CleanUp() {}
    virtual void Show(bool /*snap*/) {}
    virtual void Hide(bool /*snap*/) {}
    virtual void UpdateCenteredStageData(const std::shared_ptr<StageData>& /*stageData*/) {}
};

}  // namespace Tamsel::Racing
