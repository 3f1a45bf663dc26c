// The wind mesh that fades in around a boosting car: a copy of the mesh
// whose vertex colours carry the boost's intensity as their alpha, placed at
// the front of the car's loaded visual. One serves races, one the endless
// runner.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class Mesh;
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleComponent;

class SpeedBoostCarVFX : public Engine::Behaviour {
public:
    static constexpr const char* COPY_SUFFIX = "Copy";

    // Set in the car's template.
    Engine::Ref<Engine::MeshFilter> m_WindMesh;
    Engine::Ref<Engine::Transform> m_CarFrontAnchor;

    /// Gives the filter its own copy of the mesh and places the front anchor.
    void Initialize(VehicleComponent* car);
    /// Puts the front anchor at the front of the car's loaded visual.
    void PositionMesh(VehicleComponent* car);
    /// 0 or less hides the mesh; else every vertex colour's alpha becomes `intensity`.
    void UpdateIntensity(float intensity);
    /// Drops the mesh copy (once).
    void CleanUp();

    /// The copy's colours, while a copy exists.
    const std::vector<Engine::Color>& VertexColors() const { return m_VertexColors; }

    static void DescribeFields(Engine::FieldTable<SpeedBoostCarVFX>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    std::vector<Engine::Color> m_VertexColors;  // the copy's colours, alpha = intensity
    std::shared_ptr<Engine::Mesh> m_MeshCopy;   // the filter's own mesh
};

}  // namespace Tamsel::Racing
