/*
 * Holds what the stadium's states share: the level loader, the score counter, the streak count,
 * the hints and the crowd sound. Initialize and Cleanup form a pair guarded by m_HasSetUp, and
 * LoadLevel belongs between them, because the score handler must be listening when a level's world
 * objects announce their scores. Those announcements build m_LevelMaxScore, and UpdateScoreUI
 * turns a score into a fill height between two anchors and feeds the streak count. PrepareRestart
 * takes the level out but keeps its asset, then sends the machine back to INITIALIZE.
 */
#include "game/stadium_mode/MonsterTruckStadiumContext.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/audio/VOController.h"
#include "game/audio/players/GameSFX.h"
#include "game/audio/players/MonsterTruckSFXPlayer.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"

namespace RXN {

using Tamsel::Racing::Utilities::GameEventDispatcher;
namespace Tweening = Engine::Tweening;

namespace {

const std::vector<std::string>& NoLevels() {
    // The level getters return references, so the empty list has to outlive the call.
    static const std::vector<std::string> s_None;
    return s_None;
}

/// The material's clip vector with its fourth component at the height, set at once or tweened.
Tweening::TweenHandle SetClipHeight(Engine::Material* material, float height, float duration,
                                    Tweening::TweenCallback onComplete = {}) {
    if (material == nullptr) return {};
    // The whole vector is read first so that the other three components keep their values when it
    // is written back or used as the tween's goal.
    Engine::Vector4 clip = material->GetVector(MonsterTruckStadiumContext::CLIP_WORLD_MIN_MAX);
    clip.w = height;
    if (duration <= 0.0f) {
        material->SetVector(MonsterTruckStadiumContext::CLIP_WORLD_MIN_MAX, clip);
        return {};
    }
    // Manual tweens advance only when the manual update is driven, not with the engine's normal
    // frame update.
    Tweening::Tween tween = Tweening::DOVector(material, clip, MonsterTruckStadiumContext::CLIP_WORLD_MIN_MAX, duration)
                                .SetUpdate(Tweening::UpdateType::Manual);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

void MoveToHeight(Engine::Transform* transform, float height) {
    if (transform == nullptr) return;
    Engine::Vector3 position = transform->position();
    position.y = height;
    transform->setPosition(position);
}

/// A copy of the renderer's shared material, now the renderer's own.
std::shared_ptr<Engine::Material> CopySharedMaterial(Engine::MeshRenderer* renderer) {
    // Clip heights are written to these materials; without a copy the change would show on every
    // renderer sharing the material.
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return nullptr;
    auto copy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
    renderer->setSharedMaterial(copy);
    return copy;
}

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace

MonsterTruckStadiumContext::MonsterTruckStadiumContext() : m_StreakTimer(0.0f, false) {}

// Repeats part of Cleanup for a context destroyed without it: the score handler is bound to this
// object and must not stay registered after it is gone.
MonsterTruckStadiumContext::~MonsterTruckStadiumContext() {
    m_ScoreTween.Kill();
    m_ScoreGlowTween.Kill();
    GameEventDispatcher::RemoveEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumContext::OnScoreEvent});
}

void MonsterTruckStadiumContext::DescribeFields(Engine::FieldTable<MonsterTruckStadiumContext>& f) {
    using C = MonsterTruckStadiumContext;
    f.Field("m_LevelLoader", &C::m_LevelLoader);
    f.Field("m_ScorePanel", &C::m_ScorePanel);
    f.Field("m_InactivityHintTransform", &C::m_InactivityHintTransform);
    f.Field("m_HintManager", &C::m_HintManager);
    f.Field("m_TreatToPosition", &C::m_TreatToPosition);
    f.Field("m_ScoreCounter", &C::m_ScoreCounter);
    f.Field("m_ScoreCounterGlow", &C::m_ScoreCounterGlow);
    f.Field("m_ScoreCounterFlare", &C::m_ScoreCounterFlare);
    f.Field("m_FlareParent", &C::m_FlareParent);
    f.Field("m_FlareParticles", &C::m_FlareParticles);
    f.Field("m_CounterTopAnchor", &C::m_CounterTopAnchor);
    f.Field("m_CounterBottomAnchor", &C::m_CounterBottomAnchor);
    f.Field("m_StreakVOKey", &C::m_StreakVOKey);
    f.Field("m_CrowdLoopStartKey", &C::m_CrowdLoopStartKey);
    f.Field("m_CrowdLoopKey", &C::m_CrowdLoopKey);
    f.Field("m_CrowdLoopEndKey", &C::m_CrowdLoopEndKey);
    f.Field("m_MonsterTruckSFXPlayer", &C::m_MonsterTruckSFXPlayer);
    f.Field("m_StreakThreshold", &C::m_StreakThreshold);
}

void MonsterTruckStadiumContext::Initialize(const Tamsel::Racing::ParameterDictionary& parameters) {
    Tamsel::Racing::MachineContext::Initialize(parameters);
    // The base class is initialised on every call, while the set-up below runs once until Cleanup
    // clears the flag.
    if (m_HasSetUp) return;
    m_HasSetUp = true;
    GameEventDispatcher::AddEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumContext::OnScoreEvent});

    // The materials are copied before the first UpdateScoreUI below, which writes its clip heights
    // into the copies.
    m_ScoreCounterMaterial = CopySharedMaterial(m_ScoreCounter.get());
    m_ScoreGlowMaterial = CopySharedMaterial(m_ScoreCounterGlow.get());
    if (Engine::GameObject* flare = m_ScoreCounterFlare.get()) flare->SetActive(false);
    if (const Engine::Transform* bottom = m_CounterBottomAnchor.get())
        MoveToHeight(m_TreatToPosition.get(), bottom->position().y);

    m_ConfigHelper = Tamsel::Configurations::DynamicConfiguration::Create<MonsterTruckStadiumConfiguration>();
    m_ConfigHelper->Load();

    // Empties the counter at once; a score of 0 does not count towards a streak.
    UpdateScoreUI(0.0f, 0.0f);
    if (Tamsel::Racing::HintManager* hints = m_HintManager.get()) hints->Initialize();

    m_WheelsEarned = 0;
    m_StreakCount = 0;
    m_StreakTimer.OnDone = [this] { OnStreakTimerDone(); };

    if (Tamsel::Racing::Audio::MonsterTruckSFXPlayer* sounds = m_MonsterTruckSFXPlayer.get()) sounds->Initialize();

    m_CharacterService = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    m_HasCharacterService = m_CharacterService.get() != nullptr;
}

