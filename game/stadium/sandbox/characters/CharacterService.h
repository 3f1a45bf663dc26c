// The sandbox service that owns the scene's trucks: the list of trucks it
// updates, one loader per truck name, the current truck (the one the player
// drives) and its changes, the trucks' shadow positions for the shaders,
// moving a truck out of another's way, and swapping the current truck for
// another with a short delayed transition.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/core/pausing/IPausable.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"
#include "game/stadium/sandbox/services/SerializedService.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Pausing {
class PausableComponent;
}  // namespace Tamsel::Pausing

namespace KOVA::Characters {

class Character;
class CharacterLoader;

// The loaders belong to this class through unique_ptr, while m_Characters merely points at trucks,
// so clearing that list deletes none of them. A truck's eCharacterName ties its records together:
// it keys the loader, the load time and the pending entry, so code that adds or drops one of these
// has to keep the others in step.
class CharacterService : public Services::SerializedService, public Tamsel::Pausing::IPausable {
public:
    using LoadedCallback = std::function<void(CharacterLoader*)>;

    // Seconds; it is also the starting length of m_SwapCharacterDelayTimer, which is built from it
    // in the member list below.
    static constexpr float SWAP_CHARACTER_DELAY = 0.5f;
    static constexpr float SWAP_CHARACTER_SPAWN_POSITION_OFFSET = 3.0f;
    static constexpr float SWAP_CHARACTER_SPAWN_NEAR_OFFSET = 0.5f;
    // A squared distance: 35 * 35 = 1225, so it stands for 35 units. Compare it with a squared
    // length; a plain distance of 40 would wrongly count as near.
    static constexpr float SWAP_CHARACTER_MAX_DISTANCE_SQUARED = 1225.0f;
    static constexpr int ACTIVE_CHARACTER_PRIORITY = 45;
    static constexpr int DEFAULT_CHARACTER_PRIORITY = 50;
    static constexpr int MAX_SHADOWS = 5;
    static constexpr float IN_VEHICLE_SHADOW_RADIUS = 1.56f;
    static constexpr std::string_view MONSTER_TRUCK_PREFIX = "MonsterTruckCharacter_";
    static constexpr std::string_view LOG_TAG = "CharacterService";
    /// A load that has not completed after this long is given up.
    static constexpr float LOAD_TIME_OUT = 30.0f;
    /// Rings of candidates FixCharacterOverlap tries before the truck keeps its place.
    static constexpr int MAX_OVERLAP_ATTEMPTS = 3;

    CharacterService();
    // Defined out of line because CharacterLoader and PausableComponent are merely declared here,
    // and unique_ptr needs the complete type to delete them. Defaulting it in this header would
    // not compile.
    ~CharacterService() override;

    // Initialization, update and clean-up each have their own priority enum, so the service's
    // place in one order can change without moving it in the other two.
    Services::eServiceInitializationPriority InitializationPriority() const override {
        return Services::eServiceInitializationPriority::Character;
    }
    Services::eServiceUpdatePriority UpdatePriority() const override {
        return Services::eServiceUpdatePriority::Character;
    }
    Services::eServiceCleanUpPriority CleanUpPriority() const override {
        return Services::eServiceCleanUpPriority::Character;
    }

    // Scene settings (tests set them before Initialize).
    void SetInitCharactersOnInitialization(bool value) { m_InitCharactersOnInitialization = value; }
    void SetUserCharacterSpawnLocation(Engine::Transform* location) { m_UserCharacterSpawnLocation = location; }
    // Takes raw pointers, while the member keeps an Engine::Ref for each truck.
    void SetCharactersInScene(std::vector<Character*> characters);
    Engine::Transform* CharactersAnchor() const { return m_CharactersAnchor.get(); }
    void SetCharactersAnchor(Engine::Transform* anchor) { m_CharactersAnchor = anchor; }
    void SetInitialCurrentCharacterName(eCharacterName name) { m_InitialCurrentCharacterName = name; }
    Engine::Transform* CharacterSwapRaycastHeightAnchor() const { return m_CharacterSwapRaycastHeightAnchor.get(); }
    void SetCharacterSwapRaycastHeightAnchor(Engine::Transform* anchor) { m_CharacterSwapRaycastHeightAnchor = anchor; }

