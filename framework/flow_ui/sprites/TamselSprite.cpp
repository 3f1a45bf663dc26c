#include "framework/flow_ui/sprites/TamselSprite.h"

#include "engine/Application.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Tamsel::Sprites {

namespace {

constexpr float kColorChangeThreshold = 1e-10f;

float SquaredDistance(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void TamselSprite::Awake() { UpdateColors(); }

void TamselSprite::SetColor(const Engine::Color& value) {
    if (SquaredDistance(value, _color) < kColorChangeThreshold) return;
    _color = value;
    _alpha = value.a;
    ApplyAlpha(_alpha);
    UpdateColors();
}

void TamselSprite::SetAlpha(float value) {
    _alpha = value;
    ApplyAlpha(value);
}

void TamselSprite::SetUseVertexColor(bool value) {
    if (value == _useVertexColor) return;
    _useVertexColor = value;
    _meshColors.clear();
    if (Engine::Mesh* mesh = SpriteMesh(); mesh != nullptr && !value) mesh->setColors({});
    UpdateColors();
}

void TamselSprite::ApplyAlpha(float alpha) {
    if (Engine::Application::isEditor() && !Engine::Application::isPlaying()) return;
    _color.a = alpha;
    UpdateColors();
}

void TamselSprite::UpdateColors() {
    if (!_useVertexColor) return;
    Engine::Mesh* mesh = SpriteMesh();
    if (mesh == nullptr || mesh->vertexCount() == 0) return;
    _meshColors.assign(static_cast<std::size_t>(mesh->vertexCount()), _color);
    mesh->setColors(_meshColors);
}

Engine::Mesh* TamselSprite::SpriteMesh() const {
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) return nullptr;
    return filter->mesh().get();
}

}  // namespace Tamsel::Sprites
