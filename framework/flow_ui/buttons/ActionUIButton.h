// A button that, after everything a button does on fire, starts the screen
// flow's action named by its ActionKey, loading the action's scene in its
// scene mode (additive unless set otherwise). With no key it is a plain button.
#pragma once

#include "engine/SceneManager.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::UI {

class ActionUIButton : public UIButton {
public:
    void OnButtonFire() override;

    static void DescribeFields(Engine::FieldTable<ActionUIButton>& f);

    Engine::LoadSceneMode _sceneMode = Engine::LoadSceneMode::Additive;  // how the action's scene loads
};

}  // namespace Tamsel::UI
