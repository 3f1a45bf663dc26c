/*
 * Runs a timed effect with touch input switched off until it ends. PlayDeleteAnimation starts the
 * explosion, particles and timeline together and sets a timer to the explosion clip's length.
 * Update drives the timeline from that timer, and the timer's end calls OnAnimationEnd, which
 * stops everything and gives touches back.
 */
#include "game/menus/MainMenuDeleteTrackAnimationHandler.h"

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/animations/TamselAnimator.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

namespace {

void SetHandlingTouches(bool handling) {
    // Without a touch manager there is nothing to switch, so the call does nothing.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(handling);
}

}  // namespace

void MainMenuDeleteTrackAnimationHandler::DescribeFields(Engine::FieldTable<MainMenuDeleteTrackAnimationHandler>& f) {
    f.Field("m_ExplosionAnimation", &MainMenuDeleteTrackAnimationHandler::m_ExplosionAnimation);
    f.Field("m_SpecialChangeColourSprite", &MainMenuDeleteTrackAnimationHandler::m_SpecialChangeColourSprite);
    f.Field("m_Timeline", &MainMenuDeleteTrackAnimationHandler::m_Timeline);
    f.Field("m_Particles", &MainMenuDeleteTrackAnimationHandler::m_Particles);
    f.Field("m_SpecialSpriteColour", &MainMenuDeleteTrackAnimationHandler::m_SpecialSpriteColour);
}

void MainMenuDeleteTrackAnimationHandler::PlayDeleteAnimation() {
    SetHandlingTouches(false);
    float length = 0.0f;
    if (Animations::TamselAnimator* explosion = m_ExplosionAnimation.get()) {
        explosion->gameObject()->SetActive(true);
        explosion->PlayDefaultAnimation();
        // The first default clip sets how long touches stay off; with no animator or no clip the
        // timer is started with 0.
        if (!explosion->DefaultAnimations().empty() && explosion->DefaultAnimations().front() != nullptr)
            length = explosion->DefaultAnimations().front()->length();
    }
    // The callback is set before the start, so the timer never runs without its way back to
    // OnAnimationEnd.
    m_Timer.OnDone = [this] { OnAnimationEnd(); };
    m_Timer.Start(length);
    for (const auto& particles : m_Particles)
        if (Engine::ParticleSystem* system = particles.get()) system->Play(true);
    if (Engine::Director* timeline = m_Timeline.get()) {
        timeline->setTime(0.0);
        timeline->Play();
    }
}

void MainMenuDeleteTrackAnimationHandler::Update() {
    if (!m_Timer.IsStarted()) return;
    m_Timer.Update();
    // The update above may have ended the timer; checking again keeps a finished run from
    // evaluating the timeline once more.
    if (!m_Timer.IsStarted()) return;
    if (Engine::Director* timeline = m_Timeline.get()) timeline->Evaluate(m_Timer.TimeSpent());
    // Set again on each running frame, after the timeline is evaluated, so this colour is the one
    // that stays.
    if (Sprites::TamselSprite* sprite = m_SpecialChangeColourSprite.get()) sprite->SetColor(m_SpecialSpriteColour);
}

void MainMenuDeleteTrackAnimationHandler::OnAnimationEnd() {
    if (Engine::Director* timeline = m_Timeline.get()) timeline->Stop();
    for (const auto& particles : m_Particles)
        if (Engine::ParticleSystem* system = particles.get()) system->Stop(true);
    if (Animations::TamselAnimator* explosion = m_ExplosionAnimation.get()) explosion->gameObject()->SetActive(false);
    SetHandlingTouches(true);
}

}  // namespace Tamsel::Racing
