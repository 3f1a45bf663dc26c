// The alternatives a tier matrix holds for each kind of setting: each
// carries the minimum 3D and memory marks it needs (device marks in the
// low-memory matrix, benchmark levels in the benchmark matrix) and the
// values of its kind. Project quality, resolution and shader level of detail
// act on the engine when a tier is applied; the others are value holders
// read through the tier manager, whose ApplySetting only logs.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"

namespace Tamsel::Racing::Tiers {

/// Which mark an editor field holds.
struct DeviceMarkAttribute {
    enum class eScoreType { DEVICE_3D_MARK = 0, DEVICE_MEM_MARK = 1 };
    eScoreType ScoreType = eScoreType::DEVICE_3D_MARK;
};

class TierSetting {
public:
    static constexpr std::string_view LOG_TAG = "Tiers";

    virtual ~TierSetting() = default;

    int Min3DMark() const { return m_Min3DMark; }
    int MinMemMark() const { return m_MinMemMark; }
    void SetMinMarks(int min3DMark, int minMemMark) {
        m_Min3DMark = min3DMark;
        m_MinMemMark = minMemMark;
    }

    virtual void Initialize() {}
    virtual void ApplySetting() {}
    /// The editor's check after the record's values were edited.
    virtual void OnValidate() {}
    virtual void Cleanup() {}

    template <typename T>
    static void DescribeMarks(Engine::FieldTable<T>& fields);

protected:
    int m_Min3DMark = 0;   // the least 3D mark (or benchmark level) this alternative needs
    int m_MinMemMark = 0;  // the least memory mark (or benchmark level) this alternative needs
};

/// The engine's quality level, with the upload and shadow values it brings.
class ProjectQuality : public TierSetting {
public:
    /// The project's values recorded when a quality level was applied: the
    /// floor and reset values of the asset loader's upload allowance.
    static inline int AsyncUploadTimeSlice = 0;
    static inline int AsyncUploadBufferSize = 0;
    static inline float DefaultShadowDistance = 0.0f;

    void ApplySetting() override;
    /// Clamps the level to the project's levels and takes that level's name.
    void OnValidate() override;
    /// Puts back the shadow distance and upload values recorded by ApplySetting.
    void Cleanup() override;

    int m_QualityLevel = 0;  // index of the engine quality level
    std::string m_LevelId;   // that level's name, for the log

    static void DescribeFields(Engine::FieldTable<ProjectQuality>& fields);
};

/// A render resolution scale; it computes and logs the resolution, the
/// screen itself stays as it is.
class ResolutionSetting : public TierSetting {
public:
    /// Records the screen size in pixels.
    void Initialize() override;
    void ApplySetting() override { ApplyResolution(0); }
    /// Logs the scaled resolution for that many racing cameras and answers it.
    Engine::Vector2 ApplyResolution(int numRacingCams) const;

    float m_ResolutionScale = 0.0f;
    bool m_HalfResolutionFor2PMode = false;
    Engine::Vector2 m_OriginalResolution{1.0f, 1.0f};

    static void DescribeFields(Engine::FieldTable<ResolutionSetting>& fields);
};

/// The engine-wide maximum shader level of detail.
class ShaderSetting : public TierSetting {
public:
    void ApplySetting() override;

    int m_ShaderLOD = 0;

    static void DescribeFields(Engine::FieldTable<ShaderSetting>& fields);
};

/// The mesh tier of each level of detail, nearest level first.
class MeshSetting : public TierSetting {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    struct sTierDefinition {
        float LowerBounds = 0.0f;  // screen-relative height below which the next level takes over
        TrackDefinition Definition = TrackDefinition::Low;

        static void DescribeFields(Engine::FieldTable<sTierDefinition>& fields);
    };

    /// Sorts the definitions by falling bounds (near to far).
    void Initialize() override;

    const std::vector<sTierDefinition>& Definitions() const { return m_Definitions; }
    bool HighEndDecorationDetails() const { return m_HighEndDecorationDetails; }

    std::vector<sTierDefinition> m_Definitions;
    bool m_HighEndDecorationDetails = false;

    static void DescribeFields(Engine::FieldTable<MeshSetting>& fields);
};

/// The grid's limits and its high-end transparent renderers (race water).
class GridSetting : public TierSetting {
public:
    void ApplySetting() override;

    int MaxDecorations() const { return m_MaxDecorations; }
    int MaxGridObjectInstanceMultiplier() const { return m_MaxGridObjectInstanceMultiplier; }
    bool EnableHighEndTransparentRenderers() const { return m_EnableHighEndTransparentRenderers; }

    int m_MaxDecorations = 0;
    int m_MaxGridObjectInstanceMultiplier = 0;
    bool m_EnableHighEndTransparentRenderers = false;

    static void DescribeFields(Engine::FieldTable<GridSetting>& fields);
};

class GarageSetting : public TierSetting {
public:
    void ApplySetting() override;
    bool LoadHighPolyCars() const { return m_LoadHighPolyCars; }

    bool m_LoadHighPolyCars = false;

    static void DescribeFields(Engine::FieldTable<GarageSetting>& fields);
};

class BuilderModePayoffSettings : public TierSetting {
public:
    void ApplySetting() override;
    bool LoadHighEndPayoff() const { return m_LoadHighEndPayoff; }

    bool m_LoadHighEndPayoff = false;

    static void DescribeFields(Engine::FieldTable<BuilderModePayoffSettings>& fields);
};

class TrackPropsSetting : public TierSetting {
public:
    void ApplySetting() override;
    bool EnableTrackProps() const { return m_EnableTrackProps; }

    bool m_EnableTrackProps = false;

    static void DescribeFields(Engine::FieldTable<TrackPropsSetting>& fields);
};

class MTStadiumSetting : public TierSetting {
public:
    void ApplySetting() override;
    bool EnableSpotlight() const { return _enableSpotlight; }
    bool EnableBloom() const { return _enableBloom; }
    bool EnableHighEndPhysics() const { return _enableHighEndPhysics; }

    bool _enableSpotlight = false;
    bool _enableBloom = false;
    bool _enableHighEndPhysics = false;

    static void DescribeFields(Engine::FieldTable<MTStadiumSetting>& fields);
};

class PostProcessSetting : public TierSetting {
public:
    void ApplySetting() override;
    bool BloomOn() const { return m_BloomOn; }

    bool m_BloomOn = false;

    static void DescribeFields(Engine::FieldTable<PostProcessSetting>& fields);
};

/// The frame rate a benchmark level must hold.
class BenchmarkFramerateSetting : public TierSetting {
public:
    float Framerate() const { return m_Framerate; }

    float m_Framerate = 0.0f;  // frames per second

    static void DescribeFields(Engine::FieldTable<BenchmarkFramerateSetting>& fields);
};

}  // namespace Tamsel::Racing::Tiers
