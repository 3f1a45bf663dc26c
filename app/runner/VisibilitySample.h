// The visibility sample's driver ("Scenes/VisibilitySample"): a culling group
// of one sphere per child of its object (centre: the child's position;
// radius: its local x scale) seen by the camera named `m_CameraName`, in the
// distance bands `m_DistanceBands` measured from that camera; and the level
// a level-of-detail group shows to the camera, logged when it changes. It
// keeps the visible count and each band's count for a person or a test to
// read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class CullingGroup;
class LODGroup;
struct CullingGroupEvent;
}  // namespace Engine

namespace Tamsel::Racing {

class VisibilitySample final : public Engine::Behaviour {
public:
    VisibilitySample();
    ~VisibilitySample() override;

    /// The camera the spheres are tested against, found by name at Start.
    std::string m_CameraName = "GameplayCamera";
    /// The band edges, ascending.
    std::vector<float> m_DistanceBands;
    /// The group whose level is followed.
    Engine::Ref<Engine::LODGroup> m_LODGroup;

    int sphereCount() const;
    int visibleCount() const { return m_Visible; }
    /// Spheres in a band (0 outside the bands).
    int bandCount(int band) const;
    /// The level the group showed the camera at the last frame (-1: culled).
    int shownLevel() const { return m_ShownLevel; }
    const Engine::CullingGroup* group() const { return m_Group.get(); }

    static void DescribeFields(Engine::FieldTable<VisibilitySample>& fields);
    /// Registers the type (once) under the name the scene gives it.
    static void RegisterType();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const Engine::CullingGroupEvent& change);

    std::unique_ptr<Engine::CullingGroup> m_Group;
    int m_Visible = 0;              // spheres visible now
    std::vector<int> m_BandCounts;  // spheres in each band now
    int m_ShownLevel = -1;          // the group's level at the last frame
};

}  // namespace Tamsel::Racing
