// The bloom's passes over a 1,024 x 1,024 image: the prefilter, four blur
// levels down and up, and the composite (allocs_per_chain says how many heap
// allocations one chain costs once the texture pool is warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/rendering/RenderingPackageTypes.h"
#include "framework/rendering/bloom/BloomPostProcess.h"

namespace {

void BM_BloomChainOf4On1024(benchmark::State& state) {
    using Tamsel::PostProcessing::Bloom::BloomPostProcess;
    Bench::StartApplication(Tamsel::Rendering::RegisterRenderingPackageTypes);
    auto target = std::make_shared<Engine::RenderTexture>(1024, 1024, 24);
    Engine::GameObject* view = Engine::GameObject::Create("View");
    auto* camera = view->AddComponent<Engine::Camera>();
    camera->targetTexture = target;
    auto* bloom = view->AddComponent<BloomPostProcess>();
    // A full-size bloom texture, so the chain's first level is the image's size.
    bloom->SetDownscaleFactor(1);
    bloom->setEnabled(false);
    bloom->setEnabled(true);
    bloom->SetIterationCount(4);
    bloom->PostProcessTexture()->Clear(true, true, Engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
    auto source = std::make_shared<Engine::RenderTexture>(1024, 1024, 0);
    source->Clear(true, true, Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    auto destination = std::make_shared<Engine::RenderTexture>(1024, 1024, 0);
    Bench::MeasureAllocations(
        state, [&] { bloom->OnRenderImage(source.get(), destination.get()); }, "allocs_per_chain");
    Engine::Object::DestroyImmediate(view);
}
BENCHMARK(BM_BloomChainOf4On1024)->Unit(benchmark::kMillisecond);

}  // namespace
