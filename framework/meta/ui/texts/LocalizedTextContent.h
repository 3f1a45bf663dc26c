// Fills a text-and-image column from a localisation key: the key's text (its
// lines, image tags among them) becomes the column's content when the
// component starts and again at every locale change. A key without text
// leaves the column as it is.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization {
class ILocalizationService;
}

namespace Tamsel::UI {

class TUITextContent;

class LocalizedTextContent : public Engine::Behaviour {
public:
    /// Sets the column's content from the key's text.
    void UpdateContent();

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<LocalizedTextContent>& f);

private:
    void OnLocaleUpdated(Localization::Locale) { UpdateContent(); }

    Engine::Ref<TUITextContent> _content;
    std::string _localizationKey;
    std::weak_ptr<Localization::ILocalizationService> _listenedService;
};

}  // namespace Tamsel::UI