    // Null until a truck has been made current, so callers have to check it.
    Character* CurrentCharacter() const { return m_CurrentCharacter.get(); }
    bool IsCurrentCharacterSet() const { return m_IsCurrentCharacterSet; }
    Character* IncomingCharacter() const { return m_CharacterToSwapTo.get(); }
    eCharacterName PreviousCharacterName() const { return m_PreviousCharacterName; }
    bool CanSwapCharacters() const { return m_CanSwapCharacters; }
    void SetCanSwapCharacters(bool value) { m_CanSwapCharacters = value; }
    bool SetShadowsOnLateUpdate() const { return m_ShadowsEnabled; }
    /// False clears the shader array at once.
    void SetSetShadowsOnLateUpdate(bool value);
    // The live list, not a copy. Code that loads or unloads trucks while looping over it can
    // invalidate the loop's iterators; copy the list first in that case.
    const std::vector<Character*>& Characters() const { return m_Characters; }
    CharacterLoader* GetLoader(eCharacterName name) const;
    Engine::Vector3 CharacterSwapSpawnPosition() const { return m_CharacterSwapSpawnPosition; }

    void AddOnCurrentCharacterChanged(Tamsel::Event<Character*>::Handler handler) {
        m_OnCurrentCharacterChanged.Add(std::move(handler));
    }
    // Removal is given a handler to match, so a listener has to keep the one it added. A handler
    // that captures an object must be removed before that object dies.
    void RemoveOnCurrentCharacterChanged(const Tamsel::Event<Character*>::Handler& handler) {
        m_OnCurrentCharacterChanged.Remove(handler);
    }
    // This event carries no argument, so a listener has to ask the service which trucks are there.
    void AddOnCharacterLoadedAndInitialized(Tamsel::Event<>::Handler handler) {
        m_OnCharacterLoadedAndInitialized.Add(std::move(handler));
    }
    void RemoveOnCharacterLoadedAndInitialized(const Tamsel::Event<>::Handler& handler) {
        m_OnCharacterLoadedAndInitialized.Remove(handler);
    }

    // The service contract.
    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void LateUpdateService(float deltaTime) override;
    void CleanUp() override;
    void OnPause() override;
    void OnResume() override;

    void InitAndSpawnCharacters(Engine::Transform* customSpawnLocation);
    // An empty optional means no override, which differs from a zero vector: Vector3 (0, 0, 0) is
    // a real position. The callback is empty by default and must be tested before it is called,
    // since calling an empty std::function throws.
    void LoadOtherCharacter(eCharacterName characterName, LoadedCallback onCharacterLoaded = {},
                            std::optional<Engine::Vector3> positionOverride = std::nullopt,
                            std::optional<Engine::Vector3> rotationOverride = std::nullopt);
    void SetAsCurrentCharacter(Character* newCurrentCharacter);
    Character* GetCharacter(eCharacterName characterName) const;
    void SetActive(eCharacterName characterName, bool active);
    void UnloadCharacter(eCharacterName characterName);
    void FixCharacterOverlap(Character* characterToCheck);
    bool TrySwapCharacter(eCharacterName characterName, bool forceSpawnNear, bool snapTransition,
                          std::optional<Engine::Vector3> spawnPosition = std::nullopt);
    bool AreAllLoadersDone() const;
    void PlaceCharacter(Character* character, Engine::Transform* customSpawnLocation);
    // Static, so it sees neither the swap position nor the anchors; the caller has to pass in
    // whatever placement it wants.
    static void PlaceCharacterInWorld(Character* character, std::optional<Engine::Vector3> positionOverride,
                                      std::optional<Engine::Vector3> rotationOverride);

