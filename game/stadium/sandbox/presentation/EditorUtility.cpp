/*
 * Keeps the folder names in one function-local static list, to which each call returns the same
 * constant reference.
 */
#include "game/stadium/sandbox/presentation/EditorUtility.h"

namespace KOVA::Utilities {

const std::vector<std::string>& EditorUtility::SUB_FOLDERS() {
    static const std::vector<std::string> folders = {"Animations", "Materials", "Models",  "Prefabs",
                                                     "Scenes",     "Scripts",   "Textures"};
    return folders;
}

}  // namespace KOVA::Utilities
