// The names of the sandbox's authoring folders, for the scene tools; nothing
// reads them while the game runs.
#pragma once

#include <string>
#include <vector>

namespace KOVA::Utilities {

class EditorUtility {
public:
    EditorUtility() = delete;

    /// The seven authoring folders, filled on first use.
    static const std::vector<std::string>& SUB_FOLDERS();
};

}  // namespace KOVA::Utilities
