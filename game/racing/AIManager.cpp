/*
 * Gives each non-player car one driver and keeps the drivers, the difficulty, the group speed
 * controller and the pickup claims in step. Initialize has to provide the settings and difficulty
 * before StartRace, which clears the last race, creates a driver for each car and then builds the
 * group controller. UpdateManager advances them, and RemoveAll takes them down again for a
 * restart, a new race, CleanUp and the destructor. Drivers are held as Engine::Ref and may vanish
 * on their own, so the code here checks a reference before using it. Pickup claims are raw pointer
 * pairs, which is why they are dropped together with their drivers.
 */
#include "game/racing/AIManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/mode/AIManagerSettings.h"
#include "game/racing/mode/ai/AIDifficultyProgression.h"
#include "game/racing/mode/ai/speed/AIGroupController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

AIManager::AIManager() = default;
AIManager::~AIManager() { RemoveAll(); }

void AIManager::Initialize() {
    m_HasInit = true;
    // Settings handed over through SetSettings beforehand are kept; the asset is loaded only when
    // there are none and its type is registered. Without settings the manager still counts as
    // initialised, but StartRace creates nothing.
    if (!m_AIManagerSettings && Engine::TypeRegistry::Find<AIManagerSettings>() != nullptr)
        m_AIManagerSettings = Engine::Content::LoadAsset<AIManagerSettings>(AIManagerSettings::RESOURCE_PATH);
    if (!m_AIManagerSettings) {
        TRDetamsel::LogErrorFormat("AI", "[AIManager] No AI settings at '{0}': the race has no AI drivers.",
                                   AIManagerSettings::RESOURCE_PATH);
        return;
    }
    m_AIDifficulty = std::make_unique<AIDifficultyProgression>(m_AIManagerSettings->m_DifficultyProgression);
    m_AIDifficulty->Initialize();
}

// The settings are dropped too, so settings given through SetSettings must be given again before
// the next Initialize, or the asset is loaded instead.
void AIManager::CleanUp() {
    m_HasInit = false;
    RemoveAll();
    m_AIDifficulty.reset();
    m_AIManagerSettings.reset();
}

void AIManager::UpdateManager(float deltaTime) {
    if (!m_HasInit) return;
    // By index: a driver may leave during the pass.
    for (std::size_t i = 0; i < m_ActiveStateMachines.size(); ++i)
        if (AIAnimator* driver = m_ActiveStateMachines[i].get()) driver->UpdateAIAnimator(deltaTime);
    if (m_GroupSpeedController) m_GroupSpeedController->UpdateGroupController(deltaTime);
}

