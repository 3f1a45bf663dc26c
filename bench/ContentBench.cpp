// What filling an object pool costs: copies of a 50-object template with 100
// components, each component holding values, a list and references inside
// the template.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"

namespace {

// Times Engine::Instantiate on a template built beforehand. PoolPart is the component to copy,
// PoolTemplate writes the JSON that fills its fields, and BM_InstantiatePoolTemplate builds the
// template once and copies it in the timed loop. The component is registered before the template
// is built, since the JSON names it only by the string "PoolPart".
class PoolPart : public Engine::Behaviour {
public:
    float m_Speed = 1.0f;
    int m_Count = 0;
    Engine::Vector3 m_Offset;
    std::vector<float> m_Weights;
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<PoolPart> m_Next;
    // These names are the keys PoolTemplate writes under "fields", so a rename here has to be made
    // there too.
    static void DescribeFields(Engine::FieldTable<PoolPart>& f) {
        f.Field("m_Speed", &PoolPart::m_Speed);
        f.Field("m_Count", &PoolPart::m_Count);
        f.Field("m_Offset", &PoolPart::m_Offset);
        f.Field("m_Weights", &PoolPart::m_Weights);
        f.Field("m_Target", &PoolPart::m_Target);
        f.Field("m_Next", &PoolPart::m_Next);
    }
};

/// A root with 7 groups of 7 children (50 objects), two parts on each.
nlohmann::json PoolTemplate() {
    // For Part3 of Group2 the path is that of its parent, "Group2", so its m_Target points at
    // another object's Transform and not at its own.
    auto parts = [](const std::string& path) {
        nlohmann::json part{{"type", "PoolPart"},
                            {"fields",
                             {{"m_Speed", 2.5},
                              {"m_Count", 3},
                              {"m_Offset", {0, 1, 0}},
                              {"m_Weights", {0.25, 0.5, 0.25}},
                              {"m_Target", {{"ref", path}, {"component", "Transform"}}},
                              {"m_Next", {{"ref", ""}, {"component", "PoolPart"}}}}}};
        return nlohmann::json::array({part, part});
    };
    nlohmann::json root{{"name", "Pooled"}, {"components", parts("")}, {"children", nlohmann::json::array()}};
    for (int g = 0; g < 7; ++g) {
        const std::string group = "Group" + std::to_string(g);
        nlohmann::json entry{{"name", group}, {"components", parts(group)}, {"children", nlohmann::json::array()}};
        // Six children and the group itself make 7 objects, so the tree has 1 + 7 x 7 = 50 and,
        // with two parts on each, 100 components.
        for (int c = 0; c < 6; ++c)
            entry["children"].push_back({{"name", "Part" + std::to_string(c)}, {"components", parts(group)}});
        root["children"].push_back(std::move(entry));
    }
    return root;
}

void BM_InstantiatePoolTemplate(benchmark::State& state) {
    Bench::StartApplication();
    Engine::TypeRegistry::Register<PoolPart, Engine::Behaviour>("PoolPart");
    auto pooled = Engine::Content::BuildTemplate(PoolTemplate(), "Templates/Pooled");
    const int copies = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> made;
    made.reserve(static_cast<std::size_t>(copies));
    for (auto _ : state) {
        for (int i = 0; i < copies; ++i) made.push_back(Engine::Instantiate(pooled.get()));
        // Destroying the copies is kept out of the time. clear() keeps the capacity reserved
        // above, so push_back does not reallocate in later passes either.
        state.PauseTiming();
        for (Engine::GameObject* copy : made) Engine::Object::DestroyImmediate(copy);
        made.clear();
        state.ResumeTiming();
    }
    // An item is one whole copy: 1000 copies are 50,000 objects per pass.
    state.SetItemsProcessed(state.iterations() * copies);
    pooled.reset();
    Engine::Application::Reset();
}
BENCHMARK(BM_InstantiatePoolTemplate)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
