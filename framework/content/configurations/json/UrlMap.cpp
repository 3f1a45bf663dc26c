/*
 * Fills a key-to-URL map from a JSON object and picks one URL from it, with the key supplied by
 * the subclass's GetKey().
 */
#include "framework/content/configurations/json/UrlMap.h"

namespace Tamsel::Configurations::Json {

void UrlMap::Load(const Tamsel::Json::JsonObject& values) {
    Map.clear();
    for (const auto& [name, value] : values) {
        const std::string* url = value.TryString();
        // Skipping empty URLs lets a blank platform entry fall through to "DEFAULT" in GetUrl()
        // instead of winning with no link.
        if (!name.empty() && url && !url->empty()) Map.insert_or_assign(name, *url);
    }
}

std::string UrlMap::GetUrl() const {
    if (auto url = GetValue(GetKey())) return *url;
    if (auto url = GetValue(DefaultKey)) return *url;
    return std::string(DefaultURL);
}

std::optional<std::string> UrlMap::GetValue(std::string_view key) const {
    const auto found = Map.find(key);
    return found == Map.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace Tamsel::Configurations::Json
