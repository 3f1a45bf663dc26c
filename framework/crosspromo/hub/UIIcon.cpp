/*
 * Shows app creatives in the hub and turns clicks on them into telemetry and a ButtonTapped event.
 * A setup call stores the app's metadata and hands the textures to the widget, which destroys the
 * old ones through the two Release helpers; a click then reads the stored metadata, records it and
 * passes it to the listeners. UILogo reuses the icon's click path with a picture of its own, while
 * UIBanner keeps a separate one. Clicks before the first setup do nothing, because there is no
 * metadata yet.
 */
#include "framework/crosspromo/hub/UIIcon.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::CrossPromo {

namespace {

constexpr std::string_view CreativeNameProperty = "creative_name";

/// Destroys the texture (at the frame's end) unless it is the one kept.
void Release(std::shared_ptr<Engine::Texture2D>& texture, const std::shared_ptr<Engine::Texture2D>& kept) {
    // Setting the same texture again must not destroy it, hence the comparison with the kept one.
    // The slot then holds the kept texture, or nothing when that is null.
    if (texture && texture != kept && !texture->IsDestroyed()) Engine::Object::Destroy(texture.get());
    texture = kept;
}

/// Destroys the texture now: its widget is going.
void Release(std::shared_ptr<Engine::Texture2D>& texture) {
    // The IsDestroyed test lets two slots share one texture: the first release destroys it and the
    // second only drops its pointer.
    if (texture && !texture->IsDestroyed()) Engine::Object::DestroyImmediate(texture.get());
    texture.reset();
}

// Writes the tap where two readers find it: the hub's user activity, whose next event sends it,
// and the age gate's telemetry.
void Record(const UIIcon::IconMetadata& metadata, TappableHubAsset::eType assetType) {
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, TappableHubAsset::TypeName(assetType));
    UserActivity::CreativesTapped(metadata.AppAcronym, metadata.AppAssetName);
    UserActivity::AddToHubTelemery(UserActivity::AppName, metadata.AppAcronym);
    AgeGates::AgeGateTelemetry::AddProperty(CreativeNameProperty, metadata.AppAssetName);
}

}  // namespace

std::string_view TappableHubAsset::TypeName(eType type) { return Engine::EnumName(type); }

void UIIcon::Awake() {
    if (Engine::Button* button = m_Button.get()) button->onClick.Add({this, &UIIcon::OnIconClicked});
}

void UIIcon::OnDestroy() {
    if (Engine::Button* button = m_Button.get()) button->onClick.RemoveTarget(this);
    // The image lets go of the texture before Release destroys it, so the widget isn't left
    // pointing at a dead one. The metadata's pointer to the same texture goes last.
    if (Tamsel::UI::TUIImage* icon = m_Icon.get()) icon->setSprite(nullptr);
    Release(m_Shown);
    if (m_Metadata) m_Metadata->IconTexture.reset();
}

void UIIcon::ShowTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
    Tamsel::UI::TUIImage* icon = m_Icon.get();
    if (icon == nullptr || !texture) return;
    // The old texture is only marked for destruction at the frame's end, so it is still alive
    // until SetTexture replaces it in the image. A null texture returns above and leaves the
    // current picture in place.
    Release(m_Shown, texture);
    icon->SetTexture(texture);
}

void UIIcon::SetupIcon(std::shared_ptr<Engine::Texture2D> texture, std::string_view storeKey,
                       std::string_view applNameLine1, std::string_view applNameLine2, std::string_view appname,
                       std::string_view assetName, int iconPosition) {
    // Brings back an icon that DisableUI hid earlier, as when a row is filled again with more
    // apps.
    EnableUI();
    // Starting from fresh metadata leaves nothing of the former app behind, and copying the views
    // into strings lets the metadata outlive the caller's text.
    IconMetadata metadata;
    metadata.IconTexture = std::move(texture);
    metadata.StoreKey = std::string(storeKey);
    metadata.AppNameLine1 = std::string(applNameLine1);
    metadata.AppNameLine2 = std::string(applNameLine2);
    metadata.AppAcronym = std::string(appname);
    metadata.AppAssetName = std::string(assetName);
    metadata.AppPosition = iconPosition;
    m_Metadata = std::move(metadata);
    // A virtual call, so a derived class decides what is drawn from the new metadata.
    SetupIcon();
}

void UIIcon::SetupIcon() {
    if (!m_Metadata) return;
    if (m_Metadata->IconTexture) ShowTexture(m_Metadata->IconTexture);
    if (SplitTitle) {
        Tamsel::UI::TUIText* line1 = m_AppNameLine1.get();
        Tamsel::UI::TUIText* line2 = m_AppNameLine2.get();
        // The split title needs both text widgets; with one missing, neither is written.
        if (line1 != nullptr && line2 != nullptr) {
            line1->setText(m_Metadata->AppNameLine1);
            line2->setText(m_Metadata->AppNameLine2);
        }
    } else if (Tamsel::UI::TUIText* name = m_AppName.get()) {
        // The single-line title joins the two parts with a space: "Word" and "Quest" give "Word
        // Quest".
        name->setText(fmt::format("{0} {1}", m_Metadata->AppNameLine1, m_Metadata->AppNameLine2));
    }
}

void UIIcon::EnableUI() {
    Tamsel::UI::TUIImage* icon = m_Icon.get();
    if (icon == nullptr || icon->transform()->parent() == nullptr) return;
    // Switching the parent rather than the image takes everything under that parent along, such as
    // a name placed beside the picture. Without a parent the call does nothing.
    icon->transform()->parent()->gameObject()->SetActive(true);
}

