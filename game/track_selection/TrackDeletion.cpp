/*
 * Runs a bomb that deletes a track when its button is held, as a chain of clips: in, countdown,
 * releasing, explosion. Pressing starts the chain, and each end of the countdown timer triggers
 * the next clip, so Update has to keep ticking. m_CurrentPhase names the clip that comes next, not
 * the one now playing, and every test of it must be read that way. Letting go resets everything
 * until the releasing clip has begun; after that the explosion deletes the track, closes the popup
 * and finally destroys the bomb's object.
 */
#include "game/track_selection/TrackDeletion.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/animation/AnimationUtility.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/menus/StadiumCloseUpPopupView.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, TrackDeletion::HOLD_VO, TrackDeletion::DELETED_VO);

namespace {
using TrackSound = Audio::TrackSelectionAudioEvents;

void ShowPanel(const Engine::Ref<EliteUIPanel>& panel, bool show) {
    EliteUIPanel* p = panel.get();
    if (p == nullptr) return;
    if (show)
        p->Show();
    else
        p->Hide();
}
}  // namespace

// Removes the handlers before adding them, so listening twice does not leave a handler registered
// twice. Up and cancel share one handler: a finger that slides off the button stops the bomb just
// as lifting it does.
void TrackDeletion::ListenToButton(bool listen) {
    UI::UIButton* button = m_DeleteButton.get();
    if (button == nullptr) return;
    const Tamsel::Delegate<void()> down(this, &TrackDeletion::OnDeleteButtonDown);
    const Tamsel::Delegate<void()> release(this, &TrackDeletion::OnDeleteButtonRelease);
    const Tamsel::Delegate<void()> fired(this, &TrackDeletion::OnDeleteButtonFired);
    button->ButtonDownResponse.Remove(down);
    for (auto* response : {&button->ButtonUpResponse, &button->ButtonCancelResponse}) response->Remove(release);
    button->ButtonFiredResponse.Remove(fired);
    if (!listen) return;
    button->ButtonDownResponse.Add(down);
    for (auto* response : {&button->ButtonUpResponse, &button->ButtonCancelResponse}) response->Add(release);
    button->ButtonFiredResponse.Add(fired);
}

void TrackDeletion::Initialize() {
    ListenToButton(true);
    m_CountdownTimer.SetIsHandlingPauseManager(true);
    m_CountdownTimer.OnDone = [this]() { TriggerCountdown(); };
    m_ExplosionTimer.SetIsHandlingPauseManager(true);
    m_ExplosionTimer.OnDone = [this]() { OnExplosionDone(); };
    // Measured once here; TriggerExplosion uses it both for the timer that destroys the object and
    // for the underlay's fade.
    m_ExplosionDuration = AnimationUtility::GetAnimationLength(m_FrontAnimator.get(), EXPLOSION_PHASE);
    if (Engine::Transform* visual = m_DeletionVisual.get()) visual->gameObject()->SetActive(false);
    // The popup that holds the bomb; else the popup the flow shows.
    m_PopupView = GetComponentInParent<StadiumCloseUpPopupView>(true);
    if (!m_PopupView && !Flow::FlowManager::IsInstanceNull())
        m_PopupView = dynamic_cast<StadiumCloseUpPopupView*>(Flow::FlowManager::Instance()->CurrentView());
    // The duplicator comes first because the colour below and the later fades are written to the
    // renderer's sharedMaterial. CleanUp passes the same renderer to RevertRenderer.
    if (Engine::Renderer* underlay = m_Underlay.get()) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
            duplicator->DuplicateRendererMaterials(underlay);
        if (const auto& material = underlay->sharedMaterial()) material->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (UI::UIButton* button = m_DeleteButton.get()) {
        // The button starts at zero size and grows in; CleanUp shrinks it again with the same
        // duration.
        button->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
        m_ScaleTween.Kill();
        m_ScaleTween = Engine::Tweening::DOScale(button->transform(), 1.0f, BUTTON_SCALE_DURATION);
    }
}

void TrackDeletion::Update() {
    m_CountdownTimer.Update();
    m_ExplosionTimer.Update();
}

void TrackDeletion::OnDeleteButtonDown() {
    // A second press while the chain runs must not start it again, as that would skip to the next
    // phase early.
    if (m_CountdownStarted) return;
    VOController::PlayVoiceOver(HOLD_VO);
    TrackSound::TriggerEvent(TrackSound::eEventType::DELETE_BOMB_HOLD);
    // Moves the bomb out of the popup, so that closing the popup during the explosion does not
    // take the bomb with it. OnDeleteButtonRelease moves it back.
    if (!Flow::FlowManager::IsInstanceNull()) transform()->SetParent(Flow::FlowManager::Instance()->transform(), true);
    if (Engine::Transform* visual = m_DeletionVisual.get()) visual->gameObject()->SetActive(true);
    ShowPanel(m_PlayButtonsPanel, false);
    ShowPanel(m_EditButtonPanel, false);
    ShowPanel(m_TimeBannerPanel, false);
    m_CountdownStarted = true;
    TriggerCountdown();
    if (Engine::Director* shake = m_SceneShake.get()) shake->Play();
}

