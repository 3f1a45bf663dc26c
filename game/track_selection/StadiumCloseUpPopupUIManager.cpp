/*
 * Runs the close-up popup for one track: Init takes the track's data and screenshot, decides
 * whether the track is one of the player's own, fills the panels and texts, then starts the entry
 * voice-overs. The renderers get private copies of their materials, so alpha changes stay off the
 * shared ones. The edit and race buttons hand the stage id to the game status and then fire a flow
 * action; the back button starts a fade whose end fires CLOSE. Init comes first, since it sets the
 * flags that FadeIn, Listen and the voice-overs read, and CleanUp kills the tweens and takes the
 * button handlers off.
 */
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/track_selection/TrackDeletion.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, StadiumCloseUpPopupUIManager::FIRST_ENTRY_VO,
                     StadiumCloseUpPopupUIManager::DELETE_INTRO_VO,
                     StadiumCloseUpPopupUIManager::MULTIPLAYER_UPSELL_VO);

namespace {
using TrackSound = Audio::TrackSelectionAudioEvents;

// A panel reference may be unset, so Show and Hide skip null and their callers need no checks of
// their own.
void Show(const Engine::Ref<EliteUIPanel>& panel) {
    if (EliteUIPanel* p = panel.get()) p->Show();
}
void Hide(const Engine::Ref<EliteUIPanel>& panel, bool immediate) {
    EliteUIPanel* p = panel.get();
    if (p == nullptr) return;
    if (immediate)
        p->HideImmediate();
    else
        p->Hide();
}
void SetHandlingTouches(bool handling) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(handling);
}
// False when there is no flow manager or when TriggerAction itself returns false; the callers here
// ignore the answer.
bool TriggerPopupAction(std::string_view action, const Flow::ParameterDictionary& parameters = {}) {
    return !Flow::FlowManager::IsInstanceNull() && Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}
// 0 stands for a missing save manager as well as for a counter not saved yet. The view raises and
// saves the counter before it calls Init, so the first counted opening reads 1 here, not 0.
int EnterCount() {
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    return saves != nullptr ? saves->Load(StadiumCloseUpPopupView::ENTER_COUNTER_SAVE, 0) : 0;
}
// Both race buttons call this before they leave the popup, so restarts counted for an earlier race
// don't carry over into the new one.
void ResetRestartCount() {
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->CurrentRacesRestarted = 0;
}
}  // namespace

void StadiumCloseUpPopupSceneSetup::SetupScene(bool isWorldwideMap) {
    // Likes, screen front and corner are written for both kinds of track, so a popup used again
    // doesn't keep the look of the track before it.
    if (Engine::GameObject* likes = m_LikesObject.get()) likes->SetActive(isWorldwideMap);
    Sprites::TamselSprite* front = m_ScreenFrontSprite.get();
    Sprites::TamselSprite* corner = m_CornerSprite.get();
    if (front != nullptr) front->SwitchSprite(isWorldwideMap ? COMMUNITY_SCREEN_FRONT_SPRITE : SCREEN_FRONT_SPRITE);
    if (corner != nullptr) corner->SetColor(isWorldwideMap ? COMMUNITY_CORNER_COLOR : DEFAULT_CORNER_COLOR);
    if (isWorldwideMap)
        if (Engine::GameObject* bestTime = m_BestTimeObject.get()) bestTime->SetActive(false);
}

void StadiumCloseUpPopupSceneSetup::DescribeFields(Engine::FieldTable<StadiumCloseUpPopupSceneSetup>& f) {
    f.Field("m_ScreenFrontSprite", &StadiumCloseUpPopupSceneSetup::m_ScreenFrontSprite);
    f.Field("m_CornerSprite", &StadiumCloseUpPopupSceneSetup::m_CornerSprite);
    f.Field("m_BestTimeObject", &StadiumCloseUpPopupSceneSetup::m_BestTimeObject);
    f.Field("m_LikesObject", &StadiumCloseUpPopupSceneSetup::m_LikesObject);
}

// Looks up the hierarchy first and falls back to the flow's current view. The cast gives null when
// that view is of another type, so callers must check the result.
StadiumCloseUpPopupView* StadiumCloseUpPopupUIManager::PopupView() const {
    if (auto* view = GetComponentInParent<StadiumCloseUpPopupView>(true)) return view;
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    return dynamic_cast<StadiumCloseUpPopupView*>(Flow::FlowManager::Instance()->CurrentView());
}

