/*
 * Swaps the font of a text mesh by looking up the authored font in the localisation service for
 * the current locale. Initialize records position and sizes once, before the first swap, and later
 * changes are computed from those records. A locale change runs ForceRefresh, which puts the
 * authored font back, lets UpdateFont look it up and apply the result, and then has the
 * LocalizedText fetch its text again. That order matters, since UpdateFont takes whatever font the
 * mesh holds as the initial one.
 */
#include "framework/flow_ui/text/LocalizedFontText.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedText.h"

namespace Tamsel::UI::Components {

namespace {
// A result always carries a font: an entry without one counts as not found, so callers dereference
// Font without a check of their own.
std::optional<Localization::LocalizedFont> LocalizedFontForCurrentLocale(const Engine::Font* font) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return std::nullopt;
    const auto locale = service->Locale();
    if (!locale) return std::nullopt;  // no locale chosen yet: the authored font stays
    auto found = service->GetFont(locale, font);
    if (!found || !found->Font) return std::nullopt;
    return found;
}
}  // namespace

void LocalizedFontText::DescribeFields(Engine::FieldTable<LocalizedFontText>& f) {
    f.Field("DefaultObjectScale", &LocalizedFontText::DefaultObjectScale);
}

void LocalizedFontText::Awake() {
    Initialize();
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return;
    service->LocaleUpdated.Add({this, &LocalizedFontText::OnLocaleUpdated});
    // Held weakly, so OnDestroy unsubscribes from the very service subscribed to here, even if
    // another is registered by then, and skips the step if it is gone.
    _subscribedService = service;
}

void LocalizedFontText::OnDestroy() {
    if (auto service = _subscribedService.lock())
        service->LocaleUpdated.Remove({this, &LocalizedFontText::OnLocaleUpdated});
    _subscribedService.reset();
}

void LocalizedFontText::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _originalPosition = transform()->localPosition();
    _textMesh = GetComponent<Engine::TextMesh>();
    _boundedText = GetComponent<Text::BoundedText>();
    if (_textMesh) {
        // An initialised fitted text may already have changed the mesh's size to fit its box, so
        // its default size is recorded instead.
        const bool fitted = _boundedText && _boundedText->IsInitialized();
        _authoredCharacterSize = fitted ? _boundedText->DefaultCharacterSize() : _textMesh->characterSize();
    }
    if (_boundedText) _authoredCharacterSizeMin = _boundedText->CharacterSizeMin;
    UpdateFont();
}

void LocalizedFontText::ApplyFontTexture(const Engine::Font& font) {
    // A renderer with a material of its own keeps it when the font changes,
    // so it takes the new font's atlas; otherwise it draws with the font's material.
    auto* renderer = _textMesh->GetComponent<Engine::Renderer>();
    if (!renderer || !renderer->HasInstanceMaterial() || !font.material()) return;
    renderer->material()->setMainTexture(font.material()->mainTexture());
}

void LocalizedFontText::ApplySizes(float scale) {
    // Always starts from the authored size: 0.1 at scale 1.5 gives 0.15, and a later locale at 0.8
    // gives 0.08, not 0.12.
    const float size = _authoredCharacterSize * scale;
    _textMesh->setCharacterSize(size);
    if (!_boundedText) return;
    _boundedText->CharacterSizeMin = _authoredCharacterSizeMin * scale;
    // The shown text is read before the fitted text is emptied, so the last call can put it back
    // and fit it afresh with the new default size and minimum.
    const std::string shown = _textMesh->text();
    _boundedText->UpdateText(std::string());
    _boundedText->SetDefaultCharacterSize(size);
    _textMesh->setCharacterSize(size);
    _boundedText->UpdateText(shown);
}

void LocalizedFontText::UpdateFont() {
    if (!_textMesh) _textMesh = GetComponent<Engine::TextMesh>();
    if (!_textMesh) return;
    // The mesh must hold the authored font here, as this font is the key of the lookup below. With
    // a swapped font still in place, the swapped one would be recorded as the initial font.
    _initialFont = _textMesh->font();
    if (!Core::CoreServices::Get<Localization::ILocalizationService>()) return;
    if (!_boundedText) _boundedText = GetComponent<Text::BoundedText>();

    const auto localized = LocalizedFontForCurrentLocale(_initialFont.get());
    // Without a localised font the text returns to its recorded position and, at scale 1, to its
    // authored sizes, which undoes what an earlier locale applied.
    if (!localized) {
        transform()->setLocalPosition(_originalPosition);
        transform()->setLocalScale(DefaultObjectScale);
        ApplySizes(1.0f);
        return;
    }
    _textMesh->setFont(localized->Font);
    ApplyFontTexture(*localized->Font);
    ApplySizes(localized->Scale);
    transform()->setLocalScale(DefaultObjectScale);
    // The offset is added to the recorded position, not the current one, so repeated refreshes do
    // not move the text further. A localised font that is the initial font itself gets no offset.
    transform()->setLocalPosition(localized->Font != _initialFont ? _originalPosition + localized->Offset
                                                                  : _originalPosition);
}

void LocalizedFontText::ForceRefresh() {
    Initialize();
    if (_textMesh && _initialFont) {
        _textMesh->setFont(_initialFont);
        ApplyFontTexture(*_initialFont);
        UpdateFont();
    }
    Refresh();
}

void LocalizedFontText::Refresh() {
    Initialize();
    if (!_textMesh) return;
    if (auto* localized = GetComponent<Text::LocalizedText>()) localized->RefreshText();
}

void LocalizedFontText::SetCharacterSize(float characterSize) {
    Initialize();
    if (!_textMesh || !Core::CoreServices::Get<Localization::ILocalizationService>()) return;
    const auto localized = LocalizedFontForCurrentLocale(_initialFont.get());
    if (!localized) return;
    // Size and minimum take the same value, so a fitted text has no room between the two.
    _authoredCharacterSize = characterSize;
    _authoredCharacterSizeMin = characterSize;
    ApplySizes(localized->Scale);
    transform()->setLocalScale(DefaultObjectScale);
}

void LocalizedFontText::OnLocaleUpdated(Localization::Locale /*locale*/) { ForceRefresh(); }

}  // namespace Tamsel::UI::Components
