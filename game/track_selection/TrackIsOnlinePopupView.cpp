/*
 * Runs the popup from loading to closing, with the view passing each flow event on to its UI
 * manager. Loading wires the button and the timer, opening plays the icon animation and the voice
 * line, and closing undoes the wiring. The wait begins only when the animation has ended, and
 * Update has to keep ticking the timer for it to run out. Button and timer both end in ClosePopup,
 * which sends the close action at most once.
 */
#include "game/track_selection/TrackIsOnlinePopupView.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/framework/effects/HintUIButtonEffect.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, TrackIsOnlinePopupView::ONLINE_VO);

namespace Tw = Engine::Tweening;

TrackIsOnlineUIManager::TrackIsOnlineUIManager() : m_AutoCloseTimer(WAIT_TIME_BEFORE_AUTO_CLOSING_POPUP) {}

void TrackIsOnlineUIManager::Initialize() {
    if (UI::UIButton* confirm = m_ConfirmButton.get()) {
        const Tamsel::Delegate<void()> close(this, &TrackIsOnlineUIManager::ClosePopup);
        // Removing first keeps a single registration if Initialize runs again.
        confirm->ButtonFiredResponse.Remove(close);
        confirm->ButtonFiredResponse.Add(close);
    }
    m_AutoCloseTimer.SetIsHandlingPauseManager(true);
    m_AutoCloseTimer.OnDone = [this] { ClosePopup(); };
}

void TrackIsOnlineUIManager::PlayIconAnimation() {
    Engine::Transform* icon = m_NetworkIcon.get();
    auto startWaiting = [this] {
        if (HintUIButtonEffect* hint = m_HintUIButtonEffect.get()) hint->StartIdleHint();
        m_AutoCloseTimer.Start(WAIT_TIME_BEFORE_AUTO_CLOSING_POPUP);
    };
    // Without an icon there is nothing to animate, so the hint and the wait start at once and the
    // popup still closes by itself.
    if (icon == nullptr) {
        startWaiting();
        return;
    }
    // The full size is read before the icon is zeroed, since both steps are computed from it. An
    // icon at scale 2 goes 0, 3, 2 in two steps of 0.25 s, so the wait starts about half a second
    // after opening.
    const Engine::Vector3 scale = icon->localScale();
    icon->setLocalScale(Engine::Vector3{0.0f, 0.0f, 0.0f});
    m_IconSequence.Kill();
    m_IconSequence = Tw::Tweens::NewSequence()
                         .Append(Tw::DOScale(icon, scale * NETWORK_ICON_SCALE_UP_MULTIPLIER, ICON_STEP_DURATION))
                         .Append(Tw::DOScale(icon, scale, ICON_STEP_DURATION))
                         .AppendCallback(startWaiting);
}

void TrackIsOnlineUIManager::ClosePopup() {
    m_AutoCloseTimer.Stop();
    // A tap and the timer can both get here; the flag lets only the first trigger the action.
    if (m_Closing) return;
    m_Closing = true;
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(CLOSE_ACTION);
}

void TrackIsOnlineUIManager::Update() { m_AutoCloseTimer.Update(); }

void TrackIsOnlineUIManager::CleanUp() {
    if (UI::UIButton* confirm = m_ConfirmButton.get())
        confirm->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &TrackIsOnlineUIManager::ClosePopup));
    m_AutoCloseTimer.Stop();
    m_AutoCloseTimer.OnDone = nullptr;
    // Killing the sequence also drops its final callback, which would otherwise start the timer
    // again after this clean-up.
    m_IconSequence.Kill();
}

void TrackIsOnlineUIManager::DescribeFields(Engine::FieldTable<TrackIsOnlineUIManager>& f) {
    f.Field("m_ConfirmButton", &TrackIsOnlineUIManager::m_ConfirmButton);
    f.Field("m_HintUIButtonEffect", &TrackIsOnlineUIManager::m_HintUIButtonEffect);
    f.Field("m_NetworkIcon", &TrackIsOnlineUIManager::m_NetworkIcon);
}

void TrackIsOnlinePopupView::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoading(parameters);
    if (TrackIsOnlineUIManager* ui = m_UIManager.get()) ui->Initialize();
}

void TrackIsOnlinePopupView::OnViewOpened() {
    View::OnViewOpened();
    if (TrackIsOnlineUIManager* ui = m_UIManager.get()) ui->PlayIconAnimation();
    VOController::PlayVoiceOver(ONLINE_VO);
}

void TrackIsOnlinePopupView::OnViewClosed() {
    View::OnViewClosed();
    if (TrackIsOnlineUIManager* ui = m_UIManager.get()) ui->CleanUp();
}

void TrackIsOnlinePopupView::DescribeFields(Engine::FieldTable<TrackIsOnlinePopupView>& f) {
    f.Field("m_UIManager", &TrackIsOnlinePopupView::m_UIManager);
}

}  // namespace Tamsel::Racing
