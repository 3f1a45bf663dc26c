// The device's visual tier (a singleton component in the start-up flow's
// tier-check scene). When it wakes it decides whether the device is low on
// memory, takes the low-memory or the benchmark matrix, applies the tier's
// engine-wide settings and from then on answers the game's tier queries.
// The queries are static: with no manager awake each gives its neutral
// answer. Tests and benchmarks may force the grid's limits and the track
// props with the Set... calls, which win over the matrix until reset.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "game/rendering/TierMatrix.h"

namespace Tamsel::Racing::Tiers {

class TierManager : public Patterns::Singleton::SingletonComponent<TierManager> {
public:
    static constexpr std::string_view LOG_TAG = "Tiers";
    static constexpr std::string_view NO_DEVICE_ERROR_FORMAT = "Device \"{0}\" does not have any performance scores!";
    static constexpr std::string_view APPLY_SETTINGS_FORMAT =
        "Applying tier settings for device \"{0}\" with 3DMark:{1} and MemMark:{2}";
    static constexpr int LOW_SYSTEM_MEM_LIMIT = 1024;                 // megabytes
    static constexpr int LOW_SYSTEM_MEM_RENDER_TEXTURE_LIMIT = 1024;  // megabytes
    static constexpr int LOW_GRAPHICS_MEM_LIMIT = 200;                // megabytes
    static constexpr int TARGET_FRAMERATE = 30;

    /// The start-up: low-memory test, matrix choice, tier, culling flag.
    void Initialize() override;
    /// Forgets the instance and puts back the engine values the tier replaced.
    void Clear() override;
    /// Looks the device model up in the score table, logs and applies the tier.
    void SetCurrentTier();

    static bool IsLowMemoryDevice();
    static bool UseLowEndRenderTexture();
    static bool IsRacingLowPolyPlayer(bool isMultiplayer);
    static bool IsRacingLowPolyAI();
    /// The mesh tiers of the builder's levels of detail; none when nothing fits.
    static const std::vector<MeshSetting::sTierDefinition>* GetBuilderModeMeshDefinitions();
    static const std::vector<MeshSetting::sTierDefinition>* GetRacingMeshDefinitions();
    /// The most decorations on a track; -1 (no limit) when nothing fits.
    static int MaxDecorations();
    /// The factor on an item's `MaxInstances`; -1 when nothing fits.
    static int MaxGridObjectInstanceMultiplier();
    /// Whether the race's water meshes are on; true when nothing fits.
    static bool GetEnableHighEndTransparentRenderers();
    static bool HighEndDecorationDetailsOn();
    static bool HighEndBuilderPayoffOn();
    static bool HighlightEffectOn();
    /// Whether track props are shown; none while no tier is decided.
    static std::optional<bool> TrackPropsOn();
    static bool MTStadiumSpotlightOn();
    static bool MTStadiumBloomOn();
    static bool MTStadiumHighEndPhysicsOn();
    static int GetProjectSettingsTier();

    static void InitializeResolution();
    static void OnRacingCamerasCreated(int numRacingCams);
    static void OnRacingCamerasDestroyed();

    // The benchmark; neutral answers when the current matrix is not the benchmark's.
    static bool BenchmarkRequired();
    static int NumBenchmarkLevels();
    static int CurrentTier();
    static float GetBenchmarkFramerate();
    static bool IncrementBenchmarkLevel();
    static void OnBenchmarkComplete();
    /// Sends the tier plus one as the user property TIER_PERFORMANCE.
    static void UpdateTelemetry();

    // Forced answers for tests and benchmarks; none goes back to the matrix.
    static void SetEnableHighEndTransparentRenderers(std::optional<bool> value);
    static void SetMaxGridObjectInstanceMultiplier(std::optional<int> value);
    static void SetMaxDecorations(std::optional<int> value);
    static void SetTrackPropsOn(std::optional<bool> value);
    static void SetHighlightEffectOn(std::optional<bool> value);
    static void SetHighEndDecorationDetailsOn(std::optional<bool> value);
    static void SetHighEndBuilderPayoffOn(std::optional<bool> value);

    void SetMatrices(std::shared_ptr<TierMatrixBenchmark> benchmark, std::shared_ptr<TierMatrix> lowMemory) {
        m_BenchmarkSettings = std::move(benchmark);
        m_LowMemorySettings = std::move(lowMemory);
    }
    void SetHasLowMemory(bool value) { m_HasLowMemory = value; }
    const TierMatrix* CurrentSettings() const { return m_CurrentSettings.get(); }
    int Device3DMark() const { return m_Device3DMark; }
    int DeviceMemMark() const { return m_DeviceMemMark; }

    static void DescribeFields(Engine::FieldTable<TierManager>& fields);

private:
    /// The awake manager with a matrix in use, or null.
    static TierManager* Current();
    /// The grid and stadium alternatives of the current tier; null when none fits.
    static const GridSetting* CurrentGrid();
    static const MTStadiumSetting* CurrentStadium();
    TierMatrixBenchmark* Benchmark() const;

    std::shared_ptr<TierMatrixBenchmark> m_BenchmarkSettings;  // the matrix of ordinary devices
    std::shared_ptr<TierMatrix> m_LowMemorySettings;           // the matrix of low-memory devices
    int m_Device3DMark = 0;                                    // set only for a model in the score table
    int m_DeviceMemMark = 0;
    std::shared_ptr<TierMatrix> m_CurrentSettings;  // the matrix in use
    bool m_HasLowMemory = false;                    // set in the scene to force the low-memory path
    bool m_UseLowEndRenderTexture = false;
};

}  // namespace Tamsel::Racing::Tiers

namespace Tamsel::Racing {
using Tiers::TierManager;
}  // namespace Tamsel::Racing
