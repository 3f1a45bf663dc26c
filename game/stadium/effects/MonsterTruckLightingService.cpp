/*
 * Plays a looping colour show on the stadium's directional light and switches the laser machines
 * between their intro and gameplay looks. Initialize remembers the light's colour and a laser
 * alpha, which SetDefaultLighting relies on to undo a show, so it has to run before any show
 * starts. One tween handle carries the whole show: starting and stopping both clear it first, and
 * pausing and resuming act on it.
 */
#include "game/stadium/effects/MonsterTruckLightingService.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/core/extensions/IListExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/stadium/effects/LaserMachineBehaviour.h"

namespace KOVA::Services {

namespace {

constexpr std::string_view kLogTag = "Lighting";
constexpr std::string_view kTooFewColoursError =
    "[MonsterTruckLightingService] The colour sequence has no colour to start from: no light show.";

}  // namespace

int MonsterTruckLightingService::TintColor() {
    static const int id = Engine::Shader::PropertyToID("_TintColor");
    return id;
}

void MonsterTruckLightingService::DescribeFields(Engine::FieldTable<MonsterTruckLightingService>& fields) {
    using S = MonsterTruckLightingService;
    fields.Field("_directionalLight", &S::_directionalLight);
    fields.Field("_colorSequence", &S::_colorSequence);
    fields.Field("_colorShowDuration", &S::_colorShowDuration);
    fields.Field("_randomizeColorSequence", &S::_randomizeColorSequence);
    fields.Field("_introSequenceSpeedMultiplier", &S::_introSequenceSpeedMultiplier);
    fields.Field("_introSequenceLaserAlpha", &S::_introSequenceLaserAlpha);
    fields.Field("_laserMachineBehaviours", &S::_laserMachineBehaviours);
    fields.Field("_introLaserParent", &S::_introLaserParent);
    fields.Field("_gameplayLaserParent", &S::_gameplayLaserParent);
}

void MonsterTruckLightingService::Initialize() {
    if (const Engine::Light* light = _directionalLight.get()) _cachedLightColor = light->color;
    for (const Engine::Ref<WorldObjects::LaserMachineBehaviour>& ref : _laserMachineBehaviours) {
        // Each machine's first beam that exists stands for the whole machine, and the break below
        // leaves only the inner loop. A later machine overwrites the alpha of an earlier one, so
        // the last one read decides the value that is kept.
        const WorldObjects::LaserMachineBehaviour* machine = ref.get();
        if (machine == nullptr) continue;
        for (const Engine::Ref<Engine::LineRenderer>& beam : machine->LineRenderers()) {
            const Engine::LineRenderer* renderer = beam.get();
            if (renderer == nullptr) continue;
            if (const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial())
                _cachedLaserAlpha = material->GetColor(TintColor()).a;
            break;
        }
    }
}

void MonsterTruckLightingService::StartIntroLightingSequence() {
    SetLaserAlpha(_introSequenceLaserAlpha);
    StartLightingSequence(_introSequenceSpeedMultiplier, false);
    // The laser groups are switched even when no show could start, for example without a
    // directional light.
    SetLaserGroups(true);
}

// Builds one endless sequence that fades the light through the colours and back to the first one
// used. With four colours and no default light it visits 1, 2, 3 and then 1 again; with the
// default light it starts at 0 after a delay of one step. A multiplier of 2 halves each step, so
// the multiplier must not be zero.
void MonsterTruckLightingService::StartLightingSequence(float speedMultiplier, bool includeDefaultLight) {
    KillTween();
    // Shuffling works on a copy, so the order set in the scene is kept for the next start.
    _currentColorSequence = _colorSequence;
    if (_randomizeColorSequence) Tamsel::Extensions::IListExtensions::Shuffle(_currentColorSequence);
    const float step = _colorShowDuration / speedMultiplier;
    Engine::Light* light = _directionalLight.get();
    if (light == nullptr) return;
    const std::size_t first = includeDefaultLight ? 0 : 1;
    // Without the default light, index 0 is skipped and at least two colours are needed. The old
    // show has already been stopped by now, so returning here leaves the light without one.
    if (first >= _currentColorSequence.size()) {
        Tamsel::Debugging::Detamsel::LogError(kLogTag, kTooFewColoursError, this);
        return;
    }
    // The tweens hold a reference and look the light up on each access: once it is gone, reading
    // gives white and writing does nothing.
    Engine::Ref<Engine::Light> ref(light);
    auto colourTo = [ref](Engine::Color colour, float duration) {
        return Engine::Tweening::DOColor([ref] { return ref ? ref->color : Engine::Color::white; },
                                         [ref](Engine::Color value) {
                                             if (Engine::Light* target = ref.get()) target->color = value;
                                         },
                                         colour, duration)
            .SetTarget(static_cast<const Engine::Object*>(ref.get()));
    };
    _tweener = Engine::Tweening::Tweens::NewSequence();
    if (includeDefaultLight) _tweener.SetDelay(step);
    for (std::size_t i = first; i < _currentColorSequence.size(); ++i)
        _tweener.Append(colourTo(_currentColorSequence[i], step).SetEase(Engine::Tweening::Ease::OutQuad));
    // Each loop ends on the colour it began with, so the restart does not make the light jump.
    _tweener.Append(colourTo(_currentColorSequence[first], step));
    _tweener.SetLoops(-1, Engine::Tweening::LoopType::Restart).SetTarget(static_cast<const Engine::Object*>(light));
}

void MonsterTruckLightingService::StopLightingSequence(bool setDefaultLighting) {
    // The tween goes first; a show still running would overwrite the restored colour.
    KillTween();
    if (setDefaultLighting) SetDefaultLighting();
}

void MonsterTruckLightingService::SetDefaultLighting() {
    if (Engine::Light* light = _directionalLight.get()) light->color = _cachedLightColor;
    RevertToDefaultLaserAlpha();
    SetLaserGroups(false);
}

void MonsterTruckLightingService::KillTween() {
    Tamsel::Racing::TweenUtility::Destroy(_tweener, true);
    _tweener = {};
}

// Changes only the alpha of each beam's tint and keeps its colour. Empty machines, beams and
// materials are skipped.
void MonsterTruckLightingService::SetLaserAlpha(float alpha) {
    for (const Engine::Ref<WorldObjects::LaserMachineBehaviour>& ref : _laserMachineBehaviours) {
        const WorldObjects::LaserMachineBehaviour* machine = ref.get();
        if (machine == nullptr) continue;
        for (const Engine::Ref<Engine::LineRenderer>& beam : machine->LineRenderers()) {
            Engine::LineRenderer* renderer = beam.get();
            if (renderer == nullptr) continue;
            const std::shared_ptr<Engine::Material> material = renderer->material();
            if (!material) continue;
            Engine::Color tint = material->GetColor(TintColor());
            tint.a = alpha;
            material->SetColor(TintColor(), tint);
        }
    }
}

// The two groups are exclusive: showing one hides the other, and a parent that is not set is
// passed over.
void MonsterTruckLightingService::SetLaserGroups(bool intro) {
    if (Engine::Transform* parent = _introLaserParent.get()) parent->gameObject()->SetActive(intro);
    if (Engine::Transform* parent = _gameplayLaserParent.get()) parent->gameObject()->SetActive(!intro);
}

void MonsterTruckLightingService::OnPause() {
    if (_tweener.IsActive()) _tweener.Pause();
}

void MonsterTruckLightingService::OnResume() {
    // After KillTween the handle is empty, so resuming does not bring back a stopped show.
    if (_tweener.IsActive() && !_tweener.IsPlaying()) _tweener.Play();
}

}  // namespace KOVA::Services
