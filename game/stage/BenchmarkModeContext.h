// The benchmark scene's mode: a builder scene whose stage loads a track,
// framed whole by the builder camera with the epic-pieces tray open, that
// measures once how high a benchmark level the device carries. It waits for
// the track, samples the frame rate at the current level (a trimmed mean of
// 32 frame times), steps the level up while the target holds, stores the
// last level that passed and closes with "CLOSE". A sequence player shows
// how far the measurement has come, with a fill drawn up to its clip anchor.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/builder/IBenchmarkModeContext.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/states/MachineState.h"
#include "game/rendering/AssetLink.h"

namespace Engine {
class Director;
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeCameraController;
class BuilderModeUIManager;
class BuilderCameraGrid;
class GridTrayController;

class eBenchmarkModeID final : public Types::TypeSafeEnumOf<eBenchmarkModeID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(SAMPLE_FRAMERATE);
    TAMSEL_ENUM_VALUE(INCREMENT);
    TAMSEL_ENUM_VALUE(END);  // declared; no step switches to it
    TAMSEL_ENUM_CLASS(eBenchmarkModeID);
};

class BenchmarkSampleFramerateState;

class BenchmarkModeContext : public GameSceneContext, public IBenchmarkModeContext {
public:
    static constexpr std::string_view FRAME_RATE_SAMPLED_FORMAT = "{0} / {1} fps at level:{2}";
    static constexpr std::string_view CLIP_MAX_PROPERTY = "_ClipMax";
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";

    BenchmarkModeContext();
    ~BenchmarkModeContext() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::BenchmarkModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::BenchmarkModeContext; }
    bool IsBenchmarkMode() const override { return true; }

    void Initialize(const ParameterDictionary& parameters) override;
    void UpdateContext(float deltaTime) override;
    void Cleanup() override;

    /// A sample's rate against the level's target: on to the next state, or the end.
    void OnSampleComplete(float frameRate);
    /// Saves the outcome, stops the states and leaves with "CLOSE".
    void OnBenchmarkComplete();
    /// While sampling: the sequence at the part of its duration the measurement has reached.
    void UpdateProgressAnimation();

    BuilderModeCameraController* GetBuilderModeCameraController() const;
    void SetBuilderModeCameraController(BuilderModeCameraController* controller);
    BuilderModeUIManager* GetBuilderModeUIManager() const;
    GridTrayController* GetGridTrayController() const override;
    const std::vector<float>& FrameRates() const { return m_FrameRates; }
    int NumTiers() const { return m_NumTiers; }
    /// The report of the last sample ("{rate} / {target} fps at level:{n}").
    const std::string& LastSampleReport() const { return m_LastSampleReport; }
    void SetProgress(Engine::Director* timeline, Engine::MeshRenderer* fill, Engine::Transform* clipAnchor);

    static void DescribeFields(Engine::FieldTable<BenchmarkModeContext>& fields);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<BuilderModeCameraController> m_BuilderModeCameraController;
    Engine::Ref<BuilderModeUIManager> m_BuilderModeUIManager;
    Assets::AssetLink m_IpadGridTrayControllerPath;
    Assets::AssetLink m_IphoneGridTrayControllerPath;
    Engine::Ref<Engine::Director> m_Timeline;
    Engine::Ref<Engine::MeshRenderer> m_Fill;
    Engine::Ref<Engine::Transform> m_FillClipAnchor;
    std::vector<float> m_FrameRates;
    Engine::Ref<GridTrayController> m_GridTrayController;
    int m_NumTiers = 1;
    std::unique_ptr<BuilderCameraGrid> m_CameraGrid;
    std::vector<std::shared_ptr<Engine::Material>> m_FillSharedMaterials;  // given back on destruction
    bool m_PartsInitialized = false;
    std::string m_LastSampleReport;
};

class BenchmarkModeState : public MachineState {
public:
    /// Binds the state and takes the scene's id (an eBenchmarkModeID name) as its own.
    void Initialize(MachineContext* context) override;
    BenchmarkModeContext* CurrentBenchmarkModeContext() const;
    void SetBenchmarkStateID(std::string id) { m_BenchmarkStateID = std::move(id); }

    static void DescribeFields(Engine::FieldTable<BenchmarkModeState>& fields);

protected:
    std::string m_BenchmarkStateID;
};

/// Frames the loaded track and waits five frames.
class BenchmarkInitializationState : public BenchmarkModeState {
public:
    static constexpr int NUM_FRAMES_TO_WAIT = 5;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;

private:
    void OnMechanicsInitialized();
    void OnTrackReady();
    int m_NumFramesToWait = -1;
    bool m_IsListening = false;
};

/// Collects 32 frame times and reports their trimmed mean as a rate.
class BenchmarkSampleFramerateState : public BenchmarkModeState {
public:
    void StartState() override;
    void UpdateState(float deltaTime) override;
    float Progress() const;
    /// 1 / the mean of the sorted times less the shortest and the longest; 0
    /// when that mean is not a positive time (a failed sample).
    static float TrimmedFrameRate(std::vector<float> frameTimes);
    static void DescribeFields(Engine::FieldTable<BenchmarkSampleFramerateState>& fields);

private:
    int m_NumFramesToSample = 32;
    std::vector<float> m_FrameTimes;
};

/// Applies the next level and lets it run 32 frames.
class BenchmarkIncrementState : public BenchmarkModeState {
public:
    static constexpr int NUM_FRAMES_TO_WAIT = 32;
    void StartState() override;
    void UpdateState(float deltaTime) override;

private:
    int m_NumFramesToWait = -1;
};

}  // namespace Tamsel::Racing