void UIIcon::DisableUI() {
    Tamsel::UI::TUIImage* icon = m_Icon.get();
    if (icon == nullptr || icon->transform()->parent() == nullptr) return;
    icon->transform()->parent()->gameObject()->SetActive(false);
}

void UIIcon::ToggleTouch(bool enable) {
    if (Tamsel::UI::TUIImage* icon = m_Icon.get()) icon->raycastTarget = enable;
}

void UIIcon::OnIconClicked() {
    if (!m_Metadata) return;
    // A store key is enough by itself. Without one the catalogue must know the app and give it a
    // web address; otherwise the tap is dropped before anything is recorded.
    if (m_Metadata->StoreKey.empty()) {
        const auto app = TamselNetworkCreativesConfiguration::GetAppMetadata(m_Metadata->AppAcronym);
        if (!app || app->Url.empty()) return;
    }
    // Recorded before the event is raised, so a listener that logs telemetry already finds this
    // tap in the user activity.
    RecordTap();
    ButtonTapped.Invoke(*m_Metadata);
}

// Needs metadata to be present, since it is dereferenced without a test; OnIconClicked checks this
// first.
void UIIcon::RecordTap() const { Record(*m_Metadata, m_AssetType); }

// Lists the fields set up with the widget. m_Metadata and m_Shown are left out, as they are filled
// at run time by SetupIcon.
void UIIcon::DescribeFields(Engine::FieldTable<UIIcon>& f) {
    f.Field("SplitTitle", &UIIcon::SplitTitle);
    f.Field("m_Icon", &UIIcon::m_Icon);
    f.Field("m_Button", &UIIcon::m_Button);
    f.Field("m_AssetType", &UIIcon::m_AssetType);
    f.Field("m_AppNameLine1", &UIIcon::m_AppNameLine1);
    f.Field("m_AppNameLine2", &UIIcon::m_AppNameLine2);
    f.Field("m_AppName", &UIIcon::m_AppName);
}

void UILogo::SetupIcon(std::shared_ptr<Engine::Texture2D> iconTexture, std::shared_ptr<Engine::Texture2D> logoTexture,
                       std::string_view storeKey, std::string_view appname, std::string_view assetName) {
    IconMetadata metadata;
    metadata.StoreKey = std::string(storeKey);
    metadata.AppAcronym = std::string(appname);
    metadata.AppAssetName = std::string(assetName);
    // Must come before the move below: once moved from, iconTexture is empty and Release would
    // keep nothing. Afterwards m_IconTexture and the metadata share the texture.
    Release(m_IconTexture, iconTexture);
    metadata.IconTexture = std::move(iconTexture);
    m_Metadata = std::move(metadata);
    Release(m_LogoTexture, logoTexture);
    SetupIcon();
}

void UILogo::SetupIcon() {
    if (m_LogoTexture) ShowTexture(m_LogoTexture);
}

void UILogo::OnDestroy() {
    // The base class clears the image and destroys m_Shown, which is the logo texture once a logo
    // has been shown. Releasing m_LogoTexture afterwards then finds it destroyed and only resets
    // the pointer.
    UIIcon::OnDestroy();
    Release(m_LogoTexture);
    Release(m_IconTexture);
}

void UIBanner::Awake() {
    if (Engine::Button* button = m_Button.get()) button->onClick.Add({this, &UIBanner::OnIconClicked});
}

void UIBanner::SetupBanner(std::shared_ptr<Engine::Texture2D> icon, std::shared_ptr<Engine::Texture2D> banner,
                           std::string_view storeKey, std::string_view bannerName, std::string_view assetName) {
    UIIcon::IconMetadata metadata;
    metadata.IconTexture = std::move(icon);
    metadata.StoreKey = std::string(storeKey);
    metadata.AppAcronym = std::string(bannerName);
    metadata.AppAssetName = std::string(assetName);
    // The overload takes over the icon and the metadata; the banner picture is handled here, since
    // the metadata has no place for it.
    SetupBanner(std::move(metadata));
    Release(m_BannerTexture, banner);
    if (Tamsel::UI::TUIImage* image = m_Banner.get(); image != nullptr && banner) image->SetTexture(banner);
}

void UIBanner::SetupBanner(UIIcon::IconMetadata metadata) {
    // Takes a share of the icon texture while the metadata still holds it, before the move empties
    // it.
    Release(m_IconTexture, metadata.IconTexture);
    m_Metadata = std::move(metadata);
    if (Tamsel::UI::TUIImage* image = m_Icon.get(); image != nullptr && m_IconTexture) image->SetTexture(m_IconTexture);
}

// Unlike UIIcon, it asks for neither a store key nor a web address: a banner with metadata records
// and reports each click.
void UIBanner::OnIconClicked() {
    if (!m_Metadata) return;
    Record(*m_Metadata, m_AssetType);
    ButtonTapped.Invoke(*m_Metadata);
}

void UIBanner::OnDestroy() {
    if (Engine::Button* button = m_Button.get()) button->onClick.RemoveTarget(this);
    // Both images drop their pictures first, as the releases below destroy the textures at once.
    if (Tamsel::UI::TUIImage* image = m_Banner.get()) image->setSprite(nullptr);
    if (Tamsel::UI::TUIImage* image = m_Icon.get()) image->setSprite(nullptr);
    Release(m_BannerTexture);
    Release(m_IconTexture);
    if (m_Metadata) m_Metadata->IconTexture.reset();
}

void UIBanner::DescribeFields(Engine::FieldTable<UIBanner>& f) {
    f.Field("m_Icon", &UIBanner::m_Icon);
    f.Field("m_Banner", &UIBanner::m_Banner);
    f.Field("m_Button", &UIBanner::m_Button);
    f.Field("m_AssetType", &UIBanner::m_AssetType);
}

}  // namespace Tamsel::CrossPromo
