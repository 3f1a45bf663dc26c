// The prepared poses of the marketing camera: poses fixed in the world and
// poses relative to the car's camera anchor, each with its field of view.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class MarketingCameraData : public Engine::DataAsset {
public:
    /// A pose in the world.
    struct sStaticData {
        Engine::Vector3 WorldPosition;
        Engine::Quaternion WorldRotation;
        float FOV = 60.0f;  // degrees

        static void DescribeFields(Engine::FieldTable<sStaticData>& fields);
    };
    /// A pose relative to the car's camera anchor.
    struct sCarData {
        Engine::Vector3 LocalPosition;
        Engine::Quaternion LocalRotation;
        float FOV = 60.0f;  // degrees

        static void DescribeFields(Engine::FieldTable<sCarData>& fields);
    };

    const std::vector<sStaticData>& StaticData() const { return m_StaticData; }
    const std::vector<sCarData>& CarData() const { return m_CarData; }

    std::vector<sStaticData> m_StaticData;
    std::vector<sCarData> m_CarData;

    static void DescribeFields(Engine::FieldTable<MarketingCameraData>& fields);
};

}  // namespace Tamsel::Racing
