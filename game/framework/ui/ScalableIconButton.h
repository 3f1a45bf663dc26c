// A button whose icon changes scale and sprite while pressed.
#pragma once

#include <string>
#include <utility>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::Racing {

class ScalableIconButton : public UI::UIButton {
public:
    void Awake() override;
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void RefreshVisualStartState() override;
    void ResetTrayIcon();

    const std::string& IconUpSpriteName() const { return m_IconUpSpriteName; }
    const std::string& IconDownSpriteName() const { return m_IconDownSpriteName; }
    /// The icon's sprite names shown up and pressed (a seasonal look swaps them).
    void SetIconUpSpriteName(std::string name) { m_IconUpSpriteName = std::move(name); }
    void SetIconDownSpriteName(std::string name) { m_IconDownSpriteName = std::move(name); }

    static void DescribeFields(Engine::FieldTable<ScalableIconButton>& f);

private:
    Engine::Vector3 m_IconLocalScale{1.0f, 1.0f, 1.0f};
    std::string m_IconUpSpriteName;
    std::string m_IconDownSpriteName;
    Engine::Vector3 m_TrayIconInitialScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Tamsel::Racing
