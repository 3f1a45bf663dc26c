// The editor's baker of particle meshes: the meshes of its holders are baked
// into one named mesh by the engine's editor only; the app's build does
// nothing with them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Tamsel::Racing {

class BakedFBXMaker : public Engine::Behaviour {
public:
    void CreateParticleMesh() {}

    static void DescribeFields(Engine::FieldTable<BakedFBXMaker>& f);

    std::string m_Name;
    std::vector<Engine::Ref<Engine::MeshFilter>> m_MeshFilters;
    Engine::Ref<Engine::MeshFilter> m_MeshLocation;
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace Tamsel::Racing