// A null stageData is accepted: the id becomes empty, the track counts as connected and as a world
// track, the name texts are left alone and the like count shows 0.
void StadiumCloseUpPopupUIManager::Init(const std::shared_ptr<Grids::StageData>& stageData,
                                        std::shared_ptr<Engine::Texture2D> screenshot) {
    m_StageData = stageData;
    m_SelectedStageId = stageData ? stageData->StageId : std::string();
    m_IsDisconnected = stageData && stageData->HasDisconnectedStartTrack;
    // Starts as true and turns false only when the id is found among the user-created stages, so a
    // missing StageDataManager also gives a world track. The view's IsCreatedStage follows the
    // same rule; the two must agree, or the popup would mix both layouts.
    m_FromWorldScroller = true;
    if (stageData)
        if (const auto* tracks = RacingServices::Get<Grids::StageDataManager>())
            for (const auto& record : tracks->UserCreatedStages())
                if (record && record->StageId == m_SelectedStageId) m_FromWorldScroller = false;
    if (StadiumCloseUpPopupSceneSetup* setup = m_SceneSetup.get()) setup->SetupScene(m_FromWorldScroller);

    // FadeIn reads m_IsDisconnected to choose between showing and hiding the play buttons, so the
    // flag has to be set above.
    FadeIn();

    if (Engine::Renderer* renderer = m_ScreenshotRenderer.get()) {
        // The copy is made on first use and kept for later Init calls until CleanUp drops it.
        // Writing to the shared material instead would alter whatever else draws with it.
        if (!m_ScreenshotMaterial && renderer->sharedMaterial()) {
            m_ScreenshotSource = renderer->sharedMaterial();
            m_ScreenshotMaterial = std::make_shared<Engine::Material>(*m_ScreenshotSource);
        }
        if (m_ScreenshotMaterial) {
            m_ScreenshotMaterial->setMainTexture(std::move(screenshot));
            // Only the alpha changes; red, green and blue stay as the material has them. A colour
            // of {0.8, 0.8, 0.8, 1.0} becomes {0.8, 0.8, 0.8, 0.5} for a disconnected track, and a
            // later connected track sets the alpha back to 1.0.
            Engine::Color colour = m_ScreenshotMaterial->GetColor(COLOR_PROPERTY);
            colour.a = m_IsDisconnected ? DISCONNECTED_COLOR_ALPHA : NOT_DISCONNECTED_COLOR_ALPHA;
            m_ScreenshotMaterial->SetColor(COLOR_PROPERTY, colour);
            renderer->setMaterial(m_ScreenshotMaterial);
        }
    }

    SetupName();
    if (UnsupportedLanguagesSwapper* likes = m_LikeCounterText.get())
        likes->UpdateText(std::to_string(stageData ? stageData->LikeCount : 0));
    if (Engine::GameObject* disconnected = m_DisconnectedTrackObject.get()) disconnected->SetActive(m_IsDisconnected);

    Show(m_DeleteButtonPanel);
    Show(m_EditButtonPanel);
    // Starting from zero scale lets the button grow to full size, and also undoes the shrink that
    // BackButtonFired leaves behind.
    if (UI::UIButton* edit = m_EditButton.get()) {
        edit->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
        TriggerButtonScaleAnimation(edit, 1.0f, 1.0f, 1.0f);
    }
    if (TrackDeletion* deletion = m_TrackDeletion.get()) deletion->Initialize();

    // Must be set before Listen, which reads it: a disconnected track keeps its edit and back
    // buttons but gets no race handlers.
    m_RaceHandlers = !m_IsDisconnected;
    Listen(true);
    if (m_IsDisconnected)
        if (Engine::Animator* animator = m_DisconnectedTrackAnimator.get()) animator->SetTrigger(POPUP_TRIGGER);

    // Has to follow the Show calls above, which run for both kinds of track; in the other order
    // the delete and edit panels would stay up for a world track.
    if (m_FromWorldScroller) {
        Hide(m_DeleteButtonPanel, true);
        Hide(m_EditButtonPanel, true);
    }
    PlayCustomTrackButtonIntroVO();
}

