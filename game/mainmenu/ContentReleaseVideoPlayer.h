// The news popup (flow view "NEW_CONTENT_POPUP", "GO_TO_NEW_CONTENT_POPUP").
// Stand-in: the announcement's video clip and its close-button fade; the popup shows its text and both buttons at once.
// The main menu's news button opens it over the menu; it announces the
// content the "ContentReleaseConfiguration" configuration names, with its
// "new" tag and its text. Its play button follows the content (where the
// scene says: the challenge zone, or the stadium with a theme); its close
// button and the back key close it. Either way it hands the opener's
// "ON_CLOSE_EVENT" callback what the player chose, once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/ThemeTray.h"
#include "game/mainmenu/MainMenuMarketingState.h"
#include "game/menus/ContentReleaseData.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::UI::Components::Text {
class LocalizedText;
}

namespace Tamsel::Racing {

class ContentReleaseConfiguration;

class ContentReleaseVideoPlayer : public Flow::View {
public:
    static constexpr std::string_view CONTENT_TEXT_KEY = "PROMOPOPUP_LETSPLAY";

    ContentReleaseVideoPlayer();
    ~ContentReleaseVideoPlayer() override;

    /// Reads "ON_CLOSE_EVENT", "CONTENT_RELEASE_CONTENT_SHOWN" and "Auto_Shown",
    /// shows the "new" tag as the configuration says and hears both buttons.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    /// A popup closed by the back key or "CLOSE" tells its opener it was closed.
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void OnDestroy() override;

    /// The play button: the opener follows the content (its flow and theme).
    void OnPlay();
    /// The close button: "CLOSE".
    void OnClose();

    const std::string& ContentShown() const { return m_ContentShown; }
    bool AutoShown() const { return m_AutoShown; }

    static void DescribeFields(Engine::FieldTable<ContentReleaseVideoPlayer>& fields);

private:
    void Answer(bool toContent);
    void Unhear();

    Engine::Ref<UI::UIButton> m_CloseButton;
    Engine::Ref<UI::UIButton> m_PlayButton;
    Engine::Ref<Engine::GameObject> m_NewTag;
    Engine::Ref<UI::Components::Text::LocalizedText> m_ContentText;
    ContentReleaseData::eFlowType m_FlowType = ContentReleaseData::eFlowType::NONE;
    ThemeTray::eTrayTheme m_TrayTheme = ThemeTray::eTrayTheme::NONE;

    MainMenuMarketingState::OnContentPopupClosedCallback m_OnClose;
    std::string m_ContentShown;
    bool m_AutoShown = false;
    bool m_Answered = false;
    std::shared_ptr<ContentReleaseConfiguration> m_Configuration;
};

}  // namespace Tamsel::Racing
