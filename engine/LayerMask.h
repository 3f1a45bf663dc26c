// The 32 object layers: names by index (data the game sets at start-up) and
// masks built from them.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    LayerMask() = default;
    constexpr LayerMask(int mask) : m_Mask(mask) {}  // NOLINT: implicit, like the engine's
    constexpr int value() const { return m_Mask; }
    constexpr operator int() const { return m_Mask; }  // NOLINT
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (m_Mask & (1 << layer)) != 0; }

    /// The layer's index, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers (unknown names are ignored).
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    /// Back to the engine's built-in names.
    static void ResetNames();

private:
    int m_Mask = 0;
};

}  // namespace Engine
