// Plays a set of particle systems every waitingTime seconds of unpaused
// time (and once at start when asked), for the seasonal main menu.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/timing/AutoTimer.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace RXMainMenu::Seasonal {

class PeriodicPlayParticles : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayParticles();
    void CleanUpTimer();
    void OnCycleCompleted(Tamsel::Timing::ITimer& timer);

    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
    float waitingTime = 1.0f;
    bool playOnStart = false;

    static void DescribeFields(Engine::FieldTable<PeriodicPlayParticles>& f);

private:
    std::unique_ptr<Tamsel::Timing::AutoTimer> _timer;  // run time
};

}  // namespace RXMainMenu::Seasonal
