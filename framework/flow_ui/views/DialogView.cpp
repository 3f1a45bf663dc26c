/*
 * Fills a dialog's text meshes from the view parameters. Waking blanks the meshes; loading then
 * reads each parameter, turns its written line breaks into real ones, translates it if asked, and
 * writes it to its mesh. Empty texts are not written, so a mesh without a parameter keeps the
 * blank set on waking.
 */
#include "framework/flow_ui/views/DialogView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Flow {

void DialogView::Awake() {
    View::Awake();
    // Meshes are optional, so unset references are skipped.
    for (const auto* mesh : {&Title, &Message, &SingleMessage, &YesButton, &NoButton})
        if (Engine::TextMesh* text = mesh->get()) text->setText("");
}

std::string DialogView::GetText(const ParameterDictionary& parameters, std::string_view key) {
    const std::string* value = FindParameter<std::string>(parameters, key);
    if (value == nullptr) return {};
    std::string text;
    text.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        // A backslash, n pair between A and B turns four characters into three. The bounds test
        // keeps a backslash at the very end as it is, and one before another letter is also copied
        // unchanged.
        if ((*value)[i] == '\\' && i + 1 < value->size() && (*value)[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += (*value)[i];
        }
    }
    return text;
}

void DialogView::SetText(Engine::TextMesh* textMesh, const std::string& text) {
    if (textMesh != nullptr && !text.empty()) textMesh->setText(text);
}

std::string DialogView::GetLocalizedText(const std::string& key) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    // Without a localization service the key itself is shown.
    return service ? service->GetText(key, key) : key;
}

void DialogView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    const bool* localizedFlag = FindParameter<bool>(parameters, IsLocalizedParam);
    // A missing flag counts as false, so the texts are shown as given.
    const bool localized = localizedFlag != nullptr && *localizedFlag;
    auto read = [&](std::string_view key) {
        std::string text = GetText(parameters, key);
        if (localized && !text.empty()) text = GetLocalizedText(text);
        return text;
    };
    const std::string message = read(MessageParam);
    const std::string title = read(TitleParam);
    // The two sides are equal when both texts are given or both are missing; in the second case
    // the calls write nothing. With only a title or only a message, the single mesh gets it and
    // the other two stay untouched.
    if (message.empty() == title.empty()) {
        SetText(Title.get(), title);
        SetText(Message.get(), message);
    } else {
        SetText(SingleMessage.get(), title.empty() ? message : title);
    }
    SetText(YesButton.get(), read(YesButtonParam));
    SetText(NoButton.get(), read(NoButtonParam));
}

void DialogView::DescribeFields(Engine::FieldTable<DialogView>& f) {
    f.Field("Title", &DialogView::Title);
    f.Field("Message", &DialogView::Message);
    f.Field("SingleMessage", &DialogView::SingleMessage);
    f.Field("YesButton", &DialogView::YesButton);
    f.Field("NoButton", &DialogView::NoButton);
}

}  // namespace Tamsel::Flow
