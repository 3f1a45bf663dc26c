/*
 * Shows a ramp on one renderer through a private copy of its material. Enabling leads through
 * UpdateMaterial to SetMaterialTexture, which makes the copy once and then sets the texture on it;
 * disabling gives the source material back and forgets both. The setters only store values, so
 * UpdateMaterial must be called for a change to show while enabled.
 */
#include "framework/core/colors/DynamicColorRamp.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace Tamsel::Colors {

DynamicColorRamp::DynamicColorRamp() = default;
DynamicColorRamp::~DynamicColorRamp() = default;

void DynamicColorRamp::DescribeFields(Engine::FieldTable<DynamicColorRamp>& f) {
    f.Field("_resource", &DynamicColorRamp::_resource);
    f.Field("_texturePropertyName", &DynamicColorRamp::_texturePropertyName);
    f.Field("_renderer", &DynamicColorRamp::_renderer);
}

std::shared_ptr<Engine::Texture2D> DynamicColorRamp::Texture() const {
    return _resource ? _resource->Texture() : nullptr;
}

void DynamicColorRamp::Awake() {
    // A renderer that is already set is kept; the lookup is only the fallback.
    if (!_renderer) _renderer = GetComponent<Engine::Renderer>();
}

void DynamicColorRamp::OnEnable() { UpdateMaterial(); }

void DynamicColorRamp::UpdateMaterial() {
    // A copy made while disabled would miss the OnDisable call that hands the source back, so
    // nothing happens then.
    if (!enabled() || !_renderer || _texturePropertyName.empty()) return;
    SetMaterialTexture(_texturePropertyName, Texture());
}

void DynamicColorRamp::SetMaterialTexture(const std::string& propertyName,
                                          const std::shared_ptr<Engine::Texture2D>& texture) {
    Engine::Renderer* renderer = _renderer.get();
    if (renderer == nullptr) return;
    if (!_newMaterial) {
        std::shared_ptr<Engine::Material> source = renderer->material();
        if (!source) {
            Engine::Debug::LogWarning("DynamicColorRamp: the renderer of '" + renderer->name() +
                                      "' has no material to put the ramp into.");
            return;
        }
        // The source is remembered before the renderer is given the copy, since OnDisable needs it
        // to undo the swap.
        _sourceMaterial = source;
        _newMaterial = std::make_shared<Engine::Material>(*source);
        renderer->setMaterial(_newMaterial);
    }
    // A material without this property is left as it is, though the copy already stands in for the
    // source by now.
    if (_newMaterial->HasProperty(propertyName)) _newMaterial->SetTexture(propertyName, texture);
}

void DynamicColorRamp::OnDisable() {
    Engine::Renderer* renderer = _renderer.get();
    // No source means no copy was ever put in place, so there is nothing to give back.
    if (renderer == nullptr || !_sourceMaterial) return;
    if (renderer->material() == _sourceMaterial) return;
    renderer->setMaterial(_sourceMaterial);
    // With both pointers empty, the next enable copies whatever material the renderer has at that
    // time.
    _sourceMaterial.reset();
    _newMaterial.reset();
}

}  // namespace Tamsel::Colors
