// The low-polygon meshes of a car's skins: only the current skin's
// renderers are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class MeshRenderer;
}

namespace Tamsel::Racing {

class VehicleLowPolyMeshesHandler : public Engine::Behaviour {
public:
    struct LowPolySkinMeshData {
        std::string m_SkinID;
        std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;

        static void DescribeFields(Engine::FieldTable<LowPolySkinMeshData>& fields);
    };

    /// At the origin of its parent (or moved under the runtime anchor, keeping its place);
    /// optionally with every renderer hidden.
    void Initialize(bool deactivateAllRenderers);
    /// The first entry of that skin becomes the current one (none when no entry has it) and
    /// only its renderers are shown.
    void AssignNewSkin(const std::string& newSkinId);
    void UpdateLowPolyMeshesVisibility(bool disactivateAllRenderers);
    void UpdateCurrentSkinMeshData(const std::string& currentSkinId);
    void CleanUp() { m_CurrentSkinMeshData = nullptr; }
    /// The current skin's renderers, or none.
    const std::vector<Engine::Ref<Engine::MeshRenderer>>* CurrentLowPolyRenderers() const {
        return m_CurrentSkinMeshData != nullptr ? &m_CurrentSkinMeshData->m_Renderers : nullptr;
    }

    static void DescribeFields(Engine::FieldTable<VehicleLowPolyMeshesHandler>& fields);

    std::vector<LowPolySkinMeshData> m_LowPolySkinMeshDatas;
    Engine::Ref<Engine::Transform> m_RuntimeAnchor;

private:
    const LowPolySkinMeshData* m_CurrentSkinMeshData = nullptr;
};

}  // namespace Tamsel::Racing
