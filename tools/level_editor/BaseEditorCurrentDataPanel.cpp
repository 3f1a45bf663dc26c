/*
 * Converts between the panel's two text fields and a chapter and challenge number.
 * UpdateCurrentChallengeData fills the fields from a record, and the getters parse them again on
 * each call, so the text is the only state. GenerateFileName builds its name from those getters.
 */
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"

#include <charconv>
#include <cstdio>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/InputField.h"
#include "game/challenges/ChallengeFileData.h"

namespace Tamsel::Racing::LevelEditor {

// Accepts a whole number with spaces around it: " 12 " gives 12, while "12a", "1 2" and blank text
// give no value.
std::optional<int> BaseEditorCurrentDataPanel::ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not take a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also refuses numbers too large for an int, and text with characters left over after the
    // digits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string BaseEditorCurrentDataPanel::FileNameFor(int chapterNumber, int challengeNumber) {
    char numbers[32];
    // Pads to at least two digits: chapter 3, challenge 12 gives "03_12" after the prefix. Larger
    // numbers are written in full, and 32 characters hold any two ints.
    std::snprintf(numbers, sizeof numbers, "%02d_%02d", chapterNumber, challengeNumber);
    return std::string(BaseChallengeFileData::CHAPTER_PREFIX) + numbers;
}

void BaseEditorCurrentDataPanel::UpdateCurrentChallengeData(const BaseChallengeFileData* record) {
    Engine::InputField* chapter = m_ChapterNumberInputField.get();
    Engine::InputField* challenge = m_ChallengeNumberInputField.get();
    // A record without a chapter name is treated like no record. The accesses below rely on this
    // flag to keep a null record from being read.
    const bool clear = record == nullptr || record->ChapterName.empty();
    if (chapter != nullptr) chapter->setText(clear ? std::string() : std::to_string(record->ChapterNumber));
    if (challenge != nullptr) challenge->setText(clear ? std::string() : std::to_string(record->ChallengeNumber));
}

std::string BaseEditorCurrentDataPanel::GenerateFileName() const {
    return FileNameFor(ChapterNumber(), ChallengeNumber());
}

// Tells a typed 0 from unreadable text, which the number getters cannot do because both give 0.
// Check it before relying on GenerateFileName, which would otherwise use 0 for a bad field.
bool BaseEditorCurrentDataPanel::IsPanelDataValid() const {
    const Engine::InputField* chapter = m_ChapterNumberInputField.get();
    const Engine::InputField* challenge = m_ChallengeNumberInputField.get();
    return chapter != nullptr && challenge != nullptr && ParseInteger(chapter->text()) &&
           ParseInteger(challenge->text());
}

int BaseEditorCurrentDataPanel::ChapterNumber() const {
    const Engine::InputField* field = m_ChapterNumberInputField.get();
    return field != nullptr ? ParseInteger(field->text()).value_or(0) : 0;
}

int BaseEditorCurrentDataPanel::ChallengeNumber() const {
    const Engine::InputField* field = m_ChallengeNumberInputField.get();
    return field != nullptr ? ParseInteger(field->text()).value_or(0) : 0;
}

void BaseEditorCurrentDataPanel::DescribeFields(Engine::FieldTable<BaseEditorCurrentDataPanel>& f) {
    f.Field("m_ChapterNumberInputField", &BaseEditorCurrentDataPanel::m_ChapterNumberInputField);
    f.Field("m_ChallengeNumberInputField", &BaseEditorCurrentDataPanel::m_ChallengeNumberInputField);
}

}  // namespace Tamsel::Racing::LevelEditor
