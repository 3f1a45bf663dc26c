// The level editors' confirmation panels: a confirm, a continue and a cancel
// button over a message naming the current file (the data panel's file name
// while it is valid, else "New Level").
//
// | panel        | confirm                                   | continue                    |
// | confirm-load | when the save succeeds, load the picked file | load it without saving   |
// | delete       | delete the current file, then a new level  | a new level                 |
// | reset        | when the save succeeds, a new level        | a new level without saving  |
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "tools/level_editor/ComboBoxItem.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

class BaseLevelEditorToolView;

class LevelEditorThreeButtonPanel : public Engine::Behaviour {
public:
    static constexpr std::string_view NEW_LEVEL_TEXT = "New Level";

    /// Binds the three buttons and hides the panel.
    virtual void Initialize();
    virtual void CleanUp();
    virtual void Show();
    virtual void Hide();
    virtual void OnConfirmButtonClicked() {}
    virtual void OnContinueButtonClicked() {}
    virtual void OnCancelButtonClicked() { Hide(); }

    bool IsShown() const;
    Engine::Button* ConfirmButton() const { return m_ConfirmButton.get(); }
    Engine::Button* ContinueButton() const { return m_ContinueButton.get(); }
    Engine::Button* CancelButton() const { return m_CancelButton.get(); }

    /// The file the editor edits now, as the panels name it.
    static std::string CurrentFileName(const BaseLevelEditorToolView* view);

    static void DescribeFields(Engine::FieldTable<LevelEditorThreeButtonPanel>& f);

protected:
    static BaseLevelEditorToolView* EditorView();

private:
    Engine::Ref<Engine::Button> m_ConfirmButton;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::Button> m_CancelButton;
    bool m_Bound = false;
};

/// The panel a pick in the file list opens.
class LevelEditorConfirmLoadPanel : public LevelEditorThreeButtonPanel {
public:
    void Show() override;
    /// Shows the panel for loading `record`.
    void Show(const ComboBoxRecord& record);
    void OnConfirmButtonClicked() override;
    void OnContinueButtonClicked() override;

    const std::string& FileToLoad() const { return m_FileToLoad; }
    Engine::Text* CurrentFileText() const { return m_CurrentFileText.get(); }

    static void DescribeFields(Engine::FieldTable<LevelEditorConfirmLoadPanel>& f);

private:
    Engine::Ref<Engine::Text> m_CurrentFileText;
    Engine::Ref<Engine::Text> m_ToLoadFileText;
    std::string m_FileToLoad;
};

class LevelEditorDeletePanel : public LevelEditorThreeButtonPanel {
public:
    void Show() override;
    void OnConfirmButtonClicked() override;
    void OnContinueButtonClicked() override;

    static void DescribeFields(Engine::FieldTable<LevelEditorDeletePanel>& f);

private:
    Engine::Ref<Engine::Text> m_CurrentFileText;
};

class LevelEditorResetPanel : public LevelEditorThreeButtonPanel {
public:
    void Show() override;
    void OnConfirmButtonClicked() override;
    void OnContinueButtonClicked() override;

    static void DescribeFields(Engine::FieldTable<LevelEditorResetPanel>& f);

private:
    Engine::Ref<Engine::Text> m_CurrentFileText;
};

}  // namespace Tamsel::Racing::LevelEditor
