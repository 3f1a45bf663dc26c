/*
 * Paints track meshes by giving their filters coloured copies and remembering each copy's source.
 * AssignTrackColor first collects the objects that render with the track shader, then walks the
 * mesh filters on those objects, picks or makes a copy for each and swaps it in. The list of
 * copies, the shared lookup and the list of coloured filters describe the same state and must
 * change together. CleanUp relies on all of them to undo the work.
 */
#include "game/rendering/TrackColorHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

std::uint8_t TrackColorHandler::TrackTypeToColor(eTrackColorType type) {
    return type == eTrackColorType::LOCKED ? 128 : 91;
}

std::uint8_t TrackColorHandler::TrackTypeToOffset(eTrackColorType type) {
    return type == eTrackColorType::LOCKED ? 1 : 0;
}

TrackColorHandler::TrackColorHandler() = default;
// Does not restore the filters; an owner that wants the source meshes back calls CleanUp first.
TrackColorHandler::~TrackColorHandler() = default;

// A copy takes the settings only: the copies and filters stay with their handler.
TrackColorHandler::TrackColorHandler(const TrackColorHandler& other)
    : m_DefaultTrackColorType(other.m_DefaultTrackColorType),
      m_ForceDefaultTrackColor(other.m_ForceDefaultTrackColor),
      m_ColourOverrides(other.m_ColourOverrides) {}

// This handler's own copies and filters stay in place, so its CleanUp can still restore what it
// coloured before. The overrides arrive with their applied marks, so one already used in the other
// handler counts as used here too.
TrackColorHandler& TrackColorHandler::operator=(const TrackColorHandler& other) {
    if (this == &other) return *this;
    m_DefaultTrackColorType = other.m_DefaultTrackColorType;
    m_ForceDefaultTrackColor = other.m_ForceDefaultTrackColor;
    m_ColourOverrides = other.m_ColourOverrides;
    return *this;
}

bool TrackColorHandler::IsHandlerEnabled() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context == nullptr) return false;
    if (context->IsPuzzleMode()) return true;
    const IRaceModeQueries* race = context->RaceModeQueries();
    return race != nullptr && race->IsFromPuzzleMode();
}

void TrackColorHandler::AssignTrackColor(const AssetVisual* assetVisual) {
    AssignTrackColor(assetVisual, m_DefaultTrackColorType);
}

void TrackColorHandler::AssignTrackColor(const AssetVisual* assetVisual, eTrackColorType colorType) {
    if (assetVisual == nullptr) return;
    // Replaces the type before the test below: with NORMAL_TRACK forced, a LOCKED request without
    // overrides leaves the meshes alone.
    if (m_ForceDefaultTrackColor) colorType = m_DefaultTrackColorType;
    const bool hasOverrides = !m_ColourOverrides.empty();
    // A non-empty override list opens the way for the whole visual: filters without a matching
    // entry are painted too, with the type's colour.
    if (!hasOverrides && !(colorType == eTrackColorType::LOCKED && IsHandlerEnabled())) return;

    // LOCKED gives red 128/255 and green 1/255, which the track shader turns back into band 1.
    const Engine::Color typeColor(TrackTypeToColor(colorType) / 255.0f, TrackTypeToOffset(colorType) / 255.0f, 0.0f,
                                  1.0f);
    m_SharedMeshes[colorType];

    // Shader and filter are on separate components, so this pass notes the objects whose enabled
    // renderer uses the track shader, and the next pass colours only filters on noted objects. An
    // object noted in an earlier call still counts, even if its renderer has since been disabled.
    for (const Engine::MeshRenderer* renderer : assetVisual->GetAllAssetsOfType<Engine::MeshRenderer>()) {
        const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
        if (!material || !renderer->enabled() || !material->shader() || material->shader()->name() != TRACK_MESH_SHADER)
            continue;
        Engine::GameObject* node = renderer->gameObject();
        if (std::none_of(m_TrackMeshSceneNodes.begin(), m_TrackMeshSceneNodes.end(),
                         [node](const auto& known) { return known.get() == node; }))
            m_TrackMeshSceneNodes.emplace_back(node);
    }

    for (Engine::MeshFilter* filter : assetVisual->GetAllAssetsOfType<Engine::MeshFilter>()) {
        const std::shared_ptr<Engine::Mesh> current = filter->sharedMesh();
        if (!current || !current->isReadable() || current->name().empty()) continue;
        Engine::GameObject* node = filter->gameObject();
        if (std::none_of(m_TrackMeshSceneNodes.begin(), m_TrackMeshSceneNodes.end(),
                         [node](const auto& known) { return known.get() == node; }))
            continue;

        // A filter already on one of the copies is coloured from that copy's source.
        const sCopy* shown = FindCopy(current.get());
        // Copying from the source keeps the suffix from being added twice and lets CleanUp restore
        // the real mesh. The pointer is taken now because MakeCopy can grow the list and move the
        // entry shown points to; after that, shown is only compared with null.
        const std::shared_ptr<Engine::Mesh> source = shown != nullptr ? shown->Source : current;
        Engine::Color color = typeColor;
        const sColourOverride* colourOverride = hasOverrides ? TakeOverride(node->name()) : nullptr;
        // Only red is replaced; the green offset still follows the colour type.
        if (colourOverride != nullptr) color.r = colourOverride->VertexRed;

        std::shared_ptr<Engine::Mesh> copy;
        if (colourOverride != nullptr) {
            // Kept out of the shared lookup, or other filters with the same source and type would
            // take on the override's red.
            copy = MakeCopy(source, colorType, false);
        } else {
            // Keyed by the source's address. The copy's record keeps the source alive, so that
            // address cannot pass to another mesh while the slot is listed.
            std::shared_ptr<Engine::Mesh>& slot = m_SharedMeshes[colorType][source.get()];
            if (!slot) slot = MakeCopy(source, colorType, true);
            copy = slot;
        }
        // One colour per vertex. A reused shared copy gets the same values again, since its type
        // fixes the colour.
        copy->setColors(std::vector<Engine::Color>(static_cast<std::size_t>(copy->vertexCount()), color));

        if (std::none_of(m_ColouredFilters.begin(), m_ColouredFilters.end(),
                         [filter](const auto& known) { return known.get() == filter; }))
            m_ColouredFilters.emplace_back(filter);
        if (copy != current) {
            filter->setSharedMesh(copy);
            // Comes after the filter is listed and switched: before the switch the filter would
            // still show the old copy, and the copy would be kept.
            if (shown != nullptr) ReleaseIfUnused(current.get());
        }
    }
}

