/*
 * Walks the setting lists of a tier matrix to check, prepare, apply and clean them up, and turns
 * marks into setting values through GetTier. A pick goes through QueryMarks, where the benchmark
 * matrix puts its own level in place of the marks while the game is playing. Initialize comes
 * before the queries: it prepares the alternatives and, in the benchmark matrix, loads the saved
 * level and the maxima that bound it. During a benchmark, IncrementBenchmarkLevel saves a level
 * before leaving it, and OnBenchmarkComplete reads that saved level back.
 */
#include "game/rendering/TierMatrix.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Racing::Tiers {

namespace {

// Both maxima are carried in and out, so a chain of calls gathers them over lists of different
// types; an empty list leaves them as they were.
template <typename T>
void RaiseMarks(const std::vector<T>& list, int& max3D, int& maxMem) {
    for (const T& alternative : list) {
        max3D = std::max(max3D, alternative.Min3DMark());
        maxMem = std::max(maxMem, alternative.MinMemMark());
    }
}

}  // namespace

// A subclass that overrides DisabledSettings takes a kind out altogether: the life-cycle walks
// skip its lists and Select answers null for it.
const std::set<std::type_index>& TierMatrix::DEFAULT_DISABLED_SETTINGS() {
    static const std::set<std::type_index> s_Disabled;
    return s_Disabled;
}

// The lists differ in element type, so the visitor must be generic. The grid list is not visited;
// its type inherits the empty Initialize and Cleanup, and one that overrides them needs a line
// here.
template <typename F>
void TierMatrix::ForEachLifeCycleList(F&& visit) {
    visit(m_ProjectSettings);
    visit(m_ResolutionSettings);
    visit(m_ShaderSettings);
    visit(m_BuilderModeMeshSettings);
    visit(m_RacingMeshSettings);
    visit(m_GarageSettings);
    visit(m_BuilderModePayoffSettings);
    visit(m_TrackPropsSettings);
    visit(m_MTStadiumSettings);
}

void TierMatrix::OnValidate() {
    const auto validate = [this](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        // Leaves only this call of the lambda, so the lists after it are still checked. The key is
        // the element type: disabling MeshSetting skips the builder and the racing meshes
        // together.
        if (DisabledSettings().count(std::type_index(typeid(T))) != 0) return;
        for (auto& alternative : list) alternative.OnValidate();
    };
    validate(m_ProjectSettings);
    validate(m_ResolutionSettings);
    validate(m_ShaderSettings);
    validate(m_BuilderModeMeshSettings);
    validate(m_RacingMeshSettings);
}

// Prepares every alternative, not just the fitting one, because the benchmark can move to another
// alternative later without a new Initialize.
void TierMatrix::Initialize() {
    ForEachLifeCycleList([this](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (DisabledSettings().count(std::type_index(typeid(T))) != 0) return;
        for (auto& alternative : list) alternative.Initialize();
    });
}

// Runs on every alternative, applied or not, so a Cleanup override must cope with an alternative
// whose ApplySetting was never called.
void TierMatrix::Cleanup() {
    ForEachLifeCycleList([this](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (DisabledSettings().count(std::type_index(typeid(T))) != 0) return;
        for (auto& alternative : list) alternative.Cleanup();
    });
}

// Each list is matched on its own, so the three picks may sit at different positions. A list with
// no fitting alternative applies nothing and leaves that engine setting as it was.
void TierMatrix::ApplyTier(int device3DMark, int deviceMemMark) {
    const auto apply = [&](const auto& list) {
        // GetTier hands out a const pointer while ApplySetting is not const. The cast is valid
        // because the lists are non-const members of this non-const matrix.
        if (const auto* selected = GetTier(device3DMark, deviceMemMark, list))
            const_cast<std::decay_t<decltype(*selected)>*>(selected)->ApplySetting();
    };
    apply(m_ProjectSettings);
    apply(m_ResolutionSettings);
    apply(m_ShaderSettings);
}

