// The game's toggle button: a toggle that also shows one of two extra
// nodes, one for on and one for off.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class EliteUIToggleButton : public UI::UIToggleButton {
public:
    Engine::Ref<Engine::GameObject> m_ButtonOnAdditionalVisual;   // active exactly while on
    Engine::Ref<Engine::GameObject> m_ButtonOffAdditionalVisual;  // active exactly while off

    void SetButtonOn(bool buttonOn) override;

    static void DescribeFields(Engine::FieldTable<EliteUIToggleButton>& f);
};

}  // namespace Tamsel::Racing