// Entries are used in list order, one for each matching filter, so two entries with the same name
// serve two filters or two calls.
const TrackColorHandler::sColourOverride* TrackColorHandler::TakeOverride(std::string_view meshFilterName) {
    for (sColourOverride& entry : m_ColourOverrides) {
        if (entry.m_AppliedOverride || entry.MeshFilterName != meshFilterName) continue;
        entry.m_AppliedOverride = true;
        return &entry;
    }
    return nullptr;
}

// Null means the mesh is not one of this handler's copies. The pointer holds only until a copy is
// added or removed.
TrackColorHandler::sCopy* TrackColorHandler::FindCopy(const Engine::Mesh* mesh) {
    const auto found = std::find_if(m_InstantiatedMeshes.begin(), m_InstantiatedMeshes.end(),
                                    [mesh](const sCopy& copy) { return copy.Mesh.get() == mesh; });
    return found != m_InstantiatedMeshes.end() ? &*found : nullptr;
}

std::shared_ptr<Engine::Mesh> TrackColorHandler::MakeCopy(const std::shared_ptr<Engine::Mesh>& source,
                                                          eTrackColorType type, bool shared) {
    auto copy = std::make_shared<Engine::Mesh>(*source);
    copy->setName(std::string(source->name()).append(DUPLICATE_SUFFIX));
    // The record owns both meshes, so the source survives even when no filter shows it any more.
    m_InstantiatedMeshes.push_back({copy, source, type, shared});
    return copy;
}

void TrackColorHandler::ReleaseIfUnused(const Engine::Mesh* mesh) {
    const bool shown = std::any_of(m_ColouredFilters.begin(), m_ColouredFilters.end(), [mesh](const auto& filter) {
        const Engine::MeshFilter* f = filter.get();
        return f != nullptr && f->sharedMesh().get() == mesh;
    });
    if (shown) return;
    const auto found = std::find_if(m_InstantiatedMeshes.begin(), m_InstantiatedMeshes.end(),
                                    [mesh](const sCopy& copy) { return copy.Mesh.get() == mesh; });
    if (found == m_InstantiatedMeshes.end()) return;
    // Done before the record goes, because found is invalid after the erase. Only a shared copy
    // clears the slot; a private one with the same type and source would otherwise remove a slot
    // it does not own.
    if (found->Shared) m_SharedMeshes[found->Type].erase(found->Source.get());
    m_InstantiatedMeshes.erase(found);
}

void TrackColorHandler::CleanUp() {
    for (const auto& ref : m_ColouredFilters) {
        Engine::MeshFilter* filter = ref.get();
        if (filter == nullptr) continue;
        // Needs the copy records, so it runs before they are cleared. A filter that meanwhile got
        // a mesh from elsewhere matches no record and keeps it.
        if (const sCopy* shown = FindCopy(filter->sharedMesh().get())) filter->setSharedMesh(shown->Source);
    }
    m_ColouredFilters.clear();
    m_InstantiatedMeshes.clear();
    m_SharedMeshes.clear();
    m_TrackMeshSceneNodes.clear();
}

void TrackColorHandler::sColourOverride::DescribeFields(Engine::FieldTable<sColourOverride>& f) {
    f.Field("MeshFilterName", &sColourOverride::MeshFilterName);
    f.Field("VertexRed", &sColourOverride::VertexRed);
    // The mark is a field like the others, so loaded data can present an override as already used.
    f.Field("m_AppliedOverride", &sColourOverride::m_AppliedOverride);
}

void TrackColorHandler::DescribeFields(Engine::FieldTable<TrackColorHandler>& f) {
    f.Field("m_DefaultTrackColorType", &TrackColorHandler::m_DefaultTrackColorType);
    f.Field("m_ForceDefaultTrackColor", &TrackColorHandler::m_ForceDefaultTrackColor);
    f.Field("m_ColourOverrides", &TrackColorHandler::m_ColourOverrides);
}

}  // namespace Tamsel::Racing
