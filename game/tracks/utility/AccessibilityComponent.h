// Transform adjustments of a piece's parts per situation (dropped or held in
// the builder, racing, the endless runner) and per screen shape, so that the
// parts stay readable on small screens. TransformData is usable on its own.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

/// Position, rotation and scale to give a transform, each only when enabled.
class TransformData {
public:
    class TransformProperty {
    public:
        bool IsEnabled() const { return m_IsEnabled; }
        void SetIsEnabled(bool value) { m_IsEnabled = value; }
        bool IsWorldSpace() const { return m_IsWorldSpace; }
        void SetIsWorldSpace(bool value) { m_IsWorldSpace = value; }
        bool IsRelative() const { return m_IsRelative; }
        void SetIsRelative(bool value) { m_IsRelative = value; }
        Engine::Vector3 Value() const { return m_Value; }
        void SetValue(Engine::Vector3 value) { m_Value = value; }

        static void DescribeFields(Engine::FieldTable<TransformProperty>& fields);

    private:
        bool m_IsEnabled = false;
        bool m_IsWorldSpace = false;
        bool m_IsRelative = false;
        Engine::Vector3 m_Value{};
    };

    TransformProperty& PositionProperty() { return m_PositionProperty; }
    TransformProperty& RotationProperty() { return m_RotationProperty; }
    TransformProperty& ScaleProperty() { return m_ScaleProperty; }

    /// Position, then rotation, then scale. A relative local scale is not
    /// applied: whether it would add or multiply is not settled.
    void ApplyData(Engine::Transform* target) const;

    static void DescribeFields(Engine::FieldTable<TransformData>& fields);

private:
    TransformProperty m_PositionProperty;
    TransformProperty m_RotationProperty;
    TransformProperty m_ScaleProperty;
};

#define RACING_GRID_OBJECT_ACCESSIBILITY_STATE_LIST(X) \
    X(NONE, 0)                                         \
    X(BUILDER_DROPPED, 1)                              \
    X(BUILDER_SELECTED, 2)                             \
    X(RACING, 3)                                       \
    X(ENDLESS_RUNNER, 4)

class AccessibilityComponent : public GridObjectComponent {
public:
    ENGINE_NESTED_ENUM(eGridObjectState, int, RACING_GRID_OBJECT_ACCESSIBILITY_STATE_LIST)

    /// Transform data for the screen shapes listed.
    class ScreenRatioToTransformData {
    public:
        std::vector<DeviceInfo::eScreenRatio>& ScreenRatios() { return m_ScreenRatios; }
        const std::vector<DeviceInfo::eScreenRatio>& ScreenRatios() const { return m_ScreenRatios; }
        TransformData& GetTransformData() { return m_TransformData; }
        const TransformData& GetTransformData() const { return m_TransformData; }

        static void DescribeFields(Engine::FieldTable<ScreenRatioToTransformData>& fields);

    private:
        std::vector<DeviceInfo::eScreenRatio> m_ScreenRatios;
        TransformData m_TransformData;
    };

    /// Transform data for one situation, with overrides per screen shape.
    class TransformDataPerGridObjectState {
    public:
        eGridObjectState GridObjectState() const { return m_State; }
        void SetGridObjectState(eGridObjectState state) { m_State = state; }
        TransformData& OwnTransformData() { return m_TransformData; }
        std::vector<ScreenRatioToTransformData>& TransformDataOverride() { return m_TransformDataOverride; }
        /// The first override listing the device's screen shape, else the own data.
        const TransformData& GetTransformData() const;

        static void DescribeFields(Engine::FieldTable<TransformDataPerGridObjectState>& fields);

    private:
        std::string m_ClassName;  // an editor label
        eGridObjectState m_State = eGridObjectState::NONE;
        TransformData m_TransformData;
        std::vector<ScreenRatioToTransformData> m_TransformDataOverride;
    };

    /// One part of the piece (none: the component's own transform) and its data per situation.
    class TransformAccessibilityData {
    public:
        Engine::Transform* TransformReference() const { return m_Transform.get(); }
        void SetTransformReference(Engine::Transform* transform) { m_Transform = transform; }
        std::vector<TransformDataPerGridObjectState>& Datas() { return m_Datas; }
        eGridObjectState CurrentState() const { return m_CurrentState; }
        /// Applies the records of the new situation, unless it is the current
        /// one and not forced.
        void ApplyState(eGridObjectState newState, Engine::Transform* defaultTransform, bool forceApply);

        static void DescribeFields(Engine::FieldTable<TransformAccessibilityData>& fields);

    private:
        std::string m_ClassName;  // an editor label
        Engine::Ref<Engine::Transform> m_Transform;
        std::vector<TransformDataPerGridObjectState> m_Datas;
        eGridObjectState m_CurrentState = eGridObjectState::NONE;
    };

    void Initialize(GridObject* gridObject) override;
    void OnObjectSelected() override;
    void OnObjectDeselected() override;
    void ApplyStateToDatas(eGridObjectState newState);

    std::vector<TransformAccessibilityData>& AccessibilityDatas() { return m_AccessibilityDatas; }

    static void DescribeFields(Engine::FieldTable<AccessibilityComponent>& fields);

private:
    std::vector<TransformAccessibilityData> m_AccessibilityDatas;
};

}  // namespace Tamsel::Racing
