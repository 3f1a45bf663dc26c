/*
 * Runs the warning as a cycle driven by events, tweens and a timer. An accepted event starts the
 * fade-in, whose completion starts endless pulses; the timer's end starts the fade-out, whose
 * completion turns the renderers off. The running tweens sit in one list, and each phase empties
 * it before adding its own, so two phases never drive the same sprite. The hold timer advances
 * only through UpdateTime, which the owner has to call for the warning to end.
 */
#include "game/racing/hud/WrongWayUIHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/VOController.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleWrongWayGameEvent.h"
#include "game/framework/ui/WorldSpacePanel.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "RACE_WRONG_WAY");

using Utilities::GameEventDispatcher;
namespace Tw = Engine::Tweening;

namespace {

constexpr std::string_view kWrongWayVoiceOver = "RACE_WRONG_WAY";

}  // namespace

void WrongWayUIHandler::Initialize(GameEnums::ePlayerID playerID) {
    m_PlayerID = playerID;
    ResetSprites();
    if (WorldSpacePanel* panel = m_TitlePanel.get()) {
        panel->Initialize();
        panel->Hide(true);
    }
    m_AnimationSequenceTimer.SetIsHandlingPauseManager(true);
    m_AnimationSequenceTimer.OnDone = [this] { OnSequenceTimerDone(); };
    // Removing the handler before adding it keeps a repeated Initialize from registering it twice,
    // which would handle each event twice.
    GameEventDispatcher::RemoveEventHandler<VehicleWrongWayGameEvent>({this, &WrongWayUIHandler::OnWrongWay});
    GameEventDispatcher::AddEventHandler<VehicleWrongWayGameEvent>({this, &WrongWayUIHandler::OnWrongWay});
}

// Turning the handler off without a reset only blocks new events: a warning already up keeps
// pulsing and fades out when its timer ends.
void WrongWayUIHandler::SetActive(bool isActive, bool resetAnimation) {
    m_IsActive = isActive;
    if (resetAnimation) ResetAnimation();
}

void WrongWayUIHandler::ResetAnimation() {
    m_AnimationSequenceTimer.Stop();
    ResetSprites();
    if (WorldSpacePanel* panel = m_TitlePanel.get()) panel->Hide(true);
}

void WrongWayUIHandler::OnWrongWay(VehicleWrongWayGameEvent& wrongWay) {
    if (!m_IsActive || wrongWay.PlayerID() != m_PlayerID) return;
    FadeIn();
    if (WorldSpacePanel* panel = m_TitlePanel.get()) panel->Show();
    // Starting again replaces the time left: with a hold of 2 s, events at 0 s and 1.5 s end the
    // warning at 3.5 s.
    m_AnimationSequenceTimer.Start(m_SequenceDuration);
    VOController::PlayVoiceOver(kWrongWayVoiceOver);
}

void WrongWayUIHandler::FadeIn() {
    // The old tweens are dropped without completing. Completing a running fade-out would call
    // OnFadedOut and switch the renderers off in the middle of the new fade-in.
    KillTweens(false);
    SetRenderersEnabled(true);
    for (const Engine::Ref<Sprites::TamselSprite>* sprite :
         {&m_GridLeftSprite, &m_GridRightSprite, &m_GridMiddleSprite})
        m_FadeTweens.push_back(FadeSprite(*sprite, 1.0f));
    // All four fades last m_FadeTime, so one callback, on the overlay's fade, is enough to mark
    // the end of the phase.
    m_FadeTweens.push_back(FadeSprite(m_OverlaySprite, 1.0f).OnComplete([this] { OnFadedIn(); }));
}

void WrongWayUIHandler::OnFadedIn() {
    // Completes the grid fades, which may be a step short of their end, so that those sprites rest
    // at alpha 1 while the overlay pulses.
    KillTweens(true);
    if (Engine::Transform* title = m_TitleTransform.get())
        m_FadeTweens.push_back(Tw::DOScale(title, Engine::Vector3{1, 1, 1} * TITLE_PULSE_SCALE, m_FadeTime)
                                   .SetEase(Tw::Ease::InOutQuad)
                                   .SetLoops(-1, Tw::LoopType::Yoyo));
    // Starts from alpha 1 and swings to 0.5 and back. Each half takes m_FadeTime, so at 0.25 s a
    // full pulse lasts 0.5 s.
    m_FadeTweens.push_back(FadeSprite(m_OverlaySprite, OVERLAY_PULSE_ALPHA).SetLoops(-1, Tw::LoopType::Yoyo));
}

void WrongWayUIHandler::OnSequenceTimerDone() {
    if (WorldSpacePanel* panel = m_TitlePanel.get()) panel->Hide();
    // The pulses loop for ever and have to be killed here, or they would go on writing the
    // overlay's alpha against the fade-out.
    KillTweens(false);
    for (const Engine::Ref<Sprites::TamselSprite>* sprite :
         {&m_GridLeftSprite, &m_GridRightSprite, &m_GridMiddleSprite})
        m_FadeTweens.push_back(FadeSprite(*sprite, 0.0f));
    m_FadeTweens.push_back(FadeSprite(m_OverlaySprite, 0.0f).OnComplete([this] { OnFadedOut(); }));
}