void MonsterTruckStadiumContext::UpdateContext(float deltaTime) {
    Tamsel::Racing::MachineContext::UpdateContext(deltaTime);
    if (!m_HasCharacterService) return;
    // The reference is read again each frame because the service may have gone since Initialize.
    // Without it, neither the hint manager nor the streak timer is updated.
    KOVA::Characters::CharacterService* characters = m_CharacterService.get();
    if (characters == nullptr) return;
    if (KOVA::Characters::Character* truck = characters->CurrentCharacter())
        truck->SetupHintAnchorPosition(m_InactivityHintTransform.get());
    if (Tamsel::Racing::HintManager* hints = m_HintManager.get()) hints->UpdateManager(deltaTime);
    m_StreakTimer.Update();
}

void MonsterTruckStadiumContext::LoadLevel(MTStadiumLevelLoader::LevelLoadedHandler onLevelLoaded) {
    // Cleared before the loader starts, because the level's objects add their announcements as
    // they come up, and a later reset could drop some of them.
    m_LevelMaxScore = 0.0f;
    if (MTStadiumLevelLoader* loader = m_LevelLoader.get())
        loader->Initialize(std::move(onLevelLoaded), FixedProgressionLevels(), RandomProgressionLevels());
}

const std::vector<std::string>& MonsterTruckStadiumContext::FixedProgressionLevels() const {
    return m_ConfigHelper ? m_ConfigHelper->FixedProgressionLevels : NoLevels();
}

const std::vector<std::string>& MonsterTruckStadiumContext::RandomProgressionLevels() const {
    return m_ConfigHelper ? m_ConfigHelper->RandomProgressionLevels : NoLevels();
}