void StadiumCloseUpPopupUIManager::FadeIn() {
    TrackSound::TriggerEvent(TrackSound::eEventType::TRACK_INFO_PANEL);
    Show(m_BestTimeBannerPanel);
    Show(m_BackButtonPanel);
    Show(m_ScreenPanel);
    if (m_IsDisconnected)
        Hide(m_PlayButtonsPanel, true);
    else
        Show(m_PlayButtonsPanel);
    Engine::Renderer* background = m_BackgroundRenderer.get();
    if (background == nullptr) return;
    // FadeOut drops this copy and puts the source back, so the next FadeIn finds the member empty
    // and makes a new one.
    if (!m_BackgroundMaterial && background->sharedMaterial()) {
        m_BackgroundSource = background->sharedMaterial();
        m_BackgroundMaterial = std::make_shared<Engine::Material>(*m_BackgroundSource);
        background->setMaterial(m_BackgroundMaterial);
    }
    if (!m_BackgroundMaterial) return;
    Engine::Color colour = m_BackgroundMaterial->color();
    // Setting the minimum first makes each opening fade from 0 to 1, whatever alpha the copy had
    // before.
    colour.a = BACKGROUND_MIN_ALPHA;
    m_BackgroundMaterial->setColor(colour);
    // Ends a fade that is still running, as two tweens on one alpha would work against each other.
    m_FadeTween.Kill();
    m_FadeTween = Engine::Tweening::DOFade(m_BackgroundMaterial.get(), BACKGROUND_MAX_ALPHA, FADE_ANIMATION_DURATION);
}

void StadiumCloseUpPopupUIManager::FadeOut() {
    for (const auto* panel : {&m_BestTimeBannerPanel, &m_BackButtonPanel, &m_ScreenPanel, &m_DeleteButtonPanel,
                              &m_EditButtonPanel, &m_PlayButtonsPanel})
        Hide(*panel, false);
    m_FadeTween.Kill();
    // Runs at the end of the fade, so CLOSE is fired only once the background has gone. The
    // callback holds a bare this pointer, so the tween must not outlive the manager; CleanUp kills
    // it for that reason.
    auto done = [this]() {
        // The source goes back only while the renderer still carries our copy, so a material set
        // by other code is kept. m_BackgroundSource is tested first because with no copy made both
        // sides of the comparison could be null, and a null material would be put on.
        if (Engine::Renderer* background = m_BackgroundRenderer.get())
            if (m_BackgroundSource && background->sharedMaterial() == m_BackgroundMaterial)
                background->setSharedMaterial(m_BackgroundSource);
        m_BackgroundMaterial.reset();
        SetHandlingTouches(true);
        TriggerPopupAction(CLOSE_ACTION);
    };
    if (!m_BackgroundMaterial) {
        done();
        return;
    }
    // The tween works on a raw pointer, so m_BackgroundMaterial has to live until the fade is
    // over; that is why the callback resets it and not the body of FadeOut.
    m_FadeTween = Engine::Tweening::DOFade(m_BackgroundMaterial.get(), BACKGROUND_MIN_ALPHA, FADE_ANIMATION_DURATION)
                      .OnComplete(std::move(done));
}

void StadiumCloseUpPopupUIManager::SetupName() {
    if (!m_StageData) return;
    std::string first, middle, last;
    // The stored name gets its white space first, because SplitName is given the spaced form and
    // fills the three parts from it.
    BuilderModeSaveMapState::SplitName(Grids::StageDataManager::MapNameInsertWhiteSpaces(m_StageData->StageName), first,
                                       middle, last);
    if (UnsupportedLanguagesSwapper* text = m_FirstNameText.get()) text->UpdateText(first);
    if (UnsupportedLanguagesSwapper* text = m_MiddleNameText.get()) text->UpdateText(middle);
    if (UnsupportedLanguagesSwapper* text = m_LastNameText.get()) text->UpdateText(last);
}

// Chooses the lines by the saved entry count. At 1 only the first-entry line is queued; at 2 the
// delete intro may play but the multiplayer line may not; from 3 on both are possible, each under
// its own conditions.
void StadiumCloseUpPopupUIManager::PlayCustomTrackButtonIntroVO() {
    const int count = EnterCount();
    if (count == 1) {
        Show(m_PlayButtonsPanel);
        VOController::PlayVoiceOverQueuedOnce(FIRST_ENTRY_VO);
        return;
    }
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    if (saves == nullptr) return;
    // The flag is written only when the line is queued for one of the player's own tracks. Opening
    // world tracks first leaves it unset, so the intro waits for a track that has a delete button.
    if (!saves->Load(RED_GARBAGE_INTRO_SAVE, false) && !m_FromWorldScroller) {
        saves->Save(RED_GARBAGE_INTRO_SAVE, true);
        VOController::PlayVoiceOverQueuedOnce(DELETE_INTRO_VO);
    }
    // Loaded into the member so that MultiplayerRaceButtonFired knows whether it still has a hint
    // to stop and a flag to save.
    m_MultiplayerButtonTapped = saves->Load(MULTIPLAYER_TAPPED_SAVE, false);
    if (count > 2 && !m_MultiplayerButtonTapped && !m_IsDisconnected) {
        VOController::PlayVoiceOverQueuedOnce(MULTIPLAYER_UPSELL_VO);
        if (HintUIButtonEffect* hint = m_MultiplayerButtonHint.get()) hint->StartIdleHint();
    }
}

