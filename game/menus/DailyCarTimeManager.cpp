/*
 * Shows the time left until the next day as text and as a bar, and reports the day's change once.
 * Initialize starts a timer that calls UpdateTime and restarts itself, while Update, meant to run
 * each frame, advances that timer and scrolls the bar's wave. Both write parts of the same
 * material vector, so each reads it, changes one component and writes it back.
 */
#include "game/menus/DailyCarTimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/LocalizedTextShadows.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

namespace {

// Without the time service the span is zero, which reads as "00:00:00" and a ratio of 1.
Platform::TimeSpan TimeLeft() {
    const auto* service = RacingServices::Get<ValidatedTimeService>();
    return service != nullptr ? service->GetTimeLeftUntilNewDay() : Platform::TimeSpan();
}

}  // namespace

void DailyCarTimeManager::DescribeFields(Engine::FieldTable<DailyCarTimeManager>& f) {
    f.Field("m_TextField", &DailyCarTimeManager::m_TextField);
    f.Field("m_WaveTimerBarRatio", &DailyCarTimeManager::m_WaveTimerBarRatio);
}

// Hours wrap at 24 and parts of a second are dropped: 90061 s (25 h 1 min 1 s) gives "01:01:01".
std::string DailyCarTimeManager::FormatTimeSpan(const Platform::TimeSpan& span) {
    // The format shows magnitudes only, as the platform's "hh\:mm\:ss" does.
    const std::int64_t seconds = std::llabs(span.Ticks()) / Platform::TimeSpan::TICKS_PER_SECOND;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>((seconds / 3600) % 24),
                  static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
    return text;
}

void DailyCarTimeManager::Initialize(std::function<void()> onNewDay) {
    m_OnNewDay = std::move(onNewDay);
    m_CountdownTimer.OnDone = [this] { OnSecondElapsed(); };
    // The bar gets its own material because the wave is written through sharedMaterial. The flag
    // keeps a repeated Initialize from duplicating again.
    if (Engine::Renderer* bar = m_WaveTimerBarRatio.get(); bar != nullptr && !m_HasBarCopy) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
            duplicator->DuplicateRendererMaterials(bar);
            m_HasBarCopy = true;
        }
    }
    m_CountdownTimer.Start();
    if (auto* service = RacingServices::Get<ValidatedTimeService>()) {
        service->UpdateNewDayStatus(true);
        service->SetIsAutoUpdating(true);
    }
    // The day must be stored before UpdateTime, which compares against it and could otherwise
    // report a change at once.
    m_CurrentDay = ValidatedTimeService::CurrentTime().Day();
    UpdateTime();
}

void DailyCarTimeManager::Update() {
    m_CountdownTimer.Update();
    Engine::Renderer* bar = m_WaveTimerBarRatio.get();
    Engine::Material* material = bar != nullptr ? bar->sharedMaterial().get() : nullptr;
    if (material == nullptr) return;
    Engine::Vector4 wave = material->GetVector(TOP_WAVE);
    if (wave.z == 0.0f) return;  // no wave length: nothing to scroll
    // The offset wraps at the wave length in z: with z at 2, 1.9 plus a step of 0.3 becomes 0.2.
    wave.w = std::fmod(wave.w + Engine::Time::deltaTime() * BAR_WAVE_SPEED, wave.z);
    material->SetVector(TOP_WAVE, wave);
}

void DailyCarTimeManager::OnSecondElapsed() {
    UpdateTime();
    m_CountdownTimer.Restart();
}

void DailyCarTimeManager::UpdateTime() {
    const Platform::TimeSpan left = TimeLeft();
    if (LocalizedTextShadows* text = m_TextField.get()) text->UpdateText(FormatTimeSpan(left));
    // The day's change is checked with or without a text to show the countdown in.
    if (ValidatedTimeService::CurrentTime().Day() != m_CurrentDay && m_OnNewDay) {
        // Moved out and cleared before the call, so it fires once and a new callback set from
        // inside it is not wiped.
        auto onNewDay = std::move(m_OnNewDay);
        m_OnNewDay = nullptr;
        onNewDay();
    }
    Engine::Renderer* bar = m_WaveTimerBarRatio.get();
    Engine::Material* material = bar != nullptr ? bar->sharedMaterial().get() : nullptr;
    if (material == nullptr) return;
    const double minutesLeft = left.TotalSeconds() / 60.0;
    // The ratio grows as the day passes: with 1440 minutes in a day, 360 left gives 0.75.
    const float ratio = static_cast<float>(1.0 - minutesLeft / ValidatedTimeService::MINUTES_IN_DAY);
    m_HeightPosition = transform()->position().y;
    Engine::Vector4 wave = material->GetVector(TOP_WAVE);
    // The offset is relative to the object, so its current world height is added on every update.
    wave.x = TIMER_BAR_OFFSET_MIN + (TIMER_BAR_OFFSET_MAX - TIMER_BAR_OFFSET_MIN) * std::clamp(ratio, 0.0f, 1.0f) +
             m_HeightPosition;
    material->SetVector(TOP_WAVE, wave);
}

std::string DailyCarTimeManager::GetTimeLeftUntilNewDay() const { return FormatTimeSpan(TimeLeft()); }

// Only a material that was duplicated is reverted; clearing the flag lets a later Initialize
// duplicate it anew.
void DailyCarTimeManager::CleanUp() {
    m_OnNewDay = nullptr;
    m_CountdownTimer.Stop();
    m_CountdownTimer.OnDone = nullptr;
    if (m_HasBarCopy)
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
            duplicator->RevertRenderer(m_WaveTimerBarRatio.get());
    m_HasBarCopy = false;
}

}  // namespace Tamsel::Racing