void MonsterTruckStadiumContext::SetConfigLevelMaxScore(std::string_view level) {
    // Despite the function's name, this stores the level's multiplier, not a score. Without a
    // configuration the same fallback applies as for a configured value not above 0.
    m_ConfigLevelScoreMultiplier = m_ConfigHelper ? m_ConfigHelper->GetWinScoreMultiplier(level)
                                                  : MonsterTruckStadiumConfiguration::FALLBACK_WIN_SCORE_MULTIPLIER;
}

void MonsterTruckStadiumContext::OnScoreEvent(MTStadiumScoreEvent& scoreEvent) {
    // Points scored are counted by the PLAY state; here only the announcements add to the target.
    if (scoreEvent.IsInitializeScore()) m_LevelMaxScore += scoreEvent.ScoreChange();
}

float MonsterTruckStadiumContext::CounterFillHeight(float ratio) const {
    const Engine::Transform* bottom = m_CounterBottomAnchor.get();
    const Engine::Transform* top = m_CounterTopAnchor.get();
    if (bottom == nullptr || top == nullptr) return 0.0f;
    const float low = bottom->position().y;
    // With anchors at heights 2 and 6, a ratio of 0.25 gives 3, and a ratio of 1.5 is held at 6,
    // so a score beyond the target does not overfill the counter.
    return low + std::clamp(ratio, 0.0f, 1.0f) * (top->position().y - low);
}

void MonsterTruckStadiumContext::UpdateScoreUI(float score, float duration) {
    const float maxScore = MaxScore();
    // A target of 0 shows an empty counter instead of dividing by zero.
    const float ratio = maxScore != 0.0f ? score / maxScore : 0.0f;
    m_ScoreTween.Kill();
    const float height = CounterFillHeight(ratio);
    // The treat target and the flare's parent jump to the new height at once, while the fill may
    // still be moving towards it.
    MoveToHeight(m_TreatToPosition.get(), height);
    MoveToHeight(m_FlareParent.get(), height);
    if (Engine::ParticleSystem* particles = m_FlareParticles.get()) particles->Play();

    if (duration > 0.0f) {
        if (ratio > COUNTER_FLARE_MIN_RATIO)
            if (Engine::GameObject* flare = m_ScoreCounterFlare.get()) flare->SetActive(true);
        // The callbacks capture references and test them when they run, because the nodes may be
        // destroyed before the tween ends.
        const Engine::Ref<Engine::GameObject> flare = m_ScoreCounterFlare;
        m_ScoreTween = SetClipHeight(m_ScoreCounterMaterial.get(), height, duration, [flare] {
            if (Engine::GameObject* node = flare.get()) node->SetActive(false);
        });
        SetActive(m_ScoreCounterGlow.get(), true);
        m_ScoreGlowTween.Kill();
        const Engine::Ref<Engine::MeshRenderer> glow = m_ScoreCounterGlow;
        m_ScoreGlowTween =
            SetClipHeight(m_ScoreGlowMaterial.get(), height, duration, [glow] { SetActive(glow.get(), false); });
    } else {
        // No duration means no tween and no completion callback, so the flare and the glow are not
        // switched on in this branch.
        SetClipHeight(m_ScoreCounterMaterial.get(), height, 0.0f);
        SetClipHeight(m_ScoreGlowMaterial.get(), height, 0.0f);
    }
    // The counter's refreshes to 0 (set-up, restart) are no scoring events.
    if (score > 0.0f) CountScoringEvent();
}

void MonsterTruckStadiumContext::CountScoringEvent() {
    ++m_StreakCount;
    // The window opens with the first event and later ones do not extend it. With a threshold of
    // 3, three events within one window make a streak, but two at the end of one and one at the
    // start of the next do not.
    if (!m_StreakTimer.IsStarted()) m_StreakTimer.Start(STREAK_WINDOW);
}

void MonsterTruckStadiumContext::OnStreakTimerDone() {
    // The window can run out after PLAY has ended, so the state is checked here and not when the
    // events are counted.
    const Tamsel::Racing::MachineState* current = CurrentState();
    if (m_StreakCount >= m_StreakThreshold && current != nullptr &&
        current->StateID() == eMonsterTruckStadiumModeID::PLAY.Value())
        Tamsel::Racing::VOController::PlayVoiceOver(m_StreakVOKey, {}, 0.5f);
    // Reset whether or not the voice line played, so each window counts from 0.
    m_StreakCount = 0;
}

