// A link per language: a URL map whose key is the current locale's ID (the
// empty text without a localization service or locale, so "DEFAULT" answers).
#pragma once

#include <string>

#include "framework/content/configurations/json/UrlMap.h"

namespace Tamsel::Localization {

class LocalizedUrl : public Tamsel::Configurations::Json::UrlMap {
public:
    LocalizedUrl() = default;
    explicit LocalizedUrl(const Tamsel::Json::JsonObject& values) { Load(values); }
    std::string GetKey() const override;
};

}  // namespace Tamsel::Localization
