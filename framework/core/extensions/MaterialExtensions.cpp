/*
 * Writes a blend factor into a live material as the integer value of its enum. Source and
 * destination are set independently, so changing both takes two calls.
 */
#include "framework/core/extensions/MaterialExtensions.h"

#include "engine/render/Material.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

void MaterialExtensions::SetSrcBlendMode(Engine::Material* self, Engine::BlendMode blendMode) {
    RequireObject(self, "self");
    self->SetInt("_SrcBlend", static_cast<int>(blendMode));
}

void MaterialExtensions::SetDstBlendMode(Engine::Material* self, Engine::BlendMode blendMode) {
    RequireObject(self, "self");
    self->SetInt("_DstBlend", static_cast<int>(blendMode));
}

}  // namespace Tamsel::Extensions
