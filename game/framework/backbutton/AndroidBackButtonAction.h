// One step of a back-button chain: it says whether it applies now and what
// it does when the device back button is pressed. A screen's chain asks its
// actions in order and runs the first that applies.
#pragma once

#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class AndroidBackButtonAction {
public:
    virtual ~AndroidBackButtonAction() = default;

    /// Prepares the action; `initParameters` may be null.
    virtual void Initialize(const ParameterDictionary* initParameters) = 0;
    virtual void CleanUp() = 0;
    /// True when a press now belongs to this action.
    virtual bool CanTriggerAction() = 0;
    virtual void TriggerAction() = 0;
};

/// The base of most steps of the scene chain: nothing to prepare or release.
class GameSceneBackButtonAction : public AndroidBackButtonAction {
public:
    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
