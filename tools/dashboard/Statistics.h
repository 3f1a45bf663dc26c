// The running statistics of a development run: the recorders chosen (by id,
// see StatisticsRecorders.h), the sampling size given to new ones and to the
// average-FPS readout, and the overlay that shows one label each over the
// game. The registry lives for the run; the overlay belongs to the scene it
// was made in, and the next SetupVisualOverlay after that scene goes makes a
// new one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "tools/dashboard/StatisticsRecorders.h"

namespace Tamsel::Debugging::Dashboard::Statistics {

namespace UI {
class StatisticsOverlay;
}

class Statistics {
public:
    static constexpr std::string_view OverlayUri = "StatisticsOverlay";
    static constexpr std::string_view LogTag = "Statistics";
    static constexpr int DefaultSamplingSize = 500;

    static int SamplingSize() { return s_samplingSize; }
    static void SetSamplingSize(int size) { s_samplingSize = size; }

    /// Vertices Count, Triangles Count and Total Used Memory.
    static const std::vector<std::string>& DefaultProfilersList();

    /// Stops and forgets the running recorders that `ids` leaves out, then
    /// starts those of `ids` not running yet, in its order. An id that names
    /// no recorder class (one saved by an older version) is logged and skipped.
    static void UpdateProfilerList(const std::vector<std::string>& ids);
    static void EnableDefaultOptions() { UpdateProfilerList(DefaultProfilersList()); }
    static bool IsRecorderCurrentlyActive(std::string_view id);
    /// The running ids, in the order they started.
    static std::vector<std::string> GetProfilerIds();
    /// The running recorder's counter name; empty for an id not running.
    static std::string GetLabelNameForId(std::string_view id);
    /// The recorder's average to two decimals in its shortest form ("12.5",
    /// "1024"); empty for an id not running.
    static std::string GetUpdatedDataForId(std::string_view id);
    /// The running recorder of that id, or null.
    static TamselProfilerRecorder* GetRecorder(std::string_view id);
    static void StopAllProfilers();

    /// Brings the overlay's labels up to date, or makes the overlay when the
    /// scene has none (a template that fails to load is tried again next time).
    static void SetupVisualOverlay();
    static void DestroyVisuals();
    static UI::StatisticsOverlay* Overlay();

    /// A number as the overlay writes it: rounded to `decimals` places (an
    /// exact half to the even neighbour), without trailing zeros.
    static std::string FormatRounded(double value, int decimals);

    /// Forgets everything (engine reset).
    static void ResetStatics();

private:
    static std::unique_ptr<TamselProfilerRecorder> CreateProfiler(const RecorderType& type);

    static inline std::vector<std::pair<std::string, std::unique_ptr<TamselProfilerRecorder>>> s_profilers;
    static inline Engine::Ref<UI::StatisticsOverlay> s_overlay;
    static inline bool s_overlayPending = false;
    static inline int s_samplingSize = DefaultSamplingSize;
};

}  // namespace Tamsel::Debugging::Dashboard::Statistics
