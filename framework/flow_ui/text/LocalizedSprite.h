// Switches an atlas sprite to the image named after the current locale, at
// creation and at every locale change: for the base name "Title_", the
// image "Title_FR_CA" (the locale's older-style id) when the atlas has it,
// else "Title_fr-CA" (the locale id), else the base name followed by the
// fallback suffix.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "framework/content/localization/Locale.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Localization {
class ILocalizationService;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::UI::Components {

class LocalizedSprite : public Engine::Behaviour {
public:
    Engine::Ref<Sprites::TamselSprite> Sprite;  // the sprite of this object, taken at creation

    const std::string& SpriteBaseName() const { return _spriteBaseName; }
    const std::string& FallbackLanguage() const { return _fallbackLanguage; }
    void SetFallbackLanguage(std::string suffix) { _fallbackLanguage = std::move(suffix); }

    /// Takes `spriteName` as the base name when given, then switches the sprite.
    void Localize(const std::optional<std::string>& spriteName = std::nullopt);
    /// The base name without a service or current locale; otherwise followed
    /// by the locale's older-style id (`useOldLocale`) or by its id.
    static std::string GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale);
    void OnLocaleUpdated(Localization::Locale locale);
    /// Stops following locale changes.
    virtual void Dispose();

    static void DescribeFields(Engine::FieldTable<LocalizedSprite>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _spriteBaseName;    // the image name without the locale suffix
    std::string _fallbackLanguage;  // the suffix tried last
    std::weak_ptr<Localization::ILocalizationService> _subscribedService;
};

}  // namespace Tamsel::UI::Components
