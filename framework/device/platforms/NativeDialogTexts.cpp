#include "framework/device/platforms/NativeDialogTexts.h"

#include <memory>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Platform {

std::string NativeDialogTexts::Shown(bool isLocalized, std::string_view text) {
    std::shared_ptr<Localization::ILocalizationService> localization;
    if (isLocalized && Core::CoreServices::TryGet(localization) && localization) return localization->GetText(text, {});
    return std::string(text);
}

std::string NativeDialogTexts::JoinButtons(const std::map<int, NativeDialogButton>& buttons,
                                           std::string_view delimiter) {
    std::string texts;
    bool first = true;
    for (const auto& [index, button] : buttons) {
        if (!first) texts += delimiter;
        texts += button.Text;
        first = false;
    }
    return texts;
}

}  // namespace Tamsel::Platform
