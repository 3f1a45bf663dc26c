// Application::Initialize, declared with the application in the engine's core
// and defined here, over every engine library: a run starts with all of
// their types registered.
#include "engine/Application.h"
#include "engine/EngineInternals.h"
#include "engine/content/Content.h"
#include "engine/runtime/EngineTypes.h"

namespace Engine {

void Application::Initialize(const Options& options) {
    Internal::ApplyApplicationOptions(options);
    // Registered types, and scenes built from their documents.
    RegisterEngineTypes();
    Content::Initialize();
    Internal::SetApplicationPlaying();
}

}  // namespace Engine
