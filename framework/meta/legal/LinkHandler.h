// The links inside the legal popup's rich message: a tap on a <link="id">
// region (with the internet on) selects the configuration's item whose text
// key is that id, logs "Link" with the item's tag and opens its address,
// after a parental gate when the configuration puts one before its links.
// An id that matches no item opens nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/EventHandlers.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"

namespace Engine {
class CanvasMeshText;
}
namespace Tamsel::AgeGates {
class AgeGateBuilder;
}

namespace Tamsel::Legal::UI {

class LinkHandler : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static constexpr std::string_view LogTag = "LinkHandler";
    using PopupItem = LegalPopupConfiguration::PopupItem;

    Engine::Ref<Engine::CanvasMeshText> _text;
    std::string _localizationKey;
    bool _useWebView = true;

    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key);

    void Awake() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// Follows the link of that id as a tap on it would (after the internet check).
    void FollowLink(const std::string& linkId);
    /// The item whose text key is the id; none when no item has it.
    static std::optional<PopupItem> SelectItem(const std::vector<PopupItem>& items, std::string_view linkId);

    static void DescribeFields(Engine::FieldTable<LinkHandler>& f);

private:
    void OpenItem(const PopupItem& item) const;

    std::shared_ptr<Tamsel::AgeGates::AgeGateBuilder> m_Gate;
};

}  // namespace Tamsel::Legal::UI
