/*
 * Registers the core types, then the bloom component and its shaders. The guard is keyed on this
 * function's own address, so a repeated call returns before it registers anything.
 */
#include "framework/rendering/RenderingPackageTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/CoreTypes.h"
#include "framework/rendering/bloom/BloomPostProcess.h"
#include "framework/rendering/bloom/BloomShaders.h"

namespace Tamsel::Rendering {

void RegisterRenderingPackageTypes() {
    if (!Engine::FirstRegistration(&RegisterRenderingPackageTypes)) return;
    RegisterCoreTypes();
    Engine::TypeRegistry::Register<PostProcessing::Bloom::BloomPostProcess, Engine::Behaviour>(
        "Tamsel.PostProcessing.Bloom.BloomPostProcess");
    PostProcessing::Bloom::RegisterBloomShaders();
}

}  // namespace Tamsel::Rendering
