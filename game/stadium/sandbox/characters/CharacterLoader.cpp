/*
 * Loads a truck prefab from the catalog without blocking, makes an instance of it and reports the
 * end of the load through an event. LoadAssets stores the handle and subscribes OnLoadCompleted,
 * which creates the truck and then raises the event. The event is raised even when no truck came
 * out, so listeners have to check HasLoaded. UnloadAssets destroys the truck and empties the
 * handles, after which LoadAssets can start afresh.
 */
#include "game/stadium/sandbox/characters/CharacterLoader.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Instantiate.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

using Engine::AssetCatalog::Catalogs;

CharacterLoader::CharacterLoader(eCharacterName characterName, std::optional<Engine::Vector3> positionOverride,
                                 std::optional<Engine::Vector3> rotationOverride)
    : m_CharacterName(characterName),
      m_SpawnPositionOverride(positionOverride),
      m_SpawnRotationOverride(rotationOverride) {}

// The delegates hold a raw pointer to this loader, so they are removed before it goes away.
CharacterLoader::~CharacterLoader() {
    for (Handle& handle : m_Handles)
        if (handle.IsValid())
            handle.Completed() -= Tamsel::Delegate<void(Handle)>(this, &CharacterLoader::OnLoadCompleted);
}

void CharacterLoader::LoadAssets(std::string_view prefix) {
    if (!m_Handles.empty()) return;
    Handle handle = Catalogs::LoadAssetAsync<Engine::GameObject>(std::string(prefix) +
                                                                 std::string(CharacterNameOf(m_CharacterName)));
    const Tamsel::Delegate<void(Handle)> handler(this, &CharacterLoader::OnLoadCompleted);
    // Stored before subscribing, so that a completion fired during the subscription would already
    // find the handle in m_Handles.
    m_Handles.push_back(handle);
    m_Loaded = true;
    handle.Completed() -= handler;
    handle.Completed() += handler;
}

void CharacterLoader::OnLoadCompleted(Handle handle) {
    handle.Completed() -= Tamsel::Delegate<void(Handle)>(this, &CharacterLoader::OnLoadCompleted);
    if (Engine::GameObject* asset = handle.Result()) {
        Engine::GameObject* instance = Engine::Instantiate(asset);
        m_Character = instance != nullptr ? instance->GetComponent<Character>() : nullptr;
        if (instance != nullptr && m_SpawnPositionOverride)
            instance->transform()->setPosition(*m_SpawnPositionOverride);
        if (instance != nullptr && m_SpawnRotationOverride)
            instance->transform()->setEulerAngles(*m_SpawnRotationOverride);
    }
    if (m_Handles.empty()) return;
    // The event waits until no valid handle is still running.
    for (const Handle& other : m_Handles)
        if (other.IsValid() && !other.IsDone()) return;
    m_OnAssetsLoaded.Invoke(this);
}

void CharacterLoader::UnloadAssets(bool cleanUpCharacter) {
    if (Character* character = m_Character.get(); character != nullptr && m_Loaded) {
        if (cleanUpCharacter) character->CleanUp();
        Engine::Object::Destroy(character->gameObject());
        m_Character.reset();
        m_Loaded = false;
    }
    // The callback is removed before the release, so a load still under way no longer reports to
    // this loader.
    for (Handle& handle : m_Handles) {
        if (!handle.IsValid()) continue;
        handle.Completed() -= Tamsel::Delegate<void(Handle)>(this, &CharacterLoader::OnLoadCompleted);
        Catalogs::Release(handle);
    }
    m_Handles.clear();
}

void CharacterLoader::CleanUp() {
    m_OnAssetsLoaded.Clear();
    UnloadAssets(true);
}

}  // namespace KOVA::Characters
