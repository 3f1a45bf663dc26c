/*
 * Keeps the clock of one run: Begin rewinds it, Step advances it and turns the elapsed time into a
 * ratio for the derived class to apply, and CleanUp makes Step refuse until the next Begin.
 */
#include "game/stadium/sandbox/animation/BaseLerp.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/ui/EaseField.h"

namespace KOVA::Utilities {

float BaseLerp::GetEasedRatio() const {
    if (m_Duration == 0.0f) return 1.0f;
    return Engine::Tweening::Easing::Evaluate(m_EaseType, m_CurrentTime, m_Duration, 0.0f, 0.0f);
}

void BaseLerp::CleanUp() {
    m_IsLocal = false;
    m_IsInitialized = false;
    m_LerpItem.reset();
    m_Target.reset();
}

void BaseLerp::Begin(Engine::Transform* item, Engine::Transform* target) {
    m_LerpItem = item;
    m_Target = target;
    m_CurrentTime = 0.0f;
    m_IsDone = false;
    m_IsInitialized = true;
}

bool BaseLerp::Step(float deltaTime, float& ratio) {
    if (!m_IsInitialized) return false;
    if (m_IsDone) {
        ratio = 1.0f;
        return true;
    }
    m_CurrentTime += deltaTime;
    // The step that reaches the duration still takes its ratio from the ease; later ones leave the
    // clock alone and give exactly 1. With a duration of 1 and steps of 0.6, the second step
    // reaches 1.2 and sets the flag.
    if (m_CurrentTime >= m_Duration) m_IsDone = true;
    ratio = GetEasedRatio();
    return true;
}

void BaseLerp::DescribeFields(Engine::FieldTable<BaseLerp>& fields) {
    fields.Field("m_Duration", &BaseLerp::m_Duration);
    fields.Text("m_EaseType", &BaseLerp::m_EaseType, Tamsel::Racing::EaseField::ToText,
                Tamsel::Racing::EaseField::FromText);
}

}  // namespace KOVA::Utilities
