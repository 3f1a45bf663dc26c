// A button that scales down and shows a pressed look while held: a press
// shows the down scale and object, release, fire, cancel and the start-state
// refresh the up ones.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class RaceModeUIButton : public UI::UIButton {
public:
    // Set in the scene.
    Engine::Vector3 m_ButtonUpScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_ButtonDownScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Transform> m_ButtonTransform;
    Engine::Ref<Engine::GameObject> m_ButtonDownVisualObject;

    void RefreshVisualStartState() override;
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;
    void SetButtonVisuals(bool isDown);

    static void DescribeFields(Engine::FieldTable<RaceModeUIButton>& f);
};

}  // namespace Tamsel::Racing