// The same callback goes into both callback slots of PlayVoiceOver; it ignores the resource it is
// given and just runs the entry choice again, where the saved flags are read afresh.
void StadiumCloseUpPopupUIManager::OnOnlineOnboardingEditMapMenuIntroDone() {
    auto next = [this](VOController::VoiceoverResource*) { PlayCustomTrackButtonIntroVO(); };
    VOController::PlayVoiceOver(EDIT_MAP_MENU_SEQUENCE, next, VOController::DEFAULT_TIMER_DELAY, {}, next);
}

// Adds or removes the handlers. They are built anew on each call, so removal relies on two
// delegates with the same object and method counting as equal.
void StadiumCloseUpPopupUIManager::Listen(bool listen) {
    using Handler = Tamsel::Delegate<void()>;
    const Handler back(this, &StadiumCloseUpPopupUIManager::BackButtonFired);
    const Handler edit(this, &StadiumCloseUpPopupUIManager::EditButtonFired);
    const Handler single(this, &StadiumCloseUpPopupUIManager::SinglePlayerRaceButtonFired);
    const Handler multi(this, &StadiumCloseUpPopupUIManager::MultiplayerRaceButtonFired);
    auto bind = [](UI::UIButton* button, const Handler& handler, bool add) {
        if (button == nullptr) return;
        if (add)
            button->ButtonFiredResponse.Add(handler);
        else
            button->ButtonFiredResponse.Remove(handler);
    };
    bind(m_BackButton.get(), back, listen);
    bind(m_EditButton.get(), edit, listen);
    // With the flag off, Listen(true) takes the race handlers away instead of adding them.
    // Listen(false) removes them whatever the flag says, so clean-up doesn't depend on the track's
    // state.
    bind(m_SinglePlayerRaceButton.get(), single, listen && m_RaceHandlers);
    bind(m_MultiplayerRaceButton.get(), multi, listen && m_RaceHandlers);
}

// The track deletion is wound up before the fade starts, and the edit button shrinks to zero over
// the same half second as the background fades.
void StadiumCloseUpPopupUIManager::BackButtonFired() {
    if (TrackDeletion* deletion = m_TrackDeletion.get()) deletion->CleanUp();
    FadeOut();
    SetHandlingTouches(false);
    if (UI::UIButton* edit = m_EditButton.get()) TriggerButtonScaleAnimation(edit, 0.0f, 0.0f, 0.0f);
}

// The stage id isn't among the action's parameters; it travels through the shared game status.
// Callers must therefore run this before TriggerPopupAction, or the next screen could start with
// the id chosen earlier.
void StadiumCloseUpPopupUIManager::SelectStage() {
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->SetSelectedStageId(m_SelectedStageId);
}

// A std::any gives its value back only under the exact type stored, so the pointer is held as the
// base LoadingScreen type before it goes in; a derived pointer type would not be found under the
// base one. With no view or no screen the action goes out without the parameter.
void StadiumCloseUpPopupUIManager::EditButtonFired() {
    Flow::ParameterDictionary parameters;
    if (StadiumCloseUpPopupView* view = PopupView())
        // The flow's loading screen takes the custom screen as the loading screen it is.
        if (Flow::LoadingScreens::LoadingScreen* loading = view->BuilderModeLoadingScreen())
            parameters.insert_or_assign(std::string(CUSTOM_LOADING_SCREEN_PARAMETER), std::any(loading));
    SelectStage();
    TriggerPopupAction(BUILDER_ACTION, parameters);
}

void StadiumCloseUpPopupUIManager::SinglePlayerRaceButtonFired() {
    TrackSound::TriggerEvent(TrackSound::eEventType::SELECT_1PVS2P);
    ResetRestartCount();
    SelectStage();
    TriggerPopupAction(SINGLE_PLAYER_ACTION);
}

