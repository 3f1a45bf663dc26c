// A simple message dialog: a title, a message (or a single message when only
// one of the two is given) and the captions of two buttons, read from the
// view parameters "TITLE", "MESSAGE", "YES_BUTTON" and "NO_BUTTON". With
// "IS_LOCALIZED" set to true, each text is a localization key. In a text,
// a backslash followed by n starts a new line.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

class DialogView : public View {
public:
    static constexpr std::string_view TitleParam = "TITLE";
    static constexpr std::string_view MessageParam = "MESSAGE";
    static constexpr std::string_view YesButtonParam = "YES_BUTTON";
    static constexpr std::string_view NoButtonParam = "NO_BUTTON";
    static constexpr std::string_view IsLocalizedParam = "IS_LOCALIZED";

    Engine::Ref<Engine::TextMesh> Title;
    Engine::Ref<Engine::TextMesh> Message;
    Engine::Ref<Engine::TextMesh> SingleMessage;  // used when only one of title and message is given
    Engine::Ref<Engine::TextMesh> YesButton;
    Engine::Ref<Engine::TextMesh> NoButton;

    void Awake() override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;

    /// The text under the key ("\n" pairs made line breaks); empty unless the key holds a text.
    virtual std::string GetText(const ParameterDictionary& parameters, std::string_view key);
    /// Writes the text when the mesh is set and the text is not empty.
    virtual void SetText(Engine::TextMesh* textMesh, const std::string& text);

    static void DescribeFields(Engine::FieldTable<DialogView>& f);

private:
    static std::string GetLocalizedText(const std::string& key);
};

}  // namespace Tamsel::Flow
