/*
 * Moves the parts of a grid object to the transforms recorded for its current situation.
 * Initialize picks the first situation from the scene's mode, and selecting or deselecting the
 * object changes it. Each change passes through ApplyStateToDatas to every part, which takes its
 * matching records, lets the screen shape choose between own data and an override, and writes the
 * result to its transform. Each part remembers its last situation, so repeating one changes
 * nothing.
 */
#include "game/tracks/utility/AccessibilityComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Quaternion.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

// World space is tested before relative, so a property with both flags set is taken as an absolute
// world value. Relative values build on the present transform and add up with each call: from
// local position (1, 0, 0), a relative (0, 2, 0) gives (1, 2, 0), then (1, 4, 0). Without the flag
// the result is (0, 2, 0) every time.
void TransformData::ApplyData(Engine::Transform* target) const {
    if (target == nullptr) return;
    if (m_PositionProperty.IsEnabled()) {
        if (m_PositionProperty.IsWorldSpace())
            target->setPosition(m_PositionProperty.Value());
        else if (m_PositionProperty.IsRelative())
            target->setLocalPosition(target->localPosition() + m_PositionProperty.Value());
        else
            target->setLocalPosition(m_PositionProperty.Value());
    }
    if (m_RotationProperty.IsEnabled()) {
        if (m_RotationProperty.IsWorldSpace())
            target->setEulerAngles(m_RotationProperty.Value());
        else if (m_RotationProperty.IsRelative())
            target->setRotation(target->rotation() * Engine::Quaternion::Euler(m_RotationProperty.Value()));
        else
            target->setLocalEulerAngles(m_RotationProperty.Value());
    }
    if (m_ScaleProperty.IsEnabled()) {
        if (m_ScaleProperty.IsWorldSpace())
            Extensions::TransformExtensions::SetLossyScale(target, m_ScaleProperty.Value());
        else if (!m_ScaleProperty.IsRelative())
            target->setLocalScale(m_ScaleProperty.Value());
    }
}

void TransformData::TransformProperty::DescribeFields(Engine::FieldTable<TransformProperty>& fields) {
    fields.Field("m_IsEnabled", &TransformProperty::m_IsEnabled);
    fields.Field("m_IsWorldSpace", &TransformProperty::m_IsWorldSpace);
    fields.Field("m_IsRelative", &TransformProperty::m_IsRelative);
    fields.Field("m_Value", &TransformProperty::m_Value);
}

void TransformData::DescribeFields(Engine::FieldTable<TransformData>& fields) {
    fields.Field("m_PositionProperty", &TransformData::m_PositionProperty);
    fields.Field("m_RotationProperty", &TransformData::m_RotationProperty);
    fields.Field("m_ScaleProperty", &TransformData::m_ScaleProperty);
}

// An override replaces the own data as a whole: a property disabled in it is not filled in from
// the own data. The ratio is read at each call, but ApplyState calls this only when it applies a
// record, so a new screen shape shows from then on.
const TransformData& AccessibilityComponent::TransformDataPerGridObjectState::GetTransformData() const {
    const DeviceInfo::eScreenRatio ratio = DeviceInfo::ScreenRatio();
    for (const ScreenRatioToTransformData& entry : m_TransformDataOverride) {
        const auto& ratios = entry.ScreenRatios();
        if (std::find(ratios.begin(), ratios.end(), ratio) != ratios.end()) return entry.GetTransformData();
    }
    return m_TransformData;
}

void AccessibilityComponent::TransformAccessibilityData::ApplyState(eGridObjectState newState,
                                                                    Engine::Transform* defaultTransform,
                                                                    bool forceApply) {
    // Keeps relative values from being added again when the same situation is reported twice.
    // Forcing skips this guard.
    if (newState == m_CurrentState && !forceApply) return;
    // The situation is stored even if no record matches it. Nothing is reset on leaving a
    // situation, so one that should undo another needs a record of its own: a relative y of 2 when
    // selected is undone by a relative -2 when dropped.
    m_CurrentState = newState;
    Engine::Transform* target = m_Transform ? m_Transform.get() : defaultTransform;
    // All records of the situation are applied in list order, so a later one overwrites absolute
    // values of an earlier one.
    for (const TransformDataPerGridObjectState& data : m_Datas)
        if (data.GridObjectState() == newState) data.GetTransformData().ApplyData(target);
}

void AccessibilityComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    const GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;
    // Stands when there is no wrapper service, no scene context, or a scene in neither of the two
    // modes below.
    eGridObjectState state = eGridObjectState::BUILDER_DROPPED;
    if (context != nullptr && context->IsRacingMode())
        state = eGridObjectState::RACING;
    else if (context != nullptr && context->IsEndlessRunnerMode())
        state = eGridObjectState::ENDLESS_RUNNER;
    ApplyStateToDatas(state);
}

void AccessibilityComponent::OnObjectSelected() {
    GridObjectComponent::OnObjectSelected();
    ApplyStateToDatas(eGridObjectState::BUILDER_SELECTED);
}

void AccessibilityComponent::OnObjectDeselected() {
    GridObjectComponent::OnObjectDeselected();
    // Deselecting leads to the dropped situation, whichever one Initialize had chosen.
    ApplyStateToDatas(eGridObjectState::BUILDER_DROPPED);
}

void AccessibilityComponent::ApplyStateToDatas(eGridObjectState newState) {
    // The component's own transform is passed as the fallback for parts that name none.
    for (TransformAccessibilityData& data : m_AccessibilityDatas) data.ApplyState(newState, transform(), false);
}

void AccessibilityComponent::ScreenRatioToTransformData::DescribeFields(
    Engine::FieldTable<ScreenRatioToTransformData>& fields) {
    fields.Field("m_ScreenRatios", &ScreenRatioToTransformData::m_ScreenRatios);
    fields.Field("m_TransformData", &ScreenRatioToTransformData::m_TransformData);
}

void AccessibilityComponent::TransformDataPerGridObjectState::DescribeFields(
    Engine::FieldTable<TransformDataPerGridObjectState>& fields) {
    fields.Field("m_ClassName", &TransformDataPerGridObjectState::m_ClassName);
    fields.Field("m_State", &TransformDataPerGridObjectState::m_State);
    fields.Field("m_TransformData", &TransformDataPerGridObjectState::m_TransformData);
    fields.Field("m_TransformDataOverride", &TransformDataPerGridObjectState::m_TransformDataOverride);
}

// The current situation is not a described field. A new part starts at NONE, so the first real
// situation gets past the check in ApplyState.
void AccessibilityComponent::TransformAccessibilityData::DescribeFields(
    Engine::FieldTable<TransformAccessibilityData>& fields) {
    fields.Field("m_ClassName", &TransformAccessibilityData::m_ClassName);
    fields.Field("m_Transform", &TransformAccessibilityData::m_Transform);
    fields.Field("m_Datas", &TransformAccessibilityData::m_Datas);
}

void AccessibilityComponent::DescribeFields(Engine::FieldTable<AccessibilityComponent>& fields) {
    fields.Field("m_AccessibilityDatas", &AccessibilityComponent::m_AccessibilityDatas);
}

}  // namespace Tamsel::Racing
