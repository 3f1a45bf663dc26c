/*
 * Implements the confirmation panels shown before the edited level is replaced. The base binds the
 * buttons, controls visibility and works out the current file's name; the derived panels fill in
 * their texts and turn clicks into calls on the open editor's save handler. The view and its
 * handler are looked up at each use instead of being stored, so a click acts on the editor present
 * at that moment. Initialize must run before the buttons respond, and CleanUp undoes its bindings.
 */
#include "tools/level_editor/LevelEditorThreeButtonPanel.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/challenges/ChallengeFileData.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"

namespace Tamsel::Racing::LevelEditor {

namespace {

// Lets the click handlers treat a missing view and a view without a handler as the same case: they
// do nothing.
LevelEditorSaveHandler* SaveHandlerOf(const BaseLevelEditorToolView* view) {
    return view != nullptr ? view->SaveHandler() : nullptr;
}

void WriteText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}

}  // namespace

BaseLevelEditorToolView* LevelEditorThreeButtonPanel::EditorView() {
    return Engine::FindObjectOfType<BaseLevelEditorToolView>(true);
}

std::string LevelEditorThreeButtonPanel::CurrentFileName(const BaseLevelEditorToolView* view) {
    const BaseLevelEditorUIController* controller = view != nullptr ? view->UIController() : nullptr;
    const BaseEditorCurrentDataPanel* panel = controller != nullptr ? controller->CurrentDataPanel() : nullptr;
    // The panel's validity is tested before a name is generated, so unfinished data shows the
    // placeholder instead of a partial name.
    return panel != nullptr && panel->IsPanelDataValid() ? panel->GenerateFileName() : std::string(NEW_LEVEL_TEXT);
}

void LevelEditorThreeButtonPanel::Initialize() {
    // The flag keeps a second Initialize from adding the same listeners again, which would run a
    // click's action twice. Hiding stays outside the check, so a repeated call still closes the
    // panel.
    if (!m_Bound) {
        if (Engine::Button* b = m_ConfirmButton.get())
            b->onClick.Add({this, &LevelEditorThreeButtonPanel::OnConfirmButtonClicked});
        if (Engine::Button* b = m_ContinueButton.get())
            b->onClick.Add({this, &LevelEditorThreeButtonPanel::OnContinueButtonClicked});
        if (Engine::Button* b = m_CancelButton.get())
            b->onClick.Add({this, &LevelEditorThreeButtonPanel::OnCancelButtonClicked});
        m_Bound = true;
    }
    Hide();
}

void LevelEditorThreeButtonPanel::CleanUp() {
    if (!m_Bound) return;
    // Remove is given the same object and method pair that Add received; a handler added in
    // Initialize needs its counterpart here.
    if (Engine::Button* b = m_ConfirmButton.get())
        b->onClick.Remove({this, &LevelEditorThreeButtonPanel::OnConfirmButtonClicked});
    if (Engine::Button* b = m_ContinueButton.get())
        b->onClick.Remove({this, &LevelEditorThreeButtonPanel::OnContinueButtonClicked});
    if (Engine::Button* b = m_CancelButton.get())
        b->onClick.Remove({this, &LevelEditorThreeButtonPanel::OnCancelButtonClicked});
    m_Bound = false;
}

void LevelEditorThreeButtonPanel::Show() { gameObject()->SetActive(true); }
void LevelEditorThreeButtonPanel::Hide() { gameObject()->SetActive(false); }
bool LevelEditorThreeButtonPanel::IsShown() const { return gameObject()->activeSelf(); }

// The compiler checks the member pointers but not the strings, so renaming a member leaves its
// string unchanged. Derived panels describe just the fields they add.
void LevelEditorThreeButtonPanel::DescribeFields(Engine::FieldTable<LevelEditorThreeButtonPanel>& f) {
    f.Field("m_ConfirmButton", &LevelEditorThreeButtonPanel::m_ConfirmButton);
    f.Field("m_ContinueButton", &LevelEditorThreeButtonPanel::m_ContinueButton);
    f.Field("m_CancelButton", &LevelEditorThreeButtonPanel::m_CancelButton);
}

