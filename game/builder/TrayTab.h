// A tab above the piece tray: one button per tray type with a selected and
// an unselected look (icon sprite, positions, scale), a shine sweep every
// four seconds while unselected, a new-item badge with its count, a
// character icon for the themes that have one and a reveal animation the
// onboarding plays when it shows a tab for the first time. The tabs sit in
// a TrayTabPanel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/GridTray.h"
#include "game/builder/ThemeTray.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Engine {
class Director;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class PulsingSpriteUIButtonEffects;

class TrayTab : public Engine::Behaviour {
public:
    using eGridTrayType = GridTray::eGridTrayType;
    static constexpr float SELECTED_ON_ICON_ALPHA = 1.0f;
    static constexpr float SELECTED_OFF_ICON_ALPHA = 1.0f;
    static constexpr float SHINE_REPEAT_TIME = 3.0f;
    static constexpr std::string_view SELECTED_ICON_SPRITE_SUFFIX = "Push";
    /// The icon's x beside the character icon on 4:3 screens and on others.
    static constexpr float CHARACTER_ICON_OFFSET_X_TABLET = 35.0f;
    static constexpr float CHARACTER_ICON_OFFSET_X_PHONE = 45.0f;

    TrayTab();
    ~TrayTab() override;

    /// Told with the tab when its button fires.
    Tamsel::Event<TrayTab*> OnTrayTabTrigger;

    void Initialize();
    void CleanUp();
    void Update() override;

    void SetSelected(bool selected);
    void SetIconSelected(bool selected);
    /// The icon names from the icon's current sprite when the scene set none.
    void SetSelectedIconName();
    void UpdateTabIcons();
    void UpdateIconVisualsToTheme(ThemeTray::eTrayTheme theme);
    void SetShowCharacterIcon(bool show) { m_ShowCharacterIcon = show; }

    int NewItemCount() const { return m_NewItemCount; }
    /// Below 1 stores 0, hides the badge and stops the pulse; a raise shows nothing by itself.
    void SetNewItemCount(int count);
    void EnableNewItemIcon(bool enable);

    void SetTabEnabled(bool enabled);
    /// Shows the tab (its panel at once); without snap also plays the reveal,
    /// the button off until the reveal stops (on at once without a reveal).
    void ShowTab(bool snap);
    void HideTab(bool snap);
    /// The reveal sequence's end: the button takes presses again.
    void OnShowTabTimelineDone();
    void AddToAllowableTouches();
    void RemoveFromAllowableTouches();

    /// One shine sweep; its end waits SHINE_REPEAT_TIME before the next.
    void DoPermaShineFX();

    bool IsSelected() const { return m_IsSelected; }
    eGridTrayType TrayType() const { return m_TrayType; }
    bool IsTouchEnabled() const;
    void SetIsTouchEnabled(bool enabled);
    Engine::Transform* TrayButtonIconTransform() const { return m_ButtonIcon.get(); }
    Engine::Transform* ButtonContainer() const { return m_ButtonContainer.get(); }
    UI::UIButton* Button() const { return m_UIButton.get(); }
    const std::string& SelectedIconSprite() const { return m_SelectedIconSprite; }
    const std::string& UnselectedIconSprite() const { return m_UnselectedIconSprite; }
    const Engine::Tweening::Sequence& PermaShineSequence() const { return m_PermaShineSequence; }
    PulsingSpriteUIButtonEffects* PulsingEffects() const { return m_PulsingEffects.get(); }

    static void DescribeFields(Engine::FieldTable<TrayTab>& f);

private:
    void OnButtonTrigger();
    void OnPermaShineFXEnd();
    void OnHideComplete(bool isHidden, EliteUIPanel* panel);
    void OnShowTimelineStopped(Engine::Director* reveal);
    Sprites::TamselSprite* IconSprite() const;

    Engine::Ref<UI::UIButton> m_UIButton;
    Engine::Ref<EliteUIPanel> m_UIPanel;  // slides the tab in and out
    Engine::Ref<Engine::Transform> m_ButtonVisual;
    Engine::Ref<Engine::Transform> m_ButtonIcon;
    Engine::Ref<Engine::Transform> m_ButtonCharacterIcon;
    Engine::Ref<Engine::Transform> m_ButtonContainer;
    std::vector<Engine::Ref<Engine::GameObject>> m_ShowOnSelectionGO;
    std::vector<Engine::Ref<Engine::GameObject>> m_HideOnSelectionGO;
    eGridTrayType m_TrayType = eGridTrayType::NONE;
    bool m_MoveTabOnSelected = false;
    Engine::Vector3 m_SelectedLocalPosition;
    Engine::Vector3 m_UnselectedLocalPosition;
    bool m_MoveTabIconOnSelected = false;
    Engine::Vector3 m_IconSelectedLocalPosition;
    Engine::Vector3 m_IconUnselectedLocalPosition;
    bool m_ScaleTabIconOnSelected = false;
    float m_IconSelectedScale = 1.0f;
    float m_IconUnselectedScale = 1.0f;
    Engine::Ref<Engine::MeshRenderer> m_PermaShineFX;
    Engine::Ref<Engine::Director> m_ShowTimeline;
    Engine::Ref<Sprites::TamselSprite> m_FakeUIButton;
    Engine::Color m_FakeUIButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Sprites::TamselSprite> m_FakeUIButtonIcon;
    Engine::Ref<Sprites::TamselSprite> m_EffectIcon;
    std::string m_EffectIconSpriteName;
    Engine::Ref<Engine::GameObject> m_NewItemIcon;
    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffects;
    std::string m_SelectedSprite;    // kept for the scene; not read
    std::string m_UnselectedSprite;  // kept for the scene; not read
    std::string m_SelectedIconSprite;
    std::string m_UnselectedIconSprite;
    bool m_IsSelected = false;
    bool m_ShowCharacterIcon = false;
    int m_NewItemCount = 0;
    bool m_Initialized = false;
    Engine::Tweening::Sequence m_PermaShineSequence;
    Tamsel::Utilities::Timer m_PermaShineRepeatTimer{SHINE_REPEAT_TIME};
};

}  // namespace Tamsel::Racing
