// The network package's small helpers: remote asset addresses and number
// truncation, and sprites over whole textures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Network {

struct ConfigURIs;

class UriExtensions {
public:
    UriExtensions() = delete;
    /// The network's asset address of the relative URI; "" while no network
    /// service is registered.
    static std::string BuildAssetUri(std::string_view assetName);
    /// Appends the address of every creative of `config`, in order; nothing
    /// while no network service is registered or without creatives.
    static void BuildAssetUri(const ConfigURIs* config, std::vector<std::string>& uris);
};

class MathExtensions {
public:
    MathExtensions() = delete;
    /// The integral part, towards zero.
    static double Truncate(double value);
    /// Rounded to two decimals, midpoints away from zero.
    static float TruncateToTwoDecimals(float value);
    /// Two decimals cut off, towards zero.
    static float TruncateTwoDecimalsNoRounding(float value);
};

class GraphicExtensions {
public:
    GraphicExtensions() = delete;
    /// A sprite over the whole texture, pivot at its centre, 1 pixel a unit;
    /// none without a texture.
    static std::shared_ptr<Engine::Sprite> SpriteFromTexture(const std::shared_ptr<Engine::Texture2D>& texture);
};

}  // namespace Tamsel::Network