// Moves the two clip heights to a given ratio without a score behind it: the target, the treat
// position, the flare and the streak count are not involved. The ratio is clamped to between 0 and
// 1 as for a real score.
void MonsterTruckStadiumContext::FTUXSetScoreRatio(float ratio, float duration) {
    m_ScoreTween.Kill();
    const float height = CounterFillHeight(ratio);
    m_ScoreTween = SetClipHeight(m_ScoreCounterMaterial.get(), height, duration);
    m_ScoreGlowTween = SetClipHeight(m_ScoreGlowMaterial.get(), height, duration);
}

void MonsterTruckStadiumContext::TriggerScorePanel(bool show, bool useUnscaledTime, float duration) {
    Tamsel::UI::UIPanel* panel = m_ScorePanel.get();
    if (panel == nullptr) return;
    if (show)
        panel->Show(true, true, useUnscaledTime);
    else if (duration >= 0.0f)
        panel->Hide(duration, true, true, useUnscaledTime);
    else
        panel->Hide(true, true, useUnscaledTime);
}

void MonsterTruckStadiumContext::PrepareRestart() {
    // The PLAY state is told first, while the level is still in the scene. The cast gives null
    // when no such state is found, and the restart then goes on without it.
    if (auto* play = dynamic_cast<MonsterTruckStadiumPlayState*>(GetState(eMonsterTruckStadiumModeID::PLAY.Value())))
        play->OnRestart();
    m_LevelMaxScore = 0.0f;
    if (MTStadiumLevelLoader* loader = m_LevelLoader.get()) loader->CleanUp(true);
    // The state changes last: a load begun by the new state before the loader's CleanUp would be
    // cancelled by it, since that drops the subscribers and outdates the pending instance.
    TrySetState(eMonsterTruckStadiumModeID::INITIALIZE.Value());
}

void MonsterTruckStadiumContext::PlayCrowdAmbientSFX() {
    // The loop is started under CROWD_LOOP_TAG, and StopCrowdAmbientSFX names it by the same tag,
    // so the two must stay in step.
    Tamsel::Racing::Audio::GameSFX::PlayLoop(CROWD_LOOP_TAG, m_CrowdLoopStartKey, m_CrowdLoopKey, m_CrowdLoopEndKey);
}

void MonsterTruckStadiumContext::StopCrowdAmbientSFX() {
    Tamsel::Racing::Audio::GameSFX::StopLoop(CROWD_LOOP_TAG, true);
}

void MonsterTruckStadiumContext::Cleanup() {
    Tamsel::Racing::MachineContext::Cleanup();
    if (!m_HasSetUp) return;
    // Clearing the flag lets a later Initialize set everything up again, and makes a second
    // Cleanup stop after the base class's part.
    m_HasSetUp = false;
    m_CharacterService = nullptr;
    m_HasCharacterService = false;
    // The tweens go before the materials are released below, because they were started on plain
    // pointers to them.
    m_ScoreTween.Kill();
    m_ScoreGlowTween.Kill();
    // Unlike a restart, this unloads the level's asset and keeps no key, so the next load makes a
    // new choice.
    if (MTStadiumLevelLoader* loader = m_LevelLoader.get()) loader->CleanUp(false);
    SetActive(m_ScoreCounter.get(), false);
    SetActive(m_ScoreCounterGlow.get(), false);
    m_ScoreCounterMaterial = nullptr;
    m_ScoreGlowMaterial = nullptr;
    if (Tamsel::Racing::HintManager* hints = m_HintManager.get()) hints->CleanUp();
    m_StreakTimer.Stop();
    // The callback captures this context, so it is dropped along with the stopped timer.
    m_StreakTimer.OnDone = nullptr;
    if (Tamsel::Racing::Audio::MonsterTruckSFXPlayer* sounds = m_MonsterTruckSFXPlayer.get()) sounds->CleanUp();
    GameEventDispatcher::RemoveEventHandler<MTStadiumScoreEvent>({this, &MonsterTruckStadiumContext::OnScoreEvent});
}

}  // namespace RXN
