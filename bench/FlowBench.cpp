// What reading the screen-flow graph costs: a graph of 50 views (each with
// three actions and two parameters) and 20 global actions, read from its
// XML resource, and the same merged with an overrides document.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace {

// A flow document is generated as text, written into a temporary resources folder and loaded
// through the flow manager, once alone and once with an overrides document merged in. GraphFolder
// has to exist before any load, because it starts the application and points the resource root at
// its files; its destructor undoes both. Both benchmarks load afresh in each pass, so the second
// one's time includes the first one's work.
std::string FlowDocument(int views, int globalActions) {
    std::string xml = "<?xml version=\"1.0\"?>\n<flow clearActionQueue=\"true\" popupDepth=\"-3\">\n";
    for (int i = 0; i < globalActions; ++i)
        xml += "  <action key=\"GO_TO_VIEW_" + std::to_string(i) + "\" view=\"VIEW_" + std::to_string(i) +
               "\" loading=\"true\" queue=\"true\"><parameter key=\"SOURCE\">global</parameter></action>\n";
    for (int i = 0; i < views; ++i) {
        const std::string key = "VIEW_" + std::to_string(i);
        xml += "  <view key=\"" + key + "\" name=\"View" + std::to_string(i) +
               "\" defaultAction=\"CLOSE\" contextName=\"Context" + std::to_string(i) + "\" overlayOffset=\"1.5\">\n";
        xml += "    <parameter key=\"THEME\">night</parameter><parameter key=\"INDEX\">" + std::to_string(i) +
               "</parameter>\n";
        // The targets wrap round, so they stay within the graph: view 49 of 50 points to views 0,
        // 1 and 2.
        for (int a = 0; a < 3; ++a)
            xml += "    <action key=\"" + key + "_ACTION_" + std::to_string(a) + "\" view=\"VIEW_" +
                   std::to_string((i + a + 1) % views) + "\" popup=\"true\"/>\n";
        xml += "  </view>\n";
    }
    return xml + "</flow>\n";
}

/// A resources folder holding the graph, removed at the end.
class GraphFolder {
public:
    GraphFolder() {
        Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes);
        const std::filesystem::path& root = m_Folder.Path();
        std::filesystem::create_directories(root / "XML");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(root / "XML" / "Flow.xml") << FlowDocument(50, 20);
        std::ofstream(root / "XML" / "FlowOverrides.xml")
            << "<flow><action key=\"CLOSE\"/><view key=\"VIEW_3\" name=\"Replaced\"/></flow>";
        // The old root has to be read before it is replaced, since the destructor restores it from
        // here.
        m_Previous = Engine::Resources::Root();
        Engine::Resources::SetRoot(root);
    }
    // The root is put back in the body, while the folder still exists; the members are destroyed
    // only afterwards.
    ~GraphFolder() {
        Engine::Resources::SetRoot(m_Previous);
        Engine::Application::Reset();
    }

private:
    Bench::TempFolder m_Folder;
    std::filesystem::path m_Previous;
};

void BM_FlowLoadFiftyViews(benchmark::State& state) {
    GraphFolder folder;
    for (auto _ : state) {
        Tamsel::Flow::FlowManagerXMLData data = Tamsel::Flow::FlowManager::Load("XML/Flow");
        benchmark::DoNotOptimize(data.Views.Count());
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FlowLoadFiftyViews);

void BM_FlowLoadFiftyViewsWithOverrides(benchmark::State& state) {
    GraphFolder folder;
    for (auto _ : state) {
        Tamsel::Flow::FlowManagerXMLData data = Tamsel::Flow::FlowManager::Load("XML/Flow");
        // The merge works on the data just loaded, so each pass needs a new load. The overrides
        // rename VIEW_3 and supply CLOSE, the default action that the generated views name but the
        // generated document doesn't define.
        Tamsel::Flow::FlowManager::LoadOverrides("XML/FlowOverrides", data.Views, data.FlowActions);
        benchmark::DoNotOptimize(data.Views.Count());
    }
    // The rate counts the 50 views only; the global actions and the overrides are left out.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FlowLoadFiftyViewsWithOverrides);

}  // namespace
