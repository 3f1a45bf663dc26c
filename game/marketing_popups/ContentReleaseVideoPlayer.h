// The what's-new popup (flow view "NEW_CONTENT_POPUP", opened by
// "GO_TO_NEW_CONTENT_POPUP"): the video of a newly released content pack
// with its voice-over, a close button that fades in after a delay, and a
// play button that hands the content's destination back to the opener.
//
// The popup starts once both its view has loaded and its configuration
// ("ContentReleaseConfiguration") has updated, in either order. It reads
// the content named by "CONTENT_RELEASE_CONTENT_SHOWN" from its catalogue;
// content without a type or a video is logged and closed at once, without
// the callback. Leaving by play (toward the content) or by close shrinks
// the panel back to its anchor, then runs "CLOSE" and the opener's
// "ON_CLOSE_EVENT" callback, once. The device's back button acts as close
// once the close button shows and as play before that. The play button
// stops the touch manager handling touches for the leave; the popup gives
// them back when it closes or goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/ThemeTray.h"
#include "game/menus/ContentReleaseData.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}
namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::Videos {
class TamselVideoPlayer;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos
namespace Tamsel::Configurations {
class DynamicConfiguration;
}
namespace Tamsel::Racing::Events {
class NewContentPopupTelemetry;
}

namespace Tamsel::Racing {

class ContentReleaseConfiguration;
class EliteUIButton;

class ContentReleaseVideoPlayer : public Flow::View {
public:
    static constexpr std::string_view CONTENT_TEXT_KEY = "PROMOPOPUP_LETSPLAY";
    static constexpr std::string_view ON_CLOSE_EVENT = "ON_CLOSE_EVENT";
    static constexpr std::string_view CONTENT_RELEASE_CONTENT_SHOWN = "CONTENT_RELEASE_CONTENT_SHOWN";
    static constexpr std::string_view AUTO_SHOWN = "Auto_Shown";
    static constexpr std::string_view LogTag = "ContentReleaseVideoPlayer";
    static constexpr std::string_view NO_CONTENT_ERROR =
        "No content data or video found - wrong config or dataasset values?";
    /// Seconds before the clip's end the close button shows when no delay is configured.
    static constexpr float DEFAULT_TIME_LEFT_BEFORE_CLOSE = 5.0f;
    static constexpr float PANEL_ANIMATION_DURATION = 0.5f;
    static constexpr float CLOSE_FADE_DURATION = 1.0f;

    /// What the popup hands its opener when it closes: whether the player
    /// follows the content, to which flow, with which builder theme.
    using OnCloseCallback =
        std::function<void(bool toContent, ContentReleaseData::eFlowType flowType, ThemeTray::eTrayTheme theme)>;

    ContentReleaseVideoPlayer();
    ~ContentReleaseVideoPlayer() override;

    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void Update() override;
    void OnDestroy() override;

    /// The device's back button while the popup is current.
    void AndroidBackButtonPressed();

    /// The close button's delay: the configured one, or the clip's length
    /// less DEFAULT_TIME_LEFT_BEFORE_CLOSE when it is negative.
    static float CloseButtonDelay(float configuredDelay, double clipLength);

    bool HasStarted() const { return m_Started; }
    bool AutoShown() const { return m_AutoShown; }
    bool BackButtonPressed() const { return m_BackButtonPressed; }
    const ContentReleaseData::ContentData& ActiveContent() const { return m_ActiveContent; }
    const ::Tamsel::Utilities::Timer& CloseTimer() const { return m_CloseTimer; }
    /// The close button's transparency (that of its first sprite; 0 without one).
    float CloseButtonAlpha() const;

    static void DescribeFields(Engine::FieldTable<ContentReleaseVideoPlayer>& fields);

private:
    void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration);
    void StartPopup();
    void OnVideoPrepared(Videos::Assets::VideoResource* resource);
    void OnVideoPlaybackEvent(Videos::Assets::VideoResource* resource);
    void ShowClose();
    void OnCloseButton();
    void OnPlayButton();
    void Leave(bool toContent);
    void SetCloseButtonAlpha(float alpha);
    void GiveTouchesBack();
    void Unsubscribe();

    // Set in the scene.
    Engine::Ref<EliteUIButton> m_CloseButton;
    Engine::Ref<UI::UIButton> m_PlayButton;
    Engine::Ref<Engine::GameObject> m_NewTag;
    Engine::Ref<Videos::TamselVideoPlayer> m_VideoPlayer;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_CloseButtonSprites;
    Engine::Ref<UI::Components::Text::LocalizedText> m_ContentText;
    std::shared_ptr<ContentReleaseData> m_ContentReleaseData;
    Engine::Ref<Engine::Transform> m_StartAnchor;
    Engine::Ref<Engine::Transform> m_ContentPanel;

    std::shared_ptr<ContentReleaseConfiguration> m_Configuration;
    ContentReleaseData::ContentData m_ActiveContent;
    OnCloseCallback m_OnClose;
    bool m_AutoShown = false;
    bool m_BackButtonPressed = false;
    bool m_ViewLoaded = false;
    bool m_ConfigurationUpdated = false;
    bool m_Started = false;
    bool m_NoContent = false;
    bool m_Leaving = false;
    bool m_TouchesTakenOff = false;
    bool m_ListeningToBack = false;
    ::Tamsel::Utilities::Timer m_CloseTimer;
    float m_OpenTime = 0.0f;
    std::unique_ptr<Events::NewContentPopupTelemetry> m_PopupTelemetry;
    Engine::Tweening::Sequence m_PanelAnimation;
    Engine::Tweening::Tween m_CloseFade;
};

}  // namespace Tamsel::Racing
