// Shows a text in the text-mesh library's text, or, for the languages whose
// glyphs the library's fonts lack (Russian, Japanese, Chinese), in the
// engine's 3D text, which falls back to a font that has them. The choice is
// made once, when the component starts; both texts always get the same text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Engine {
class GameObject;
class MeshText;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class UnsupportedLanguagesSwapper : public Engine::Behaviour {
public:
    /// The locale ids shown with the 3D text.
    static constexpr std::array<std::string_view, 5> UNSUPPORTED_LANGUAGES = {"ru", "ja", "zh-Hant", "zh-Hans", "zh"};

    Engine::Ref<Engine::GameObject> m_MeshTextObject;  // holds the library text
    Engine::Ref<Engine::GameObject> m_TextMeshObject;  // holds the 3D text
    Engine::Ref<Engine::MeshText> m_MeshText;
    Engine::Ref<UI::Components::Text::BoundedText> m_TextMesh;
    std::string m_LocalizedKey;  // applied when the component starts

    bool ForceAllCaps() const { return m_ForceAllCaps; }
    void SetForceAllCaps(bool value) { m_ForceAllCaps = value; }
    const std::string& PreTextSymbols() const { return m_PreTextSymbols; }
    void SetPreTextSymbols(std::string value) { m_PreTextSymbols = std::move(value); }
    const std::string& PostTextSymbols() const { return m_PostTextSymbols; }
    void SetPostTextSymbols(std::string value) { m_PostTextSymbols = std::move(value); }
    /// Whether the library text is the one shown.
    bool IsMeshTextSupported() const { return m_IsMeshTextSupported; }

    /// Shows the key's text; a key without text (or an empty key) changes nothing.
    void SetLocalizedKey(const std::string& key);
    /// Puts the symbols around the text, in capitals when asked, and gives it to both texts.
    void UpdateText(const std::string& text);
    /// The text of the text shown.
    std::string CurrentText() const;
    void SetTextColor(Engine::Color color, bool useMaterialColor = false);
    void SetTextAlpha(float alpha, bool useMaterialColor = false);
    void SetTextOutline(Engine::Color32 color);
    /// The first shadow's colour, when the 3D text has shadows.
    void SetShadowColor(Engine::Color color);

    static void DescribeFields(Engine::FieldTable<UnsupportedLanguagesSwapper>& f);

protected:
    void Start() override;

private:
    bool m_ForceAllCaps = false;
    std::string m_PreTextSymbols;
    std::string m_PostTextSymbols;
    bool m_IsMeshTextSupported = true;
};

}  // namespace Tamsel::Racing
