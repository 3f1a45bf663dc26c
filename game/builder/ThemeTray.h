// The free-play builder's row of theme cards. Tapping a card switches the
// piece tray to that theme through the builder context; the newest theme's
// card carries a badge and a recurring shine until its first tap; the first
// time the onboarding reaches the theme step, a reveal grows the first-use
// card out of god rays, flies it back into the tray and greys the others
// until it is tapped. The tray's themes: the last value is the newest theme;
// NONE and DEFAULT never count as a theme a track uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class BouncyScale;
class BuilderModeContext;
class EliteUIPanel;
class PulsingSpriteUIButtonEffects;
class ThemesAsset;
class ThemeTrayCard;

/// The shine that passes over a card every 3 s of scaled time.
class ShineSequence : public Engine::Behaviour {
public:
    static constexpr float TWEEN_DURATION = 0.25f;
    static constexpr float SHINE_REPEAT_TIME = 3.0f;

    void Initialize();
    /// Shines now and stops the wait.
    void StartSequence();
    /// Completes the shine and stops the wait.
    void StopSequence();
    void Dispose();
    bool IsRunning() const { return m_IsRunning; }
    int ShinesPlayed() const { return m_ShinesPlayed; }

    static void DescribeFields(Engine::FieldTable<ShineSequence>& f);

protected:
    void Update() override;

private:
    void RunShine();

    Engine::Ref<Engine::Renderer> _permaShineFX;
    Engine::Tweening::Sequence _permaShineSequence;
    ::Tamsel::Utilities::Timer _permaShineRepeatTimer{SHINE_REPEAT_TIME, false};
    bool m_IsRunning = false;
    int m_ShinesPlayed = 0;
};

class ThemeTray : public Engine::Behaviour {
public:
#define THEME_TRAY_THEME_LIST(X) \
    X(NONE, 0) X(DEFAULT, 1) X(DINO, 2) X(ATLANTIS, 3) X(SKYVANE, 4) X(FROSTLINGS, 5) X(QUIVLETS, 6) X(KRAGGEN_DROME, 7)
    ENGINE_NESTED_ENUM(eTrayTheme, int, THEME_TRAY_THEME_LIST)

    static constexpr std::string_view THEME_TRAY_FTUX_KEY = "THEME_TRAY_FTUX_KEY_DINO";
    static constexpr std::string_view VO_INTRO_01 = "RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_01";
    static constexpr std::string_view VO_INTRO_02 = "RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_02";
    static constexpr std::string_view VO_INTRO_03 = "RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_03";
    static constexpr std::string_view VO_INTRO_04 = "RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_04";

    /// Once, with the stage's initial theme (DEFAULT while the reveal is pending).
    void Init(eTrayTheme highlight);
    void CleanUp();
    /// The reveal was completed, or the onboarding is skipped by configuration.
    bool IsFTUXDone() const;
    /// The first-use reveal; the callback runs at the first tap after it.
    void TryFTUXForRecentCard(EliteUIPanel* themeTrayPanel, float delay, std::function<void()> callback);
    void PulseAllThemeCards();
    void OnThemeTrayUpdated(eTrayTheme theme, bool useCallback, bool setTrayToSpecial);
    void OnCardTapped(eTrayTheme theme);

    void SetContext(BuilderModeContext* context);
    void AddCard(ThemeTrayCard* card) { _cards.emplace_back(card); }
    void SetFtuxCard(ThemeTrayCard* card) { m_FtuxCard = card; }
    const std::vector<Engine::Ref<ThemeTrayCard>>& Cards() const { return _cards; }
    ThemeTrayCard* FtuxCard() const { return m_FtuxCard.get(); }
    Engine::Transform* CardAnchor() const { return m_CardAnchor.get(); }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& GodRays() const { return m_FtuxGodraysParticles; }

    static void DescribeFields(Engine::FieldTable<ThemeTray>& f);

private:
    void SetTrayForFTUX(eTrayTheme highlight);
    void ToggleOtherCardsGrey();
    void EnableFtuxCardCallToAction();
    BuilderModeContext* Context() const;

    Engine::Ref<BuilderModeContext> m_ContextRef;
    std::vector<Engine::Ref<ThemeTrayCard>> _cards;
    Engine::Ref<ThemeTrayCard> m_FtuxCard;
    Engine::Ref<Engine::Transform> m_CardAnchor;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_FtuxGodraysParticles;
    float m_CameraShakeStrength = 1.0f;
    float m_CameraShakeDuration = 0.25f;
    bool _playSfxOnFtux = false;
    std::string _ftuxSfx;
    Engine::Tweening::Sequence m_CardSequence;
    Engine::Vector3 m_CardLocalPosition;
    Engine::Ref<Engine::Transform> m_CardParent;
    std::function<void()> _onFTUXDone;
    bool m_PlayVOOnTap = false;
};

/// One theme card of the tray, an entry of the tray's scroll list.
class ThemeTrayCard : public UI::Scrollers::ScrollDataItem {
public:
    using eTrayTheme = ThemeTray::eTrayTheme;

    void Init(eTrayTheme highlight);
    void CleanUp();
    void Select();
    void UnSelect();
    void PulseOnce();
    void SetPulsingEffectActive(bool isActive);
    /// White to grey or back, flipping the button's enabled flag.
    void ChangeToGrayscale();
    void OnUIButtonFired();

    eTrayTheme Theme() const { return m_Theme; }
    void SetTheme(eTrayTheme theme) { m_Theme = theme; }
    const std::string& BackgroundKey() const { return m_ButtonBackground_Key; }
    bool IsNewIconShown() const;
    bool IsSelected() const { return m_IsSelected; }
    UI::UIButton* Button() const { return m_Button.get(); }
    Sprites::TamselSprite* Background() const { return m_ButtonBackground.get(); }
    ShineSequence* Shine() const { return _shineSequence.get(); }
    void SetParts(const std::shared_ptr<ThemesAsset>& themes, UI::UIButton* button, Sprites::TamselSprite* background,
                  Engine::GameObject* newIcon, ShineSequence* shine);
    /// Raised with the card's theme when it is tapped.
    std::function<void(eTrayTheme)> m_OnTapped;

    static void DescribeFields(Engine::FieldTable<ThemeTrayCard>& f);

    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffect;
    Engine::Ref<BouncyScale> m_NewIconBouncy;

private:
    eTrayTheme m_Theme = eTrayTheme::DEFAULT;
    std::shared_ptr<ThemesAsset> m_ThemesAsset;
    Engine::Ref<UI::UIButton> m_Button;
    Engine::Ref<ShineSequence> _shineSequence;
    Engine::Ref<Sprites::TamselSprite> m_ButtonBackground;
    std::string m_ButtonBackground_Key;
    std::string m_ButtonBackground_HighlightKey;
    Engine::Ref<Engine::GameObject> m_NewIcon;
    bool m_IsSelected = false;
    bool m_Wired = false;
};

/// The theme tray's scroll list: it starts scrollable, and a card's size in the
/// list is its box collider's size times the card's own scale (the reveal
/// grows and shrinks it).
class ThemeTrayScrollItemController : public UI::Scrollers::ScrollItemController {
public:
    void GetScrollDataItemColliderInfo(const UI::Scrollers::ScrollDataItem* dataItem,
                                       const Engine::GameObject* displayed, Engine::Vector3& size,
                                       Engine::Vector3& center) const override;
    /// The behaviour starts scrollable; layout detection may change it later.
    void InitBehaviour() override;
};

}  // namespace Tamsel::Racing
