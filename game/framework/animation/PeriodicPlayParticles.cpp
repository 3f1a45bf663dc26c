/*
 * One timer serves the whole life of the component: Awake makes it, Start sets it up, and each
 * completion plays the systems and starts it again. CleanUpTimer ends that cycle, and the null
 * checks let it be called more than once.
 */
#include "game/framework/animation/PeriodicPlayParticles.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace RXMainMenu::Seasonal {

void PeriodicPlayParticles::Awake() { _timer = std::make_unique<Tamsel::Timing::AutoTimer>(0.0f, false); }

void PeriodicPlayParticles::Start() {
    if (playOnStart) PlayParticles();
    // The timer is null if CleanUpTimer ran first; the start-up play above does not depend on it.
    if (!_timer) return;
    _timer->SetDuration(waitingTime);
    _timer->SetIsHandlingPauseManager(true);
    _timer->Completed().Add({this, &PeriodicPlayParticles::OnCycleCompleted});
    _timer->Start();
}

void PeriodicPlayParticles::OnCycleCompleted(Tamsel::Timing::ITimer& timer) {
    PlayParticles();
    // Rearming the same timer keeps the cycle going: with waitingTime 1 and playOnStart set, the
    // systems play at about 0, 1 and 2 seconds.
    timer.Reset();
    timer.Start();
}

void PeriodicPlayParticles::PlayParticles() {
    for (const Engine::Ref<Engine::ParticleSystem>& system : particles)
        if (system) system->Play();
}

void PeriodicPlayParticles::CleanUpTimer() {
    if (!_timer) return;
    _timer->Completed().Remove({this, &PeriodicPlayParticles::OnCycleCompleted});
    _timer->Dispose();
    _timer.reset();
}

void PeriodicPlayParticles::OnDestroy() { CleanUpTimer(); }

void PeriodicPlayParticles::DescribeFields(Engine::FieldTable<PeriodicPlayParticles>& f) {
    f.Field("particles", &PeriodicPlayParticles::particles);
    f.Field("waitingTime", &PeriodicPlayParticles::waitingTime);
    f.Field("playOnStart", &PeriodicPlayParticles::playOnStart);
}

}  // namespace RXMainMenu::Seasonal
