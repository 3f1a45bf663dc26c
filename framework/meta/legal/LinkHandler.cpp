/*
 * Turns a tap on the rich text into a link id, the id into an item of the configuration, and the
 * item into an opened address. OnPointerClick finds the id and FollowLink selects the item;
 * OpenItem then runs at once or from the gate's Closed handler after a success. The "Link" event
 * is logged when a link is followed, whereas the tap is counted only when an address is about to
 * be opened.
 */
#include "framework/meta/legal/LinkHandler.h"

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/EventData.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/legal/LegalLinkOpener.h"
#include "framework/meta/legal/LegalPopupTelemetry.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/ui/views/dialogs/NetworkReachabilityDialog.h"

namespace Tamsel::Legal::UI {

using Debugging::Detamsel;
using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;

void LinkHandler::DescribeFields(Engine::FieldTable<LinkHandler>& f) {
    f.Field("_text", &LinkHandler::_text);
    f.Field("_localizationKey", &LinkHandler::_localizationKey);
    f.Field("_useWebView", &LinkHandler::_useWebView);
}

// The key is stored in every case, but the shown text changes only if there is a service, a text
// object and a key that is not empty.
void LinkHandler::SetLocalizationKey(std::string key) {
    _localizationKey = std::move(key);
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (service && _text && !_localizationKey.empty()) _text->setText(service->GetText(_localizationKey, ""));
}

void LinkHandler::Awake() {
    if (!_text) {
        // A scene without its text is a content fault: logged, and the handler stays idle.
        Detamsel::LogErrorFormat(LogTag, "The link handler on {0} has no text-mesh text (_text).",
                                 gameObject()->name());
        return;
    }
    // The setter takes its argument by value, so the member is copied before it is moved back into
    // itself.
    if (!_localizationKey.empty()) SetLocalizationKey(_localizationKey);
}

void LinkHandler::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::CanvasMeshText* text = _text.get();
    if (text == nullptr) return;
    if (!Tamsel::UI::Views::Dialogs::NetworkReachabilityDialog::EvaluateConnectivity()) return;
    const Engine::Canvas* canvas = text->canvas();
    // An overlay canvas is drawn without a camera, so the hit test gets null for it; the other
    // render modes pass the canvas's world camera.
    const Engine::Camera* camera = nullptr;
    if (canvas != nullptr && canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
        camera = canvas->worldCamera.get();
    const int index = text->FindIntersectingLink(eventData.position, camera);
    // A negative index means that the tap hit no link. The upper bound guards the array access
    // below: with two links, only 0 and 1 pass.
    if (index < 0 || index >= text->textInfo().linkCount()) return;
    FollowLink(text->textInfo().linkInfo[static_cast<std::size_t>(index)].GetLinkID());
}

std::optional<LinkHandler::PopupItem> LinkHandler::SelectItem(const std::vector<PopupItem>& items,
                                                              std::string_view linkId) {
    // If two items share a text key, the first in the list wins. The result is a copy, independent
    // of the list.
    for (const PopupItem& item : items)
        if (item.TextKey == linkId) return item;
    return std::nullopt;
}

void LinkHandler::FollowLink(const std::string& linkId) {
    const auto& configuration = LegalRequirementsManager::Configuration();
    const std::optional<PopupItem> item =
        configuration ? SelectItem(configuration->Links, linkId) : std::optional<PopupItem>();
    if (!item) {
        Detamsel::LogWarningFormat(LogTag, "No legal link has the id {0}; nothing opens.", linkId);
        return;
    }
    if (configuration->LinksUseAgeGate) {
        m_Gate = std::make_shared<AgeGateBuilder>();
        Engine::Ref<LinkHandler> self(this);
        // The item is captured by value because the local one is gone by the time the player
        // closes the gate.
        m_Gate->Closed.Add(AgeGateBuilder::ClosedHandler(this, [self, chosen = *item](AgeGateChallengeResult result) {
            if (const LinkHandler* handler = self.get();
                handler != nullptr && result == AgeGateChallengeResult::Success)
                handler->OpenItem(chosen);
        }));
        m_Gate->ShowAgeGate();
    } else {
        OpenItem(*item);
    }
    // Reached on both branches without waiting for the gate's result, so a link whose gate is not
    // passed is logged too.
    Analytics::EventParameters parameters;
    parameters.Set("Link", std::string(Engine::EnumName(item->Tag)));
    LegalPopupTelemetry::LogEvent("Link", parameters);
}

void LinkHandler::OpenItem(const PopupItem& item) const {
    const std::string url = item.UrlMap.Url();
    // An item without an address is not counted as a tap.
    if (url.empty()) {
        LegalLinkOpener::Open(url, _useWebView);  // logs that there is nothing to open
        return;
    }
    LegalRequirementsManager::AddClick(item.Tag);
    LegalLinkOpener::Open(url, _useWebView);
}

}  // namespace Tamsel::Legal::UI
