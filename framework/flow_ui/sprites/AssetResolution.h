// The atlas builder's settings of one resolution: its scale, the largest
// atlas texture it may make, the dicing cell size and whether it is built.
// Sorting puts the highest scale first; two resolutions are equal when their
// scales are.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites {

class AssetResolution {
public:
    static constexpr int DefaultTextureMaximumSize = 1024;
    static constexpr int DefaultDicingSize = 64;

    AssetResolution() = default;
    virtual ~AssetResolution() = default;
    AssetResolution(const AssetResolution&) = default;
    AssetResolution& operator=(const AssetResolution&) = default;

    float Scale() const { return _scale; }
    /// A scale of 0 or less is ignored.
    void SetScale(float value) {
        if (value > 0.0f) _scale = value;
    }
    int MaxAtlasSize() const { return _maxAtlasSize; }
    void SetMaxAtlasSize(int value) { _maxAtlasSize = value; }
    int DicingSize() const { return _dicingSize; }
    /// A size of 1 or less is ignored.
    void SetDicingSize(int value) {
        if (value > 1) _dicingSize = value;
    }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

    /// "@" + scale + "x".
    virtual std::string ToString() const;
    /// The scale comparison reversed: negative when this scale is higher.
    virtual int CompareTo(const AssetResolution& other) const;

    /// Orders the highest scale first (for sorting).
    bool operator<(const AssetResolution& other) const { return CompareTo(other) < 0; }
    bool operator==(const AssetResolution& other) const { return _scale == other._scale; }
    /// Equal when both are none, or both exist with the same scale.
    static bool Equal(const AssetResolution* a, const AssetResolution* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return *a == *b;
    }

    static void DescribeFields(Engine::FieldTable<AssetResolution>& f);

private:
    float _scale = 1.0f;
    int _maxAtlasSize = DefaultTextureMaximumSize;
    int _dicingSize = DefaultDicingSize;
    bool _isEnabled = true;
};

}  // namespace Tamsel::Sprites