// Starts again from zero, so a second call follows lists whose marks were lowered. With a highest
// 3D minimum of 4 and a highest memory minimum of 6 it returns 6. Disabled kinds still count.
int TierMatrix::GetMaxMarks() {
    m_Max3DMark = 0;
    m_MaxMemMark = 0;
    RaiseMarks(m_ProjectSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_ResolutionSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_ShaderSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_BuilderModeMeshSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_RacingMeshSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_GridSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_GarageSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_BuilderModePayoffSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_TrackPropsSettings, m_Max3DMark, m_MaxMemMark);
    RaiseMarks(m_MTStadiumSettings, m_Max3DMark, m_MaxMemMark);
    return std::max(m_Max3DMark, m_MaxMemMark);
}

// The pointer leads into the matrix's own list, so it must not outlive the matrix or a change to
// that list. The order is near to far once Initialize has run.
const std::vector<MeshSetting::sTierDefinition>* TierMatrix::GetBuilderModeMeshDefinitions(int device3DMark,
                                                                                           int deviceMemMark) const {
    const MeshSetting* setting = GetTier(device3DMark, deviceMemMark, m_BuilderModeMeshSettings);
    return setting != nullptr ? &setting->Definitions() : nullptr;
}

const std::vector<MeshSetting::sTierDefinition>* TierMatrix::GetRacingMeshDefinitions(int device3DMark,
                                                                                      int deviceMemMark) const {
    const MeshSetting* setting = GetTier(device3DMark, deviceMemMark, m_RacingMeshSettings);
    return setting != nullptr ? &setting->Definitions() : nullptr;
}

const GridSetting* TierMatrix::GetGridSetting(int device3DMark, int deviceMemMark) const {
    return GetTier(device3DMark, deviceMemMark, m_GridSettings);
}

// With no fitting alternative the details stay on, unlike the other on/off queries here, which
// answer false.
bool TierMatrix::HighEndDecorationDetailsOn(int device3DMark, int deviceMemMark) const {
    const MeshSetting* setting = GetTier(device3DMark, deviceMemMark, m_RacingMeshSettings);
    return setting == nullptr || setting->HighEndDecorationDetails();
}

bool TierMatrix::HighEndBuilderPayoffOn(int device3DMark, int deviceMemMark) const {
    const auto* setting = GetTier(device3DMark, deviceMemMark, m_BuilderModePayoffSettings);
    return setting != nullptr && setting->LoadHighEndPayoff();
}

bool TierMatrix::HighEndGarageCarsOn(int device3DMark, int deviceMemMark) const {
    const GarageSetting* setting = GetTier(device3DMark, deviceMemMark, m_GarageSettings);
    return setting != nullptr && setting->LoadHighPolyCars();
}

bool TierMatrix::TrackPropsOn(int device3DMark, int deviceMemMark) const {
    const TrackPropsSetting* setting = GetTier(device3DMark, deviceMemMark, m_TrackPropsSettings);
    return setting != nullptr && setting->EnableTrackProps();
}

const MTStadiumSetting* TierMatrix::GetMTStadiumSetting(int device3DMark, int deviceMemMark) const {
    return GetTier(device3DMark, deviceMemMark, m_MTStadiumSettings);
}

void TierMatrix::ApplyResolution(int device3DMark, int deviceMemMark, int numRacingCams) const {
    if (const ResolutionSetting* setting = GetTier(device3DMark, deviceMemMark, m_ResolutionSettings))
        setting->ApplyResolution(numRacingCams);
}

void TierMatrix::DescribeFields(Engine::FieldTable<TierMatrix>& fields) {
    fields.Field("m_ProjectSettings", &TierMatrix::m_ProjectSettings);
    fields.Field("m_ResolutionSettings", &TierMatrix::m_ResolutionSettings);
    fields.Field("m_ShaderSettings", &TierMatrix::m_ShaderSettings);
    fields.Field("m_BuilderModeMeshSettings", &TierMatrix::m_BuilderModeMeshSettings);
    fields.Field("m_RacingMeshSettings", &TierMatrix::m_RacingMeshSettings);
    fields.Field("m_GridSettings", &TierMatrix::m_GridSettings);
    fields.Field("m_GarageSettings", &TierMatrix::m_GarageSettings);
    fields.Field("m_BuilderModePayoffSettings", &TierMatrix::m_BuilderModePayoffSettings);
    fields.Field("m_TrackPropsSettings", &TierMatrix::m_TrackPropsSettings);
    fields.Field("m_MTStadiumSettings", &TierMatrix::m_MTStadiumSettings);
}

