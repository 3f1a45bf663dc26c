// Flags that say whether an object shows in the editor's views and whether it
// is saved with its scene or kept when unused assets are unloaded. The
// headless engine only stores them on every object; tools and the game pass
// them through.
#pragma once

#include <cstdint>

namespace Engine {

enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,         // not listed in the hierarchy view
    HideInInspector = 2,         // not shown in the inspector
    DontSaveInEditor = 4,        // not saved with the scene in the editor
    NotEditable = 8,             // not editable in the inspector
    DontSaveInBuild = 16,        // not saved when building the player
    DontUnloadUnusedAsset = 32,  // kept when unused assets are unloaded
    DontSave = 52,               // DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset
    HideAndDontSave = 61,        // HideInHierarchy | DontSave | NotEditable
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator~(HideFlags a) { return static_cast<HideFlags>(~static_cast<std::uint32_t>(a)); }
constexpr HideFlags& operator|=(HideFlags& a, HideFlags b) { return a = a | b; }
constexpr HideFlags& operator&=(HideFlags& a, HideFlags b) { return a = a & b; }

/// True when every flag of `flags` is set in `value`.
constexpr bool HasFlags(HideFlags value, HideFlags flags) { return (value & flags) == flags; }

}  // namespace Engine
