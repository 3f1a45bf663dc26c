// The cost of a debug screen drawn with the immediate-mode GUI: one frame
// whose OnGUI lays out 200 controls (labels, buttons, toggles and sliders in
// 20 rows of horizontal groups inside a vertical area), records them and
// draws them over a 1,024 x 768 screen buffer with the software rasteriser;
// and the same frame without rendering (the GUI pass alone).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIRecording.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kGUIBenchRows = 20;
constexpr int kGUIBenchColumns = 10;  // 200 controls

class GUIBenchPanel : public Engine::Behaviour {
public:
    GUIBenchPanel() {
        for (int row = 0; row < kGUIBenchRows; ++row) m_Labels.push_back("Row " + std::to_string(row));
    }

    void OnGUI() override {
        using Engine::GUILayout;
        GUILayout::BeginArea(Engine::Rect(10, 10, 1000, 740));
        GUILayout::BeginVertical();
        for (int row = 0; row < kGUIBenchRows; ++row) {
            GUILayout::BeginHorizontal();
            GUILayout::Label(m_Labels[static_cast<std::size_t>(row)], {GUILayout::Width(60)});
            for (int column = 1; column < kGUIBenchColumns; ++column) {
                switch (column % 3) {
                    case 0:
                        m_Toggle = GUILayout::Toggle(m_Toggle, "Opt");
                        break;
                    case 1:
                        GUILayout::Button("Press");
                        break;
                    default:
                        m_Value = GUILayout::HorizontalSlider(m_Value, 0.0f, 1.0f, {GUILayout::Width(60)});
                        break;
                }
            }
            GUILayout::EndHorizontal();
        }
        GUILayout::EndVertical();
        GUILayout::EndArea();
    }

private:
    std::vector<std::string> m_Labels;
    bool m_Toggle = false;
    float m_Value = 0.5f;
};

// `draw`: the frame is rendered, so the GUI is rasterised too; otherwise only
// the GUI pass runs (layout, interaction, recording and ImGui's draw lists).
void BM_GUIFrameOf200Controls(benchmark::State& state, bool draw) {
    Bench::StartApplication();
    Engine::Screen::SetResolution(1024, 768);
    Engine::GameObject::Create("Panel")->AddComponent<GUIBenchPanel>();
    // The first frames bake the font sizes the panel uses.
    for (int i = 0; i < 3; ++i) {
        Engine::RenderPipeline::RequestFrame();
        Engine::Application::Tick(1.0f / 60.0f);
    }
    for (auto _ : state) {
        if (draw) Engine::RenderPipeline::RequestFrame();
        Engine::Application::Tick(1.0f / 60.0f);
    }
    if (Engine::GUIRecording::Controls().size() != static_cast<std::size_t>(kGUIBenchRows * kGUIBenchColumns))
        state.SkipWithError("the panel did not record 200 controls");
    state.SetItemsProcessed(state.iterations() * kGUIBenchRows * kGUIBenchColumns);
    Engine::Application::Reset();
}
BENCHMARK_CAPTURE(BM_GUIFrameOf200Controls, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GUIFrameOf200Controls, passOnly, false)->Unit(benchmark::kMillisecond);

}  // namespace
