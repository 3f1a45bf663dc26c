// The flow graph's XML. Any document is either refused with the flow's own
// error, leaving the flow-wide settings as they were, or read into views and
// actions that all have their keys.
#include <filesystem>

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Flow::FlowManager;

// A snapshot of FlowManager's static settings. A setting missing here, in Current or in SameAs
// could change during a refused load without the check noticing.
struct FlowSettings {
    bool clearActionQueue;
    float loadingDepth, overlayDepth, overlayOffset, popupDepth, popupDepthOffset;

    static FlowSettings Current() {
        // Filled by position: the order must match the field declarations, since two swapped
        // floats would still compile.
        return {FlowManager::s_clearActionQueue, FlowManager::s_loadingDepth, FlowManager::s_overlayDepth,
                FlowManager::s_overlayOffset,    FlowManager::s_popupDepth,   FlowManager::s_popupDepthOffset};
    }
    bool SameAs(const FlowSettings& o) const {
        // NaN differs from itself, so a plain == would report a change where both snapshots hold
        // NaN; NaN against 1 still counts as different.
        const auto same = [](float a, float b) { return a == b || (a != a && b != b); };
        return clearActionQueue == o.clearActionQueue && same(loadingDepth, o.loadingDepth) &&
               same(overlayDepth, o.overlayDepth) && same(overlayOffset, o.overlayOffset) &&
               same(popupDepth, o.popupDepth) && same(popupDepthOffset, o.popupDepthOffset);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = FuzzTesting::Environment() / "flow-resources";
    Engine::Resources::SetRoot(root);
    FUZZ_CHECK(Engine::FileUtil::WriteAllAtomic(root / "XML" / "Flow.xml", FuzzTesting::Text(data, size)));
    // The settings are static and outlive an input, so they are reset before the snapshot;
    // otherwise a result could depend on the graphs loaded earlier.
    FlowManager::ResetFlowSettings();
    const FlowSettings before = FlowSettings::Current();
    try {
        const Tamsel::Flow::FlowManagerXMLData graph = FlowManager::Load("XML/Flow");
        for (const auto& [key, view] : graph.Views) {
            FUZZ_CHECK(!key.empty() && view && view->Key == key);
            for (const auto& [actionKey, action] : view->Actions()) FUZZ_CHECK(action != nullptr);
        }
        for (const auto& [key, action] : graph.FlowActions) FUZZ_CHECK(action && action->Key() == key);
    } catch (const Tamsel::Flow::FlowGraphException&) {
        // Reached only for the flow's own exception type; any other exception leaves the target
        // uncaught and ends the process.
        FUZZ_CHECK(FlowSettings::Current().SameAs(before));
    }
    return 0;
}
