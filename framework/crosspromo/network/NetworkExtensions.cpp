/*
 * Turns creative URIs into full asset addresses, brings numbers to two decimals and wraps textures
 * in sprites. Nothing is stored here, but the address functions need a registered
 * ITamselNetworkService, and the list form builds its entries through the single form.
 */
#include "framework/crosspromo/network/NetworkExtensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/network/ConfigURIs.h"
#include "framework/crosspromo/network/ITamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkService.h"

namespace Tamsel::Network {

namespace {

bool NetworkServiceRegistered() { return Core::CoreServices::Get<ITamselNetworkService>() != nullptr; }

}  // namespace

std::string UriExtensions::BuildAssetUri(std::string_view assetName) {
    if (!NetworkServiceRegistered()) return "";
    // The pattern is known only at run time, hence fmt::runtime; a malformed one throws
    // fmt::format_error here instead of failing the build.
    return fmt::format(fmt::runtime(TamselNetworkService::Uri()), assetName);
}

void UriExtensions::BuildAssetUri(const ConfigURIs* config, std::vector<std::string>& uris) {
    if (!NetworkServiceRegistered() || config == nullptr) return;
    // A creative without a URI still adds an entry, so the new entries line up with Creatives.
    // What uris held before stays.
    for (const CreativeInfo& creative : config->Creatives) uris.push_back(BuildAssetUri(creative.URI.value_or("")));
}

double MathExtensions::Truncate(double value) { return std::trunc(value); }

// Rounds despite its name: 1.239 becomes 123.9, then 124, then 1.24.
float MathExtensions::TruncateToTwoDecimals(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

float MathExtensions::TruncateTwoDecimalsNoRounding(float value) {
    // The product is rounded to float before the cut: 0.29f lies slightly below 0.29, yet times
    // 100 it becomes exactly 29, where a double product would be cut to 28.
    const float scaled = value * 100.0f;
    return static_cast<float>(std::trunc(static_cast<double>(scaled)) / 100.0);
}

std::shared_ptr<Engine::Sprite> GraphicExtensions::SpriteFromTexture(
    const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    return Engine::Sprite::Create(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Engine::Vector2(0.5f, 0.5f), 1.0f);
}

}  // namespace Tamsel::Network
