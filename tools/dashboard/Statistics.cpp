/*
 * Keeps the list of running recorders and the single overlay that displays them, all in static
 * state. UpdateProfilerList changes which recorders run, and the overlay reads their names and
 * averages back by id. The two are updated separately: a removed recorder's label is taken away at
 * once, while a newly started one gets its label when SetupVisualOverlay is next called. The
 * overlay loads asynchronously, with a pending flag that prevents a second request.
 */
#include "tools/dashboard/Statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/assets/Catalogs.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "tools/dashboard/StatisticsOverlay.h"

namespace Tamsel::Debugging::Dashboard::Statistics {

using Engine::AssetCatalog::AsyncOperationHandle;
using Engine::AssetCatalog::AsyncOperationStatus;
using Engine::AssetCatalog::Catalogs;

RALLUX_CONTENT_NAMES(CatalogKey, Statistics::OverlayUri);
RALLUX_CONTENT_FIELD(CatalogKey, "Tamsel.Debugging.Dashboard.Statistics.UI.StatisticsOverlay",
                     "_dataTrackingLabelCatalog");

const std::vector<std::string>& Statistics::DefaultProfilersList() {
    static const std::vector<std::string> s_Defaults = {RecorderId("VerticesCountRecorder"),
                                                        RecorderId("TrianglesCountRecorder"),
                                                        RecorderId("TotalUsedMemoryRecorder")};
    return s_Defaults;
}

// Initialize has to come before Start, which does nothing without a valid engine recorder.
std::unique_ptr<TamselProfilerRecorder> Statistics::CreateProfiler(const RecorderType& type) {
    auto recorder = type.create();
    recorder->Initialize();
    // A size of 0 or less leaves the recorder at its own default range.
    if (s_samplingSize > 0) recorder->SetSamplingSize(s_samplingSize);
    recorder->Start();
    return recorder;
}

void Statistics::UpdateProfilerList(const std::vector<std::string>& ids) {
    for (auto it = s_profilers.begin(); it != s_profilers.end();) {
        if (std::find(ids.begin(), ids.end(), it->first) != ids.end()) {
            ++it;
            continue;
        }
        it->second->Stop();
        // Copied because erase destroys the string that the iterator refers to. The overlay is
        // told only after the erase, when the id no longer counts as active.
        const std::string id = it->first;
        it = s_profilers.erase(it);
        if (UI::StatisticsOverlay* overlay = s_overlay.get()) overlay->StopDisplayingProfiler(id);
    }
    for (const std::string& id : ids) {
        const RecorderType* type = FindRecorderType(id);
        if (type == nullptr) {
            Detamsel::LogError(LogTag, "No statistics recorder is named " + id + "; it is left out.");
            continue;
        }
        // Keeps a running recorder's samples, and also skips an id that occurs twice in the list.
        if (IsRecorderCurrentlyActive(id)) continue;
        s_profilers.emplace_back(id, CreateProfiler(*type));
    }
}

// The recorder is owned by the list, so the pointer is good only until its id is dropped or the
// statics are reset.
TamselProfilerRecorder* Statistics::GetRecorder(std::string_view id) {
    for (auto& [running, recorder] : s_profilers)
        if (running == id) return recorder.get();
    return nullptr;
}

bool Statistics::IsRecorderCurrentlyActive(std::string_view id) { return GetRecorder(id) != nullptr; }

std::vector<std::string> Statistics::GetProfilerIds() {
    std::vector<std::string> ids;
    for (const auto& entry : s_profilers) ids.push_back(entry.first);
    return ids;
}

std::string Statistics::GetLabelNameForId(std::string_view id) {
    const TamselProfilerRecorder* recorder = GetRecorder(id);
    return recorder != nullptr ? recorder->Key() : std::string();
}

// With 2 decimals, 0.125 scales to 12.5, rounds to the even 12 and reads "0.12".
std::string Statistics::FormatRounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = NumberText::RoundHalfToEven(value * scale) / scale;
    // The comparison turns negative zero into plain zero, so -0.001 at 2 decimals doesn't keep a
    // minus sign.
    return NumberText::FormatGeneral(rounded == 0.0 ? 0.0 : rounded, 15);
}

std::string Statistics::GetUpdatedDataForId(std::string_view id) {
    const TamselProfilerRecorder* recorder = GetRecorder(id);
    return recorder != nullptr ? FormatRounded(recorder->GetAsAverage(), 2) : std::string();
}

// The recorders stay in the list: their ids still count as active, and their averages read 0.
void Statistics::StopAllProfilers() {
    for (auto& entry : s_profilers) entry.second->Stop();
}

UI::StatisticsOverlay* Statistics::Overlay() { return s_overlay.get(); }

void Statistics::SetupVisualOverlay() {
    if (UI::StatisticsOverlay* overlay = s_overlay.get()) {
        overlay->UpdateVisuals();
        return;
    }
    if (s_overlayPending) return;  // the one on its way shows every running recorder
    // Set before the request, so the completion handler is what clears it, whether the load
    // succeeds or fails.
    s_overlayPending = true;
    auto handle = Catalogs::InstantiateAsync(OverlayUri);
    handle.Completed() += Tamsel::Delegate<void(AsyncOperationHandle<Engine::GameObject>)>(
        &s_overlayPending, [](AsyncOperationHandle<Engine::GameObject> done) {
            s_overlayPending = false;
            Engine::GameObject* instance = done.Status() == AsyncOperationStatus::Succeeded ? done.Result() : nullptr;
            if (instance == nullptr) {
                Engine::Debug::LogException(done.OperationException());
                return;
            }
            auto* overlay = instance->GetComponent<UI::StatisticsOverlay>();
            // A second overlay can arrive if ResetStatics cleared the pending flag during a load.
            // The one already stored stays, and the newcomer is released without an error.
            if (overlay == nullptr || s_overlay.get() != nullptr) {
                if (overlay == nullptr)
                    Detamsel::LogError(LogTag, "The statistics overlay's template has no StatisticsOverlay.");
                Catalogs::ReleaseInstance(instance);
                return;
            }
            s_overlay = overlay;
        });
}

void Statistics::DestroyVisuals() {
    // The reference is null if the overlay has gone with its scene, and then there is nothing to
    // release.
    if (UI::StatisticsOverlay* overlay = s_overlay.get()) Catalogs::ReleaseInstance(overlay->gameObject());
    s_overlay = nullptr;
}

// Destroying the recorders disposes their engine recorders; the overlay is only forgotten, not
// released.
void Statistics::ResetStatics() {
    s_profilers.clear();
    s_overlay = nullptr;
    s_overlayPending = false;
    s_samplingSize = DefaultSamplingSize;
}

}  // namespace Tamsel::Debugging::Dashboard::Statistics