void WrongWayUIHandler::OnFadedOut() {
    KillTweens(true);
    // Only now, with the fades finished, can the renderers go off; doing it when the timer ends
    // would cut the fade-out.
    SetRenderersEnabled(false);
}

void WrongWayUIHandler::UpdateTime(float deltaTime) { m_AnimationSequenceTimer.UpdateTimer(deltaTime); }

void WrongWayUIHandler::CleanUp() {
    // The tween callbacks, the timer callback and the event handler all hold this object, so each
    // is released here; OnDestroy relies on it.
    KillTweens(false);
    if (WorldSpacePanel* panel = m_TitlePanel.get()) panel->CleanUp();
    m_AnimationSequenceTimer.OnDone = nullptr;
    m_AnimationSequenceTimer.Stop();
    GameEventDispatcher::RemoveEventHandler<VehicleWrongWayGameEvent>({this, &WrongWayUIHandler::OnWrongWay});
}

void WrongWayUIHandler::ResetSprites() {
    // Tweens go first, since one still running would overwrite the zero alpha on its next step.
    KillTweens(false);
    for (const Engine::Ref<Sprites::TamselSprite>* sprite :
         {&m_OverlaySprite, &m_GridLeftSprite, &m_GridMiddleSprite, &m_GridRightSprite})
        if (Sprites::TamselSprite* s = sprite->get()) s->SetAlpha(0.0f);
    SetRenderersEnabled(false);
}

// Callers pass true only from the two fade callbacks, when the list holds finite fades; the
// endless pulses are ended with false.
void WrongWayUIHandler::KillTweens(bool complete) {
    // Completing a tween runs its callbacks, which may start new ones: take the list first.
    std::vector<Tw::Tween> tweens;
    tweens.swap(m_FadeTweens);
    for (Tw::Tween& tween : tweens) {
        if (!tween.IsActive()) continue;
        if (complete) tween.Complete(false);
        tween.Kill(false);
    }
}

void WrongWayUIHandler::SetRenderersEnabled(bool enabled) {
    for (const Engine::Ref<Sprites::TamselSprite>* sprite :
         {&m_OverlaySprite, &m_GridLeftSprite, &m_GridMiddleSprite, &m_GridRightSprite})
        if (Sprites::TamselSprite* s = sprite->get())
            if (Engine::MeshRenderer* renderer = s->MeshRenderer()) renderer->setEnabled(enabled);
}

Tw::Tween WrongWayUIHandler::FadeSprite(const Engine::Ref<Sprites::TamselSprite>& sprite, float alpha) const {
    // The lambdas keep their own copy of the reference and check it at each step. A missing sprite
    // reads as 0 and is not written, yet its tween still exists, so the phase callbacks on the
    // overlay's fade do not depend on an overlay being set.
    return Tw::DOFloat([sprite] { return sprite ? sprite->Alpha() : 0.0f; },
                       [sprite](float a) {
                           if (Sprites::TamselSprite* s = sprite.get()) s->SetAlpha(a);
                       },
                       alpha, m_FadeTime);
}

void WrongWayUIHandler::SetTitle(Engine::Transform* title, WorldSpacePanel* panel) {
    m_TitleTransform = title;
    m_TitlePanel = panel;
}

void WrongWayUIHandler::SetSprites(Sprites::TamselSprite* overlay, Sprites::TamselSprite* left,
                                   Sprites::TamselSprite* middle, Sprites::TamselSprite* right) {
    m_OverlaySprite = overlay;
    m_GridLeftSprite = left;
    m_GridMiddleSprite = middle;
    m_GridRightSprite = right;
}

void WrongWayUIHandler::DescribeFields(Engine::FieldTable<WrongWayUIHandler>& f) {
    f.Field("m_TitleTransform", &WrongWayUIHandler::m_TitleTransform);
    f.Field("m_TitlePanel", &WrongWayUIHandler::m_TitlePanel);
    f.Field("m_FadeTime", &WrongWayUIHandler::m_FadeTime);
    f.Field("m_OverlaySprite", &WrongWayUIHandler::m_OverlaySprite);
    f.Field("m_GridLeftSprite", &WrongWayUIHandler::m_GridLeftSprite);
    f.Field("m_GridMiddleSprite", &WrongWayUIHandler::m_GridMiddleSprite);
    f.Field("m_GridRightSprite", &WrongWayUIHandler::m_GridRightSprite);
    f.Field("m_SequenceDuration", &WrongWayUIHandler::m_SequenceDuration);
}

}  // namespace Tamsel::Racing
