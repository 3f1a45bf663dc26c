// Gives a 3D text the font that the localisation service assigns to the
// current locale, with that font's character-size scale and position
// offset, and applies it again at every locale change (then refreshes a
// LocalizedText on the same object). The scale applies to the authored
// character size (and the fitted text's authored minimum), so switching
// locales back and forth never compounds it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"
#include "framework/content/localization/Locale.h"

namespace Engine {
class Font;
class TextMesh;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Localization {
class ILocalizationService;
}

namespace Tamsel::UI::Components {

namespace Text {
class BoundedText;
}

class LocalizedFontText : public Engine::Behaviour {
public:
    Engine::Vector3 DefaultObjectScale{1.0f, 1.0f, 1.0f};  // the local scale whenever the font is applied

    /// Once: records the local position and the authored sizes, then applies the font.
    void Initialize();
    /// Puts the initial font back, applies the locale's font again, then Refresh.
    void ForceRefresh();
    /// Refreshes a LocalizedText on the same object.
    void Refresh();
    /// Makes `characterSize` the authored size and applies the locale's scale to it.
    void SetCharacterSize(float characterSize);
    void OnLocaleUpdated(Localization::Locale locale);

    /// The font the text had before any swap.
    const std::shared_ptr<Engine::Font>& InitialFont() const { return _initialFont; }

    static void DescribeFields(Engine::FieldTable<LocalizedFontText>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Applies the current locale's font.
    void UpdateFont();
    /// Sets the character size, and the fitted text's minimum, to the
    /// authored ones times `scale`, and refits the fitted text.
    void ApplySizes(float scale);
    /// Gives the text renderer's own material the font's atlas.
    void ApplyFontTexture(const Engine::Font& font);

    bool _isInitialized = false;
    Engine::Vector3 _originalPosition;           // the local position at initialisation
    std::shared_ptr<Engine::Font> _initialFont;  // the font before any swap
    Engine::Ref<Engine::TextMesh> _textMesh;
    Engine::Ref<Text::BoundedText> _boundedText;
    float _authoredCharacterSize = 0.0f;     // the text's character size before any scale
    float _authoredCharacterSizeMin = 0.0f;  // the fitted text's CharacterSizeMin before any scale
    std::weak_ptr<Localization::ILocalizationService> _subscribedService;  // whose LocaleUpdated we follow
};

}  // namespace Tamsel::UI::Components
