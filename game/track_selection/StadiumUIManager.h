// The stadium's back button (and the device's back key) with its rule by
// onboarding step, and the character icon that shows the next character of
// the list at each visit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel;

class StadiumUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view CHARACTER_ICON_INDEX_SAVE = "CHARACTER_ICON_INDEX_SAVE";
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";
    static constexpr std::string_view GARAGE_ACTION = "GO_TO_GARAGE";
    static constexpr std::string_view MAIN_MENU_ACTION = "GO_TO_RX_MAIN_MENU";
    /// The last onboarding step at which the back button still closes the stadium.
    static constexpr int STADIUM_TIME_STEP = 70;
    static constexpr int FTUX_COMPLETED_STEP = 99990;

    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    Engine::Ref<UI::UIButton> m_BackButton;
    bool m_SwapCharacters = true;
    std::string m_BackgroundSpriteFormat;  // "{0}" is the character's name
    std::string m_IconSpriteFormat;        // "{0}" is the character's name
    Engine::Ref<Sprites::TamselSprite> m_CharacterBackgroundSprite;
    Engine::Ref<Sprites::TamselSprite> m_CharacterIconSprite;
    std::vector<std::string> m_CharacterNames{"Dorvo", "Wembi", "Ozzo", "Pellow", "Rindo", "Jantz"};

    /// Listens to the back button and the device's back key; swaps the character.
    void Init();
    /// Closes the stadium unless the onboarding is past its stadium step.
    void OnBackButtonFired();
    void OnGarageButtonFired();
    void OnChallengesButtonFired();
    void Show();
    void Hide(bool immediate);
    void CleanUp();
    /// The saved character (modulo the names) on the icon; the next one saved.
    void UpdateCharactersVisuals();

    int CurrentCharacterIndex() const { return m_CurrentCharacterIndex; }

    void OnDestroy() override { CleanUp(); }
    static void DescribeFields(Engine::FieldTable<StadiumUIManager>& f);

private:
    int m_CurrentCharacterIndex = 0;
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
