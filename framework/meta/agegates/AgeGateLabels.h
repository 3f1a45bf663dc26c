// The gate screen's texts: the titles, the prompt, the detailed message and
// the typed input. An empty text hides its object; a value shows it again.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {
// Declared only, since this header just holds references and pointers to it; code that calls its
// methods includes TUIText.h.
class TUIText;
}

namespace Tamsel::AgeGates {

// Offers the labels as plain strings, so that a user such as AgeGateView can set the bottom title
// without touching the text objects.
class IAgeGateLabels {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IAgeGateLabels() = default;
    virtual std::string BottomTitle() const = 0;
    virtual void SetBottomTitle(std::string_view value) = 0;
    virtual std::string ChallengePrompt() const = 0;
    virtual void SetChallengePrompt(std::string_view value) = 0;
    virtual std::string DetailedMessage() const = 0;
    virtual void SetDetailedMessage(std::string_view value) = 0;
    virtual std::string MiddleTitle() const = 0;
    virtual void SetMiddleTitle(std::string_view value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string_view value) = 0;
    virtual std::string TopTitle() const = 0;
    virtual void SetTopTitle(std::string_view value) = 0;
    virtual std::string UserInput() const = 0;
    virtual void SetUserInput(std::string_view value) = 0;
};

// Keeps no strings of its own: each getter asks the text object and each setter writes to it, so
// there is no second copy to keep in step.
class AgeGateLabels : public Engine::Behaviour, public IAgeGateLabels {
public:
    std::string BottomTitle() const override { return Read(_bottomTitleText); }
    // Write copies the view into a string, so the caller's buffer need only last for the call.
    void SetBottomTitle(std::string_view value) override { Write(_bottomTitleText, value); }
    std::string ChallengePrompt() const override { return Read(_challengePromptText); }
    void SetChallengePrompt(std::string_view value) override { Write(_challengePromptText, value); }
    std::string DetailedMessage() const override { return Read(_detailedMessage); }
    void SetDetailedMessage(std::string_view value) override { Write(_detailedMessage, value); }
    std::string MiddleTitle() const override { return Read(_middleTitleText); }
    void SetMiddleTitle(std::string_view value) override { Write(_middleTitleText, value); }
    std::string Title() const override { return Read(_titleText); }
    void SetTitle(std::string_view value) override { Write(_titleText, value); }
    std::string TopTitle() const override { return Read(_topTitleText); }
    void SetTopTitle(std::string_view value) override { Write(_topTitleText, value); }
    std::string UserInput() const override { return Read(_userInputText); }
    void SetUserInput(std::string_view value) override { Write(_userInputText, value); }

    // Returns the text object itself, or null when none is assigned, where Title would give an
    // empty string.
    UI::TUIText* TitleText() const { return _titleText.get(); }
    UI::TUIText* TopTitleText() const { return _topTitleText.get(); }

    /// For code that builds the labels: the title, prompt and input texts.
    void SetTexts(UI::TUIText* title, UI::TUIText* challengePrompt, UI::TUIText* userInput);

    static void DescribeFields(Engine::FieldTable<AgeGateLabels>& f);

private:
    // Both helpers are static and take the reference to act on, so that the seven pairs of
    // accessors share the same null handling and the same rule for hiding.
    static std::string Read(const Engine::Ref<UI::TUIText>& text);
    static void Write(const Engine::Ref<UI::TUIText>& text, std::string_view value);

    // Any of these may be unset: SetTexts fills only the title, prompt and input, and Read and
    // Write accept a null reference.
    Engine::Ref<UI::TUIText> _bottomTitleText;
    Engine::Ref<UI::TUIText> _challengePromptText;
    Engine::Ref<UI::TUIText> _detailedMessage;
    Engine::Ref<UI::TUIText> _middleTitleText;
    Engine::Ref<UI::TUIText> _titleText;
    Engine::Ref<UI::TUIText> _topTitleText;
    Engine::Ref<UI::TUIText> _userInputText;
};

}  // namespace Tamsel::AgeGates
