/*
 * Registers three components under fixed text names, each with Engine::Behaviour as its base. The
 * engine's own types are registered before them.
 */
#include "framework/core/rendering/RenderingUtilityTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "framework/core/rendering/EditorOnly.h"
#include "framework/core/rendering/RendererRatioToUV.h"
#include "framework/core/rendering/ShaderSwitcher.h"

namespace Tamsel::Utilities {

void RegisterRenderingUtilityTypes() {
    Engine::RegisterEngineTypes();
    // The name is spelled out and not derived from the class, so renaming the class leaves it
    // unchanged; documents that carry the component depend on this text.
    Engine::TypeRegistry::Register<RendererRatioToUV, Engine::Behaviour>("Tamsel.Utilities.RendererRatioToUV");
    Engine::TypeRegistry::Register<ShaderSwitcher, Engine::Behaviour>("Tamsel.Utilities.ShaderSwitcher");
    Engine::TypeRegistry::Register<EditorOnly, Engine::Behaviour>("Tamsel.Utilities.EditorOnly");
}

}  // namespace Tamsel::Utilities
