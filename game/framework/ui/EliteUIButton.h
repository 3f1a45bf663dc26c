// The game's action button: besides everything an action button does, it
// switches its icon between an up and a down image and shows one of two
// extra nodes, an up look or a down look, as it is pressed and released.
// The builder's undo button and other game buttons derive from it.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/flow_ui/buttons/ActionUIButton.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class EliteUIButton : public UI::ActionUIButton {
public:
    Engine::Ref<Engine::GameObject> m_ButtonDownAdditionalVisual;  // shown while pressed
    Engine::Ref<Engine::GameObject> m_ButtonUpAdditionalVisual;    // shown while up

    const std::string& IconUpSpriteName() const { return m_IconUpSpriteName; }
    void SetIconUpSpriteName(std::string value) { m_IconUpSpriteName = std::move(value); }
    const std::string& IconDownSpriteName() const { return m_IconDownSpriteName; }
    void SetIconDownSpriteName(std::string value) { m_IconDownSpriteName = std::move(value); }

    /// With the nodes set: the up node is active exactly while up, the down node exactly while pressed.
    void SetAdditionalVisualStatus(bool isButtonUp);
    /// The icon node at its initial position plus the down offset (needs IconObject).
    void SetIconToDownPosition();
    /// The icon node back at its initial position (needs IconObject).
    void RefreshIconPosition();

    void RefreshVisualStartState() override;
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    static void DescribeFields(Engine::FieldTable<EliteUIButton>& f);

protected:
    /// The up icon and the up node, when the button is active and enabled.
    void ShowUpLook();

    std::string m_IconUpSpriteName;    // icon while up
    std::string m_IconDownSpriteName;  // icon while pressed
};

/// A game button that keeps its pressed look after it fires, until code
/// restores it (RefreshVisualStartState, SetEnabled). It needs its face, its
/// icon sprite and its icon node; a missing one is logged and left alone.
class HeldStateUIButton : public EliteUIButton {
public:
    void OnButtonFire() override;
};

}  // namespace Tamsel::Racing
