// The styled UI package's text: the canvas text, optionally bound to a
// localisation key. It follows every locale change, takes the locale's font
// (and gives the authored one back after), draws Chinese, Japanese and
// Korean in the normal style (bold and italic come back in other
// languages), upper-cases on request, and handles zero-width spaces, the
// word-break hints of the localised strings: they become ordinary spaces in
// languages that use spaces, and are dropped in Chinese ("zh", "zh-Hant",
// and "zh-Hans", whose texts carry the same hints), where
// the text is re-broken at the next late update so that no line starts with
// closing punctuation (TextLineBreakFormatter).
//
// A key the service has no text for (it echoes the key) shows the text the
// component was created with. Without a localisation service keys resolve
// to nothing, fonts and styles stay, and zero-width spaces become spaces.
// Upper-casing follows the invariant Unicode case rules, so a device's
// language never changes what a key's text becomes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"
#include "engine/ui/Text.h"
#include "framework/content/localization/Locale.h"

namespace Engine {
class Font;
}

namespace Tamsel::Localization {
class ILocalizationService;
}

namespace Tamsel::UI {

class TUIText : public Engine::Text {
public:
    /// One ordinary space.
    static constexpr std::string_view Space = " ";
    /// U+200B ZERO WIDTH SPACE, in UTF-8.
    static constexpr std::string_view s_zeroWidthSpace = "\xE2\x80\x8B";

    /// Whether the language tag is Chinese, Japanese or Korean ("zh", "ja", "ko").
    static bool IsCjkLanguage(std::string_view languageTag);
    /// Whether the locale id writes without spaces ("zh", "zh-Hant").
    static bool IsLanguageThatDoesntUseSpaces(std::string_view localeId);
    /// Whether the locale writes without spaces: one of those ids, or any
    /// other Chinese locale ("zh-Hans" too, whose texts carry the same hints).
    static bool DoesntUseSpaces(const Localization::Locale& locale);

    const std::string& LocalizationKey() const { return _localizationKey; }
    bool IsLocalized() const { return !_localizationKey.empty(); }
    /// Stores the key, follows locale changes while a key is set and the
    /// component is active and enabled, and shows the key's text.
    void SetLocalizationKey(std::string key);

    const std::string& Value() const { return text(); }
    /// Shows the value: upper-cased when asked, zero-width spaces handled by locale.
    void SetValue(std::string value);
    Engine::FontStyle FontStyle() const { return fontStyle(); }
    /// The style used outside Chinese, Japanese and Korean.
    void SetStyle(Engine::FontStyle value);
    bool IsUppercase() const { return _isUppercase; }
    void SetIsUppercase(bool value) { _isUppercase = value; }
    const std::string& DefaultValue() const { return _defaultValue; }
    bool RequiresReformating() const { return _requiresReformating; }

    /// The key's text in the current locale: the service's, or
    /// `defaultValue` when no service is registered.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

    /// The key's text, then the locale's style and font.
    void UpdateLocalization();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void DescribeFields(Engine::FieldTable<TUIText>& f);

private:
    void StartListening();
    void StopListening();
    void OnLocaleUpdated(Localization::Locale locale);
    void ApplyFontStyle();

    std::string _localizationKey;
    bool _isUppercase = false;
    Engine::FontStyle _fontStyle = Engine::FontStyle::Normal;
    std::string _defaultValue;
    // The font in place before a locale's font replaced it (the default
    // font is a null font, so "none" and "the default" differ).
    std::optional<std::shared_ptr<Engine::Font>> _previousFont;
    bool _requiresReformating = false;
    std::weak_ptr<Localization::ILocalizationService> _listenedService;
};

}  // namespace Tamsel::UI
