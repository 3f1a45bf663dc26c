// The custom car's snapshot as the save button takes it, inside its handler:
// one 512 x 512 picture rendered at twice that size with the colour-ramp
// car shader, scaled down, read back and encoded as a PNG.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/customization/CarCapture.h"
#include "game/customization/CarCustomizationTypes.h"

namespace {

// Times a whole capture, from rendering through to PNG bytes, on the smallest scene that exercises
// the car material. A flat square carrying that material stands in front of an orthographic
// camera, and the camera goes straight to CarCapture. Building the scene and resetting the
// application stay outside the loop, so only the capture and the encoding are timed.
void BM_CarSnapshotCaptureAndEncode(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterCarCustomizationTypes);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-0.6f, -0.6f, 0}, {-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, {0.6f, -0.6f, 0}});
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    // Has to follow the vertices and triangles, since the normals are worked out from both.
    mesh->RecalculateNormals();
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    body->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
    auto material = std::make_shared<Engine::Material>(Tamsel::Racing::CUSTOM_CAR_RAMP_SHADER);
    material->SetFloat("_ColorRampValue", 0.7f);
    body->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
    Engine::GameObject* eye = Engine::GameObject::Create("SnapshotCamera");
    eye->transform()->setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // This is half the height of the view, so the picture spans 2 by 2 units and the 1.2 unit
    // square fills 0.6 of each side, about 36 percent of the pixels.
    camera->orthographicSize = 1.0f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    // Declared outside the loop so the counter can read it afterwards; each pass overwrites it, so
    // it ends as the last PNG's size and not a sum.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto picture =
            CarCapture::RenderToTexture(camera, 512, 512, 2, Engine::TextureFormat::ARGB32,
                                        Engine::RenderTextureFormat::ARGB32, nullptr, true, true, {}, 24, false);
        const auto png = picture->EncodeToPNG();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    Engine::Application::Reset();
}
BENCHMARK(BM_CarSnapshotCaptureAndEncode)->Unit(benchmark::kMillisecond);

}  // namespace
