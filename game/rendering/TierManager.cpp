/*
 * Picks a tier matrix and a pair of device marks in Initialize, then answers static queries from
 * that stored state. Queries that need the matrix reach the instance through Current and fall back
 * to a fixed answer when it returns null. Some queries first look at the Forced overrides, which
 * live outside the instance and therefore hold even with no manager awake. The benchmark calls act
 * only when the matrix in use is a TierMatrixBenchmark. Telemetry is sent after a tier is applied
 * and again when a benchmark completes.
 */
#include "game/rendering/TierManager.h"

#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/SystemInfo.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/LODHelper.h"
#include "game/rendering/TierMapper.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing::Tiers {

namespace {

// An empty optional means "not forced". The queries test for presence, not for the value, so a
// forced false or 0 is an answer like any other.
struct ForcedAnswers {
    std::optional<bool> highEndTransparent;
    std::optional<int> instanceMultiplier;
    std::optional<int> maxDecorations;
    std::optional<bool> trackPropsOn;
    std::optional<bool> highlightEffectOn;
    std::optional<bool> highEndDecorationDetailsOn;
    std::optional<bool> highEndBuilderPayoffOn;
};

ForcedAnswers& Forced() {
    static ForcedAnswers s_Forced = [] {
        // Registered once, on the first use of Forced(). The hook calls Forced() itself, so it
        // must not run while this initialiser is still going: re-entering the initialisation of a
        // local static is undefined behaviour.
        Engine::Application::AddResetHook("Tamsel.Racing.Tiers.TierManager.Forced", [] { Forced() = ForcedAnswers{}; });
        return ForcedAnswers{};
    }();
    return s_Forced;
}

// Both ends are inclusive. The lower bound of 1 keeps a reading of 0, which Initialize also uses
// when there is no hardware service, from counting as low memory.
bool InRange(int megabytes, int upTo) { return megabytes >= 1 && megabytes <= upTo; }

}  // namespace

// Only the matrices and the low-memory flag are described; the marks, the matrix in use and the
// render-texture flag are worked out at start-up.
void TierManager::DescribeFields(Engine::FieldTable<TierManager>& fields) {
    fields.Field("m_BenchmarkSettings", &TierManager::m_BenchmarkSettings);
    fields.Field("m_LowMemorySettings", &TierManager::m_LowMemorySettings);
    fields.Field("m_HasLowMemory", &TierManager::m_HasLowMemory);
}

// The order matters: the matrix is chosen and initialised before SetCurrentTier applies it, and
// the telemetry sent from there reads the tier back through the singleton, not through this
// object.
void TierManager::Initialize() {
    SingletonComponent::Initialize();
    const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    const int hardwareMemory = hardware != nullptr ? hardware->SystemMemorySize() : 0;
    const int systemMemory = Engine::SystemInfo::systemMemorySize();
    // A flag already set stays set, whatever the readings say. The limits differ by one: 1024 from
    // the hardware service counts as low, while 1024 from SystemInfo does not, since that test
    // stops at 1023. Graphics memory counts as low from 1 to 199.
    m_HasLowMemory = m_HasLowMemory || InRange(hardwareMemory, LOW_SYSTEM_MEM_LIMIT) ||
                     InRange(systemMemory, LOW_SYSTEM_MEM_LIMIT - 1) ||
                     InRange(Engine::SystemInfo::graphicsMemorySize(), LOW_GRAPHICS_MEM_LIMIT - 1);
    if (m_HasLowMemory) {
        TRDetamsel::LogWarning(LOG_TAG, "Low Memory Device Warning!");
        m_CurrentSettings = m_LowMemorySettings;
    } else {
        // The frame rate is set only on this path; a low-memory device keeps the one it had.
        Engine::Application::setTargetFrameRate(TARGET_FRAMERATE);
        m_CurrentSettings = m_BenchmarkSettings;
    }
    if (m_CurrentSettings == nullptr) {
        TRDetamsel::LogError(LOG_TAG, m_HasLowMemory ? "The low-memory tier matrix is not set; no tier applies."
                                                     : "The benchmark tier matrix is not set; no tier applies.");
    } else {
        m_CurrentSettings->Initialize();
    }
    // There is no lower bound here, unlike in InRange. Readings from 1 to 1023 have already set
    // m_HasLowMemory, so the second test only adds readings of 0 or less.
    m_UseLowEndRenderTexture = m_HasLowMemory || systemMemory <= LOW_SYSTEM_MEM_RENDER_TEXTURE_LIMIT - 1;
    if (m_CurrentSettings != nullptr) SetCurrentTier();
    KOVA::Culling::LODHelper::SetIsLowEnd(m_HasLowMemory);
    // Passes the function, not its present answer, so a call to it reads the tier in force at that
    // time.
    KOVA::Culling::LODHelper::SetHighEndPhysicsQuery(&TierManager::MTStadiumHighEndPhysicsOn);
}

