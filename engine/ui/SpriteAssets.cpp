/*
 * Builds sprites from JSON descriptions and remembers them in two maps, one from the description's
 * text to its sprite and one from the sprite back to its description for writing. Load fills both
 * together, and only after its checks have passed, so a failed description is tried again on the
 * next call. A reset hook empties both.
 */
#include "engine/ui/SpriteAssets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

struct SpriteAssetState {
    std::map<std::string, std::shared_ptr<Sprite>> byDescription;  // the description's text to its sprite
    // The raw pointers stay valid as keys because the other map holds a shared pointer to the same
    // sprite.
    std::map<const Sprite*, nlohmann::json> descriptions;
};

SpriteAssetState& SpriteAssetStatics() {
    static SpriteAssetState s_State;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.SpriteAssets", [] { SpriteAssetStatics() = SpriteAssetState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

/// Reads `count` finite numbers from an array; false when it is something else.
bool SpriteReadNumbers(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAssets::Load(const nlohmann::json& description, std::string& problem) {
    auto& s = SpriteAssetStatics();
    // Object keys are dumped in sorted order, so their order in the document does not matter, but
    // a spelled-out default does: adding a pivot of [0.5, 0.5] gives a separate sprite.
    const std::string key = description.dump();
    if (auto it = s.byDescription.find(key); it != s.byDescription.end()) return it->second;

    const std::string path = description.value("resource", std::string());
    std::shared_ptr<Texture2D> texture = RenderAssets::LoadTexture(path);
    if (!texture) {
        problem = "no texture \"" + path + "\" for a sprite";
        return nullptr;
    }
    float rect[4] = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float pixelsPerUnit = 100.0f;
    // Keys that are left out keep the defaults above. The single number is wrapped in an array so
    // that the same check covers it.
    if ((description.contains("rect") && !SpriteReadNumbers(description["rect"], 4, rect)) ||
        (description.contains("pivot") && !SpriteReadNumbers(description["pivot"], 2, pivot)) ||
        (description.contains("border") && !SpriteReadNumbers(description["border"], 4, border)) ||
        (description.contains("pixelsPerUnit") &&
         !SpriteReadNumbers(nlohmann::json::array({description["pixelsPerUnit"]}), 1, &pixelsPerUnit))) {
        problem = "a sprite of \"" + path + "\" has a key that is not a list of finite numbers";
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite =
        Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, pixelsPerUnit);
    if (!sprite) {
        problem = "the sprite of \"" + path + "\" does not fit its texture";
        return nullptr;
    }
    sprite->setName(texture->name());
    // A negative edge counts as no border, so -3 becomes 0.
    for (float& edge : border) edge = std::max(0.0f, edge);
    sprite->setBorder({border[0], border[1], border[2], border[3]});
    s.byDescription[key] = sprite;
    s.descriptions[sprite.get()] = description;
    return sprite;
}

std::optional<nlohmann::json> SpriteAssets::DescriptionOf(const Sprite* sprite) {
    auto& s = SpriteAssetStatics();
    auto it = s.descriptions.find(sprite);
    // Only sprites made by Load since the last reset are known here.
    if (it == s.descriptions.end()) return std::nullopt;
    return it->second;
}

}  // namespace Engine
