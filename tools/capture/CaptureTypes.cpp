/*
 * Enters three tool components in the type registry, each with its base class and full text name,
 * once the customization types they follow are in.
 */
#include "tools/capture/CaptureTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/customization/CarCustomizationTypes.h"
#include "tools/capture/BakedFBXMaker.h"
#include "tools/capture/BatchCapture.h"
#include "tools/capture/VectorDebugger.h"

namespace Tamsel::Racing {

void RegisterCaptureTypes() {
    // The function's own address is the key, so a repeated call ends here.
    if (!Engine::FirstRegistration(&RegisterCaptureTypes)) return;
    RegisterCarCustomizationTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<BatchCapture, Engine::Behaviour>("Tamsel.Racing.BatchCapture");
    TypeRegistry::Register<VectorDebugger, Engine::Behaviour>("Tamsel.Racing.VectorDebugger");
    TypeRegistry::Register<BakedFBXMaker, Engine::Behaviour>("Tamsel.Racing.BakedFBXMaker");
}

}  // namespace Tamsel::Racing
