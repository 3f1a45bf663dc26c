/*
 * Handles one tray icon from its textures to its tap. A tap finds the app through the list entry
 * above the icon, reports it to listeners and telemetry, and then either opens the store page at
 * once or puts an age gate in front of it. The gate's handlers finish the job later: success opens
 * the page, and closing records the reason and the time spent. The icon texture serves three ends:
 * the tray image, the gate's picture and the sign that the icon has loaded.
 */
#include "framework/crosspromo/drawer/CrossPromoItem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/DrawerUserActivity.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

void CrossPromoItem::Start() {
    if (UI::UIButton* button = m_Button.get())
        button->ButtonFiredResponse.Add(Tamsel::Delegate<void()>(this, &CrossPromoItem::OnButtonFired));
    // Drops an entry cached by a lookup made before the start, so the parent is searched afresh.
    m_ParentScrollDataItem = nullptr;
    ParentScrollDataItem();
}

// Looks at the direct parent only: first for a list entry on it, then for a container that can
// name one. A hit is cached in a mutable Ref; a miss is tried again on the next call.
UI::Scrollers::ScrollDataItem* CrossPromoItem::ParentScrollDataItem() const {
    if (UI::Scrollers::ScrollDataItem* known = m_ParentScrollDataItem.get()) return known;
    Engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return nullptr;
    m_ParentScrollDataItem = parent->gameObject()->GetComponent<UI::Scrollers::ScrollDataItem>();
    if (m_ParentScrollDataItem.get() == nullptr)
        if (auto* container = parent->gameObject()->GetComponent<UI::Scrollers::ItemContainer>())
            m_ParentScrollDataItem = container->GetScrollDataItem();
    return m_ParentScrollDataItem.get();
}

void CrossPromoItem::OnDestroy() {
    if (UI::UIButton* button = m_Button.get())
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &CrossPromoItem::OnButtonFired));
    ButtonFired.Clear();
}

void CrossPromoItem::SetTextures(std::shared_ptr<Engine::Texture2D> icon, std::shared_ptr<Engine::Texture2D> mask,
                                 std::shared_ptr<Engine::Texture2D> highlight) {
    // Stored even when null, which makes the icon count as not loaded for OnButtonFired(), while
    // the material below keeps its previous texture.
    _ageGateImage = icon;
    _ageGateMask = mask;
    if (Engine::MeshRenderer* image = m_Image.get()) {
        if (const auto material = image->material()) {
            if (icon) material->SetTexture(IconTexture, icon);
            if (mask) material->SetTexture(MaskTexture, mask);
        }
    }
    if (Engine::MeshRenderer* glow = m_Highlight.get(); glow != nullptr && highlight != nullptr)
        if (const auto material = glow->material()) material->SetTexture(IconTexture, highlight);
}

// For example, 326 dpi gives 326 / 132 = 2.47, so 2; a reported dpi of 0 gives 1.
int CrossPromoItem::ScreenScale() {
    const float dpi = Engine::Screen::dpi();
    return dpi > 0.0f ? static_cast<int>(std::floor(dpi / 132.0f)) : 1;
}

// With prefix "P" and tier "T", the location "LandingPage" gives "P_T_Ico_Dra_LandingPage".
// Without a user the tier is empty and its two underscores stay: "P__Ico_Dra_LandingPage".
std::string CrossPromoItem::CampaignToken(std::string_view location) {
    const auto& user = Network::TamselNetworkService::User();
    return fmt::format("{}_{}_{}_{}", Network::TamselNetworkService::CampaignTokenPrefix(),
                       user ? user->PlayerTierByLocale() : std::string(), TokenPart, location);
}