// Cleanup is reached through the member, so it does not depend on the instance the base class has
// just cleared.
void TierManager::Clear() {
    SingletonComponent::Clear();
    if (m_CurrentSettings != nullptr) m_CurrentSettings->Cleanup();
}

// With the low-memory matrix the score table is not consulted. There, and for a model without
// scores, the marks keep their earlier values, which are 0 and 0 at first start-up, and the log
// names the device UNKNOWN.
void TierManager::SetCurrentTier() {
    std::string deviceName = "UNKNOWN";
    if (m_CurrentSettings != m_LowMemorySettings) {
        const std::string& model = Engine::SystemInfo::deviceModel();
        if (const TierMapper::sDeviceScores* scores = TierMapper::FindScores(model)) {
            m_Device3DMark = scores->G3DMark;
            m_DeviceMemMark = scores->MemMark;
            // The dereference holds because FindName and FindScores use the same index: a model
            // with scores also has a name.
            deviceName = *TierMapper::FindName(model);
        } else {
            TRDetamsel::LogError(LOG_TAG, Format(NO_DEVICE_ERROR_FORMAT, model));
            m_CurrentSettings = m_BenchmarkSettings;
            if (m_CurrentSettings != nullptr) m_CurrentSettings->Initialize();
        }
    }
    TRDetamsel::Log(LOG_TAG, Format(APPLY_SETTINGS_FORMAT, deviceName, m_Device3DMark, m_DeviceMemMark));
    if (m_CurrentSettings != nullptr) m_CurrentSettings->ApplyTier(m_Device3DMark, m_DeviceMemMark);
    UpdateTelemetry();
}

// IsInstanceNull is asked before Instance is touched. A non-null result guarantees a matrix, which
// is why callers use m_CurrentSettings without testing it again.
TierManager* TierManager::Current() {
    if (IsInstanceNull()) return nullptr;
    TierManager* manager = Instance();
    return manager->m_CurrentSettings != nullptr ? manager : nullptr;
}

const GridSetting* TierManager::CurrentGrid() {
    const TierManager* m = Current();
    return m != nullptr ? m->m_CurrentSettings->GetGridSetting(m->m_Device3DMark, m->m_DeviceMemMark) : nullptr;
}

const MTStadiumSetting* TierManager::CurrentStadium() {
    const TierManager* m = Current();
    return m != nullptr ? m->m_CurrentSettings->GetMTStadiumSetting(m->m_Device3DMark, m->m_DeviceMemMark) : nullptr;
}

// Decided by the object's real type; a null matrix also gives null. The result is mutable although
// the method is const, so static callers holding a const manager can still advance the benchmark.
TierMatrixBenchmark* TierManager::Benchmark() const {
    return dynamic_cast<TierMatrixBenchmark*>(m_CurrentSettings.get());
}

// Goes to the instance directly instead of through Current, so the flag is reported even when no
// matrix is set.
bool TierManager::IsLowMemoryDevice() { return !IsInstanceNull() && Instance()->m_HasLowMemory; }

bool TierManager::UseLowEndRenderTexture() { return !IsInstanceNull() && Instance()->m_UseLowEndRenderTexture; }

// The argument has no effect; single-player and multiplayer get the same answer.
bool TierManager::IsRacingLowPolyPlayer(bool /*isMultiplayer*/) { return IsLowMemoryDevice(); }