void AIManager::StartRace() {
    // Clearing comes before the early returns, so a race without AI cars or settings doesn't keep
    // the drivers of the last one.
    RemoveAll();
    VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    const int count = vehicles != nullptr ? vehicles->NumberOfNonPlayerVehicles() : 0;
    if (count < 1 || !m_AIManagerSettings) return;
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    const bool didFirstRace = ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::DID_FIRST_RACE_KEY);
    // The override has to be set before the difficulty is read for the persona choice below. It
    // applies only while the shortened onboarding is active and the first race isn't marked done.
    if (ftux != nullptr && ftux->SkipFtuxConfigActive() && !didFirstRace) SetDifficultyOverride(0);

    // -1 tells GetAIPersonas that there is no difficulty object.
    const float difficulty = m_AIDifficulty ? m_AIDifficulty->NormalizedDifficulty() : -1.0f;
    std::vector<const AIPersonaTemplate*> personas = m_AIManagerSettings->GetAIPersonas(count, difficulty);
    // Fisher-Yates shuffle, so that a persona's place in the list doesn't decide which car gets
    // it. With 3 personas, slot 2 swaps with one of 0 to 2, then slot 1 with one of 0 to 1. It
    // relies on the integer Range leaving out its upper bound.
    for (std::size_t i = personas.size(); i > 1; --i)
        std::swap(personas[i - 1], personas[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    // When there are fewer personas than cars, the rest pass null and get a random persona: with 5
    // cars and 3 personas, cars 3 and 4 do.
    for (int i = 0; i < count; ++i)
        CreateAIController(vehicles->GetNonPlayerVehicle(i), static_cast<std::size_t>(i) < personas.size()
                                                                 ? personas[static_cast<std::size_t>(i)]
                                                                 : nullptr);

    m_GroupSpeedController = std::make_unique<AIGroupController>(m_AIManagerSettings->m_GroupControllerPrefab);
    // A named local, because d is a reference to either object and must stay valid through the
    // Initialize call.
    const AIDifficultyProgression defaults;
    const AIDifficultyProgression& d = m_AIDifficulty ? *m_AIDifficulty : defaults;
    m_GroupSpeedController->Initialize(m_AIManagerSettings->m_BaseSpeedModifier, d.GroupDistanceMin(),
                                       d.GroupDistanceMax(), d.RubberBandPeriod(), d.RubberBandDistance(),
                                       d.VelocityCorrectionMin(), d.VelocityCorrectionMax(), d.PositionVarianceMin(),
                                       d.PositionVarianceMax(), d.EvaluationTimeMin(), d.EvaluationTimeMax());
}

void AIManager::ResetRace() { RemoveAll(); }

void AIManager::RemoveAll() {
    // The list is emptied before any driver is cleaned up, so code that asks this manager for a
    // driver during the teardown finds none, and changes to the member can't disturb this loop.
    const std::vector<Engine::Ref<AIAnimator>> drivers = std::move(m_ActiveStateMachines);
    m_ActiveStateMachines.clear();
    for (const auto& ref : drivers)
        if (AIAnimator* driver = ref.get()) {
            driver->CleanUp();
            Engine::Object::Destroy(driver->gameObject());
        }
    if (m_GroupSpeedController) {
        m_GroupSpeedController->CleanUp();
        m_GroupSpeedController.reset();
    }
    // Cleared last, so claims touched during the drivers' CleanUp go as well and no pointer to a
    // destroyed driver stays behind.
    m_SoughtPickups.clear();
}

void AIManager::CreateAIController(VehicleComponent* car) {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene == nullptr || !scene->IsBuilderMode()) return;
    CreateAIController(car, nullptr);
}

void AIManager::CreateAIController(VehicleComponent* car, const AIPersonaTemplate* persona) {
    // Keeps the rule of at most one driver per car; GetAIController returns the first match and
    // depends on it.
    if (car == nullptr || HasAIController(car)) return;
    if (persona == nullptr && m_AIManagerSettings) persona = m_AIManagerSettings->GetRandomPersona();
    if (persona == nullptr) return;
    Engine::GameObject* parent = car->Visual() != nullptr ? car->Visual() : car->gameObject();
    auto* node = Engine::GameObject::Create(persona->m_Name.empty() ? std::string("AIAnimator") : persona->m_Name);
    node->transform()->SetParent(parent->transform(), false);
    auto* animator = node->AddComponent<Engine::Animator>();
    // The driver's own update is meant to set the pace, in the order UpdateManager gives, rather
    // than the engine's animation step.
    animator->setUpdateMode(Engine::AnimatorUpdateMode::Manual);
    animator->setRuntimeAnimatorController(persona->StateGraph());
    auto* driver = node->AddComponent<AIAnimator>();
    driver->SetAnimator(animator);
    driver->SetPersona(persona->m_PersonaType);
    // Without a difficulty object the driver gets persona difficulty 0 and full steering accuracy
    // 1.
    const float difficulty = m_AIDifficulty ? m_AIDifficulty->GetPersonaDifficulty(persona->m_PersonaType) : 0.0f;
    const float accuracy = m_AIDifficulty ? m_AIDifficulty->SteeringAccuracy() : 1.0f;
    driver->Initialize(car, difficulty, accuracy);
    // Listed only once initialised, so UpdateManager can't reach a half-built driver; during its
    // own Initialize, GetAIController doesn't find it yet.
    m_ActiveStateMachines.emplace_back(driver);
    car->AIRemoveEdges();
}

