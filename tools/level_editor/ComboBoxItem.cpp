/*
 * Hooks the entry's button up for the component's lifetime and passes the stored record on to the
 * listeners when it is clicked.
 */
#include "tools/level_editor/ComboBoxItem.h"

#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamsel::Racing::LevelEditor {

void ComboBoxItem::SetData(ComboBoxRecord data) {
    m_Data = std::move(data);
    // A null record is accepted: it blanks the label, and a click then raises the event with null.
    if (Engine::Text* text = m_Text.get()) text->setText(m_Data ? m_Data->FullName : std::string());
}

void ComboBoxItem::OnClick() { m_OnItemSelected.Invoke(m_Data); }

void ComboBoxItem::Awake() {
    if (Engine::Button* button = m_Button.get()) button->onClick.Add({this, &ComboBoxItem::OnClick});
}

void ComboBoxItem::OnDestroy() {
    if (Engine::Button* button = m_Button.get()) button->onClick.Remove({this, &ComboBoxItem::OnClick});
    m_OnItemSelected.Clear();
}

void ComboBoxItem::DescribeFields(Engine::FieldTable<ComboBoxItem>& f) {
    f.Field("m_Text", &ComboBoxItem::m_Text);
    f.Field("m_Button", &ComboBoxItem::m_Button);
}

}  // namespace Tamsel::Racing::LevelEditor
