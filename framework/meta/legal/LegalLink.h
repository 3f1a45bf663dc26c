// One link of the legal popup's list: its label shows the item's text and
// its button opens the item's address for the current locale.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"

namespace Tamsel::UI {
class TUIText;
}

namespace Tamsel::Legal::UI {

class OpenLinkButtonEffect;

class ILegalPopupUIElement {
public:
    virtual ~ILegalPopupUIElement() = default;
    virtual void Setup(const LegalPopupConfiguration::PopupItem& item) = 0;
};

class LegalLink : public Engine::Behaviour, public ILegalPopupUIElement {
public:
    Engine::Ref<Tamsel::UI::TUIText> _text;
    Engine::Ref<OpenLinkButtonEffect> _buttonEffect;

    void Setup(const LegalPopupConfiguration::PopupItem& item) override;

    static void DescribeFields(Engine::FieldTable<LegalLink>& f);
};

}  // namespace Tamsel::Legal::UI
