/*
 * Edits a UTF-8 string at a caret counted in characters, not bytes. Typed text and assigned text
 * take the same path: Append decodes it and Insert checks the character limit, asks Validate and
 * moves the caret. Each edit turns the string into code points and back, so a caret index
 * addresses a whole character. An edit session runs from ActivateInputField to EndEdit, and
 * OnUpdateSelected feeds it keys in between. Listeners may destroy the field, so code that goes on
 * after raising an event first checks a Ref to itself.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Accepted at any position of an address. The dot and the at sign are absent because Validate
// gives them rules of their own.
constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }
bool IsAsciiLetter(char32_t ch) { return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z'); }
/// Letters for names: the ASCII ones and those past Latin-1's symbols.
bool IsLetter(char32_t ch) { return IsAsciiLetter(ch) || (ch >= 0xC0 && ch != 0xD7 && ch != 0xF7); }
// Only ASCII letters change case; an accented letter that IsLetter accepts passes through both
// helpers as it was typed.
char32_t ToUpper(char32_t ch) { return ch >= U'a' && ch <= U'z' ? ch - 32 : ch; }
char32_t ToLower(char32_t ch) { return ch >= U'A' && ch <= U'Z' ? ch + 32 : ch; }

// One element per character, so positions in the result match caret positions: "é" takes two bytes
// in the string but one element here.
std::u32string ToCodePoints(std::string_view text) {
    std::u32string out;
    for (const Utf8::CodePoint& c : Utf8::Decode(text)) out.push_back(c.code);
    return out;
}

std::string FromCodePoints(const std::u32string& codes) {
    std::string out;
    for (char32_t c : codes) Utf8::AppendTo(out, c);
    return out;
}

}  // namespace

Text* InputField::textComponent() const { return m_TextComponent.get(); }
void InputField::setTextComponent(Text* text) {
    m_TextComponent = text;
    UpdateLabel();
}
Graphic* InputField::placeholder() const { return m_Placeholder.get(); }
void InputField::setPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    UpdateLabel();
}

// Validation follows from the content type. Custom returns early and leaves the current validation
// and line type alone, so they can be chosen separately.
void InputField::setContentType(ContentType type) {
    m_ContentType = type;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            m_CharacterValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            m_CharacterValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            m_CharacterValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            m_CharacterValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            m_CharacterValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            m_CharacterValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Custom:
            return;
    }
    // Only the two free-text types may keep several lines; the others are forced back to one.
    if (type != ContentType::Standard && type != ContentType::Autocorrected) m_LineType = LineType::SingleLine;
    UpdateLabel();
}

// A multi-line type contradicts the content types that imply a single line, so those become
// Custom. The validation they had set stays in force.
void InputField::setLineType(LineType type) {
    m_LineType = type;
    if (type != LineType::SingleLine && m_ContentType != ContentType::Standard &&
        m_ContentType != ContentType::Autocorrected)
        m_ContentType = ContentType::Custom;
}

void InputField::setCharacterValidation(CharacterValidation validation) {
    m_CharacterValidation = validation;
    m_ContentType = ContentType::Custom;
}

void InputField::setCharacterLimit(int limit) {
    // A negative limit is stored as 0, which Insert reads as no limit.
    m_CharacterLimit = std::max(0, limit);
    SetText(m_Text, true);
}

int InputField::CharacterCount() const { return Utf8::CharacterCount(m_Text); }

void InputField::setCaretPosition(int position) {
    m_CaretPosition = std::clamp(position, 0, CharacterCount());
    // Restarting the blink makes the caret show at once after each move instead of possibly being
    // in its hidden half.
    m_BlinkStart = Time::unscaledTime();
}

bool InputField::caretVisible() const {
    if (!m_Focused) return false;
    // Written as a negation so that NaN, like zero or a negative rate, gives a steady caret and
    // never reaches fmod.
    if (!(caretBlinkRate > 0.0f)) return true;
    const float phase = std::fmod(Time::unscaledTime() - m_BlinkStart, caretBlinkRate);
    // With the default rate of 0.85 the caret shows for the first 0.425 seconds of each period.
    return phase < caretBlinkRate * 0.5f;
}

// The result may differ from the character given, so callers must store what is returned.
// `position` must not exceed the number of characters in `text`, since the character before it is
// read.
char32_t InputField::Validate(const std::string& text, int position, char32_t ch) const {
    if (ch == 0 || ch == Utf8::kReplacementCharacter) return 0;
    // Handled ahead of the control character test, which would otherwise refuse line breaks too. A
    // carriage return is stored as a newline.
    if (ch == U'\n' || ch == U'\r') return m_LineType == LineType::MultiLineNewline ? U'\n' : 0;
    if (ch < 0x20 || ch == 0x7F) return 0;
    const std::u32string codes = ToCodePoints(text);
    const auto has = [&codes](char32_t c) { return codes.find(c) != std::u32string::npos; };
    const char32_t before = position > 0 ? codes[static_cast<std::size_t>(position - 1)] : 0;
    switch (m_CharacterValidation) {
        case CharacterValidation::None:
            return ch;
        case CharacterValidation::Integer:
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && position == 0 && !has(U'-') && m_ContentType != ContentType::Pin) return ch;
            return 0;
        case CharacterValidation::Decimal:
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && position == 0 && !has(U'-')) return ch;
            // A comma becomes a dot, so looking for a dot alone is enough to refuse a second
            // separator: "1,5,2" gives "1.52".
            if ((ch == U'.' || ch == U',') && !has(U'.')) return U'.';
            return 0;
        case CharacterValidation::Alphanumeric:
            return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case CharacterValidation::Name:
            // Case depends on the preceding character: "john SMITH" becomes "John Smith", while
            // "o'neil" becomes "O'neil" because an apostrophe does not start a new word.
            if (IsLetter(ch)) return before == 0 || before == U' ' ? ToUpper(ch) : ToLower(ch);
            if (ch == U'\'') return before != 0 && before != U' ' && before != U'\'' && !has(U'\'') ? ch : 0;
            if (ch == U' ') return before != 0 && before != U' ' && before != U'\'' ? ch : 0;
            return 0;
        case CharacterValidation::EmailAddress:
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == U'@') return has(U'@') ? 0 : ch;
            if (kEmailSpecialCharacters.find(ch) != std::u32string_view::npos) return ch;
            // A dot can neither come first nor follow another dot, so typing "a..b" gives "a.b".
            if (ch == U'.') return before != U'.' && before != 0 ? ch : 0;
            return 0;
    }
    return 0;
}

// A full field drops the character before validation. Otherwise the accepted form goes in at the
// caret, which steps past it: "ac" with the caret at 1 and a typed 'b' gives "abc" with the caret
// at 2.
void InputField::Insert(char32_t ch) {
    if (m_CharacterLimit > 0 && CharacterCount() >= m_CharacterLimit) return;
    const int caret = std::clamp(m_CaretPosition, 0, CharacterCount());
    const char32_t accepted = Validate(m_Text, caret, ch);
    if (accepted == 0) return;
    std::u32string codes = ToCodePoints(m_Text);
    codes.insert(codes.begin() + caret, accepted);
    m_Text = FromCodePoints(codes);
    m_CaretPosition = caret + 1;
}

void InputField::Append(const std::string& input) {
    if (m_ReadOnly) return;
    for (const Utf8::CodePoint& c : Utf8::Decode(input)) Insert(c.code);
}

// Removes the character before the caret: "abc" with the caret at 2 becomes "ac" with the caret at
// 1.
void InputField::Backspace() {
    if (m_ReadOnly || m_CaretPosition <= 0) return;
    std::u32string codes = ToCodePoints(m_Text);
    const int caret = std::min(m_CaretPosition, static_cast<int>(codes.size()));
    codes.erase(codes.begin() + (caret - 1));
    m_Text = FromCodePoints(codes);
    m_CaretPosition = caret - 1;
}

// Removes the character after the caret, so the caret itself does not move; at the end of the text
// nothing happens.
void InputField::ForwardDelete() {
    if (m_ReadOnly) return;
    std::u32string codes = ToCodePoints(m_Text);
    if (m_CaretPosition >= static_cast<int>(codes.size())) return;
    codes.erase(codes.begin() + m_CaretPosition);
    m_Text = FromCodePoints(codes);
}

void InputField::SetText(const std::string& value, bool sendCallback) {
    // Through the same rules as typing, from an empty field.
    const std::string before = m_Text;
    m_Text.clear();
    m_CaretPosition = 0;
    // Append does nothing on a read-only field, so the flag is lifted while code assigns the text
    // and then put back.
    const bool wasReadOnly = m_ReadOnly;
    m_ReadOnly = false;
    Append(value);
    m_ReadOnly = wasReadOnly;
    if (!m_Focused) m_CaretPosition = CharacterCount();
    UpdateLabel();
    // Compared after filtering: a value whose refused characters leave the same text raises no
    // event.
    if (sendCallback && m_Text != before) onValueChanged.Invoke(m_Text);
}

// The label is refreshed first, so listeners find it already showing the new text.
void InputField::SendValueChanged() {
    UpdateLabel();
    onValueChanged.Invoke(m_Text);
}

// Masking uses one star per character, not per byte, and touches only the displayed copy. The
// placeholder depends on the real text being empty.
void InputField::UpdateLabel() {
    std::string shown = m_Text;
    if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin)
        shown.assign(static_cast<std::size_t>(CharacterCount()), '*');
    if (Text* label = m_TextComponent.get()) label->setText(shown);
    if (Graphic* placeholder = m_Placeholder.get()) placeholder->setEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    // Activating a focused field again must do nothing, or the text kept for Escape would be
    // replaced by the half-edited one.
    if (!IsActive() || !IsInteractable() || m_Focused) return;
    m_Focused = true;
    m_OriginalText = m_Text;
    setCaretPosition(CharacterCount());
    // Typing reaches the selected object: an edit selects the field.
    EventSystem* system = EventSystem::current();
    // The field is already marked focused here, so an OnSelect caused by this selection finds
    // nothing left to activate.
    if (system != nullptr && !system->alreadySelecting() && system->currentSelectedGameObject() != gameObject())
        system->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    EndEdit(false);
}

// Focus is cleared before the events, so a listener that deactivates or disables the field does
// not end the edit a second time. The text is copied so that both events report the same value
// even if a listener changes or destroys the field.
void InputField::EndEdit(bool submitted) {
    m_Focused = false;
    const std::string text = m_Text;
    Ref<InputField> self(this);
    if (submitted) onSubmit.Invoke(text);
    if (self.get() != nullptr) onEndEdit.Invoke(text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

// Ending an edit leaves the selection alone, so submitting the still selected field can start a
// new one.
void InputField::OnSubmit(BaseEventData&) {
    if (!m_Focused) ActivateInputField();
}

// Applies one frame of input in a fixed order: deletions, caret moves, then typed text at the
// resulting caret. Changes are compared with the text at the start, so several edits in a frame
// raise onValueChanged once, and edits that cancel out raise nothing.
void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_Focused) return;
    Ref<InputField> self(this);
    const std::string before = m_Text;
    const int count = CharacterCount();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        m_Text = m_OriginalText;
        setCaretPosition(CharacterCount());
        if (m_Text != before) SendValueChanged();
        // The change listeners may have destroyed the field, so it is checked before the edit ends
        // with the restored text.
        if (self.get() != nullptr) EndEdit(false);
        eventData.Use();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) setCaretPosition(m_CaretPosition - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) setCaretPosition(m_CaretPosition + 1);
    if (Input::GetKeyDown(KeyCode::Home)) setCaretPosition(0);
    // The count predates this frame's deletions, but setCaretPosition clamps it: "abc" after a
    // Backspace gives 3, clamped to 2.
    if (Input::GetKeyDown(KeyCode::End)) setCaretPosition(count);
    Append(Input::inputString());
    const bool submit = Input::GetKeyDown(KeyCode::Return) && m_LineType != LineType::MultiLineNewline;
    if (Input::GetKeyDown(KeyCode::Return) && m_LineType == LineType::MultiLineNewline) Insert(U'\n');
    if (m_Text != before) SendValueChanged();
    // Past this point members are used again, which is only valid if the field survived its
    // listeners.
    if (self.get() == nullptr) return;
    if (submit) EndEdit(true);
    eventData.Use();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // The edit ends, raising onEndEdit, before the base class handles the disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

// Members are bound directly, so setters do not run and a stored content type does not overwrite
// the stored validation or line type. OnEnable then brings the label in line.
void InputField::DescribeFields(FieldTable<InputField>& f) {
    f.Field("m_TextComponent", &InputField::m_TextComponent);
    f.Field("m_Placeholder", &InputField::m_Placeholder);
    f.Field("m_ContentType", &InputField::m_ContentType);
    f.Field("m_LineType", &InputField::m_LineType);
    f.Field("m_CharacterValidation", &InputField::m_CharacterValidation);
    f.Field("m_CharacterLimit", &InputField::m_CharacterLimit);
    f.Field("m_ReadOnly", &InputField::m_ReadOnly);
    f.Field("m_Text", &InputField::m_Text);
    f.Field("m_CaretBlinkRate", &InputField::caretBlinkRate);
}

}  // namespace Engine
