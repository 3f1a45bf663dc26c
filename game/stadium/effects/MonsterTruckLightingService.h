// The arena's light show: the directional light loops through a list of
// colours (entry 0 is the show's default colour), and the laser machines'
// beams take the alpha of their "_TintColor" from the show. The intro runs
// its own lasers faster; the gameplay lasers stand for the rest of the run.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace Engine {
class Light;
class Transform;
}  // namespace Engine

namespace KOVA::WorldObjects {
class LaserMachineBehaviour;
}  // namespace KOVA::WorldObjects

namespace KOVA::Services {

class MonsterTruckLightingService : public SerializedService {
public:
    /// The shader property id of "_TintColor", looked up once.
    static int TintColor();

    // The lighting shares the particle handler's place in every order.
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::SandboxVFXHandler;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::SandboxVFXHandler; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::SandboxVFXHandler; }

    /// Caches the light's colour and the lasers' alpha.
    void Initialize() override;

    /// The intro's alpha and speed without the default colour; the intro
    /// lasers shown, the gameplay lasers hidden.
    void StartIntroLightingSequence();
    /// Loops the light through the colours, one step of the show duration
    /// divided by the speed each. With the default colour the loop waits one
    /// step and starts at entry 0; without it, it starts at entry 1.
    void StartLightingSequence(float speedMultiplier, bool includeDefaultLight);
    /// Ends the loop where it is going; the default lighting back on request.
    void StopLightingSequence(bool setDefaultLighting);
    /// The cached light colour and laser alpha; the gameplay lasers shown.
    void SetDefaultLighting();
    /// Ends the loop, jumping to its end.
    void KillTween();
    /// The alpha of every beam's own "_TintColor", keeping its colour.
    void SetLaserAlpha(float alpha);
    void RevertToDefaultLaserAlpha() { SetLaserAlpha(_cachedLaserAlpha); }

    void OnPause();
    void OnResume();

    // The scene's settings.
    void SetDirectionalLight(Engine::Light* light) { _directionalLight = light; }
    std::vector<Engine::Color>& ColorSequence() { return _colorSequence; }
    void SetColorShowDuration(float seconds) { _colorShowDuration = seconds; }
    void SetRandomizeColorSequence(bool value) { _randomizeColorSequence = value; }
    std::vector<Engine::Ref<WorldObjects::LaserMachineBehaviour>>& LaserMachineBehaviours() {
        return _laserMachineBehaviours;
    }
    void SetIntroLaserParent(Engine::Transform* parent) { _introLaserParent = parent; }
    void SetGameplayLaserParent(Engine::Transform* parent) { _gameplayLaserParent = parent; }

    Engine::Color CachedLightColor() const { return _cachedLightColor; }
    float CachedLaserAlpha() const { return _cachedLaserAlpha; }
    /// The running colour loop (an empty handle when none runs).
    const Engine::Tweening::Sequence& Tweener() const { return _tweener; }
    /// The colours of the running loop, in the order it shows them.
    const std::vector<Engine::Color>& CurrentColorSequence() const { return _currentColorSequence; }

    static void DescribeFields(Engine::FieldTable<MonsterTruckLightingService>& fields);

protected:
    void OnDestroy() override { KillTween(); }

private:
    void SetLaserGroups(bool intro);

    Engine::Ref<Engine::Light> _directionalLight;  // the arena light
    std::vector<Engine::Color> _colorSequence;     // entry 0 is the default colour of the show
    float _colorShowDuration = 5.0f;               // seconds per colour at speed 1
    bool _randomizeColorSequence = false;
    float _introSequenceSpeedMultiplier = 2.0f;
    float _introSequenceLaserAlpha = 1.0f;
    std::vector<Engine::Ref<WorldObjects::LaserMachineBehaviour>> _laserMachineBehaviours;
    Engine::Ref<Engine::Transform> _introLaserParent;
    Engine::Ref<Engine::Transform> _gameplayLaserParent;

    Engine::Color _cachedLightColor = Engine::Color::white;
    float _cachedLaserAlpha = 1.0f;
    Engine::Tweening::Sequence _tweener;
    std::vector<Engine::Color> _currentColorSequence;  // the working copy, shuffled on request
};

}  // namespace KOVA::Services
