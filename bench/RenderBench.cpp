// The cost of a track thumbnail: an orthographic camera rendering a grid of
// 1,000 coloured tiles (2,000 triangles) into a 1,024 x 1,024 target, and
// reading it back.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

// These two sizes drive the tile positions, the camera's extent and the triangle count that is
// reported, so they can be changed in one place. Both benchmarks build the same scene through
// BuildScene, and the camera it returns draws into the target they pass in. One times the render
// alone, the other also copies the result into a texture.
constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 tiles

/// A tile grid seen from above, the way the builder's thumbnail frames a track.
Engine::Camera* BuildScene(std::shared_ptr<Engine::RenderTexture> target) {
    // One mesh serves all the tiles: a unit square lying flat in x and z, centred on its own
    // origin.
    auto tile = std::make_shared<Engine::Mesh>();
    tile->setVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
    tile->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The two triangles share the diagonal from 0 to 2 and run the same way round, clockwise seen
    // from above with x to the right and z up, so both face the same side.
    tile->setTriangles({0, 1, 2, 0, 2, 3});
    tile->RecalculateNormals();
    auto shader = Engine::Shader::Find("Unlit/Color");
    std::shared_ptr<Engine::Material> materials[4];
    const Engine::Color colors[4] = {Engine::Color::green, Engine::Color::gray, Engine::Color::yellow,
                                     Engine::Color::cyan};
    for (int i = 0; i < 4; ++i) {
        materials[i] = std::make_shared<Engine::Material>(shader);
        materials[i]->setColor(colors[i]);
    }
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* go = Engine::GameObject::Create("Tile");
            // Centres the grid on the origin: columns run from -19.5 to 19.5 and rows from -12 to
            // 12, one unit apart.
            go->transform()->setPosition({column - kColumns / 2.0f + 0.5f, 0, row - kRows / 2.0f + 0.5f});
            go->AddComponent<Engine::MeshFilter>()->setSharedMesh(tile);
            // The next column moves the index on by 1 and the next row by 3 (7 modulo 4), so tiles
            // that share an edge never share a material.
            go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(materials[(row * 7 + column) % 4]);
        }
    auto* cameraObject = Engine::GameObject::Create("ThumbnailCamera");
    cameraObject->transform()->setPosition({0, 50, 0});
    cameraObject->transform()->setEulerAngles({90, 0, 0});  // straight down
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half of the 40 columns is 20, which fits the width exactly in a square target. The 25 rows
    // do not fill the height, so background shows above and below.
    camera->orthographicSize = kColumns / 2.0f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color::black;
    camera->targetTexture = std::move(target);
    return camera;
}

// The scene is built before the loop, so the time is that of Render alone. Items are triangles: 40
// x 25 x 2 = 2,000 an iteration.
void BM_RenderThumbnail(benchmark::State& state) {
    Bench::StartApplication();
    auto target = std::make_shared<Engine::RenderTexture>(1024, 1024, 24);
    Engine::Camera* camera = BuildScene(target);
    for (auto _ : state) camera->Render();
    state.SetItemsProcessed(state.iterations() * kColumns * kRows * 2);
    Engine::Application::Reset();
}
BENCHMARK(BM_RenderThumbnail)->Unit(benchmark::kMillisecond);

// The texture matches the target's 1,024 x 1,024 size and is reused, so creating it is not part of
// the time.
void BM_RenderAndReadBackThumbnail(benchmark::State& state) {
    Bench::StartApplication();
    auto target = std::make_shared<Engine::RenderTexture>(1024, 1024, 24);
    Engine::Camera* camera = BuildScene(target);
    auto image = std::make_shared<Engine::Texture2D>(1024, 1024, Engine::TextureFormat::RGB24, false);
    for (auto _ : state) {
        camera->Render();
        // ReadPixels copies from the active render texture, so the target is made active after the
        // render and released again before the next one.
        Engine::RenderTexture::setActive(target.get());
        image->ReadPixels(Engine::Rect(0, 0, 1024, 1024), 0, 0, false);
        Engine::RenderTexture::setActive(nullptr);
        image->Apply(false);
        benchmark::DoNotOptimize(image->PixelData().data());
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_RenderAndReadBackThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
