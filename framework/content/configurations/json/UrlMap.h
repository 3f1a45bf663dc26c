// Links that configuration documents give per platform or per locale: a map
// from a key to a URL, with a "DEFAULT" entry used when the key has none.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Configurations::Json {

class UrlMap {
public:
    static constexpr std::string_view DefaultKey = "DEFAULT";
    static constexpr std::string_view DefaultURL = "";

    virtual ~UrlMap() = default;

    /// Empties the map, then adds every member whose name and value are non-empty texts.
    void Load(const Tamsel::Json::JsonObject& values);
    /// The entry for GetKey(), else "DEFAULT", else the empty text.
    std::string Url() const { return GetUrl(); }
    std::string GetUrl() const;
    std::optional<std::string> GetValue(std::string_view key) const;
    virtual std::string GetKey() const = 0;

    std::map<std::string, std::string, std::less<>> Map;  // exact, case-sensitive keys
};

/// The store's link: the key is "GOOGLEPLAY".
class PlatformSpecificUrl : public UrlMap {
public:
    static constexpr std::string_view PlatformKey = "GOOGLEPLAY";

    PlatformSpecificUrl() = default;
    explicit PlatformSpecificUrl(const Tamsel::Json::JsonObject& values) { Load(values); }
    std::string GetKey() const override { return std::string(PlatformKey); }
};

}  // namespace Tamsel::Configurations::Json
