// A selectable text box. Selected (by a tap, navigation or code) it takes
// the frame's typed text and the editing keys (Backspace, Delete, the left
// and right arrows, Home, End) at its caret; Return ends the edit of a
// single-line field (raising `onSubmit` and `onEndEdit`) or starts a new
// line where the line type allows one; Escape ends the edit and puts back
// the text it started with. Typed characters that the content type refuses,
// or that would pass the character limit (counted in characters, 0 for
// none), are dropped whole: a character of several bytes is never cut. Its
// text component shows the text (stars for a password) and the placeholder
// shows while it is empty. `onValueChanged` reports each change of the text,
// except for SetTextWithoutNotify.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
#define ENGINE_INPUT_CONTENT_TYPE(X) \
    X(Standard, 0)                   \
    X(Autocorrected, 1)              \
    X(IntegerNumber, 2)              \
    X(DecimalNumber, 3) X(Alphanumeric, 4) X(Name, 5) X(EmailAddress, 6) X(Password, 7) X(Pin, 8) X(Custom, 9)
    ENGINE_NESTED_ENUM(ContentType, int, ENGINE_INPUT_CONTENT_TYPE)
#define ENGINE_INPUT_LINE_TYPE(X) X(SingleLine, 0) X(MultiLineSubmit, 1) X(MultiLineNewline, 2)
    ENGINE_NESTED_ENUM(LineType, int, ENGINE_INPUT_LINE_TYPE)
#define ENGINE_INPUT_CHARACTER_VALIDATION(X) \
    X(None, 0) X(Integer, 1) X(Decimal, 2) X(Alphanumeric, 3) X(Name, 4) X(EmailAddress, 5)
    ENGINE_NESTED_ENUM(CharacterValidation, int, ENGINE_INPUT_CHARACTER_VALIDATION)

    Tamsel::Event<std::string> onValueChanged;
    Tamsel::Event<std::string> onEndEdit;
    Tamsel::Event<std::string> onSubmit;

    Text* textComponent() const;
    void setTextComponent(Text* text);
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* placeholder);

    ContentType contentType() const { return m_ContentType; }
    /// Sets the content type and the line type and validation it implies.
    void setContentType(ContentType type);
    LineType lineType() const { return m_LineType; }
    void setLineType(LineType type);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void setCharacterValidation(CharacterValidation validation);
    /// The most characters the text takes; 0 for no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void setCharacterLimit(int limit);
    bool readOnly() const { return m_ReadOnly; }
    void setReadOnly(bool value) { m_ReadOnly = value; }
    bool multiLine() const { return m_LineType != LineType::SingleLine; }

    const std::string& text() const { return m_Text; }
    /// Sets the text, dropping what the content type and limit refuse.
    void setText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    bool isFocused() const { return m_Focused; }
    /// The caret, in characters from the start.
    int caretPosition() const { return m_CaretPosition; }
    void setCaretPosition(int position);
    /// Seconds of a caret blink (shown half of it).
    float caretBlinkRate = 0.85f;
    /// True while the caret shows (it blinks while focused).
    bool caretVisible() const;

    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldTable<InputField>& f);

protected:
    /// The character as typed at `position` in `text`, or 0 to refuse it.
    virtual char32_t Validate(const std::string& text, int position, char32_t ch) const;
    /// Types text at the caret, character by character.
    void Append(const std::string& input);
    void UpdateLabel();

private:
    void SetText(const std::string& value, bool sendCallback);
    void Insert(char32_t ch);
    void Backspace();
    void ForwardDelete();
    void SendValueChanged();
    void EndEdit(bool submitted);
    int CharacterCount() const;

    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    bool m_ReadOnly = false;
    std::string m_Text;

    bool m_Focused = false;
    int m_CaretPosition = 0;
    float m_BlinkStart = 0.0f;
    std::string m_OriginalText;
};

}  // namespace Engine