    static void DescribeFields(Engine::FieldTable<CharacterService>& fields);

private:
    // Why a load was asked for. The kind goes in with LoadCharacter, is kept in PendingLoad and
    // comes back out in CompleteLoad, so one loading path can end differently for a first load, an
    // extra truck or a swap.
    enum class eLoadKind { Initial, Other, SwapSnap, SwapDelayed };
    // A request waiting for its loader. The vector of these can hold one name several times, while
    // the loader map has one entry per name, so two requests for one truck can each keep a
    // callback.
    struct PendingLoad {
        eCharacterName name;
        eLoadKind kind;
        LoadedCallback callback;
    };

    void LoadCharacter(eCharacterName characterName, eLoadKind kind, LoadedCallback onCharacterLoaded,
                       std::optional<Engine::Vector3> positionOverride,
                       std::optional<Engine::Vector3> rotationOverride);
    void OnLoaderDone(CharacterLoader* loader);
    void CompleteLoad(CharacterLoader* loader, eLoadKind kind, const LoadedCallback& callback);
    Character* TakeLoadedCharacter(CharacterLoader* loader);
    void RaiseLoadedWhenAllDone();
    void CheckLoadTimeOuts(float deltaTime);
    void NotifyCurrentCharacterChanged();
    void StartCharacterSwappingSequence(Character* newCharacter, bool snapTransition);
    // Takes no truck, so whatever the step needs has to be in the swap members before the delay
    // timer runs out.
    void OnSwapStep();
    void WriteShadowPositions();
    static void SetHandlingTouches(bool value);

    // Settings.
    bool m_InitCharactersOnInitialization = false;
    Engine::Ref<Engine::Transform> m_UserCharacterSpawnLocation;
    std::vector<Engine::Ref<Character>> m_CharactersInScene;
    Engine::Ref<Engine::Transform> m_CharactersAnchor;
    eCharacterName m_InitialCurrentCharacterName = eCharacterName::NONE;
    Engine::Ref<Engine::Transform> m_CharacterSwapRaycastHeightAnchor;

    // Run time.
    Engine::Ref<Character> m_CurrentCharacter;
    // Raw pointers, which do not become null when a truck is destroyed, so a truck has to leave
    // this list before it goes.
    std::vector<Character*> m_Characters;
    // Erasing an entry destroys its loader and leaves any pointer from GetLoader dangling. Adding
    // entries is harmless to such pointers, as each loader has its own allocation.
    std::map<eCharacterName, std::unique_ptr<CharacterLoader>> m_CharacterLoaders;
    // Kept apart from the loader map, so erasing a loader does not erase its time; a stale entry
    // would count against the next load of that name.
    std::map<eCharacterName, float> m_LoadTimes;
    std::vector<PendingLoad> m_PendingLoads;
    bool m_HasStartedInitCharacters = false;
    Engine::Vector3 m_CharacterSwapSpawnPosition;
    Engine::Vector3 m_CharacterSwapSpawnEulerAngle;
    std::unique_ptr<Tamsel::Pausing::PausableComponent> m_PausableComponent;
    Tamsel::Event<> m_OnCharacterLoadedAndInitialized;
    std::function<void(bool)> m_OnSwapCharacterFormDone;
    Utilities::ManualUpdateTimer m_SwapCharacterDelayTimer{SWAP_CHARACTER_DELAY};
    // The truck and its name are separate because a name can be noted before there is a truck
    // object to refer to.
    Engine::Ref<Character> m_CharacterToSwapTo;
    eCharacterName m_CharacterNameToSwapTo = eCharacterName::NONE;
    eCharacterName m_PreviousCharacterName = eCharacterName::NONE;
    bool m_CanSwapCharacters = true;
    bool m_ShadowsEnabled = true;
    Tamsel::Event<Character*> m_OnCurrentCharacterChanged;
    std::vector<Engine::Vector4> m_CharacterPositions;
    // A flag of its own, not derived from m_CurrentCharacter, so code that changes one has to
    // consider the other.
    bool m_IsCurrentCharacterSet = false;
};

}  // namespace KOVA::Characters
