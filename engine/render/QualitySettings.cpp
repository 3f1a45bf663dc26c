/*
 * Holds one process-wide state: the list of levels, the index of the current one and a working
 * copy of its values. Selecting a level copies its entry over the working values, and the getters
 * and setters touch that copy alone, so edits do not reach the stored levels. The state is built
 * on first use, which also registers Reset as an application reset hook.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Engine {

Tamsel::Event<int, int> QualitySettings::activeQualityLevelChanged;

namespace {
// Builds the six levels from parallel arrays, so each array needs one entry per level in the same
// order. Fields not assigned here keep the defaults of QualityLevel.
std::vector<QualityLevel> DefaultLevels() {
    std::vector<QualityLevel> levels(6);
    const char* names[] = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    const float shadowDistances[] = {15, 20, 20, 40, 70, 150};
    const ShadowQuality shadows[] = {ShadowQuality::Disable, ShadowQuality::Disable, ShadowQuality::HardOnly,
                                     ShadowQuality::All,     ShadowQuality::All,     ShadowQuality::All};
    const float lodBiases[] = {0.3f, 0.4f, 0.7f, 1.0f, 1.5f, 2.0f};
    const int pixelLights[] = {0, 0, 1, 2, 3, 4};
    const int antiAliasing[] = {0, 0, 0, 0, 2, 8};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].name = names[i];
        levels[i].shadowDistance = shadowDistances[i];
        levels[i].shadows = shadows[i];
        levels[i].lodBias = lodBiases[i];
        levels[i].pixelLightCount = pixelLights[i];
        levels[i].antiAliasing = antiAliasing[i];
        // Levels 0 and 1 run without v-sync, the other four with a count of 1; soft particles
        // start at level 4.
        levels[i].vSyncCount = i < 2 ? 0 : 1;
        levels[i].softParticles = i >= 4;
    }
    return levels;
}

// Members initialise in declaration order, so levels must stay ahead of values, which copies entry
// 5. That index has to agree with current.
struct QualityState {
    std::vector<QualityLevel> levels = DefaultLevels();
    int current = 5;
    QualityLevel values = levels[5];
};

QualityState& QualitySettingsStatics() {
    static QualityState s_State;
    // A static initialiser runs once, so the hook is added a single time however often the state
    // is fetched.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.QualitySettings", [] { QualitySettings::Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}
}  // namespace

int QualitySettings::GetQualityLevel() { return QualitySettingsStatics().current; }

void QualitySettings::SetQualityLevel(int index, bool) {
    auto& s = QualitySettingsStatics();
    if (s.levels.empty()) return;
    // With six levels, 9 becomes 5 and -1 becomes 0. The empty list has already returned, since
    // clamp needs an upper bound not below the lower one.
    const int clamped = std::clamp(index, 0, static_cast<int>(s.levels.size()) - 1);
    if (clamped != index)
        Debug::LogWarningFormat("QualitySettings.SetQualityLevel: level {0} does not exist; using {1}.", index,
                                clamped);
    const int previous = s.current;
    s.current = clamped;
    // The copy happens even when the level stays the same, which throws away values changed
    // through the setters. The event is raised after the state is updated, and only if the index
    // differs, so listeners that query the settings see the new level.
    s.values = s.levels[static_cast<std::size_t>(clamped)];
    if (previous != clamped) activeQualityLevelChanged.Invoke(previous, clamped);
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const auto& level : QualitySettingsStatics().levels) out.push_back(level.name);
    return out;
}

int QualitySettings::count() { return static_cast<int>(QualitySettingsStatics().levels.size()); }

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    auto& s = QualitySettingsStatics();
    s.levels = std::move(levels);
    // With no levels there is nothing to index, so the working values fall back to the
    // QualityLevel defaults.
    if (s.levels.empty()) {
        s.current = 0;
        s.values = QualityLevel{};
        return;
    }
    // Going from six levels to three moves index 5 to 2. The working values are reloaded either
    // way, and no change event is raised.
    s.current = std::clamp(s.current, 0, static_cast<int>(s.levels.size()) - 1);
    s.values = s.levels[static_cast<std::size_t>(s.current)];
}

const std::vector<QualityLevel>& QualitySettings::levels() { return QualitySettingsStatics().levels; }

// Each use defines a getter and a setter; the getter's name must also be the name of the
// QualityLevel field.
#define ENGINE_QUALITY_VALUE(Type, getter, setter)                                    \
    Type QualitySettings::getter() { return QualitySettingsStatics().values.getter; } \
    void QualitySettings::setter(Type value) { QualitySettingsStatics().values.getter = value; }

ENGINE_QUALITY_VALUE(float, shadowDistance, setShadowDistance)
ENGINE_QUALITY_VALUE(ShadowQuality, shadows, setShadows)
ENGINE_QUALITY_VALUE(float, lodBias, setLodBias)
ENGINE_QUALITY_VALUE(int, maximumLODLevel, setMaximumLODLevel)
ENGINE_QUALITY_VALUE(int, antiAliasing, setAntiAliasing)
ENGINE_QUALITY_VALUE(int, pixelLightCount, setPixelLightCount)
ENGINE_QUALITY_VALUE(int, vSyncCount, setVSyncCount)
ENGINE_QUALITY_VALUE(int, masterTextureLimit, setMasterTextureLimit)
ENGINE_QUALITY_VALUE(int, asyncUploadTimeSlice, setAsyncUploadTimeSlice)
ENGINE_QUALITY_VALUE(int, asyncUploadBufferSize, setAsyncUploadBufferSize)
ENGINE_QUALITY_VALUE(bool, softParticles, setSoftParticles)
ENGINE_QUALITY_VALUE(bool, realtimeReflectionProbes, setRealtimeReflectionProbes)
ENGINE_QUALITY_VALUE(bool, billboardsFaceCameraPosition, setBillboardsFaceCameraPosition)
ENGINE_QUALITY_VALUE(float, resolutionScalingFixedDPIFactor, setResolutionScalingFixedDPIFactor)

#undef ENGINE_QUALITY_VALUE

void QualitySettings::Reset() {
    // Listeners are dropped too, so code that wants the event after a reset must subscribe again.
    QualitySettingsStatics() = QualityState{};
    activeQualityLevelChanged.Clear();
}

}  // namespace Engine
