/*
 * Keeps the list of trucks in play, loads further ones by name and decides which one is current. A
 * request goes through LoadCharacter, waits in m_PendingLoads until its CharacterLoader reports
 * back, and is finished by CompleteLoad according to its load kind. A swap picks a spawn place,
 * then uses a listed truck or takes the same loading route, and ends in OnSwapStep. UpdateService
 * drives the swap timer, the load time-outs and the trucks, while LateUpdateService sends the
 * shadow positions to the shaders. Initialize must run before a delayed swap, since it sets the
 * timer's callback.
 */
#include "game/stadium/sandbox/characters/CharacterService.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Shader.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/pausing/PausableComponent.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterLoader.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"
#include "game/stadium/sandbox/utilities/SpawnHelper.h"

namespace KOVA::Characters {

namespace {

constexpr std::string_view kShadowKey = ShaderConstants::CommonKeys::BLOB_SHADOW_POSITIONS;

// Does nothing for a null truck, a truck without a NavigationController or a controller without an
// agent, so callers need no checks of their own.
void SetAvoidancePriority(Character* character, int priority) {
    NavigationController* navigation =
        character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    if (navigation != nullptr && navigation->Agent() != nullptr) navigation->Agent()->setAvoidancePriority(priority);
}

// Compares the squared length, so vectors shorter than about 0.00001 units count as zero. The
// spawn searches below read such a vector as "no place found".
bool IsZero(Engine::Vector3 v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace

CharacterService::CharacterService() { m_CharacterPositions.reserve(MAX_SHADOWS * 4); }

CharacterService::~CharacterService() = default;

// Initialize is what copies this list into m_Characters, so a list set after that call does not
// reach the trucks in play.
void CharacterService::SetCharactersInScene(std::vector<Character*> characters) {
    m_CharactersInScene.assign(characters.begin(), characters.end());
}

CharacterLoader* CharacterService::GetLoader(eCharacterName name) const {
    auto found = m_CharacterLoaders.find(name);
    return found != m_CharacterLoaders.end() ? found->second.get() : nullptr;
}

void CharacterService::SetSetShadowsOnLateUpdate(bool value) {
    m_ShadowsEnabled = value;
    if (value) return;
    // Zeros are sent once on switching off, because LateUpdateService stops writing and the last
    // positions would otherwise stay in the global array.
    m_CharacterPositions.assign(MAX_SHADOWS, Engine::Vector4(0, 0, 0, 0));
    Engine::Shader::SetGlobalVectorArray(kShadowKey, m_CharacterPositions);
}

void CharacterService::Initialize() {
    SerializedService::Initialize();
    m_SwapCharacterDelayTimer.SetIsHandlingPauseManager(true);
    m_SwapCharacterDelayTimer.OnDone = [this] { OnSwapStep(); };
    if (!m_CharactersInScene.empty()) {
        for (const auto& character : m_CharactersInScene)
            if (Character* live = character.get()) m_Characters.push_back(live);
        // The first live scene truck becomes current by direct assignment, so
        // m_OnCurrentCharacterChanged is not raised here.
        if (m_CurrentCharacter.get() == nullptr && !m_Characters.empty()) {
            m_CurrentCharacter = m_Characters.front();
            m_IsCurrentCharacterSet = true;
        }
    }
    if (m_InitCharactersOnInitialization) InitAndSpawnCharacters(nullptr);
    m_PausableComponent = std::make_unique<Tamsel::Pausing::PausableComponent>(this);
}

void CharacterService::InitAndSpawnCharacters(Engine::Transform* customSpawnLocation) {
    if (m_HasStartedInitCharacters) return;
    m_HasStartedInitCharacters = true;
    if (!m_Characters.empty()) {
        // Walks a copy, because a change to m_Characters during a truck's Initialize would
        // invalidate the iterators.
        for (Character* character : std::vector<Character*>(m_Characters))
            character->Initialize(character == m_CurrentCharacter.get(), true);
        PlaceCharacter(m_CurrentCharacter.get(), customSpawnLocation);
        return;
    }
    if (m_InitialCurrentCharacterName != eCharacterName::NONE)
        LoadCharacter(m_InitialCurrentCharacterName, eLoadKind::Initial, {}, std::nullopt, std::nullopt);
}

// A custom location wins over m_UserCharacterSpawnLocation; with neither, the truck stays where it
// is.
void CharacterService::PlaceCharacter(Character* character, Engine::Transform* customSpawnLocation) {
    if (character == nullptr) return;
    Engine::Transform* place =
        customSpawnLocation != nullptr ? customSpawnLocation : m_UserCharacterSpawnLocation.get();
    if (place == nullptr) return;
    character->transform()->setPosition(place->position());
    character->transform()->setLocalEulerAngles(place->localEulerAngles());
}

// Unlike in PlaceCharacter, a missing value does not leave the truck alone: it is moved to the
// origin or given zero local rotation.
void CharacterService::PlaceCharacterInWorld(Character* character, std::optional<Engine::Vector3> positionOverride,
                                             std::optional<Engine::Vector3> rotationOverride) {
    if (character == nullptr) return;
    character->transform()->setPosition(positionOverride.value_or(Engine::Vector3::zero));
    character->transform()->setLocalEulerAngles(rotationOverride.value_or(Engine::Vector3::zero));
}

void CharacterService::LoadOtherCharacter(eCharacterName characterName, LoadedCallback onCharacterLoaded,
                                          std::optional<Engine::Vector3> positionOverride,
                                          std::optional<Engine::Vector3> rotationOverride) {
    LoadCharacter(characterName, eLoadKind::Other, std::move(onCharacterLoaded), positionOverride, rotationOverride);
}

// Serves a loaded truck at once and queues the request otherwise. Requests for one name share a
// loader, so a second request during a load adds a pending entry but neither starts another load
// nor resets the clock. The loader keeps the overrides of the request that created it.
void CharacterService::LoadCharacter(eCharacterName characterName, eLoadKind kind, LoadedCallback onCharacterLoaded,
                                     std::optional<Engine::Vector3> positionOverride,
                                     std::optional<Engine::Vector3> rotationOverride) {
    auto& slot = m_CharacterLoaders[characterName];
    if (!slot) slot = std::make_unique<CharacterLoader>(characterName, positionOverride, rotationOverride);
    CharacterLoader* loader = slot.get();
    if (loader->HasLoaded()) {
        CompleteLoad(loader, kind, onCharacterLoaded);
        return;
    }
    // The pending entry, the handler and the load time are all in place before LoadAssets, so a
    // load that finished within that call would still find its request and clear its clock.
    m_PendingLoads.push_back({characterName, kind, std::move(onCharacterLoaded)});
    loader->OnAssetsLoaded().Add({this, &CharacterService::OnLoaderDone});
    if (!loader->HasStartedLoading()) {
        m_LoadTimes[characterName] = 0.0f;
        loader->LoadAssets(MONSTER_TRUCK_PREFIX);
    }
}

void CharacterService::OnLoaderDone(CharacterLoader* loader) {
    loader->OnAssetsLoaded().Remove({this, &CharacterService::OnLoaderDone});
    m_LoadTimes.erase(loader->CharacterName());
    if (!loader->HasLoaded()) {
        // A load that ends without a truck (no such catalog entry, no character on it) is given up.
        Tamsel::Detamsel::LogError(LOG_TAG, std::string("Loading ") + std::string(MONSTER_TRUCK_PREFIX) +
                                                std::string(CharacterNameOf(loader->CharacterName())) +
                                                " gave no truck; it is given up.");
        const eCharacterName name = loader->CharacterName();
        std::erase_if(m_PendingLoads, [name](const PendingLoad& pending) { return pending.name == name; });
        // Unloading empties the loader's handles, so it no longer counts as started:
        // AreAllLoadersDone stops waiting for it, and a later request may try again. The callbacks
        // of the dropped requests do not run.
        loader->UnloadAssets(true);
        RaiseLoadedWhenAllDone();
        return;
    }
    // Matching requests are moved out before the first is completed, because a callback may call
    // LoadCharacter and grow m_PendingLoads. With requests A, B, A and loader A done, the first A
    // is taken at index 0, B slides to 0 and is passed over, and the second A is taken at index 1;
    // B stays queued.
    std::vector<PendingLoad> ready;
    for (std::size_t i = 0; i < m_PendingLoads.size();) {
        if (m_PendingLoads[i].name == loader->CharacterName()) {
            ready.push_back(std::move(m_PendingLoads[i]));
            m_PendingLoads.erase(m_PendingLoads.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const PendingLoad& pending : ready) CompleteLoad(loader, pending.kind, pending.callback);
}

// Lists the loader's truck unless it is there already, which also brings back one that
// SetAsCurrentCharacter took off the list. The result is looked up by the name the truck itself
// reports, so it is null if no listed truck bears the loader's name.
Character* CharacterService::TakeLoadedCharacter(CharacterLoader* loader) {
    if (loader->HasLoaded()) {
        Character* character = loader->GetCharacter();
        if (m_CharactersAnchor.get() != nullptr) character->transform()->SetParent(m_CharactersAnchor.get(), true);
        if (std::find(m_Characters.begin(), m_Characters.end(), character) == m_Characters.end())
            m_Characters.push_back(character);
    }
    return GetCharacter(loader->CharacterName());
}

// Initial makes the truck current, Other parks it as DEACTIVATED, and the two swap kinds hand it
// to the swap sequence. A null truck skips those steps, but the loaded event may still be raised
// and, for Other, the callback still runs.
void CharacterService::CompleteLoad(CharacterLoader* loader, eLoadKind kind, const LoadedCallback& callback) {
    Character* character = TakeLoadedCharacter(loader);
    switch (kind) {
        case eLoadKind::Initial:
            PlaceCharacterInWorld(character, loader->SpawnPositionOverride(), loader->SpawnRotationOverride());
            if (character != nullptr) {
                character->Initialize(true, true);
                SetAsCurrentCharacter(character);
            }
            RaiseLoadedWhenAllDone();
            break;
        case eLoadKind::Other:
            PlaceCharacterInWorld(character, loader->SpawnPositionOverride(), loader->SpawnRotationOverride());
            if (character != nullptr) {
                character->Initialize(true, true);
                if (CharacterContext* context = character->GetCharacterContext())
                    context->SetState(eCharacterStateID::DEACTIVATED.Value());
            }
            RaiseLoadedWhenAllDone();
            if (callback) callback(loader);
            break;
        case eLoadKind::SwapSnap:
        case eLoadKind::SwapDelayed:
            if (character != nullptr) {
                // TrySwapCharacter chose this place before the load began, possibly many frames
                // ago, and the member carries it over.
                character->transform()->setPosition(m_CharacterSwapSpawnPosition);
                character->Initialize(true, false);
                StartCharacterSwappingSequence(character, kind == eLoadKind::SwapSnap);
            }
            RaiseLoadedWhenAllDone();
            break;
    }
}

void CharacterService::RaiseLoadedWhenAllDone() {
    if (AreAllLoadersDone()) m_OnCharacterLoadedAndInitialized.Invoke();
}

// A loader is busy from the start of its load until it has a live truck. One that was not started,
// or was unloaded, has no handles and holds nothing up; with no loaders at all the result is true.
bool CharacterService::AreAllLoadersDone() const {
    return std::none_of(m_CharacterLoaders.begin(), m_CharacterLoaders.end(), [](const auto& entry) {
        return entry.second->HasStartedLoading() && !entry.second->HasLoaded();
    });
}

// Adds the frame time to each running load and gives up those that reach LOAD_TIME_OUT. The clock
// starts at zero when the load starts, so time spent by later requests for the same name is not
// counted separately.
void CharacterService::CheckLoadTimeOuts(float deltaTime) {
    if (m_LoadTimes.empty()) return;
    bool gaveUp = false;
    for (auto it = m_LoadTimes.begin(); it != m_LoadTimes.end();) {
        it->second += deltaTime;
        CharacterLoader* loader = GetLoader(it->first);
        if (loader == nullptr || loader->HasLoaded()) {
            it = m_LoadTimes.erase(it);
            continue;
        }
        if (it->second < LOAD_TIME_OUT) {
            ++it;
            continue;
        }
        Tamsel::Detamsel::LogError(LOG_TAG, std::string("Loading ") + std::string(MONSTER_TRUCK_PREFIX) +
                                                std::string(CharacterNameOf(it->first)) +
                                                " did not complete; it is given up.");
        // This handler is removed first, then UnloadAssets detaches the loader from its handles,
        // so a late completion is not acted on.
        loader->OnAssetsLoaded().Remove({this, &CharacterService::OnLoaderDone});
        loader->UnloadAssets(true);
        const eCharacterName name = it->first;
        std::erase_if(m_PendingLoads, [name](const PendingLoad& pending) { return pending.name == name; });
        it = m_LoadTimes.erase(it);
        gaveUp = true;
    }
    // Raised once after the walk, since a listener may start a new load and so change m_LoadTimes
    // while it is being iterated.
    if (gaveUp) RaiseLoadedWhenAllDone();
}

// The former current truck leaves m_Characters, so the update, pause and shadow loops no longer
// reach it and GetCharacter does not find it. Swapping back to a truck that came from a loader
// therefore goes through LoadCharacter, which finds it loaded and lists it again. Passing null or
// the truck that is already current changes nothing and raises no event.
void CharacterService::SetAsCurrentCharacter(Character* newCurrentCharacter) {
    if (newCurrentCharacter == nullptr || newCurrentCharacter == m_CurrentCharacter.get()) return;
    if (std::find(m_Characters.begin(), m_Characters.end(), newCurrentCharacter) == m_Characters.end())
        m_Characters.push_back(newCurrentCharacter);
    Character* previous = m_CurrentCharacter.get();
    if (previous != nullptr) {
        std::erase(m_Characters, previous);
        SetAvoidancePriority(previous, DEFAULT_CHARACTER_PRIORITY);
    }
    SetAvoidancePriority(newCurrentCharacter, ACTIVE_CHARACTER_PRIORITY);
    m_PreviousCharacterName = previous != nullptr ? previous->CharacterName() : eCharacterName::NONE;
    m_CurrentCharacter = newCurrentCharacter;
    m_IsCurrentCharacterSet = true;
    NotifyCurrentCharacterChanged();
}

void CharacterService::NotifyCurrentCharacterChanged() {
    Character* current = m_CurrentCharacter.get();
    if (current == nullptr) {
        Engine::Debug::LogError("Tried Notifying with no characters");
        return;
    }
    m_OnCurrentCharacterChanged.Invoke(current);
}

Character* CharacterService::GetCharacter(eCharacterName characterName) const {
    for (Character* character : m_Characters)
        if (character != nullptr && character->CharacterName() == characterName) return character;
    return nullptr;
}

void CharacterService::SetActive(eCharacterName characterName, bool active) {
    if (Character* character = GetCharacter(characterName)) character->SetActiveStatus(active, false);
}

void CharacterService::UnloadCharacter(eCharacterName characterName) {
    // Going backwards, an erase shifts only entries that were already checked. The list drops its
    // raw pointers before UnloadAssets destroys the truck; a truck without a loader is just taken
    // off the list.
    for (std::size_t i = m_Characters.size(); i-- > 0;)
        if (m_Characters[i] != nullptr && m_Characters[i]->CharacterName() == characterName)
            m_Characters.erase(m_Characters.begin() + static_cast<std::ptrdiff_t>(i));
    if (CharacterLoader* loader = GetLoader(characterName)) loader->UnloadAssets(true);
}

void CharacterService::UpdateService(float deltaTime) {
    SerializedService::UpdateService(deltaTime);
    m_SwapCharacterDelayTimer.UpdateTimer(deltaTime);
    CheckLoadTimeOuts(deltaTime);
    // Uses an index and reads the size anew on each pass, because a truck's update may add or
    // remove trucks, and growth of the vector would leave iterators dangling.
    for (std::size_t i = 0; i < m_Characters.size(); ++i)
        if (Character* character = m_Characters[i]; character != nullptr && !character->IsDeactivated())
            character->UpdateCharacter(deltaTime);
}

void CharacterService::LateUpdateService(float deltaTime) {
    SerializedService::LateUpdateService(deltaTime);
    for (std::size_t i = 0; i < m_Characters.size(); ++i)
        if (Character* character = m_Characters[i]; character != nullptr && !character->IsDeactivated())
            character->LateUpdateCharacter(deltaTime);
    if (m_ShadowsEnabled) WriteShadowPositions();
}

// Rebuilds the shadow array from the active, named trucks, with the position in x, y, z and the
// shadow radius in w.
void CharacterService::WriteShadowPositions() {
    m_CharacterPositions.clear();
    for (Character* character : m_Characters) {
        if (character == nullptr || character->IsDeactivated() || character->CharacterName() == eCharacterName::NONE)
            continue;
        const Engine::Vector3 p = character->transform()->position();
        m_CharacterPositions.emplace_back(p.x, p.y, p.z, IN_VEHICLE_SHADOW_RADIUS);
    }
    if (Character* current = m_CurrentCharacter.get()) {
        const LocalTransformController* body = current->GetCharacterController<LocalTransformController>();
        const Engine::Transform* reference =
            body != nullptr && body->LocalTransform() != nullptr ? body->LocalTransform() : current->transform();
        const Engine::Vector3 origin = reference->position();
        auto distance = [origin](const Engine::Vector4& entry) {
            return (Engine::Vector3(entry.x, entry.y, entry.z) - origin).sqrMagnitude();
        };
        // Puts the trucks nearest to the current one first, so that the resize below cuts off the
        // farthest. Squared distances 25, 0 and 4 become 0, 4 and 25; with room for two, the truck
        // at 25 would get no shadow. Without a current truck the list order stands.
        std::sort(
            m_CharacterPositions.begin(), m_CharacterPositions.end(),
            [&distance](const Engine::Vector4& a, const Engine::Vector4& b) { return distance(a) < distance(b); });
    }
    // The array sent has exactly MAX_SHADOWS entries, and unused ones are zero, radius included.
    m_CharacterPositions.resize(MAX_SHADOWS, Engine::Vector4(0, 0, 0, 0));
    Engine::Shader::SetGlobalVectorArray(kShadowKey, m_CharacterPositions);
}

// Deactivated trucks are told as well, unlike in UpdateService, so a truck that is reactivated
// later has not missed a pause or resume.
void CharacterService::OnPause() {
    for (Character* character : m_Characters)
        if (character != nullptr) character->OnPause();
}

void CharacterService::OnResume() {
    for (Character* character : m_Characters)
        if (character != nullptr) character->OnResume();
}

// Moves a truck away from others that stand too close, taking them one at a time. The candidate
// place is carried from one truck to the next and written to the transform only at the end; if the
// search fails, the start position is restored.
void CharacterService::FixCharacterOverlap(Character* characterToCheck) {
    if (characterToCheck == nullptr) return;
    const Engine::Vector3 start = characterToCheck->transform()->position();
    Engine::Vector3 candidate = start;
    std::vector<Engine::Vector3> blocking;
    // The limit is 3 units, compared as squares: a truck 2 units away gives 4 and blocks, one
    // exactly 3 units away gives 9 and does not.
    auto isBlocked = [&blocking](Engine::Vector3 point) {
        return std::any_of(blocking.begin(), blocking.end(),
                           [point](Engine::Vector3 b) { return (b - point).sqrMagnitude() < 9.0f; });
    };
    for (Character* other : std::vector<Character*>(m_Characters)) {
        if (other == nullptr || other == characterToCheck || !other->gameObject()->activeInHierarchy()) continue;
        const Engine::Vector3 position = other->transform()->position();
        if ((position - candidate).sqrMagnitude() >= 9.0f) continue;
        blocking.push_back(position);
        int spawnIndex = 0;
        // The search radius grows with each attempt, so the third looks at three times the offset.
        // A zero candidate sets the counter to the limit, the increment takes it past, and the
        // next pass ends in the warning. The count starts again for each blocking truck.
        for (int attempt = 1; isBlocked(candidate) || IsZero(candidate); ++attempt) {
            if (attempt > MAX_OVERLAP_ATTEMPTS) {
                Tamsel::Detamsel::LogWarning(LOG_TAG,
                                             "FixCharacterOverlap found no free place; the truck keeps its "
                                             "position.");
                characterToCheck->transform()->setPosition(start);
                return;
            }
            candidate = Utilities::SpawnHelper::GetNextSpawnPosition(
                spawnIndex, *other->transform(), static_cast<float>(attempt) * SWAP_CHARACTER_SPAWN_POSITION_OFFSET,
                true, m_CharacterSwapRaycastHeightAnchor.get());
            if (IsZero(candidate)) attempt = MAX_OVERLAP_ATTEMPTS;  // the search gave up: no place to try
        }
    }
    characterToCheck->transform()->setPosition(candidate);
}

// Starts a swap, and true means just that: the new truck may still have to load or wait for the
// delay timer. False comes back before the current truck is touched, when swapping is off, there
// is no current truck, the same truck is asked for or its state does not allow a swap.
bool CharacterService::TrySwapCharacter(eCharacterName characterName, bool forceSpawnNear, bool snapTransition,
                                        std::optional<Engine::Vector3> spawnPosition) {
    if (!m_CanSwapCharacters) return false;
    Character* current = m_CurrentCharacter.get();
    if (current == nullptr) {
        Tamsel::Detamsel::LogError(LOG_TAG, "Current Character is null, try swap character aborted!");
        return false;
    }
    m_CharacterNameToSwapTo = characterName;
    if (characterName == current->CharacterName() || !eCharacterStateID::IsSwapAble(current->CurrentStateID()))
        return false;
    if (CharacterContext* context = current->GetCharacterContext())
        context->SetState(eCharacterStateID::DEACTIVATED.Value());
    Character* target = GetCharacter(characterName);
    Engine::Vector3 place;
    bool spawnNear = true;
    if (spawnPosition) {
        place = *spawnPosition;
    } else {
        spawnNear = target == nullptr || forceSpawnNear;
        if (!spawnNear) {
            const float distance = (target->transform()->position() - current->transform()->position()).sqrMagnitude();
            const Culling::CullingGroupHandler* culling = target->GetCullingGroupHandler();
            // A listed truck is fetched only when it is both far off and not fully visible;
            // otherwise the swap goes to it where it stands. The distance is squared, so 12 units
            // enter as 144 and are compared with a squared limit.
            spawnNear =
                distance > SWAP_CHARACTER_MAX_DISTANCE_SQUARED && !(culling != nullptr && culling->IsAllVisible());
        }
        float radius = forceSpawnNear ? SWAP_CHARACTER_SPAWN_NEAR_OFFSET : SWAP_CHARACTER_SPAWN_POSITION_OFFSET;
        int spawnIndex = 0;
        bool switchedRadius = false;
        const Character* fallback = target != nullptr ? target : current;
        // Tries up to three sources in turn: the first radius around the current truck, the other
        // radius, then the position of the target, or of the current truck if there is no target.
        // A forced near spawn begins with the near offset, other swaps with the wider-named
        // default offset.
        while (true) {
            const Engine::Vector3 candidate =
                spawnNear ? Utilities::SpawnHelper::GetNextSpawnPosition(spawnIndex, *current->transform(), radius,
                                                                         true, m_CharacterSwapRaycastHeightAnchor.get())
                          : fallback->transform()->position();
            if (!IsZero(candidate)) {
                place = candidate;
                break;
            }
            if (spawnNear && !switchedRadius) {
                switchedRadius = true;
                spawnIndex = 0;
                radius = radius == SWAP_CHARACTER_SPAWN_NEAR_OFFSET ? SWAP_CHARACTER_SPAWN_POSITION_OFFSET
                                                                    : SWAP_CHARACTER_SPAWN_NEAR_OFFSET;
            } else if (spawnNear) {
                // Clearing this flag also keeps the target from being moved below, since its own
                // position is now the place.
                spawnNear = false;
            } else {
                Tamsel::Detamsel::LogWarning(LOG_TAG, "The swap found no spawn place; the truck keeps its position.");
                place = candidate;
                break;
            }
        }
    }
    m_CharacterSwapSpawnPosition = place;
    m_CharacterSwapSpawnEulerAngle = current->transform()->eulerAngles();
    // An explicit spawn position leaves spawnNear true, so a listed target is moved there as well.
    // It takes over the current truck's rotation, and its nav agent is switched off after the
    // move.
    if (target != nullptr && spawnNear) {
        target->transform()->setPosition(place);
        target->transform()->setEulerAngles(m_CharacterSwapSpawnEulerAngle);
        if (NavigationController* navigation = target->GetCharacterController<NavigationController>())
            navigation->EnableNavAgent(false);
    }
    if (target == nullptr)
        LoadCharacter(characterName, snapTransition ? eLoadKind::SwapSnap : eLoadKind::SwapDelayed, {}, std::nullopt,
                      std::nullopt);
    else
        StartCharacterSwappingSequence(target, snapTransition);
    SetHandlingTouches(false);
    return true;
}

// A snap stops a timer left from an earlier delayed swap, so that it cannot run OnSwapStep a
// second time. Otherwise the delay starts again from the beginning with the newest truck.
void CharacterService::StartCharacterSwappingSequence(Character* newCharacter, bool snapTransition) {
    m_CharacterToSwapTo = newCharacter;
    if (snapTransition) {
        m_SwapCharacterDelayTimer.Stop();
        OnSwapStep();
    } else {
        m_SwapCharacterDelayTimer.Restart();
    }
}

// Both references are looked up again here, because either truck may have gone during the delay;
// in that case the current truck is left unchanged. The incoming truck is activated before
// listeners hear of the change.
void CharacterService::OnSwapStep() {
    SetHandlingTouches(true);
    Character* incoming = m_CharacterToSwapTo.get();
    if (incoming != nullptr && m_CurrentCharacter.get() != nullptr) {
        incoming->SetActiveStatus(true, true);
        SetAsCurrentCharacter(incoming);
    }
    m_CharacterToSwapTo.reset();
}

void CharacterService::SetHandlingTouches(bool value) {
    if (!Tamsel::Input::TouchManager::IsInstanceNull())
        Tamsel::Input::TouchManager::Instance()->SetIsHandlingTouches(value);
}

void CharacterService::CleanUp() {
    SerializedService::CleanUp();
    // The callback is cleared before the stop, so no swap step can run while the trucks are being
    // taken down.
    m_SwapCharacterDelayTimer.OnDone = nullptr;
    m_SwapCharacterDelayTimer.Stop();
    m_CurrentCharacter.reset();
    m_IsCurrentCharacterSet = false;
    m_CharacterToSwapTo.reset();
    for (std::size_t i = m_Characters.size(); i-- > 0;)
        if (m_Characters[i] != nullptr) m_Characters[i]->CleanUp();
    // Emptied before the loaders destroy their trucks, so no raw pointer to a destroyed truck
    // stays in the list.
    m_Characters.clear();
    for (auto& [name, loader] : m_CharacterLoaders) {
        loader->OnAssetsLoaded().Clear();
        loader->UnloadAssets(true);
    }
    m_CharacterLoaders.clear();
    m_LoadTimes.clear();
    m_PendingLoads.clear();
    m_PausableComponent.reset();
    m_OnCharacterLoadedAndInitialized.Clear();
    m_OnSwapCharacterFormDone = nullptr;
}

// Just the setup values are described; run-time state such as the current truck, the loaders and
// the pending loads is left out.
void CharacterService::DescribeFields(Engine::FieldTable<CharacterService>& fields) {
    fields.Field("m_InitCharactersOnInitialization", &CharacterService::m_InitCharactersOnInitialization);
    fields.Field("m_UserCharacterSpawnLocation", &CharacterService::m_UserCharacterSpawnLocation);
    fields.Field("m_CharactersInScene", &CharacterService::m_CharactersInScene);
    fields.Field("m_CharactersAnchor", &CharacterService::m_CharactersAnchor);
    fields.Field("m_InitialCurrentCharacterName", &CharacterService::m_InitialCurrentCharacterName);
    fields.Field("m_CharacterSwapRaycastHeightAnchor", &CharacterService::m_CharacterSwapRaycastHeightAnchor);
}

}  // namespace KOVA::Characters
