// The new-week marker on the main menu's community button, shown when the
// world tracks were refreshed (until the player taps the button), and the
// voice-over that announces them: the season's own line, else the generic
// one. Before that, a new builder theme not yet seen takes the spot with
// its bouncing icon.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/menus/Seasonal.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class BouncyScale;
class RXUIManager;
class ThemesAsset;

class NewWeekCalloutManager : public Engine::Behaviour {
public:
    static constexpr std::string_view SAVE_TAPPED_NEW_WEEK = "TAPPED_NEW_WEEK";
    static constexpr std::string_view DEFAULT_CALLOUT_VO = "VO_NEW_WORLDTRACKS_GENERIC_01";
    static constexpr int POST_RACE_MODE_MAIN_MENU_STEP = 90;
    static constexpr float THEME_BOUNCE_DELAY = 4.0f;

    /// A season's callout voice-over.
    struct SeasonToVO {
        RXMainMenu::SeasonalID m_SeasonalID = RXMainMenu::SeasonalID::NONE;
        std::string m_VO;
        static void DescribeFields(Engine::FieldTable<SeasonToVO>& f);
    };

    // Set in the scene.
    std::vector<SeasonToVO> m_SeasonToVO;
    std::vector<Engine::Ref<Engine::GameObject>> m_NewWeekVisuals;  // shown on the community button
    std::shared_ptr<ThemesAsset> m_ThemeAsset;
    Engine::Ref<Engine::GameObject> m_ThemeNewIcon;
    Engine::Ref<BouncyScale> m_ThemeBouncyScale;

    void Initialize(RXUIManager* uiManager);
    /// Plays the chosen callout once, when there is one.
    void TryPlayVO();
    void CleanUp();

    const std::string& VOToPlay() const { return m_VOToPlay; }

    static void DescribeFields(Engine::FieldTable<NewWeekCalloutManager>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnCommunityTapped();
    void BounceThemeIcon();
    void SetNewWeekVisuals(bool active);

    Engine::Ref<RXUIManager> m_RXUIManager;
    std::string m_VOToPlay;  // the chosen callout voice-over
};

}  // namespace Tamsel::Racing
