/*
 * Shows the low-polygon meshes of one skin by switching the game objects of their renderers.
 * Choosing the entry and applying the choice are separate steps: after UpdateCurrentSkinMeshData
 * the scene stays as it was until UpdateLowPolyMeshesVisibility runs. The choice is a pointer into
 * m_LowPolySkinMeshDatas, so that vector must not be resized or replaced while an entry is chosen.
 */
#include "game/vehicles/VehicleLowPolyMeshesHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Racing {

void VehicleLowPolyMeshesHandler::LowPolySkinMeshData::DescribeFields(Engine::FieldTable<LowPolySkinMeshData>& fields) {
    fields.Field("m_SkinID", &LowPolySkinMeshData::m_SkinID);
    fields.Field("m_Renderers", &LowPolySkinMeshData::m_Renderers);
}

void VehicleLowPolyMeshesHandler::DescribeFields(Engine::FieldTable<VehicleLowPolyMeshesHandler>& fields) {
    fields.Field("m_LowPolySkinMeshDatas", &VehicleLowPolyMeshesHandler::m_LowPolySkinMeshDatas);
    fields.Field("m_RuntimeAnchor", &VehicleLowPolyMeshesHandler::m_RuntimeAnchor);
}

void VehicleLowPolyMeshesHandler::Initialize(bool deactivateAllRenderers) {
    // Zeroed before the move to the anchor; the other way round the meshes would jump to the
    // anchor's own origin.
    transform()->setLocalPosition(Engine::Vector3());
    if (m_RuntimeAnchor) transform()->SetParent(m_RuntimeAnchor.get(), true);
    if (deactivateAllRenderers) UpdateLowPolyMeshesVisibility(true);
}

void VehicleLowPolyMeshesHandler::AssignNewSkin(const std::string& newSkinId) {
    UpdateCurrentSkinMeshData(newSkinId);
    UpdateLowPolyMeshesVisibility(false);
}

void VehicleLowPolyMeshesHandler::UpdateLowPolyMeshesVisibility(bool disactivateAllRenderers) {
    for (const LowPolySkinMeshData& entry : m_LowPolySkinMeshDatas) {
        // Compared by address, so of two entries with the same id only the chosen one shows. With
        // none chosen everything is hidden.
        const bool shown = !disactivateAllRenderers && &entry == m_CurrentSkinMeshData;
        for (const auto& renderer : entry.m_Renderers) {
            if (renderer) renderer->gameObject()->SetActive(shown);
        }
    }
}

void VehicleLowPolyMeshesHandler::UpdateCurrentSkinMeshData(const std::string& currentSkinId) {
    // Cleared first, so an unknown id leaves no skin chosen instead of the previous one.
    m_CurrentSkinMeshData = nullptr;
    for (const LowPolySkinMeshData& entry : m_LowPolySkinMeshDatas) {
        if (entry.m_SkinID == currentSkinId) {
            m_CurrentSkinMeshData = &entry;
            return;
        }
    }
}

}  // namespace Tamsel::Racing
