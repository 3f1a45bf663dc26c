#include "game/endless/BackgroundMovingVehicle.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void BackgroundMovingVehicle::DescribeFields(Engine::FieldTable<BackgroundMovingVehicle>& f) {
    f.Field("m_StoppingDistance", &BackgroundMovingVehicle::m_StoppingDistance);
    f.Field("m_Anchors", &BackgroundMovingVehicle::m_Anchors);
    f.Field("m_Speed", &BackgroundMovingVehicle::m_Speed);
}

void BackgroundMovingVehicle::Awake() {
    if (m_Anchors.empty()) {
        Engine::Object::Destroy(this);
        return;
    }
    m_Index = -1;
    ChooseNextTarget();
}

void BackgroundMovingVehicle::ChooseNextTarget() {
    // At most one round: a list whose anchors are all unset leaves the prop standing.
    const int count = static_cast<int>(m_Anchors.size());
    m_TargetTransform = nullptr;
    for (int tried = 0; tried < count; ++tried) {
        m_Index = (m_Index + 1) % count;
        if (Engine::Transform* anchor = m_Anchors[m_Index].get()) {
            m_TargetTransform = anchor;
            return;
        }
    }
}

void BackgroundMovingVehicle::Update() { Step(Engine::Time::deltaTime()); }

void BackgroundMovingVehicle::Step(float deltaTime) {
    const Engine::Transform* target = m_TargetTransform.get();
    if (target == nullptr) return;
    Engine::Transform* self = transform();
    self->LookAt(target);
    const Engine::Vector3 toTarget = target->position() - self->position();
    if (toTarget.sqrMagnitude() <= m_StoppingDistance) {
        ChooseNextTarget();
        return;
    }
    // The share is capped at the whole distance, so a slow frame lands on the target rather
    // than past it.
    const float share = std::min(1.0f, deltaTime * m_Speed);
    self->setPosition(self->position() + toTarget * share);
}

}  // namespace Tamsel::Racing
