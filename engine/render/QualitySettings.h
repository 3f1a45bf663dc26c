// The project's quality levels and the values of the current one: shadow
// distance and quality, level-of-detail bias and maximum level, anti-aliasing,
// texture upload budget, pixel light count, v-sync. Switching level takes
// that level's stored values; setting a value changes the current values
// until the next switch. The default project has six levels, the highest
// current.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

/// The values one quality level sets.
struct QualityLevel {
    std::string name;
    float shadowDistance = 40.0f;
    ShadowQuality shadows = ShadowQuality::All;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    int antiAliasing = 0;
    int pixelLightCount = 2;
    int vSyncCount = 1;
    int masterTextureLimit = 0;
    int asyncUploadTimeSlice = 2;
    int asyncUploadBufferSize = 16;
    bool softParticles = false;
    bool realtimeReflectionProbes = true;
    bool billboardsFaceCameraPosition = true;
    float resolutionScalingFixedDPIFactor = 1.0f;
};

class QualitySettings {
public:
    static int GetQualityLevel();
    /// Out-of-range levels are clamped (with a warning).
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::vector<std::string> names();
    static int count();
    /// Replaces the project's levels (the current index is clamped).
    static void SetLevels(std::vector<QualityLevel> levels);
    static const std::vector<QualityLevel>& levels();
    /// Raised with (previous, current) after a level change.
    static Tamsel::Event<int, int> activeQualityLevelChanged;

    // The current values.
    static float shadowDistance();
    static void setShadowDistance(float value);
    static ShadowQuality shadows();
    static void setShadows(ShadowQuality value);
    static float lodBias();
    static void setLodBias(float value);
    static int maximumLODLevel();
    static void setMaximumLODLevel(int value);
    static int antiAliasing();
    static void setAntiAliasing(int value);
    static int pixelLightCount();
    static void setPixelLightCount(int value);
    static int vSyncCount();
    static void setVSyncCount(int value);
    static int masterTextureLimit();
    static void setMasterTextureLimit(int value);
    static int asyncUploadTimeSlice();
    static void setAsyncUploadTimeSlice(int value);
    static int asyncUploadBufferSize();
    static void setAsyncUploadBufferSize(int value);
    static bool softParticles();
    static void setSoftParticles(bool value);
    static bool realtimeReflectionProbes();
    static void setRealtimeReflectionProbes(bool value);
    static bool billboardsFaceCameraPosition();
    static void setBillboardsFaceCameraPosition(bool value);
    static float resolutionScalingFixedDPIFactor();
    static void setResolutionScalingFixedDPIFactor(float value);

    /// The default project levels, current level the highest.
    static void Reset();
};

}  // namespace Engine
