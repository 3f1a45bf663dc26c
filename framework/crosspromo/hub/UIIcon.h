// The hub's tappable creatives: an app's icon with its name on one or two
// lines (UIIcon), its logo (UILogo) and its banner (UIBanner). Each shows
// the textures it is given, owns them and destroys them when it goes (or
// when a new one replaces them), records the tap in the hub's user activity
// and raises ButtonTapped with the tapped app's metadata.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/hub/TappableHubAsset.h"

namespace Engine {
class Button;
class Texture2D;
}  // namespace Engine

namespace Tamsel::UI {
class TUIImage;
class TUIText;
}  // namespace Tamsel::UI

namespace Tamsel::CrossPromo {

class UIIcon : public Engine::Behaviour {
public:
    /// What a tap hands on.
    struct IconMetadata {
        std::string AppNameLine1;
        std::string AppNameLine2;
        std::string StoreKey;
        std::string AppAcronym;    // the app's name in the creatives catalogue
        std::string AppAssetName;  // the creative shown
        std::shared_ptr<Engine::Texture2D> IconTexture;
        int AppPosition = 1;
    };

    /// Icons of the large-icons hub and of the hub button, in canvas units.
    static constexpr float SmallIconSize = 128.0f;
    static constexpr float LargeIconSize = 256.0f;

    Tamsel::Event<const IconMetadata&> ButtonTapped;

    /// Shows the texture and the names and keeps what a tap hands on.
    virtual void SetupIcon(std::shared_ptr<Engine::Texture2D> texture, std::string_view storeKey,
                           std::string_view applNameLine1, std::string_view applNameLine2, std::string_view appname,
                           std::string_view assetName, int iconPosition);
    /// The icon's parent shows or hides.
    virtual void EnableUI();
    virtual void DisableUI();
    /// Whether the icon answers touches.
    virtual void ToggleTouch(bool enable);
    /// Shows the current metadata.
    virtual void SetupIcon();

    /// A tap: nothing without metadata, nor for an app with neither store key nor web address.
    virtual void OnIconClicked();

    const std::optional<IconMetadata>& Metadata() const { return m_Metadata; }
    TappableHubAsset::eType AssetType() const { return m_AssetType; }
    Tamsel::UI::TUIImage* IconImage() const { return m_Icon.get(); }

    bool SplitTitle = true;

    static void DescribeFields(Engine::FieldTable<UIIcon>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Shows the texture in the icon image, destroying the one it showed before.
    void ShowTexture(const std::shared_ptr<Engine::Texture2D>& texture);
    /// The tap's records: the asset kind, the tapped creative, the app and the exit gate's creative name.
    void RecordTap() const;

    Engine::Ref<Tamsel::UI::TUIImage> m_Icon;
    Engine::Ref<Engine::Button> m_Button;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ico;
    Engine::Ref<Tamsel::UI::TUIText> m_AppNameLine1;
    Engine::Ref<Tamsel::UI::TUIText> m_AppNameLine2;
    Engine::Ref<Tamsel::UI::TUIText> m_AppName;
    std::optional<IconMetadata> m_Metadata;

private:
    std::shared_ptr<Engine::Texture2D> m_Shown;  // the texture the icon image shows, owned
};

class UILogo : public UIIcon {
public:
    /// Shows the logo in the icon image; the names stay as they are.
    virtual void SetupIcon(std::shared_ptr<Engine::Texture2D> iconTexture,
                           std::shared_ptr<Engine::Texture2D> logoTexture, std::string_view storeKey,
                           std::string_view appname, std::string_view assetName);
    using UIIcon::SetupIcon;
    void SetupIcon() override;

    static void DescribeFields(Engine::FieldTable<UILogo>& f) { (void)f; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Texture2D> m_LogoTexture;
    std::shared_ptr<Engine::Texture2D> m_IconTexture;  // kept for the tap's metadata, owned
};

class UIBanner : public Engine::Behaviour {
public:
    Tamsel::Event<const UIIcon::IconMetadata&> ButtonTapped;

    void SetupBanner(std::shared_ptr<Engine::Texture2D> icon, std::shared_ptr<Engine::Texture2D> banner,
                     std::string_view storeKey, std::string_view bannerName, std::string_view assetName);
    void SetupBanner(UIIcon::IconMetadata metadata);
    void OnIconClicked();

    const std::optional<UIIcon::IconMetadata>& Metadata() const { return m_Metadata; }

    static void DescribeFields(Engine::FieldTable<UIBanner>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Tamsel::UI::TUIImage> m_Icon;
    Engine::Ref<Tamsel::UI::TUIImage> m_Banner;
    Engine::Ref<Engine::Button> m_Button;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ban;

private:
    std::shared_ptr<Engine::Texture2D> m_IconTexture;
    std::shared_ptr<Engine::Texture2D> m_BannerTexture;
    std::optional<UIIcon::IconMetadata> m_Metadata;
};

}  // namespace Tamsel::CrossPromo
