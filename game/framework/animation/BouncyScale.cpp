/*
 * Animates an object's scale through a list of timed steps, with an optional delay before the
 * first. StartBounce sets the start scale and begins at once or through the timer; Update then
 * advances m_Time, and UpdateScale works out the scale for that time until the steps run out and
 * OnBounceDone finishes. Initialize should come before StartBounce, as it may rewrite the scales
 * used.
 */
#include "game/framework/animation/BouncyScale.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void BouncyScale::BounceValue::DescribeFields(Engine::FieldTable<BounceValue>& f) {
    f.Field("Scale", &BounceValue::Scale);
    f.Field("TimeToBounce", &BounceValue::TimeToBounce);
    f.Text("Ease", &BounceValue::Ease, EaseField::ToText, EaseField::FromText);
}

void BouncyScale::DescribeFields(Engine::FieldTable<BouncyScale>& f) {
    f.Field("m_ItemToScale", &BouncyScale::m_ItemToScale);
    f.Field("m_StartScale", &BouncyScale::m_StartScale);
    f.Field("m_DefaultDelay", &BouncyScale::m_DefaultDelay);
    f.Field("m_BounceValues", &BouncyScale::m_BounceValues);
    f.Field("m_Is2D", &BouncyScale::m_Is2D);
    f.Field("m_IsHandlingPauseManager", &BouncyScale::m_IsHandlingPauseManager);
}

float BouncyScale::TotalTime() const {
    float total = 0.0f;
    // Covers the steps only; the start delay is not counted.
    for (const auto& value : m_BounceValues) total += value.TimeToBounce;
    return total;
}

void BouncyScale::SetItemScale(Vector3 scale) {
    if (Engine::GameObject* item = m_ItemToScale.get()) item->transform()->setLocalScale(scale);
}

void BouncyScale::Initialize(bool initializeScale) {
    if (m_Is2D) {
        // Pinning z to 1 in the start scale and in every step keeps it at 1 through all the blends
        // between them.
        m_StartScale.z = 1.0f;
        for (auto& value : m_BounceValues) value.Scale.z = 1.0f;
    }
    if (initializeScale) SetItemScale(m_StartScale);
}

void BouncyScale::StartBounce(Callback onBounceDone, Callback onBounceStart) {
    StartBounce(m_DefaultDelay, std::move(onBounceDone), std::move(onBounceStart));
}

void BouncyScale::StartBounce(float delay, Callback onBounceDone, Callback onBounceStart) {
    m_OnBounceDone = std::move(onBounceDone);
    m_OnBounceStart = std::move(onBounceStart);
    SetItemScale(m_StartScale);
    // Without a delay onBounceStart runs inside this call, and the scale first moves at the next
    // Update.
    if (delay <= 0.0f) {
        DoStartBounce();
        return;
    }
    m_Timer.OnDone = [this] { DoStartBounce(); };
    m_Timer.Start(delay);
}

void BouncyScale::DoStartBounce() {
    if (m_OnBounceStart) m_OnBounceStart();
    m_Time = 0.0f;
    m_IsUpdatingBounce = true;
}

void BouncyScale::Update() {
    if (m_IsHandlingPauseManager) {
        const auto* pause = Pausing::PauseManager::Existing();
        // Leaving before the timer is updated freezes the delay as well as the bounce. Without an
        // existing manager the game counts as not paused.
        if (pause && pause->IsPaused()) return;
    }
    m_Timer.Update();
    if (!m_IsUpdatingBounce) return;
    m_Time += Engine::Time::deltaTime();
    UpdateScale();
}

void BouncyScale::UpdateScale() {
    m_PreviousScale = m_StartScale;
    m_TempTime = 0.0f;
    for (const auto& value : m_BounceValues) {
        // The step is found afresh from m_Time, so a long frame can pass several steps. With steps
        // of 0.2 s to 1.2 and 0.1 s to 1.0, time 0.25 is 0.05 s into the second, where a linear
        // ease gives 1.1. A step of zero length is never entered, only its scale is carried on.
        if (m_Time < m_TempTime + value.TimeToBounce) {
            m_TempRatio = Engine::Tweening::Easing::Evaluate(value.Ease, m_Time - m_TempTime, value.TimeToBounce);
            // The clamp cuts off eases that overshoot, so an overshoot has to be authored as a
            // step of its own.
            const float r = std::clamp(m_TempRatio, 0.0f, 1.0f);
            SetItemScale(m_PreviousScale + (value.Scale - m_PreviousScale) * r);
            return;
        }
        m_PreviousScale = value.Scale;
        m_TempTime += value.TimeToBounce;
    }
    OnBounceDone();
}

void BouncyScale::OnBounceDone() {
    if (!m_BounceValues.empty()) SetItemScale(m_BounceValues.back().Scale);
    m_IsUpdatingBounce = false;
    if (m_OnBounceDone) {
        // The callback is moved out and the state cleared first, so it can call StartBounce
        // without its new callbacks being overwritten here.
        Callback done = std::move(m_OnBounceDone);
        m_OnBounceDone = nullptr;
        done();
    }
}

void BouncyScale::StopBounce(bool forceToFinalScale) {
    // Stopping calls neither callback; unless the final scale is forced, the item keeps the scale
    // it had.
    m_Timer.Stop();
    m_Timer.OnDone = nullptr;
    m_IsUpdatingBounce = false;
    m_OnBounceDone = nullptr;
    m_OnBounceStart = nullptr;
    if (forceToFinalScale && !m_BounceValues.empty()) SetItemScale(m_BounceValues.back().Scale);
}

}  // namespace Tamsel::Racing