bool TierManager::IsRacingLowPolyAI() { return IsLowMemoryDevice(); }

const std::vector<MeshSetting::sTierDefinition>* TierManager::GetBuilderModeMeshDefinitions() {
    const TierManager* m = Current();
    return m != nullptr ? m->m_CurrentSettings->GetBuilderModeMeshDefinitions(m->m_Device3DMark, m->m_DeviceMemMark)
                        : nullptr;
}

const std::vector<MeshSetting::sTierDefinition>* TierManager::GetRacingMeshDefinitions() {
    const TierManager* m = Current();
    return m != nullptr ? m->m_CurrentSettings->GetRacingMeshDefinitions(m->m_Device3DMark, m->m_DeviceMemMark)
                        : nullptr;
}

// The forced value is looked at first, so it wins even when there is no manager or grid.
int TierManager::MaxDecorations() {
    if (const auto& forced = Forced().maxDecorations) return *forced;
    const GridSetting* grid = CurrentGrid();
    return grid != nullptr ? grid->MaxDecorations() : -1;
}

int TierManager::MaxGridObjectInstanceMultiplier() {
    if (const auto& forced = Forced().instanceMultiplier) return *forced;
    const GridSetting* grid = CurrentGrid();
    return grid != nullptr ? grid->MaxGridObjectInstanceMultiplier() : -1;
}

bool TierManager::GetEnableHighEndTransparentRenderers() {
    if (const auto& forced = Forced().highEndTransparent) return *forced;
    const GridSetting* grid = CurrentGrid();
    return grid == nullptr || grid->EnableHighEndTransparentRenderers();
}

// Answers true when no tier is decided, whereas HighEndBuilderPayoffOn answers false in the same
// state.
bool TierManager::HighEndDecorationDetailsOn() {
    if (const auto& forced = Forced().highEndDecorationDetailsOn) return *forced;
    const TierManager* m = Current();
    return m == nullptr || m->m_CurrentSettings->HighEndDecorationDetailsOn(m->m_Device3DMark, m->m_DeviceMemMark);
}

bool TierManager::HighEndBuilderPayoffOn() {
    if (const auto& forced = Forced().highEndBuilderPayoffOn) return *forced;
    const TierManager* m = Current();
    return m != nullptr && m->m_CurrentSettings->HighEndBuilderPayoffOn(m->m_Device3DMark, m->m_DeviceMemMark);
}

// The matrix has no say in this beyond which one is in use: the low-memory matrix or the low-end
// render texture turns the effect off.
bool TierManager::HighlightEffectOn() {
    if (const auto& forced = Forced().highlightEffectOn) return *forced;
    const TierManager* m = Current();
    return m != nullptr && m->m_CurrentSettings != m->m_LowMemorySettings && !m->m_UseLowEndRenderTexture;
}

// The three results differ: nullopt means undecided, not off. Once a tier exists, low memory turns
// the props off even where the matrix allows them.
std::optional<bool> TierManager::TrackPropsOn() {
    if (const auto& forced = Forced().trackPropsOn) return forced;
    const TierManager* m = Current();
    if (m == nullptr) return std::nullopt;
    return m->m_CurrentSettings->TrackPropsOn(m->m_Device3DMark, m->m_DeviceMemMark) && !m->m_HasLowMemory;
}

// The stadium queries have no forced override, and low memory outranks the stadium setting.
// Without a setting they answer false.
bool TierManager::MTStadiumSpotlightOn() {
    const MTStadiumSetting* s = CurrentStadium();
    return s != nullptr && s->EnableSpotlight() && !IsLowMemoryDevice();
}

bool TierManager::MTStadiumBloomOn() {
    const MTStadiumSetting* s = CurrentStadium();
    return s != nullptr && s->EnableBloom() && !IsLowMemoryDevice();
}

bool TierManager::MTStadiumHighEndPhysicsOn() {
    const MTStadiumSetting* s = CurrentStadium();
    return s != nullptr && s->EnableHighEndPhysics() && !IsLowMemoryDevice();
}

