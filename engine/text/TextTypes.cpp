/*
 * Registers the two text components under their content names, after the render types;
 * FirstRegistration lets only the first call through, so repeated calls from several libraries do
 * nothing more.
 */
#include "engine/text/TextTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/MeshText.h"
#include "engine/text/TextMesh.h"

namespace Engine {

void RegisterTextTypes() {
    if (!Engine::FirstRegistration(&RegisterTextTypes)) return;  // reached from every library above
    RegisterRenderTypes();
    TypeRegistry::Register<TextMesh, Component>("TextMesh");
    TypeRegistry::Register<MeshText, Component>("MeshText");
}

}  // namespace Engine
