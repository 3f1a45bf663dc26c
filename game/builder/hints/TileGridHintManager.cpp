/*
 * Lends highlights from a pool to tiles and takes them back. Two records must stay in step: the
 * activated flag and tile index inside each highlight, and the list of tinted tile indices that
 * ShowHint checks first. Showing a tile changes both, and so do StopHint and StopAllHints; the
 * pool itself grows only through CreateNewHintObject.
 */
#include "game/builder/hints/TileGridHintManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "game/builder/hints/HintTemplates.h"
#include "game/builder/hints/TileGridHint.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

void TileGridHintManager::Initialize() {
    for (int i = 0; i < INITIAL_NUMBER_OF_HINT_OBJECTS; ++i) CreateNewHintObject();
    m_TilesWithHints.clear();
}

void TileGridHintManager::CleanUp() {
    for (const Engine::Ref<TileGridHint>& hint : m_TileGridHints) {
        if (TileGridHint* alive = hint.get()) {
            // The colour copy is released here at once; the highlight's own OnDestroy may release
            // it again, which does nothing on an empty pointer.
            alive->CleanUp();
            Engine::Object::Destroy(alive->gameObject());
        }
    }
    m_TileGridHints.clear();
    m_TilesWithHints.clear();
}

void TileGridHintManager::ShowHints(const std::vector<Tile*>& tiles, Engine::Color mainColor) {
    // This highlight only serves as the source of the copy and stays free, so the first tile can
    // still receive it. All tiles of the group then share one material.
    TileGridHint* source = GetNextFreeHintObject();
    std::shared_ptr<Engine::Material> material = source != nullptr ? source->GetNewDuplicatedMaterial() : nullptr;
    TileGridHint::ChangeShaderProperties(material.get(), mainColor);
    for (Tile* tile : tiles) ShowHint(tile, material);
}

void TileGridHintManager::ShowHints(const std::vector<Tile*>& tiles) {
    for (Tile* tile : tiles) ShowHint(tile);
}

void TileGridHintManager::ShowHint(Tile* tile, const std::shared_ptr<Engine::Material>& customSharedMaterial) {
    if (tile == nullptr) return;
    const int index = tile->TileIndex();
    // A tile listed twice, or already tinted by an earlier group, keeps its first highlight: for
    // tiles 4, 7, 4 only two highlights are taken.
    if (std::find(m_TilesWithHints.begin(), m_TilesWithHints.end(), index) != m_TilesWithHints.end()) return;
    TileGridHint* hint = GetNextFreeHintObject();
    if (hint == nullptr) return;
    const Engine::Transform* anchor = tile->GridObjectAnchor();
    hint->transform()->setPosition(anchor != nullptr ? anchor->position() : tile->transform()->position());
    hint->SetActivated(true, index);
    // Without a custom material the highlight keeps the one it last showed, which can be the tint
    // of an earlier group.
    if (customSharedMaterial) hint->UpdateDuplicatedMaterial(customSharedMaterial);
    m_TilesWithHints.push_back(index);
}

void TileGridHintManager::StopHint(Tile* tile) {
    if (tile == nullptr) return;
    const int index = tile->TileIndex();
    const auto found = std::find(m_TilesWithHints.begin(), m_TilesWithHints.end(), index);
    if (found == m_TilesWithHints.end()) return;
    // The index goes first, so the tile can be tinted again even if its highlight no longer
    // exists.
    m_TilesWithHints.erase(found);
    for (const Engine::Ref<TileGridHint>& ref : m_TileGridHints) {
        TileGridHint* hint = ref.get();
        if (hint == nullptr || !hint->IsActivated() || hint->AssociatedTileIndex() != index) continue;
        hint->SetActivated(false, -1);
        hint->transform()->setPosition(POOL_OBJECT_POSITION);
        // One match is enough, since ShowHint never gives a tile a second highlight.
        break;
    }
}

void TileGridHintManager::StopAllHints() {
    for (const Engine::Ref<TileGridHint>& hint : m_TileGridHints)
        if (TileGridHint* alive = hint.get()) alive->SetActivated(false, -1);
    m_TilesWithHints.clear();
}

TileGridHint* TileGridHintManager::GetNextFreeHintObject() {
    for (const Engine::Ref<TileGridHint>& hint : m_TileGridHints)
        if (hint.get() != nullptr && !hint->IsActivated()) return hint.get();
    // With all five initial highlights in use, a sixth tile makes a new one, which then stays in
    // the pool. The result is null only when the template cannot be instantiated.
    return CreateNewHintObject();
}

TileGridHint* TileGridHintManager::CreateNewHintObject() {
    TileGridHint* hint = HintTemplates::InstantiateFromTemplate<TileGridHint>(m_TileGridHintAsset, transform());
    if (hint == nullptr) return nullptr;
    Engine::GameObject* made = hint->gameObject();
    made->SetActive(true);
    hint->Initialize();
    hint->SetActivated(false, -1);
    Extensions::TransformExtensions::SetIdentity(made->transform());
    // Parked after the identity reset, which would otherwise overwrite the parking position.
    made->transform()->setPosition(POOL_OBJECT_POSITION);
    m_TileGridHints.emplace_back(hint);
    return hint;
}

void TileGridHintManager::DescribeFields(Engine::FieldTable<TileGridHintManager>& fields) {
    fields.Field("m_TileGridHintAsset", &TileGridHintManager::m_TileGridHintAsset);
}

}  // namespace Tamsel::Racing