// --- Confirm load

void LevelEditorConfirmLoadPanel::Show() {
    WriteText(m_CurrentFileText.get(), CurrentFileName(EditorView()));
    // The qualified call runs the base version directly; an unqualified one would call this
    // override again without end.
    LevelEditorThreeButtonPanel::Show();
}

void LevelEditorConfirmLoadPanel::Show(const ComboBoxRecord& record) {
    // An empty record becomes an empty id, which Load takes as a request for a new level. The id
    // is stored because the click that uses it comes later.
    m_FileToLoad = record ? record->FullName : std::string();
    WriteText(m_ToLoadFileText.get(), m_FileToLoad);
    // Virtual call to the overload without arguments, which writes the current file's name and
    // then activates the panel.
    Show();
}

void LevelEditorConfirmLoadPanel::OnConfirmButtonClicked() {
    LevelEditorSaveHandler* handler = SaveHandlerOf(EditorView());
    // The save is not forced, so it can fail; the picked file is then not loaded and the level
    // being edited stays open.
    if (handler != nullptr && handler->Save(false)) handler->Load(m_FileToLoad);
}

void LevelEditorConfirmLoadPanel::OnContinueButtonClicked() {
    if (LevelEditorSaveHandler* handler = SaveHandlerOf(EditorView())) handler->Load(m_FileToLoad);
}

void LevelEditorConfirmLoadPanel::DescribeFields(Engine::FieldTable<LevelEditorConfirmLoadPanel>& f) {
    f.Field("m_CurrentFileText", &LevelEditorConfirmLoadPanel::m_CurrentFileText);
    f.Field("m_ToLoadFileText", &LevelEditorConfirmLoadPanel::m_ToLoadFileText);
}

// --- Delete

void LevelEditorDeletePanel::Show() {
    WriteText(m_CurrentFileText.get(), CurrentFileName(EditorView()));
    LevelEditorThreeButtonPanel::Show();
}

void LevelEditorDeletePanel::OnConfirmButtonClicked() {
    BaseLevelEditorToolView* view = EditorView();
    LevelEditorSaveHandler* handler = SaveHandlerOf(view);
    if (handler == nullptr) return;
    // A level that has no file yet gives no record, so there is nothing to delete, but the new
    // level below still starts. The view is known to be non-null here, because a handler was
    // obtained from it.
    if (const auto record = view->GetCurrentBaseFileData()) handler->Delete(record->FullName);
    handler->Load({});
}

void LevelEditorDeletePanel::OnContinueButtonClicked() {
    // Starts a new level without deleting: the current file stays on disk.
    if (LevelEditorSaveHandler* handler = SaveHandlerOf(EditorView())) handler->Load({});
}

void LevelEditorDeletePanel::DescribeFields(Engine::FieldTable<LevelEditorDeletePanel>& f) {
    f.Field("m_CurrentFileText", &LevelEditorDeletePanel::m_CurrentFileText);
}

// --- Reset

void LevelEditorResetPanel::Show() {
    WriteText(m_CurrentFileText.get(), CurrentFileName(EditorView()));
    LevelEditorThreeButtonPanel::Show();
}

void LevelEditorResetPanel::OnConfirmButtonClicked() {
    LevelEditorSaveHandler* handler = SaveHandlerOf(EditorView());
    // An empty id means a new level. As with confirm-load, a failed save stops here and keeps the
    // current level.
    if (handler != nullptr && handler->Save(false)) handler->Load({});
}

void LevelEditorResetPanel::OnContinueButtonClicked() {
    if (LevelEditorSaveHandler* handler = SaveHandlerOf(EditorView())) handler->Load({});
}

void LevelEditorResetPanel::DescribeFields(Engine::FieldTable<LevelEditorResetPanel>& f) {
    f.Field("m_CurrentFileText", &LevelEditorResetPanel::m_CurrentFileText);
}

}  // namespace Tamsel::Racing::LevelEditor