void StadiumCloseUpPopupUIManager::MultiplayerRaceButtonFired() {
    TrackSound::TriggerEvent(TrackSound::eEventType::SELECT_1PVS2P);
    // Only the first tap stops the hint and writes the save; later taps find the member true and
    // skip both. The saved flag also keeps the multiplayer line from being queued at later
    // openings.
    if (!m_MultiplayerButtonTapped) {
        if (HintUIButtonEffect* hint = m_MultiplayerButtonHint.get()) hint->StopIdleHint();
        m_MultiplayerButtonTapped = true;
        if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) saves->Save(MULTIPLAYER_TAPPED_SAVE, true);
    }
    ResetRestartCount();
    SelectStage();
    TriggerPopupAction(MULTIPLAYER_ACTION);
}

// One tween member serves every call, so starting a scale on any button ends the one before it. A
// null button still kills the running tween.
void StadiumCloseUpPopupUIManager::TriggerButtonScaleAnimation(UI::UIButton* button, float x, float y, float z) {
    m_EditScaleTween.Kill();
    if (button == nullptr) return;
    m_EditScaleTween =
        Engine::Tweening::DOScale(button->transform(), Engine::Vector3{x, y, z}, FADE_ANIMATION_DURATION);
}

void StadiumCloseUpPopupUIManager::CleanUp() {
    m_EditScaleTween.Kill();
    if (TrackDeletion* deletion = m_TrackDeletion.get()) deletion->CleanUp();
    Listen(false);
    m_SelectedStageId.clear();
    m_StageData.reset();
    // Same test as for the background: the scene's material returns only if our copy is still on
    // the renderer, and this must happen before the copy is dropped below.
    if (Engine::Renderer* renderer = m_ScreenshotRenderer.get())
        if (m_ScreenshotSource && renderer->sharedMaterial() == m_ScreenshotMaterial)
            renderer->setSharedMaterial(m_ScreenshotSource);
    m_ScreenshotMaterial.reset();
    m_FadeTween.Kill();
}

void StadiumCloseUpPopupUIManager::OnDestroy() { CleanUp(); }

// Ties each scene reference to its name as plain text. The compiler can't notice a mismatch, so a
// renamed or added reference needs its entry changed here too; the private runtime state is left
// out on purpose of being set by Init.
void StadiumCloseUpPopupUIManager::DescribeFields(Engine::FieldTable<StadiumCloseUpPopupUIManager>& f) {
    using M = StadiumCloseUpPopupUIManager;
    f.Field("m_PlayButtonsPanel", &M::m_PlayButtonsPanel);
    f.Field("m_BestTimeBannerPanel", &M::m_BestTimeBannerPanel);
    f.Field("m_DeleteButtonPanel", &M::m_DeleteButtonPanel);
    f.Field("m_EditButtonPanel", &M::m_EditButtonPanel);
    f.Field("m_BackButtonPanel", &M::m_BackButtonPanel);
    f.Field("m_ScreenPanel", &M::m_ScreenPanel);
    f.Field("m_EditButton", &M::m_EditButton);
    f.Field("m_SinglePlayerRaceButton", &M::m_SinglePlayerRaceButton);
    f.Field("m_MultiplayerRaceButton", &M::m_MultiplayerRaceButton);
    f.Field("m_BackButton", &M::m_BackButton);
    f.Field("m_MultiplayerButtonHint", &M::m_MultiplayerButtonHint);
    f.Field("m_ScreenshotRenderer", &M::m_ScreenshotRenderer);
    f.Field("m_BackgroundRenderer", &M::m_BackgroundRenderer);
    f.Field("m_DisconnectedTrackObject", &M::m_DisconnectedTrackObject);
    f.Field("m_DisconnectedTrackAnimator", &M::m_DisconnectedTrackAnimator);
    f.Field("m_TrackDeletion", &M::m_TrackDeletion);
    f.Field("m_FirstNameText", &M::m_FirstNameText);
    f.Field("m_MiddleNameText", &M::m_MiddleNameText);
    f.Field("m_LastNameText", &M::m_LastNameText);
    f.Field("m_LikeCounterText", &M::m_LikeCounterText);
    f.Field("m_SceneSetup", &M::m_SceneSetup);
}

}  // namespace Tamsel::Racing
