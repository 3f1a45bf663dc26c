// A tier matrix (a data asset): for each kind of setting a list of
// alternatives, each with its minimum 3D and memory marks. A query gives
// the device's two marks and the matrix picks the alternative whose nearer
// minimum lies closest below them (the earlier one on a tie). The benchmark
// matrix answers by one benchmark level in place of both marks, measured
// once and saved as "BenchmarkLevel".
#pragma once

#include <limits>
#include <set>
#include <typeindex>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing::Tiers {

class TierMatrix : public Engine::DataAsset {
public:
    /// The kinds every per-kind operation skips; empty.
    static const std::set<std::type_index>& DEFAULT_DISABLED_SETTINGS();
    virtual const std::set<std::type_index>& DisabledSettings() const { return DEFAULT_DISABLED_SETTINGS(); }

    /// Runs the editor check of the engine-acting and mesh alternatives.
    virtual void OnValidate();
    virtual void Initialize();
    virtual void Cleanup();

    /// Applies the project-quality, resolution and shader alternatives that fit the marks.
    void ApplyTier(int device3DMark, int deviceMemMark);
    /// The largest minimum mark over every list (also kept per mark).
    int GetMaxMarks();

    /// The alternative of `list` that fits the marks best; null when none does.
    template <typename T>
    const T* GetTier(int device3DMark, int deviceMemMark, const std::vector<T>& list) const {
        int replaced = 0;
        return Select(device3DMark, deviceMemMark, list, replaced);
    }
    /// How many times the best alternative was replaced on the walk (the
    /// 1-based position in a list of rising marks); 0 when none fits.
    template <typename T>
    int GetTierLevel(int device3DMark, int deviceMemMark, const std::vector<T>& list) const {
        int replaced = 0;
        Select(device3DMark, deviceMemMark, list, replaced);
        return replaced;
    }
    int GetProjectSettingsTierLevel(int device3DMark, int deviceMemMark) const {
        return GetTierLevel(device3DMark, deviceMemMark, m_ProjectSettings);
    }

    // The per-kind queries (see the tier manager for their neutral answers).
    const std::vector<MeshSetting::sTierDefinition>* GetBuilderModeMeshDefinitions(int device3DMark,
                                                                                   int deviceMemMark) const;
    const std::vector<MeshSetting::sTierDefinition>* GetRacingMeshDefinitions(int device3DMark,
                                                                              int deviceMemMark) const;
    const GridSetting* GetGridSetting(int device3DMark, int deviceMemMark) const;
    bool HighEndDecorationDetailsOn(int device3DMark, int deviceMemMark) const;
    bool HighEndBuilderPayoffOn(int device3DMark, int deviceMemMark) const;
    bool HighEndGarageCarsOn(int device3DMark, int deviceMemMark) const;
    bool TrackPropsOn(int device3DMark, int deviceMemMark) const;
    const MTStadiumSetting* GetMTStadiumSetting(int device3DMark, int deviceMemMark) const;
    /// Logs the resolution of the fitting alternative for that many racing cameras.
    void ApplyResolution(int device3DMark, int deviceMemMark, int numRacingCams) const;

    int Max3DMark() const { return m_Max3DMark; }
    int MaxMemMark() const { return m_MaxMemMark; }

    std::vector<ProjectQuality> m_ProjectSettings;
    std::vector<ResolutionSetting> m_ResolutionSettings;
    std::vector<ShaderSetting> m_ShaderSettings;
    std::vector<MeshSetting> m_BuilderModeMeshSettings;
    std::vector<MeshSetting> m_RacingMeshSettings;
    std::vector<GridSetting> m_GridSettings;
    std::vector<GarageSetting> m_GarageSettings;
    std::vector<BuilderModePayoffSettings> m_BuilderModePayoffSettings;
    std::vector<TrackPropsSetting> m_TrackPropsSettings;
    std::vector<MTStadiumSetting> m_MTStadiumSettings;

    static void DescribeFields(Engine::FieldTable<TierMatrix>& fields);

protected:
    /// The marks a query is answered by; the benchmark matrix puts its level in both.
    virtual std::pair<int, int> QueryMarks(int device3DMark, int deviceMemMark) const {
        return {device3DMark, deviceMemMark};
    }

    template <typename T>
    const T* Select(int device3DMark, int deviceMemMark, const std::vector<T>& list, int& replaced) const {
        replaced = 0;
        if (list.empty() || DisabledSettings().count(std::type_index(typeid(T))) != 0) return nullptr;
        const auto [marks3D, marksMem] = QueryMarks(device3DMark, deviceMemMark);
        const T* best = nullptr;
        int bestMargin = std::numeric_limits<int>::max();
        for (const T& alternative : list) {
            const long long d3 = static_cast<long long>(marks3D) - alternative.Min3DMark();
            const long long dm = static_cast<long long>(marksMem) - alternative.MinMemMark();
            if (d3 < 0 || dm < 0) continue;
            const long long margin = std::min(d3, dm);
            if (best == nullptr || margin < bestMargin) {
                best = &alternative;
                bestMargin = static_cast<int>(std::min<long long>(margin, std::numeric_limits<int>::max()));
                ++replaced;
            }
        }
        return best;
    }

    int m_Max3DMark = 0;
    int m_MaxMemMark = 0;

private:
    template <typename F>
    void ForEachLifeCycleList(F&& visit);
};

/// The matrix of ordinary devices: every alternative's minimum marks are benchmark levels.
class TierMatrixBenchmark : public TierMatrix {
public:
    static constexpr std::string_view BENCHMARK_LEVEL_SAVE_KEY = "BenchmarkLevel";
    static constexpr std::string_view HAS_COMPLETED_BENCHMARK_SAVE_KEY = "HasCompletedBenchmark";

    /// The base initialization, then the saved level (kept inside the
    /// matrix's levels) and completion flag, then the largest marks.
    void Initialize() override;

    /// Saves the current level; moves to the next one and applies it while
    /// there is one (true), else false.
    bool IncrementBenchmarkLevel();
    /// Marks the benchmark done and applies the last level that passed.
    void OnBenchmarkComplete();
    /// The frame rate the current level must hold; -1 when none fits.
    float GetBenchmarkFramerate() const;

    int BenchmarkIndex() const { return m_CurrentBenchmarkIndex; }
    bool HasCompletedBenchmark() const { return m_HasCompletedBenchmark; }

    std::vector<BenchmarkFramerateSetting> m_FramerateSettings;

    static void DescribeFields(Engine::FieldTable<TierMatrixBenchmark>& fields);

protected:
    std::pair<int, int> QueryMarks(int device3DMark, int deviceMemMark) const override;

private:
    /// A saved level from this device or the cloud, kept inside 0 .. the largest mark.
    int ClampLevel(int level) const;

    int m_CurrentBenchmarkIndex = 0;
    bool m_HasCompletedBenchmark = false;
};

}  // namespace Tamsel::Racing::Tiers
