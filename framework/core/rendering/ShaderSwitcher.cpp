/*
 * Swaps one shader for another and sets the main colour on an object and all its descendants, then
 * keeps watch over the result. Start looks up both shaders and the object's renderer and applies
 * the change once. LateUpdate then compares that renderer's material with the wanted colour and
 * shader name, and applies the change to the whole tree again when either differs. Materials of
 * the children are changed but not watched, and without a renderer on the object itself nothing
 * happens.
 */
#include "framework/core/rendering/ShaderSwitcher.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/TextComparison.h"

namespace Tamsel::Utilities {

namespace {

/// Children first, then the transform's own renderer's materials.
template <typename F>
void VisitMaterials(Engine::Transform* transform, F&& each) {
    // The callable is passed on as an lvalue, so the same one serves every level of the recursion.
    for (int i = 0; i < transform->childCount(); ++i) VisitMaterials(transform->GetChild(i), each);
    if (auto* renderer = transform->GetComponent<Engine::Renderer>())
        for (const auto& material : renderer->materials())
            if (material) each(*material);
}

/// The engine's colour equality: the squared distance below 1e-10 (as a float).
bool SameColor(Engine::Color a, Engine::Color b) {
    // A difference of 0.000001 in one channel squares to 1e-12 and counts as equal; one step of
    // 1/255 squares to about 0.000015 and does not.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

}  // namespace

ShaderSwitcher::ShaderSwitcher() = default;
ShaderSwitcher::~ShaderSwitcher() = default;

void ShaderSwitcher::DescribeFields(Engine::FieldTable<ShaderSwitcher>& f) {
    f.Field("OriginalShaderName", &ShaderSwitcher::OriginalShaderName);
    f.Field("NewShaderName", &ShaderSwitcher::NewShaderName);
    f.Field("MainColor", &ShaderSwitcher::MainColor);
}

void ShaderSwitcher::ReplaceShader(Engine::Transform* transform, const std::shared_ptr<Engine::Shader>& oldShader,
                                   const std::shared_ptr<Engine::Shader>& newShader) {
    if (!Engine::IsAlive(transform)) throw ArgumentNullException("transform");
    VisitMaterials(transform, [&](Engine::Material& material) {
        // Shaders are compared as objects, not by name, so a material with any other shader keeps
        // it.
        if (material.shader() == oldShader) material.setShader(newShader);
    });
}

void ShaderSwitcher::ChangeShaderMainColor(Engine::Transform* transform, Engine::Color color) {
    if (!Engine::IsAlive(transform)) throw ArgumentNullException("transform");
    VisitMaterials(transform, [&](Engine::Material& material) {
        // Materials without a "_Color" property are passed over.
        if (material.HasProperty("_Color")) material.SetColor("_Color", color);
    });
}

void ShaderSwitcher::Start() {
    _oldShader = Engine::Shader::Find(OriginalShaderName);
    _newShader = Engine::Shader::Find(NewShaderName);
    _renderer = GetComponent<Engine::Renderer>();
    // The handle stays null when the object has no renderer, which also makes LateUpdate return
    // early.
    if (_renderer) Apply();
}

void ShaderSwitcher::Apply() {
    // The shader is swapped first, so that the "_Color" test runs on materials that already have
    // their new shader.
    ReplaceShader(transform(), _oldShader, _newShader);
    ChangeShaderMainColor(transform(), MainColor);
}

void ShaderSwitcher::LateUpdate() {
    Engine::Renderer* renderer = _renderer.get();
    if (renderer == nullptr) return;
    const std::shared_ptr<Engine::Material> material = renderer->material();
    // The shader's name is read below, so a material without a shader has to be left out here.
    if (!material || !material->shader()) return;
    const bool colorHolds = SameColor(material->color(), MainColor);
    const bool shaderHolds = Extensions::TextComparison::Equals(material->shader()->name(), NewShaderName,
                                                                Extensions::eStringComparison::OrdinalIgnoreCase);
    // The usual case ends here, which spares walking the whole tree in each frame.
    if (colorHolds && shaderHolds) return;
    Apply();
}

}  // namespace Tamsel::Utilities
