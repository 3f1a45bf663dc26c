// The terms-and-privacy popup: the dialog screen with the legal links made
// from the configuration, the rating-board logo, and (for the current
// popup) the message as rich text whose links open the legal pages. The
// rich text grows to twice its largest size on a portrait screen. Its
// close button leaves by "CLOSE_LEGAL_PROMPT".
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"

namespace Engine {
class CanvasMeshText;
class GameObject;
class Transform;
}  // namespace Engine
namespace Tamsel::Hardware {
class IDisplay;
}
namespace Tamsel::UI {
class TUIImage;
}
namespace Tamsel::Legal::UI {
class LegalLink;
}

namespace Tamsel::Legal::Views {

class LegalPromptView : public Tamsel::UI::Views::Dialogs::DialogPromptView {
public:
    static constexpr std::string_view ConfigKey = "LEGAL_CONFIG";
    static constexpr std::string_view MessageKey = "LEGAL_PROMPT_TEXT";
    static constexpr std::string_view CloseAction = "CLOSE_LEGAL_PROMPT";
    static constexpr std::string_view NoticeDateProperty = "EULA_NOTICE_DATE";

    Engine::Ref<Engine::Transform> _linkParent;
    Engine::Ref<Engine::Transform> _linkAnchor;
    Engine::Ref<UI::LegalLink> _linkTemplate;
    Engine::Ref<Tamsel::UI::TUIImage> _esrbLogo;
    Engine::Ref<Engine::CanvasMeshText> _meshText;

    ~LegalPromptView() override;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    void OnDestroy() override;
    void OnCloseButtonReleased(Tamsel::UI::Interfaces::ITUIButton* button) override;

    /// The rich text's largest size for a screen of that aspect (width ÷ height).
    void ApplyAspectRatio(float aspectRatio);
    Engine::GameObject* PrivacyPolicyLink() const { return _ppLink.get(); }
    Engine::GameObject* EulaLink() const { return _eulaLink.get(); }
    float InitialFontMaxSize() const { return _initialfontMaxSize; }

    static void DescribeFields(Engine::FieldTable<LegalPromptView>& f);

private:
    void SetupElements(const LegalPopupConfiguration& configuration);
    void SetupRichText(const Flow::ParameterDictionary& parameters);
    void OnAspectRatioChanged(Hardware::IDisplay* display);
    void StopListening();

    Engine::Ref<Engine::GameObject> _ppLink;
    Engine::Ref<Engine::GameObject> _eulaLink;
    bool _handleMultiTouchCachedValue = false;
    bool m_MultiTouchCached = false;
    float _initialfontMaxSize = 0.0f;
    std::shared_ptr<Hardware::IDisplay> m_Display;
};

}  // namespace Tamsel::Legal::Views
