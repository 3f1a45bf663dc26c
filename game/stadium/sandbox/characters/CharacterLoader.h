// Loads one monster truck from the asset catalog by name, instantiates it
// and hands it over; the character service keeps one loader per name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace KOVA::Characters {

class Character;

class CharacterLoader {
public:
    using Handle = Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>;
    using LoaderEvent = Tamsel::Event<CharacterLoader*>;

    explicit CharacterLoader(eCharacterName characterName,
                             std::optional<Engine::Vector3> positionOverride = std::nullopt,
                             std::optional<Engine::Vector3> rotationOverride = std::nullopt);
    ~CharacterLoader();
    CharacterLoader(const CharacterLoader&) = delete;
    CharacterLoader& operator=(const CharacterLoader&) = delete;

    Character* GetCharacter() const { return m_Character.get(); }
    eCharacterName CharacterName() const { return m_CharacterName; }
    bool IsLoaded() const { return m_Loaded; }
    const std::optional<Engine::Vector3>& SpawnPositionOverride() const { return m_SpawnPositionOverride; }
    const std::optional<Engine::Vector3>& SpawnRotationOverride() const { return m_SpawnRotationOverride; }
    LoaderEvent& OnAssetsLoaded() { return m_OnAssetsLoaded; }

    /// Starts loading prefix + the character's name; nothing once a load has started.
    void LoadAssets(std::string_view prefix);
    bool HasStartedLoading() const { return !m_Handles.empty(); }
    bool HasLoaded() const { return m_Loaded && m_Character.get() != nullptr; }
    void UnloadAssets(bool cleanUpCharacter);
    void CleanUp();

private:
    void OnLoadCompleted(Handle handle);

    Engine::Ref<Character> m_Character;
    LoaderEvent m_OnAssetsLoaded;
    std::vector<Handle> m_Handles;
    eCharacterName m_CharacterName;
    bool m_Loaded = false;
    std::optional<Engine::Vector3> m_SpawnPositionOverride;
    std::optional<Engine::Vector3> m_SpawnRotationOverride;
};

}  // namespace KOVA::Characters
