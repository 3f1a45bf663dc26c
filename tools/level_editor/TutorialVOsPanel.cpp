/*
 * Carries four voice-over keys between the text fields and the puzzle data of the tutorial piece.
 * The piece is looked up afresh on both loading and saving, so the panel holds no pointer to it
 * that could go stale. Initialize and CleanUp form a pair around the button handlers, with m_Bound
 * recording whether they are attached.
 */
#include "tools/level_editor/TutorialVOsPanel.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tools/level_editor/PuzzleSelectionMode.h"

namespace Tamsel::Racing::LevelEditor {

using Grids::Component::PuzzleDataComponent;
using Grids::Component::TutorialVOs;

namespace {

// An unassigned field reads as an empty key, so callers need no null check.
std::string FieldText(const Engine::Ref<Engine::InputField>& field) { return field ? field->text() : std::string(); }

void SetFieldText(const Engine::Ref<Engine::InputField>& field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

void TutorialVOsPanel::Initialize() {
    const PuzzleDataComponent* data = PuzzlePieces::DataOf(PuzzlePieces::FindTutorialPiece());
    if (data != nullptr && data->TutorialVO) {
        SetFieldText(m_IntroVOField, data->TutorialVO->m_TutorialIntroVO);
        SetFieldText(m_HandHintVOField, data->TutorialVO->m_TutorialHintVO);
        SetFieldText(m_CarDemoVOField, data->TutorialVO->m_TutorialCarDemoVO);
        SetFieldText(m_OutroVOField, data->TutorialVO->m_TutorialOutroVO);
    }
    // Only the binding is skipped on a repeated call; the fields above are refilled each time.
    // Without this check a second call would add both handlers again.
    if (m_Bound) return;
    if (Engine::Button* save = m_SaveButton.get()) save->onClick.Add({this, &TutorialVOsPanel::OnSaveButtonClicked});
    if (Engine::Button* cancel = m_CancelButton.get())
        cancel->onClick.Add({this, &TutorialVOsPanel::OnCancelButtonClicked});
    m_Bound = true;
}

void TutorialVOsPanel::CleanUp() {
    if (!m_Bound) return;
    // Removal names the same object and method pair that Initialize added.
    if (Engine::Button* save = m_SaveButton.get()) save->onClick.Remove({this, &TutorialVOsPanel::OnSaveButtonClicked});
    if (Engine::Button* cancel = m_CancelButton.get())
        cancel->onClick.Remove({this, &TutorialVOsPanel::OnCancelButtonClicked});
    m_Bound = false;
}

TutorialVOs TutorialVOsPanel::GetCurrentTutorialVOs() const {
    // The values are positional: intro, hint, car demo, outro.
    return {FieldText(m_IntroVOField), FieldText(m_HandHintVOField), FieldText(m_CarDemoVOField),
            FieldText(m_OutroVOField)};
}

void TutorialVOsPanel::OnSaveButtonClicked() {
    Hide();
    // Replaces all four keys together, so a field left blank overwrites its earlier key.
    if (PuzzleDataComponent* data = PuzzlePieces::DataOf(PuzzlePieces::FindTutorialPiece()))
        data->TutorialVO = GetCurrentTutorialVOs();
}

void TutorialVOsPanel::OnCancelButtonClicked() { Hide(); }
void TutorialVOsPanel::Show() { gameObject()->SetActive(true); }
void TutorialVOsPanel::Hide() { gameObject()->SetActive(false); }

// m_Bound is not listed, as it only tracks handlers attached at run time.
void TutorialVOsPanel::DescribeFields(Engine::FieldTable<TutorialVOsPanel>& f) {
    f.Field("m_IntroVOField", &TutorialVOsPanel::m_IntroVOField);
    f.Field("m_HandHintVOField", &TutorialVOsPanel::m_HandHintVOField);
    f.Field("m_CarDemoVOField", &TutorialVOsPanel::m_CarDemoVOField);
    f.Field("m_OutroVOField", &TutorialVOsPanel::m_OutroVOField);
    f.Field("m_SaveButton", &TutorialVOsPanel::m_SaveButton);
    f.Field("m_CancelButton", &TutorialVOsPanel::m_CancelButton);
}

}  // namespace Tamsel::Racing::LevelEditor
