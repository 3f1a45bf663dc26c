// The level editors' panel of the file being edited: a chapter and a
// challenge number, typed by the designer, that name the file by the
// challenge catalogues' grammar ("CHAPTER03_07"). The panel is valid only
// while both fields hold integers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class InputField;
}
namespace Tamsel::Racing {
class BaseChallengeFileData;
}

namespace Tamsel::Racing::LevelEditor {

class BaseEditorCurrentDataPanel : public Engine::Behaviour {
public:
    virtual void Initialize() {}
    virtual void CleanUp() {}
    /// The record's numbers into the fields; both cleared without a record or
    /// for a record without a chapter name.
    virtual void UpdateCurrentChallengeData(const BaseChallengeFileData* record);
    /// "CHAPTER" + the chapter (two digits at least) + "_" + the challenge (the same).
    virtual std::string GenerateFileName() const;
    /// Both fields hold integers.
    virtual bool IsPanelDataValid() const;

    /// The fields' numbers (read once the panel is valid; 0 otherwise).
    int ChapterNumber() const;
    int ChallengeNumber() const;

    /// A decimal integer with an optional sign, spaces around allowed.
    static std::optional<int> ParseInteger(std::string_view text);
    static std::string FileNameFor(int chapterNumber, int challengeNumber);

    Engine::InputField* ChapterField() const { return m_ChapterNumberInputField.get(); }
    Engine::InputField* ChallengeField() const { return m_ChallengeNumberInputField.get(); }

    static void DescribeFields(Engine::FieldTable<BaseEditorCurrentDataPanel>& f);

private:
    Engine::Ref<Engine::InputField> m_ChapterNumberInputField;
    Engine::Ref<Engine::InputField> m_ChallengeNumberInputField;
};

/// The puzzle editor's panel: the base panel as it is.
class LevelEditorCurrentPuzzleDataPanel : public BaseEditorCurrentDataPanel {
public:
    static void DescribeFields(Engine::FieldTable<LevelEditorCurrentPuzzleDataPanel>&) {}
};

}  // namespace Tamsel::Racing::LevelEditor
