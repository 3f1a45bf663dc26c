// Small scene pieces for the rendering tests: cameras, quads and triangles
// with unlit materials, and pixel reads of render targets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"

namespace RenderTesting {

inline const Engine::Color32 kBlack(0, 0, 0, 255);
inline const Engine::Color32 kRed(255, 0, 0, 255);
inline const Engine::Color32 kGreen(0, 255, 0, 255);
inline const Engine::Color32 kBlue(0, 0, 255, 255);
inline const Engine::Color32 kWhite(255, 255, 255, 255);

inline ::testing::AssertionResult SameColor(Engine::Color32 actual, Engine::Color32 expected, int tolerance = 1) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                         << ")";
}

/// A rectangle in the object's XY plane from (x0, y0) to (x1, y1), facing -z
/// (towards a camera looking down +z), with UVs 0..1.
inline std::shared_ptr<Engine::Mesh> MakeQuad(float x0, float y0, float x1, float y1, float z = 0.0f) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setName("Quad");
    mesh->setVertices({{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}});
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

inline std::shared_ptr<Engine::Material> MakeMaterial(Engine::Color color, const char* shader = "Unlit/Color") {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
    material->setName("Test");
    material->setColor(color);
    return material;
}

/// An object with a mesh filter and mesh renderer.
inline Engine::MeshRenderer* AddDrawable(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                         std::shared_ptr<Engine::Material> material, int layer = 0) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->setLayer(layer);
    go->AddComponent<Engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

/// A camera at (0, 0, -10) looking down +z that clears to `background`.
inline Engine::Camera* MakeCamera(bool orthographic, std::shared_ptr<Engine::RenderTexture> target,
                                  Engine::Color background = Engine::Color::black) {
    Engine::GameObject* go = Engine::GameObject::Create("Camera");
    go->transform()->setPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 1.0f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->targetTexture = std::move(target);
    return camera;
}

/// The pixel of a render texture (row 0 at the bottom).
inline Engine::Color32 PixelAt(Engine::RenderTexture& texture, int x, int y) {
    return texture.ColorBuffer()[static_cast<std::size_t>(y) * texture.width() + x];
}

}  // namespace RenderTesting