void TrackDeletion::SetAnimatorsTrigger(std::string_view trigger) {
    if (Engine::Animator* front = m_FrontAnimator.get()) front->SetTrigger(trigger);
    if (Engine::Animator* back = m_BackAnimator.get()) back->SetTrigger(trigger);
}

void TrackDeletion::StopAnimators() {
    if (Engine::Animator* front = m_FrontAnimator.get()) front->StopPlayback();
    if (Engine::Animator* back = m_BackAnimator.get()) back->StopPlayback();
}

void TrackDeletion::SetUnderlayAlpha(float alpha) {
    Engine::Renderer* underlay = m_Underlay.get();
    if (underlay == nullptr || !underlay->sharedMaterial()) return;
    Engine::Color colour = underlay->sharedMaterial()->color();
    colour.a = alpha;
    underlay->sharedMaterial()->setColor(colour);
}

// Plays the clip named by m_CurrentPhase, then advances the name. With clips of 0.5, 3 and 1
// seconds, the countdown clip starts 0.5 seconds after the press, the releasing clip at 3.5 and
// the explosion at 4.5.
void TrackDeletion::TriggerCountdown() {
    m_PhaseDuration = AnimationUtility::GetAnimationLength(m_FrontAnimator.get(), m_CurrentPhase);
    // Switched before the timer starts, so the end of the releasing clip calls TriggerExplosion
    // instead of coming back here.
    if (m_CurrentPhase == RELEASING_PHASE) m_CountdownTimer.OnDone = [this]() { TriggerExplosion(); };
    SetAnimatorsTrigger(m_CurrentPhase);
    m_CountdownTimer.Start(m_PhaseDuration);
    // The underlay darkens only during the first clip and over exactly its length; the later clips
    // leave it as it is.
    if (m_CurrentPhase == IN_PHASE) {
        if (Engine::Renderer* underlay = m_Underlay.get()) {
            underlay->setEnabled(true);
            m_FadeTween.Kill();
            if (const auto& material = underlay->sharedMaterial())
                m_FadeTween = Engine::Tweening::DOFade(material.get(), UNDERLAY_ALPHA, m_PhaseDuration);
        }
    }
    // The else branches matter: separate tests would run through all the phases in one call. Once
    // the releasing clip starts the phase already reads EXPLOSION_PHASE, and from that moment
    // letting go no longer cancels.
    if (m_CurrentPhase == IN_PHASE)
        m_CurrentPhase = COUNTDOWN_PHASE;
    else if (m_CurrentPhase == COUNTDOWN_PHASE)
        m_CurrentPhase = RELEASING_PHASE;
    else if (m_CurrentPhase == RELEASING_PHASE)
        m_CurrentPhase = EXPLOSION_PHASE;
}

void TrackDeletion::TriggerExplosion() {
    VOController::PlayVoiceOver(DELETED_VO);
    TrackSound::TriggerEvent(TrackSound::eEventType::DELETE_BOMB_EXPLOSION);
    m_ExplosionTimer.Start(m_ExplosionDuration);
    SetAnimatorsTrigger(EXPLOSION_PHASE);
    if (Engine::Renderer* underlay = m_Underlay.get()) {
        // Ends the fade-in first, so that two tweens do not write the same alpha.
        m_FadeTween.Kill();
        if (const auto& material = underlay->sharedMaterial())
            m_FadeTween = Engine::Tweening::DOFade(material.get(), 0.0f, m_ExplosionDuration);
    }
    // The popup that ran the bomb deletes its track and closes; the bomb
    // itself stays until its explosion has played.
    const bool deleted = m_PopupView && m_PopupView->DeleteSelectedMap();
    // CLOSE is triggered even when nothing was deleted; the bool in the parameters tells the
    // receiver which it was.
    if (!Flow::FlowManager::IsInstanceNull()) {
        Flow::ParameterDictionary parameters;
        parameters.insert_or_assign(std::string(StadiumCloseUpPopupView::DELETED_MAP_PARAMETER), std::any(deleted));
        Flow::FlowManager::Instance()->TriggerAction("CLOSE", parameters);
    }
}

