// Paints every vertex of its own copy of a mesh with one colour, so the
// shared mesh asset stays untouched. Set up once by Initialize; CleanUp
// destroys the copy and leaves the filter without a mesh (and the component
// is not set up again).
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
class Mesh;
}

namespace Tamsel::Racing::Rendering {

class VertexColourSetter : public Engine::Behaviour {
public:
    /// The first call only: copies the filter's shared mesh, gives the copy
    /// to the filter and paints it.
    void Initialize();
    /// Gives every vertex of the copy the target colour (only once initialised).
    void UpdateColour();
    void CleanUp();

    Engine::Color TargetColour() const { return m_TargetColour; }
    void SetTargetColour(Engine::Color colour) { m_TargetColour = colour; }
    void SetMeshFilter(Engine::MeshFilter* filter) { m_MeshFilter = filter; }
    bool IsInitialized() const { return m_IsInitialized; }
    const std::shared_ptr<Engine::Mesh>& InstantiatedMesh() const { return m_InstantiatedMesh; }

    static void DescribeFields(Engine::FieldTable<VertexColourSetter>& fields);

private:
    Engine::Color m_TargetColour = Engine::Color::white;
    Engine::Ref<Engine::MeshFilter> m_MeshFilter;  // the filter to recolour
    bool m_IsInitialized = false;
    std::vector<Engine::Color> m_VertexColours;        // one per vertex of the copy
    std::shared_ptr<Engine::Mesh> m_InstantiatedMesh;  // this component's own copy
};

}  // namespace Tamsel::Racing::Rendering