// A missing save manager gives level 0 and an unfinished benchmark.
void TierMatrixBenchmark::Initialize() {
    TierMatrix::Initialize();
    auto* save = Saving::SaveManager::Instance();
    m_CurrentBenchmarkIndex = save != nullptr ? save->Load(BENCHMARK_LEVEL_SAVE_KEY, 0) : 0;
    m_HasCompletedBenchmark = save != nullptr && save->Load(HAS_COMPLETED_BENCHMARK_SAVE_KEY, false);
    // Must come before ClampLevel: the maxima start at zero, and clamping against them too early
    // would turn any saved level into 0. With a largest mark of 6, a saved 9 becomes 6.
    GetMaxMarks();
    m_CurrentBenchmarkIndex = ClampLevel(m_CurrentBenchmarkIndex);
}

int TierMatrixBenchmark::ClampLevel(int level) const {
    return std::clamp(level, 0, std::max(m_Max3DMark, m_MaxMemMark));
}

// Saves before moving on, so the stored level is the one just left, not the one about to be tried.
// From level 2 of 6 it stores 2, then applies 3; at 6 it stores 6, applies nothing and returns
// false.
bool TierMatrixBenchmark::IncrementBenchmarkLevel() {
    if (auto* save = Saving::SaveManager::Instance())
        save->Save(BENCHMARK_LEVEL_SAVE_KEY, m_CurrentBenchmarkIndex, true);
    if (m_CurrentBenchmarkIndex >= std::max(m_Max3DMark, m_MaxMemMark)) return false;
    ++m_CurrentBenchmarkIndex;
    ApplyTier(m_CurrentBenchmarkIndex, m_CurrentBenchmarkIndex);
    return true;
}

void TierMatrixBenchmark::OnBenchmarkComplete() {
    m_HasCompletedBenchmark = true;
    auto* save = Saving::SaveManager::Instance();
    if (save != nullptr) {
        save->Save(HAS_COMPLETED_BENCHMARK_SAVE_KEY, true);
        // Steps back from the level being tried to the last one saved: if 3 was running and 2 is
        // stored, 2 is applied. With nothing stored the current level stays.
        m_CurrentBenchmarkIndex = ClampLevel(save->Load(BENCHMARK_LEVEL_SAVE_KEY, m_CurrentBenchmarkIndex));
    }
    ApplyTier(m_CurrentBenchmarkIndex, m_CurrentBenchmarkIndex);
}

float TierMatrixBenchmark::GetBenchmarkFramerate() const {
    const BenchmarkFramerateSetting* setting =
        GetTier(m_CurrentBenchmarkIndex, m_CurrentBenchmarkIndex, m_FramerateSettings);
    return setting != nullptr ? setting->Framerate() : -1.0f;
}

// While playing, the caller's marks are ignored, so at level 3 a query with any marks is answered
// as (3, 3). Outside play the given marks count, which lets a tier be looked up by hand.
std::pair<int, int> TierMatrixBenchmark::QueryMarks(int device3DMark, int deviceMemMark) const {
    if (!Engine::Application::isPlaying()) return {device3DMark, deviceMemMark};
    return {m_CurrentBenchmarkIndex, m_CurrentBenchmarkIndex};
}

// The level and the completion flag are left out because Initialize takes them from the save.
void TierMatrixBenchmark::DescribeFields(Engine::FieldTable<TierMatrixBenchmark>& fields) {
    fields.Field("m_FramerateSettings", &TierMatrixBenchmark::m_FramerateSettings);
}

}  // namespace Tamsel::Racing::Tiers
