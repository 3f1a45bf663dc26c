/*
 * Builds the legal prompt from the configuration passed in the flow parameters. Loading creates
 * the links first, then either hides the mesh text or sets it up as the message, which also hides
 * the tagged links and follows the display's aspect ratio. The display subscription holds a raw
 * pointer to the view, so it is dropped on destroy and again in the destructor. Closing restores
 * the multi-touch setting read at load.
 */
#include "framework/meta/legal/LegalPromptView.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasMeshText.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/legal/LegalLink.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Legal::Views {

RALLUX_CONTENT_NAMES(FlowAction, LegalPromptView::CloseAction);

namespace {

using LinkTag = LegalPopupConfiguration::LinkTag;
using Keys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys;

}  // namespace

LegalPromptView::~LegalPromptView() { StopListening(); }

void LegalPromptView::DescribeFields(Engine::FieldTable<LegalPromptView>& f) {
    f.Field("_linkParent", &LegalPromptView::_linkParent);
    f.Field("_linkAnchor", &LegalPromptView::_linkAnchor);
    f.Field("_linkTemplate", &LegalPromptView::_linkTemplate);
    f.Field("_esrbLogo", &LegalPromptView::_esrbLogo);
    f.Field("_meshText", &LegalPromptView::_meshText);
}

void LegalPromptView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    DialogPromptView::OnViewLoaded(parameters);
    const auto* configuration = Flow::FindParameter<std::shared_ptr<LegalPopupConfiguration>>(parameters, ConfigKey);
    if (configuration != nullptr && *configuration) {
        SetupElements(**configuration);
        if (Tamsel::UI::TUIImage* logo = _esrbLogo.get())
            logo->gameObject()->SetActive((*configuration)->EsrbLogo.Show);
        // A MessageKey parameter keeps the dialog's plain message: the mesh text is hidden, and
        // neither the notice date property nor the opening event is sent.
        if (parameters.count(std::string(MessageKey)) != 0) {
            if (Engine::CanvasMeshText* text = _meshText.get()) text->gameObject()->SetActive(false);
        } else if (_meshText) {
            if (LegalRequirementsManager::IsUpdateAvailable())
                Analytics::TamselTelemetry::SetUserProperty(
                    NoticeDateProperty, std::optional<std::string>(LegalPopupConfiguration::FormatInvariantDate(
                                            (*configuration)->UpdateNoticeDate())));
            SetupRichText(parameters);
            Analytics::TamselTelemetry::LogEvent("OpenLegalPopup", std::nullopt, true);
        }
    }
    // Read even when no configuration was passed; OnViewClosed puts this value back.
    _handleMultiTouchCachedValue = Engine::Input::multiTouchEnabled();
    m_MultiTouchCached = true;
}

void LegalPromptView::SetupElements(const LegalPopupConfiguration& configuration) {
    if (configuration.Links.empty()) {
        if (Engine::Transform* parent = _linkParent.get()) parent->gameObject()->SetActive(false);
        return;
    }
    UI::LegalLink* linkTemplate = _linkTemplate.get();
    Engine::Transform* anchor = _linkAnchor.get();
    if (linkTemplate == nullptr || anchor == nullptr) return;
    // The template serves only as the source of the copies, so it is hidden and each copy is
    // switched on by itself.
    linkTemplate->gameObject()->SetActive(false);
    for (const LegalPopupConfiguration::PopupItem& item : configuration.Links) {
        Engine::GameObject* copy = Engine::Instantiate(linkTemplate->gameObject(), anchor, false);
        copy->SetActive(true);
        if (auto* link = copy->GetComponent<UI::LegalLink>()) link->Setup(item);
        // These references let SetupRichText hide the links later, so this method has to run
        // before it. If several links share a tag, the last one is kept.
        if (item.Tag == LinkTag::PrivacyPolicy) _ppLink = copy;
        if (item.Tag == LinkTag::Eula) _eulaLink = copy;
    }
}

void LegalPromptView::SetupRichText(const Flow::ParameterDictionary& parameters) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    const std::string* message = Flow::FindParameter<std::string>(parameters, Keys::Text::MESSAGE);
    Engine::CanvasMeshText* text = _meshText.get();
    // Leaving before any change keeps the plain message and the tagged links as they were.
    if (!service || message == nullptr || text == nullptr) return;
    if (Tamsel::UI::TUIText* plain = MessageText()) plain->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
    text->setText(service->GetText(*message, *message));
    // The size must be read before ApplyAspectRatio first runs, as that call may replace it with
    // the doubled one.
    _initialfontMaxSize = text->fontSizeMax();

    // Drops any earlier subscription, so loading the view again does not leave two.
    StopListening();
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (hardware && hardware->TryGetDevice<Hardware::IDisplay>(display) && display) {
        m_Display = display;
        display->AspectRatioChanged().Add({this, &LegalPromptView::OnAspectRatioChanged});
        // Applied at once, so the text has the right size without waiting for a change event.
        ApplyAspectRatio(display->ContentAspectRatio());
    } else {
        const float height = static_cast<float>(Engine::Screen::height());
        // A height of zero would divide by zero; a ratio of 1 is used instead and leaves the size
        // unchanged.
        ApplyAspectRatio(height > 0.0f ? static_cast<float>(Engine::Screen::width()) / height : 1.0f);
    }
    if (Engine::GameObject* link = _eulaLink.get()) link->SetActive(false);
    if (Engine::GameObject* link = _ppLink.get()) link->SetActive(false);
}

void LegalPromptView::ApplyAspectRatio(float aspectRatio) {
    // Computed from the saved size, not the current one, so repeated rotations don't add up: with
    // 40 saved, a ratio of 0.5 gives 80 and a ratio of 1.5 gives 40 again.
    if (Engine::CanvasMeshText* text = _meshText.get())
        text->setFontSizeMax(aspectRatio < 1.0f ? 2.0f * _initialfontMaxSize : _initialfontMaxSize);
}

void LegalPromptView::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (display != nullptr) ApplyAspectRatio(display->ContentAspectRatio());
}

void LegalPromptView::StopListening() {
    // Remove names the same object and method as Add did. Resetting the pointer makes a second
    // call do nothing, which OnDestroy followed by the destructor relies on.
    if (m_Display) m_Display->AspectRatioChanged().Remove({this, &LegalPromptView::OnAspectRatioChanged});
    m_Display.reset();
}

void LegalPromptView::OnViewClosed() {
    // The flag keeps a close without a load, or a second close, from writing a value that was not
    // read for it.
    if (m_MultiTouchCached) Engine::Input::setMultiTouchEnabled(_handleMultiTouchCachedValue);
    m_MultiTouchCached = false;
    DialogPromptView::OnViewClosed();
}

void LegalPromptView::OnDestroy() {
    StopListening();
    DialogPromptView::OnDestroy();
}

void LegalPromptView::OnCloseButtonReleased(Tamsel::UI::Interfaces::ITUIButton* button) {
    (void)button;
    // The instance is checked first, so a release when no flow manager exists does nothing.
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(CloseAction);
}

}  // namespace Tamsel::Legal::Views