void CrossPromoItem::OnButtonFired() {
    CrossPromoDrawer* drawer = CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance();
    const auto config = drawer ? drawer->Configuration() : nullptr;
    // Comes before everything else, so a tap on an icon still without its texture is neither
    // reported nor counted.
    if (config && config->DisableAppButtonUntilLoaded && _ageGateImage == nullptr) return;
    UI::Scrollers::ScrollDataItem* dataItem = ParentScrollDataItem();
    const std::string acronym = dataItem ? dataItem->ItemID() : std::string();
    ButtonFired.Invoke(acronym);
    std::string iconPath;
    std::string title;
    if (dataItem != nullptr && config) {
        if (const auto app = (*config)[acronym]) {
            // The creative must be chosen before its path is read below, since the path goes into
            // the telemetry and the gate's properties.
            if (app->TrayIconImagePath().empty()) app->CalculateWeightedCreative();
            iconPath = app->TrayIconImagePath();
            title = app->AppFullTitle();
        }
        // Keeps the part before the first underscore: "abc_icon_2" gives "abc". Without an
        // underscore, find() returns npos and the whole path is kept.
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppName, iconPath.substr(0, iconPath.find('_')));
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppNameDetails, iconPath);
        Analytics::TamselTelemetry::LogEvent(TapEvent, Analytics::EventParameters{{"app", acronym}});
        DrawerUserActivity::IconTapped(acronym, iconPath);
    }
    // A configuration is only found through a drawer, so once it is non-null the drawer needs no
    // null test of its own.
    if (!config || !config->ShowAgeGate || drawer->SuppressExitGate()) {
        OpenProductPage();
        return;
    }
    // Taken at the tap, so the gate's telemetry names the place where the tap happened even if the
    // drawer moves on meanwhile.
    const std::string location = drawer->CurrentLocationName();
    _gate = std::make_shared<AgeGates::AgeGateBuilder>();
    _gate->ChallengeType = AgeGates::AgeGateChallengeType::ExitShapeImage;
    // The gate can finish after the icon is destroyed, so both handlers go through this Ref and do
    // nothing once it is empty.
    Engine::Ref<CrossPromoItem> self(this);
    _gate->Succeeded.Add(Tamsel::Delegate<void()>(this, [self] {
        CrossPromoItem* item = self.get();
        if (item == nullptr) return;
        item->OpenProductPage();
        if (!CrossPromoDrawer::IsInstanceNull()) CrossPromoDrawer::Instance()->ShouldSuppressExitGate();
    }));
    _gate->Closed.Add(AgeGates::AgeGateBuilder::ClosedHandler(this, [self](AgeGates::AgeGateChallengeResult result) {
        if (CrossPromoItem* item = self.get()) item->OnGateClosed(static_cast<int>(result));
    }));
    if (config->ShowAgeGateImage && _ageGateImage) _gate->ChallengeParameters["IMAGE_SHAPE_GATE"] = _ageGateImage;
    _gate->ChallengeParameters["MESSAGE_DISPLAY_DELAY_DURATION"] = config->AgeGateMessageDisplayDelay;
    _gate->ChallengeParameters["APP_NAME"] = title;
    Flow::ParameterDictionary parameters = _gate->CreateFlowParameters();
    parameters["AGE_GATE_FIRING_LOCATION"] = location;
    AgeGates::AgeGateTelemetry::AddProperty("entry_point", "Drawer");
    AgeGates::AgeGateTelemetry::AddProperty("entry_point_details", location);
    AgeGates::AgeGateTelemetry::AddProperty("creative_name", iconPath);
    AgeGates::AgeGateTelemetry::AddProperty("app_name", acronym);
    AgeGates::AgeGateTelemetry::AddProperty("hub_type", "Drawer");
    // Start of the duration that OnGateClosed() reports, taken just before the gate is shown.
    _ageGateOpenedAt = Engine::Time::realtimeSinceStartup();
    AgeGates::AgeGateTelemetry::OpenExitGate();
    _gate->ShowAgeGate(parameters);
}

// The result travels as an int because the header only forward-declares the gate builder. It is
// cast back here and its name sent in capitals.
void CrossPromoItem::OnGateClosed(int result) {
    const auto value = static_cast<AgeGates::AgeGateChallengeResult>(result);
    std::string name(Engine::EnumName(value));
    // Converted to unsigned char first because toupper() is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    AgeGates::AgeGateTelemetry::AddProperty("close_reason", name);
    AgeGates::AgeGateTelemetry::AddProperty("duration",
                                            fmt::format("{}", Engine::Time::realtimeSinceStartup() - _ageGateOpenedAt));
    AgeGates::AgeGateTelemetry::CloseExitGate();
}

void CrossPromoItem::OpenProductPage() {
    // The parameters are a member passed on by address, so they are emptied first to keep nothing
    // from an earlier tap.
    _storeParameters.clear();
    const std::string location =
        CrossPromoDrawer::IsInstanceNull() ? std::string() : CrossPromoDrawer::Instance()->CurrentLocationName();
    const std::string token = CampaignToken(location);
    _storeParameters["utm_campaign"] = token;
    _storeParameters["utm_medium"] = "Ico";
    _storeParameters["utm_source"] = "Drawer";
    DrawerUserActivity::PromptStore(token);
    DrawerUserActivity::OpenTNPromptDrawer();
    // Without a distributor no page opens, though the prompt has already been recorded above.
    if (const auto& distributor = Network::TamselNetworkService::Distributor())
        distributor->OpenProductPage(&_storeKey, &_storeParameters);
}

void CrossPromoItem::DescribeFields(Engine::FieldTable<CrossPromoItem>& f) {
    f.Field("m_Button", &CrossPromoItem::m_Button);
    f.Field("m_Image", &CrossPromoItem::m_Image);
    f.Field("m_Highlight", &CrossPromoItem::m_Highlight);
}

}  // namespace Tamsel::CrossPromo