// A tap on the bomb (down and up within its first clip) asks instead: the
// delete-track popup, whose answer the popup view hears when it regains focus.
void TrackDeletion::OnDeleteButtonFired() {
    // Worked out before the release below resets the phase. It covers both orders of events: if
    // the button fires first, the chain still runs and the phase shows the first clip; if the up
    // event came first, the chain is already reset and m_LetGoDuringIn remembers the tap.
    const bool tapped = m_CountdownStarted ? m_CurrentPhase == COUNTDOWN_PHASE : m_LetGoDuringIn;
    OnDeleteButtonRelease();
    m_LetGoDuringIn = false;
    // A longer hold that was let go in time ends here with the bomb merely reset and no popup.
    if (!tapped || m_CurrentPhase == EXPLOSION_PHASE || !m_PopupView || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(DELETE_TRACK_POPUP_ACTION, {});
}

void TrackDeletion::OnExplosionDone() { Engine::Object::Destroy(gameObject()); }

void TrackDeletion::OnDeleteButtonRelease() {
    // Too late to cancel: the releasing clip or the explosion is playing, and the chain must run
    // to its end.
    if (m_CurrentPhase == EXPLOSION_PHASE) return;
    // Let go while the bomb's first clip still plays: a tap, not a hold.
    m_LetGoDuringIn = m_CountdownStarted && m_CurrentPhase == COUNTDOWN_PHASE;
    TrackSound::TriggerEvent(TrackSound::eEventType::STOP_DELETE_BOMB_HOLD);
    if (StadiumCloseUpPopupView* popup = m_PopupView.get()) transform()->SetParent(popup->transform(), true);
    if (Engine::Transform* visual = m_DeletionVisual.get()) visual->gameObject()->SetActive(false);
    // The play buttons stay hidden while the popup reports that it is disconnected; the other two
    // panels return regardless.
    const bool disconnected = m_PopupView && m_PopupView->IsDisconnected();
    if (!disconnected) ShowPanel(m_PlayButtonsPanel, true);
    ShowPanel(m_TimeBannerPanel, true);
    ShowPanel(m_EditButtonPanel, true);
    m_CountdownTimer.Stop();
    m_ExplosionTimer.Stop();
    StopAnimators();
    // Back to the state before the press, so the next one starts again with the first clip.
    m_CountdownStarted = false;
    m_CurrentPhase = IN_PHASE;
    m_CountdownTimer.OnDone = [this]() { TriggerCountdown(); };
    if (Engine::Transform* scene = m_SceneVisual.get()) scene->setLocalPosition({0.0f, 0.0f, 0.0f});
    if (Engine::Director* shake = m_SceneShake.get()) shake->Stop();
    // The tween is stopped before the alpha is set, otherwise its next step would overwrite the
    // zero. The next press then fades in from clear.
    m_FadeTween.Kill();
    SetUnderlayAlpha(0.0f);
    if (Engine::Renderer* underlay = m_Underlay.get()) underlay->setEnabled(false);
}

void TrackDeletion::CleanUp() {
    m_FadeTween.Kill();
    m_ScaleTween.Kill();
    if (UI::UIButton* button = m_DeleteButton.get()) {
        // Started after the old tween was killed and left running, so the button shrinks away
        // while the rest is already torn down.
        m_ScaleTween = Engine::Tweening::DOScale(button->transform(), 0.0f, BUTTON_SCALE_DURATION);
    }
    // The handlers go at once, so presses on the shrinking button have no effect.
    ListenToButton(false);
    if (Engine::Transform* visual = m_DeletionVisual.get()) visual->gameObject()->SetActive(false);
    m_CountdownTimer.Stop();
    m_CountdownTimer.OnDone = nullptr;
    StopAnimators();
    // An explosion under way keeps its timer and callback, because OnExplosionDone is what
    // destroys the bomb's object. In the other phases both are dropped, so nothing fires after the
    // clean-up.
    if (m_CurrentPhase != EXPLOSION_PHASE) {
        m_ExplosionTimer.Stop();
        m_ExplosionTimer.OnDone = nullptr;
    }
    m_PopupView = nullptr;
    if (Engine::Renderer* underlay = m_Underlay.get())
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) duplicator->RevertRenderer(underlay);
}

void TrackDeletion::DescribeFields(Engine::FieldTable<TrackDeletion>& f) {
    f.Field("m_DeleteButton", &TrackDeletion::m_DeleteButton);
    f.Field("m_FrontAnimator", &TrackDeletion::m_FrontAnimator);
    f.Field("m_BackAnimator", &TrackDeletion::m_BackAnimator);
    f.Field("m_SceneShake", &TrackDeletion::m_SceneShake);
    f.Field("m_DeletionVisual", &TrackDeletion::m_DeletionVisual);
    f.Field("m_SceneVisual", &TrackDeletion::m_SceneVisual);
    f.Field("m_Underlay", &TrackDeletion::m_Underlay);
    f.Field("m_PlayButtonsPanel", &TrackDeletion::m_PlayButtonsPanel);
    f.Field("m_EditButtonPanel", &TrackDeletion::m_EditButtonPanel);
    f.Field("m_TimeBannerPanel", &TrackDeletion::m_TimeBannerPanel);
}

}  // namespace Tamsel::Racing