AIManager::AIAnimator* AIManager::GetAIController(const VehicleComponent* car) const {
    for (const auto& ref : m_ActiveStateMachines)
        if (AIAnimator* driver = ref.get(); driver != nullptr && driver->Vehicle() == car) return driver;
    return nullptr;
}

bool AIManager::HasAIController(const VehicleComponent* car) const {
    return car != nullptr && GetAIController(car) != nullptr;
}

void AIManager::DestroyAIController(VehicleComponent* car) {
    AIAnimator* driver = GetAIController(car);
    if (driver == nullptr) return;
    // Unlisted before its CleanUp, so lookups no longer return it. Dead references are swept out
    // in the same pass.
    std::erase_if(m_ActiveStateMachines, [driver](const auto& ref) { return ref.get() == driver || !ref; });
    // Its claims go too, otherwise its pickups would stay taken for the other drivers.
    std::erase_if(m_SoughtPickups, [driver](const auto& entry) { return entry.second == driver; });
    driver->CleanUp();
    Engine::Object::Destroy(driver->gameObject());
}

// The motion is zeroed even for a car without a driver; DestroyAIController then simply returns.
void AIManager::StopAIVehicle(VehicleComponent* car) {
    if (car == nullptr) return;
    car->GetVehicleSimulationData().m_CurrentVelocityVector = {};
    car->GetVehicleSimulationData().m_EngineAcceleration = 0.0f;
    DestroyAIController(car);
}

// Without AI cars neither the difficulty nor the onboarding step changes. With them the step is
// saved even if there is no difficulty object, and StartRace reads it to stop forcing level 0.
void AIManager::OnRaceCompleted(float winningMargin) {
    const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles == nullptr || vehicles->NumberOfNonPlayerVehicles() < 1) return;
    if (m_AIDifficulty && m_AIManagerSettings)
        m_AIDifficulty->OnRaceCompleted(winningMargin, m_AIManagerSettings->m_DifficultyChange);
    ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::DID_FIRST_RACE_KEY);
}

float AIManager::GetRaceDistanceFromHumanPlayer(const VehicleComponent* vehicle) const {
    return m_GroupSpeedController ? m_GroupSpeedController->GetRaceDistanceFromHumanPlayer(vehicle) : 0.0f;
}

void AIManager::SetDifficultyOverride(int level) {
    if (m_AIDifficulty) m_AIDifficulty->SetDifficultyOverride(level);
}

int AIManager::CurrentDifficulty() const { return m_AIDifficulty ? m_AIDifficulty->CurrentDifficulty() : -1; }

// A driver passes itself as `except` to ignore its own claim. If only A seeks P, the answer for
// (P, A) is false and for (P, B) true.
bool AIManager::IsPickupSought(const Engine::Object* pickup, const AIAnimator* except) const {
    return std::any_of(m_SoughtPickups.begin(), m_SoughtPickups.end(),
                       [&](const auto& entry) { return entry.first == pickup && entry.second != except; });
}

// Each pickup and seeker pair is stored at most once, so claiming twice adds nothing and a single
// erase withdraws the claim. Another driver's claim on the same pickup isn't checked here; callers
// ask IsPickupSought for that.
void AIManager::SetPickupSought(const Engine::Object* pickup, const AIAnimator* seeker, bool sought) {
    if (pickup == nullptr) return;
    const auto found = std::find(m_SoughtPickups.begin(), m_SoughtPickups.end(), std::make_pair(pickup, seeker));
    if (sought && found == m_SoughtPickups.end()) m_SoughtPickups.emplace_back(pickup, seeker);
    if (!sought && found != m_SoughtPickups.end()) m_SoughtPickups.erase(found);
}

// Pointers are only compared, never followed, so this works on the address alone and removes the
// claims of all seekers.
void AIManager::ClearPickupSought(const Engine::Object* pickup) {
    std::erase_if(m_SoughtPickups, [pickup](const auto& entry) { return entry.first == pickup; });
}

}  // namespace Tamsel::Racing
