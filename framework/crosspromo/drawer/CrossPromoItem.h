// One icon of the drawer's tray: its textures (the icon on "_MainTex" with the
// mask on "_SrcTex", the highlight on its own renderer), and its tap, which
// records the tap, goes through the parental exit gate when the drawer asks
// for it and opens the app's store page with the drawer's campaign token.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/network/IAppDistributor.h"

namespace Engine {
class MeshRenderer;
class Texture;
class Texture2D;
}  // namespace Engine
namespace Tamsel::AgeGates {
class AgeGateBuilder;
}
namespace Tamsel::UI {
class UIButton;
namespace Scrollers {
class ScrollDataItem;
}
}  // namespace Tamsel::UI

namespace Tamsel::CrossPromo {

class CrossPromoItem : public Engine::Behaviour {
public:
    static constexpr std::string_view IconTexture = "_MainTex";
    static constexpr std::string_view MaskTexture = "_SrcTex";
    static constexpr std::string_view TapEvent = "TapIconCrossPromoDrawer";
    static constexpr std::string_view TokenPart = "Ico_Dra";

    /// The tapped app's acronym ("" without a list entry).
    Tamsel::Event<std::string_view> ButtonFired;

    void SetTextures(std::shared_ptr<Engine::Texture2D> icon, std::shared_ptr<Engine::Texture2D> mask,
                     std::shared_ptr<Engine::Texture2D> highlight);
    void SetStore(std::string storeKey) { _storeKey = std::move(storeKey); }
    const std::string& StoreKey() const { return _storeKey; }
    UI::UIButton* Button() const { return m_Button.get(); }
    /// The list entry above the icon (found on first use when the icon has not started yet).
    UI::Scrollers::ScrollDataItem* ParentScrollDataItem() const;
    const std::shared_ptr<Engine::Texture2D>& Icon() const { return _ageGateImage; }
    /// The parental gate of the last tap that asked for one; null before.
    const std::shared_ptr<AgeGates::AgeGateBuilder>& Gate() const { return _gate; }
    /// The tap, as the button fires it.
    void OnButtonFired();
    /// floor(dpi / 132), 1 without a positive dpi.
    static int ScreenScale();
    /// The campaign token of a store page opened from the drawer at the location.
    static std::string CampaignToken(std::string_view location);

    void Start() override;
    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CrossPromoItem>& f);

    Engine::Ref<UI::UIButton> m_Button;
    Engine::Ref<Engine::MeshRenderer> m_Image;
    Engine::Ref<Engine::MeshRenderer> m_Highlight;

private:
    void OpenProductPage();
    void OnGateClosed(int result);

    Network::StoreParameters _storeParameters;
    std::shared_ptr<Engine::Texture2D> _ageGateImage;
    std::shared_ptr<Engine::Texture2D> _ageGateMask;
    std::string _storeKey;
    float _ageGateOpenedAt = 0.0f;
    std::shared_ptr<AgeGates::AgeGateBuilder> _gate;
    mutable Engine::Ref<UI::Scrollers::ScrollDataItem> m_ParentScrollDataItem;
};

}  // namespace Tamsel::CrossPromo
