/*
 * Stores a resource path without its leading slash, using SetPath for construction and later
 * changes alike.
 */
#include "framework/core/attributes/ResourcePathAttribute.h"

#include "engine/Debug.h"

namespace Tamsel::Attributes {

ResourcePathAttribute::ResourcePathAttribute(std::string_view path) { SetPath(path); }

void ResourcePathAttribute::SetPath(std::string_view path) {
    if (path.empty()) {
        Engine::Debug::LogError("Invalid path (empty/null).");
        // Also forgets a path set earlier.
        m_Path.reset();
        return;
    }
    // "//Data" becomes "/Data".
    if (path.front() == '/') path.remove_prefix(1);
    m_Path = std::string(path);
}

}  // namespace Tamsel::Attributes
