// The named parts of a car visual: the animated body's anchors, the shell
// and its angle limits, the wheels and their measurements, and a look-up of
// the visual's transforms by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// A car's wheel transforms.
class CarWheelsData {
public:
    struct CarWheelTransforms {
        Engine::Ref<Engine::Transform> m_WheelRoot;
        Engine::Ref<Engine::Transform> m_WheelPivot;     // turned for steering
        Engine::Ref<Engine::Transform> m_WheelRotation;  // spun for rolling

        static void DescribeFields(Engine::FieldTable<CarWheelTransforms>& fields);
    };
    struct CarWheels {
        CarWheelTransforms m_FrontRightWheel;
        CarWheelTransforms m_FrontLeftWheel;
        CarWheelTransforms m_RearRightWheel;
        CarWheelTransforms m_RearLeftWheel;
        CarWheelTransforms m_MiddleRightWheel;
        CarWheelTransforms m_MiddleLeftWheel;
        /// No front-right wheel root: the car has no wheel set.
        bool IsNull() const { return m_FrontRightWheel.m_WheelRoot.get() == nullptr; }

        static void DescribeFields(Engine::FieldTable<CarWheels>& fields);
    };
};

class VehicleVisualElementsAccessor : public Engine::Behaviour {
public:
    /// The body shell and its angles at full negative and full positive swing.
    struct ShellTransformInfo {
        Engine::Ref<Engine::Transform> m_ShellTransform;
        Engine::Vector3 m_MinLocalEulerAngles;
        Engine::Vector3 m_MaxLocaleulerAngles;

        /// The limit angles of the ratio's sign, times min(|ratio|, 1).
        Engine::Vector3 GetLocalEulerAngle(float signedRatio) const;
        /// Each component clamped between its limits.
        Engine::Vector3 ClampLocalEulerAngles(Engine::Vector3 inputAngle) const;

        static void DescribeFields(Engine::FieldTable<ShellTransformInfo>& fields);
    };

    void Awake() override { BuildTransformMap(); }
    void OnDestroy() override { m_AllVisualTransformsMap.clear(); }
    /// Rebuilds the look-up from the listed transforms; of two with one name the first wins.
    void BuildTransformMap();
    /// The transform of that name, or none.
    Engine::Transform* GetVisualTransform(std::string_view name) const;
    /// Lists every transform of this node and its descendants.
    void CacheAllVisualTransforms();
    /// A circumference more than 0.01 off 2π × its radius is recalculated.
    void ValidateCircumferences();

    Engine::Transform* RootTransform() const { return m_RootTransform.get(); }
    Engine::Transform* DriftAnchor() const { return m_DriftAnchor.get(); }
    Engine::Transform* WheelieAnchor() const { return m_WheelieAnchor.get(); }
    Engine::Transform* AnimationXTransform() const { return m_AnimationXTransform.get(); }
    Engine::Transform* AnimationYTransform() const { return m_AnimationYTransform.get(); }
    Engine::Transform* AnimationZTransform() const { return m_AnimationZTransform.get(); }
    Engine::Transform* VortexAnimatorTransform() const { return m_VortexAnimatorTransform.get(); }
    const ShellTransformInfo& GetShellTransformInfo() const { return m_ShellTransformInfo; }
    const CarWheelsData::CarWheels& CarWheels() const { return m_CarWheels; }
    float FrontWheelsCircumference() const { return m_CalculatedFrontWheelsCircumference; }
    float RearWheelsCircumference() const { return m_CalculatedRearWheelsCircumference; }

    static void DescribeFields(Engine::FieldTable<VehicleVisualElementsAccessor>& fields);

    // Set on the visual.
    Engine::Ref<Engine::Transform> m_RootTransform;
    ShellTransformInfo m_ShellTransformInfo;
    std::vector<Engine::Ref<Engine::Transform>> m_AllVisualTransforms;
    CarWheelsData::CarWheels m_CarWheels;
    float m_FrontWheelsRadius = 0.0f;
    float m_CalculatedFrontWheelsCircumference = 0.0f;
    float m_RearWheelsRadius = 0.0f;
    float m_CalculatedRearWheelsCircumference = 0.0f;
    Engine::Ref<Engine::Transform> m_DriftAnchor;
    Engine::Ref<Engine::Transform> m_WheelieAnchor;
    Engine::Ref<Engine::Transform> m_AnimationXTransform;
    Engine::Ref<Engine::Transform> m_AnimationYTransform;
    Engine::Ref<Engine::Transform> m_AnimationZTransform;
    Engine::Ref<Engine::Transform> m_VortexAnimatorTransform;

private:
    std::unordered_map<std::string, Engine::Transform*> m_AllVisualTransformsMap;
};

using ShellTransformInfo = VehicleVisualElementsAccessor::ShellTransformInfo;

/// The base of the controllers that move a car visual's anchors.
class BaseVehicleVisualController : public Engine::Behaviour {
public:
    VehicleVisualElementsAccessor* GetVehicleVisualElementsAccessor() const {
        return m_VehicleVisualElementsAccessor.get();
    }
    void SetVehicleVisualElementsAccessor(VehicleVisualElementsAccessor* accessor) {
        m_VehicleVisualElementsAccessor = accessor;
    }

    static void DescribeFields(Engine::FieldTable<BaseVehicleVisualController>& fields);

protected:
    Engine::Ref<VehicleVisualElementsAccessor> m_VehicleVisualElementsAccessor;
};

}  // namespace Tamsel::Racing
