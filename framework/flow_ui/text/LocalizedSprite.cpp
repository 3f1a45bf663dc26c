/*
 * Builds an image name from a base name and a locale suffix and switches the sprite to it. Awake
 * takes the sprite, localises it once and then follows the service's locale changes, each of which
 * runs Localize again with the stored base name. Dispose ends the subscription and may be called
 * more than once, since it drops the service reference.
 */
#include "framework/flow_ui/text/LocalizedSprite.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/XmlContentProvider.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::UI::Components {

void LocalizedSprite::DescribeFields(Engine::FieldTable<LocalizedSprite>& f) {
    f.Field("_spriteBaseName", &LocalizedSprite::_spriteBaseName);
    f.Field("_fallbackLanguage", &LocalizedSprite::_fallbackLanguage);
}

void LocalizedSprite::Awake() {
    Sprite = GetComponent<Sprites::TamselSprite>();
    // Runs before the service check, so the sprite is switched even with no service. The name is
    // then the bare base name, or the base name with the fallback suffix if the atlas lacks it.
    Localize();
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return;
    const Tamsel::Delegate<void(Localization::Locale)> handler{this, &LocalizedSprite::OnLocaleUpdated};
    // Removing the handler first keeps it from being registered twice.
    service->LocaleUpdated.Remove(handler);
    service->LocaleUpdated.Add(handler);
    _subscribedService = service;
}

void LocalizedSprite::OnDestroy() { Dispose(); }

void LocalizedSprite::Dispose() {
    if (auto service = _subscribedService.lock())
        service->LocaleUpdated.Remove({this, &LocalizedSprite::OnLocaleUpdated});
    _subscribedService.reset();
}

std::string LocalizedSprite::GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return spriteBaseName;
    const auto locale = service->Locale();
    if (!locale) return spriteBaseName;
    return spriteBaseName + (useOldLocale ? Localization::XmlContentProvider::GetTamselLocaleID(locale) : locale->ID);
}

void LocalizedSprite::Localize(const std::optional<std::string>& spriteName) {
    // The given name replaces the stored one, so later locale changes build on it too.
    if (spriteName) _spriteBaseName = *spriteName;
    if (!Sprite || _spriteBaseName.empty()) return;
    std::string name = GetLocalizedName(_spriteBaseName, true);
    // Without atlas data there is nothing to check against, and the name with the older-style id
    // is used as it is.
    if (const auto& atlas = Sprite->AtlasData()) {
        const auto& names = atlas->Sprites();
        auto holds = [&names](const std::string& candidate) {
            return std::find(names.begin(), names.end(), candidate) != names.end();
        };
        if (!holds(name)) {
            name = GetLocalizedName(_spriteBaseName, false);
            // The fallback name is not looked up in the atlas. With an empty fallback suffix the
            // name with the locale id stays.
            if (!holds(name) && !_fallbackLanguage.empty()) name = _spriteBaseName + _fallbackLanguage;
        }
    }
    Sprite->SwitchSprite(name);
}

void LocalizedSprite::OnLocaleUpdated(Localization::Locale /*locale*/) { Localize(); }

}  // namespace Tamsel::UI::Components
