/*
 * Destroys engine objects in the way that suits the run mode, and strips copy markers from names
 * in a single pass over the text.
 */
#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/Application.h"
#include "engine/Object.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

void ObjectExtensions::Destroy(Engine::Object* self) {
    RequireObject(self, "self");
    if (Engine::Application::isPlaying())
        Engine::Object::Destroy(self);
    else
        Engine::Object::DestroyImmediate(self);
}

std::string ObjectExtensions::RemoveCloneMarkers(const std::string& name) {
    static constexpr std::string_view kMarker = "(Clone)";
    if (name.empty()) return name;
    std::string out;
    out.reserve(name.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t at = name.find(kMarker, start);
        if (at == std::string::npos) {
            // Also reached when the name ends with a marker: start then equals the length and
            // nothing is appended.
            out.append(name, start, std::string::npos);
            break;
        }
        // For "Car (Clone) (Clone)", the first pass appends "Car " and trims it to "Car"; the
        // second appends the space between the markers and trims that too.
        out.append(name, start, at - start);
        // The engine writes the marker after a space: take that space too.
        if (!out.empty() && out.back() == ' ') out.pop_back();
        start = at + kMarker.size();
    }
    return out;
}

std::string ObjectExtensions::GetNameWithoutClone(const Engine::Object* self) {
    RequireObject(self, "self");
    return RemoveCloneMarkers(self->name());
}

}  // namespace Tamsel::Extensions
