/*
 * Loads the overlay template, instantiates it and marks the copy to outlive scene changes.
 */
#include "framework/core/logging/DebugOverlays.h"

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Debugging {

namespace {
constexpr std::string_view kDebugOverlaysLogTag = "DebugOverlays";
}  // namespace

Engine::GameObject* DebugOverlays::Install() {
    // Checked first, so other builds never load the template.
    if (!BuildInfo::IsDevelopmentBuild()) return nullptr;
    Engine::GameObject* overlays = nullptr;
    if (Engine::GameObject* source = Engine::Content::LoadTemplate(TemplatePath))
        overlays = Engine::Instantiate(source);
    // One test covers both a template that did not load and an instantiation that returned null.
    if (overlays == nullptr) {
        Detamsel::LogError(kDebugOverlaysLogTag, "The debug overlays' template could not be loaded.");
        return nullptr;
    }
    // Without this, the next scene load could destroy the overlays.
    Engine::Object::DontDestroyOnLoad(overlays);
    return overlays;
}

}  // namespace Tamsel::Debugging
