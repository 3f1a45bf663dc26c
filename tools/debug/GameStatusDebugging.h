// The game status's time and quality controls of development builds, a
// debug button grid on the game status's node (the game status holds it as
// its Debugging() and switches it with SetIsDebugMenuEnabled): the
// fast-forward buttons x0.5, x3 and x10 on the bottom row (each toggling
// back to x1), the quality tier buttons on the top row and "Analyze Memory",
// which writes a texture report to the console. While enabled and not
// overridden (the endless intro's slow motion) it writes its time scale to
// the engine every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/profiling/ProfilerCounters.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/framework/time/DebugTimeScaleOverride.h"

namespace Tamsel::Racing {

class GameStatusDebugging : public DebugButtonGrid, public DebugTimeScaleOverride {
public:
    /// One line of the texture report.
    struct sAssetMemory {
        float Size = 0.0f;
        bool IsMB = false;
        std::string Output;

        /// Megabyte entries first, then the larger size first.
        static bool Compare(const sAssetMemory& a, const sAssetMemory& b);
    };

    static constexpr int TierButtonRow = 0;
    static constexpr int TierButtonOffset = 4;

    float TimeScale() const { return m_TimeScale; }
    int QualityLevel() const { return m_QualityLevel; }
    bool ShouldSetTimeScale() const override { return m_ShouldSetTimeScale; }
    void SetShouldSetTimeScale(bool value) override { m_ShouldSetTimeScale = value; }

    /// The report's lines, in the order they are logged: each named texture
    /// shown (hide flags other than 61, 63 and 45), the total and the
    /// unnamed textures' sum, both in megabytes.
    static std::vector<std::string> TextureReport(const std::vector<Engine::TextureMemoryInfo>& textures);
    /// Logs the report of the engine's textures as warnings.
    static void LogTextureReport();

    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<GameStatusDebugging>& fields);

protected:
    /// Joins the game status (as its debug menu, enabled as its preference
    /// "GameStatusMenuEnabled" says) and becomes the time-scale override.
    void OnAwake() override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;

    void ShowFastForward(float scale, const Engine::GUIStyle& style, int offset);
    void IncrementTier(const Engine::GUIStyle& style, int offset);
    void ShowTier(const Engine::GUIStyle& style, int offset);
    void DecreaseTier(const Engine::GUIStyle& style, int offset);
    void PrintMemory(const Engine::GUIStyle& style, int offset);

private:
    int ColumnAt(int offset) const { return m_AdjustedNbGUIButtons.x - 1 - offset; }

    float m_TimeScale = 1.0f;
    int m_QualityLevel = -1;
    bool m_ShouldSetTimeScale = true;
};

}  // namespace Tamsel::Racing