int TierManager::GetProjectSettingsTier() {
    const TierManager* m = Current();
    return m != nullptr ? m->m_CurrentSettings->GetProjectSettingsTierLevel(m->m_Device3DMark, m->m_DeviceMemMark) : 0;
}

void TierManager::InitializeResolution() { OnRacingCamerasCreated(0); }

void TierManager::OnRacingCamerasCreated(int numRacingCams) {
    if (const TierManager* m = Current())
        m->m_CurrentSettings->ApplyResolution(m->m_Device3DMark, m->m_DeviceMemMark, numRacingCams);
}

// Applies the resolution for zero racing cameras, the same call InitializeResolution makes; it
// keeps no count of its own.
void TierManager::OnRacingCamerasDestroyed() { OnRacingCamerasCreated(0); }

bool TierManager::BenchmarkRequired() {
    const TierManager* m = Current();
    const TierMatrixBenchmark* benchmark = m != nullptr ? m->Benchmark() : nullptr;
    return benchmark != nullptr && !benchmark->HasCompletedBenchmark();
}

// The highest mark plus one, so a highest mark of 4 gives 5 levels. Zero means there is no
// benchmark.
int TierManager::NumBenchmarkLevels() {
    const TierManager* m = Current();
    TierMatrixBenchmark* benchmark = m != nullptr ? m->Benchmark() : nullptr;
    return benchmark != nullptr ? benchmark->GetMaxMarks() + 1 : 0;
}

// The scale depends on the matrix: the benchmark's index if it is one, otherwise the stored 3D
// mark.
int TierManager::CurrentTier() {
    const TierManager* m = Current();
    if (m == nullptr) return 0;
    const TierMatrixBenchmark* benchmark = m->Benchmark();
    return benchmark != nullptr ? benchmark->BenchmarkIndex() : m->m_Device3DMark;
}

float TierManager::GetBenchmarkFramerate() {
    const TierManager* m = Current();
    const TierMatrixBenchmark* benchmark = m != nullptr ? m->Benchmark() : nullptr;
    return benchmark != nullptr ? benchmark->GetBenchmarkFramerate() : -1.0f;
}

bool TierManager::IncrementBenchmarkLevel() {
    const TierManager* m = Current();
    TierMatrixBenchmark* benchmark = m != nullptr ? m->Benchmark() : nullptr;
    return benchmark != nullptr && benchmark->IncrementBenchmarkLevel();
}

// Telemetry goes last so that it reports the index left after completion. It is sent even when
// there is no benchmark.
void TierManager::OnBenchmarkComplete() {
    const TierManager* m = Current();
    if (TierMatrixBenchmark* benchmark = m != nullptr ? m->Benchmark() : nullptr) benchmark->OnBenchmarkComplete();
    UpdateTelemetry();
}

// With no tier decided CurrentTier gives 0, so 1 is sent.
void TierManager::UpdateTelemetry() {
    TelemetryCustomUserPropertiesHandler::SetPropertyValue(
        TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TIER_PERFORMANCE, CurrentTier() + 1);
}

// Writes only the override, and nothing is reapplied; the next query sees the change. The other
// setters work the same way.
void TierManager::SetEnableHighEndTransparentRenderers(std::optional<bool> value) {
    Forced().highEndTransparent = value;
}
void TierManager::SetMaxGridObjectInstanceMultiplier(std::optional<int> value) { Forced().instanceMultiplier = value; }
void TierManager::SetMaxDecorations(std::optional<int> value) { Forced().maxDecorations = value; }
void TierManager::SetTrackPropsOn(std::optional<bool> value) { Forced().trackPropsOn = value; }

void TierManager::SetHighlightEffectOn(std::optional<bool> value) { Forced().highlightEffectOn = value; }
void TierManager::SetHighEndDecorationDetailsOn(std::optional<bool> value) {
    Forced().highEndDecorationDetailsOn = value;
}

void TierManager::SetHighEndBuilderPayoffOn(std::optional<bool> value) { Forced().highEndBuilderPayoffOn = value; }

}  // namespace Tamsel::Racing::Tiers
