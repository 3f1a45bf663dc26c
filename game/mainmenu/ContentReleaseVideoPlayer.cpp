/*
 * Shows the news popup and tells its opener once whether the player follows the content or just
 * closes it. OnViewLoaded takes the opener's callback from the flow parameters and hooks up both
 * buttons. A play press that has content answers directly, while the close button only triggers
 * the flow's CLOSE action and the answer is given in CloseView. m_Answered lets the first answer
 * win.
 */
#include "game/mainmenu/ContentReleaseVideoPlayer.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/menus/ContentReleaseConfiguration.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, ContentReleaseVideoPlayer::CONTENT_TEXT_KEY);

ContentReleaseVideoPlayer::ContentReleaseVideoPlayer() = default;
ContentReleaseVideoPlayer::~ContentReleaseVideoPlayer() = default;

void ContentReleaseVideoPlayer::DescribeFields(Engine::FieldTable<ContentReleaseVideoPlayer>& fields) {
    fields.Field("m_CloseButton", &ContentReleaseVideoPlayer::m_CloseButton);
    fields.Field("m_PlayButton", &ContentReleaseVideoPlayer::m_PlayButton);
    fields.Field("m_NewTag", &ContentReleaseVideoPlayer::m_NewTag);
    fields.Field("m_ContentText", &ContentReleaseVideoPlayer::m_ContentText);
    fields.Field("m_FlowType", &ContentReleaseVideoPlayer::m_FlowType);
    fields.Field("m_TrayTheme", &ContentReleaseVideoPlayer::m_TrayTheme);
}

void ContentReleaseVideoPlayer::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    using State = MainMenuMarketingState;
    // A parameter the opener left out is found as null and leaves the member at its default: no
    // callback, an empty content name, not auto-shown.
    if (const auto* onClose =
            Flow::FindParameter<State::OnContentPopupClosedCallback>(parameters, State::ON_CLOSE_EVENT))
        m_OnClose = *onClose;
    if (const auto* shown = Flow::FindParameter<std::string>(parameters, State::CONTENT_RELEASE_CONTENT_SHOWN))
        m_ContentShown = *shown;
    if (const bool* autoShown = Flow::FindParameter<bool>(parameters, State::AUTO_SHOWN)) m_AutoShown = *autoShown;
    m_Configuration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    m_Configuration->Load();
    if (Engine::GameObject* tag = m_NewTag.get()) tag->SetActive(m_Configuration->ShowNewTag);
    if (UI::Components::Text::LocalizedText* text = m_ContentText.get()) text->SetKey(std::string(CONTENT_TEXT_KEY));
    if (UI::UIButton* button = m_CloseButton.get())
        button->ButtonFiredResponse.Add({this, &ContentReleaseVideoPlayer::OnClose});
    if (UI::UIButton* button = m_PlayButton.get())
        button->ButtonFiredResponse.Add({this, &ContentReleaseVideoPlayer::OnPlay});
}

// The flag is set before the callback runs, so a callback that closes the popup comes back here
// and returns at once. For example, a play press reports true with the flow type and theme, and
// the false from a later CloseView is dropped.
void ContentReleaseVideoPlayer::Answer(bool toContent) {
    if (m_Answered) return;
    m_Answered = true;
    Unhear();
    if (m_OnClose)
        m_OnClose(toContent, toContent ? m_FlowType : ContentReleaseData::eFlowType::NONE,
                  toContent ? m_TrayTheme : ThemeTray::eTrayTheme::NONE);
}

void ContentReleaseVideoPlayer::OnPlay() {
    // The opener leaves the menu for the content; with no content to go to
    // the popup simply closes.
    if (m_FlowType == ContentReleaseData::eFlowType::NONE) {
        OnClose();
        return;
    }
    Answer(true);
}

// Lets go of the buttons first, so a second press cannot trigger CLOSE again. The opener is not
// told here but in CloseView.
void ContentReleaseVideoPlayer::OnClose() {
    Unhear();
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

void ContentReleaseVideoPlayer::CloseView(const Flow::ParameterDictionary& parameters) {
    View::CloseView(parameters);
    Answer(false);
}

// Runs from Answer, OnClose and OnDestroy, often more than once for one popup. The delegates must
// match those added in OnViewLoaded.
void ContentReleaseVideoPlayer::Unhear() {
    if (UI::UIButton* button = m_CloseButton.get())
        button->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnClose});
    if (UI::UIButton* button = m_PlayButton.get())
        button->ButtonFiredResponse.Remove({this, &ContentReleaseVideoPlayer::OnPlay});
}

// The callback is dropped without a call, so a popup destroyed before it has answered stays
// silent.
void ContentReleaseVideoPlayer::OnDestroy() {
    Unhear();
    m_OnClose = nullptr;
    View::OnDestroy();
}

}  // namespace Tamsel::Racing
