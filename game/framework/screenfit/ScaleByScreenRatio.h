// The screen-fit component that scales and offsets its node by the
// device's screen-ratio class.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Engine {
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class ScaleByScreenRatio : public Engine::Behaviour {
public:
    struct ScaleByScreenRatioData {
        std::string m_Name;                                         // a label
        std::vector<DeviceInfo::eScreenRatio> m_ScreenRatios;       // the classes it applies to
        Engine::Vector3 m_LocalOffset;                              // added to the local position
        bool m_UseThreeVectorScale = false;                         // scale per axis
        float m_ScaleRatio = 1.0f;                                  // x and y factor
        Engine::Vector3 m_ThreeVectorScaleRatio{1.0f, 1.0f, 1.0f};  // per-axis factor
        static void DescribeFields(Engine::FieldTable<ScaleByScreenRatioData>& f);
    };

    bool m_ApplyOnAwake = true;
    std::vector<ScaleByScreenRatioData> m_ScreenRatioData;

    /// Applies the first entry that lists the device's screen ratio.
    virtual void UpdateScaleWithAspectRatio();
    /// Multiplies x and y of the local scale (z stays) and offsets the local position.
    void ApplyChanges(float ratio, Engine::Vector3 offset);
    /// Multiplies the local scale per axis and offsets the local position.
    void ApplyChanges(Engine::Vector3 ratio, Engine::Vector3 offset);

    void Awake() override;
    void Start() override;

    static void DescribeFields(Engine::FieldTable<ScaleByScreenRatio>& f);
};

}  // namespace Tamsel::Racing
