/*
 * A text field with a drop-down list of records, narrowed as the user types. UpdateData supplies
 * the full list; Filter copies the matches into a second list, and UpdateScrollContent builds one
 * entry from the template for each match. Clicking the field opens the list, and the blocker or a
 * selection closes it. Initialize and CleanUp must be paired, since they add and remove the
 * handlers that drive all this.
 */
#include "tools/level_editor/ComboBox.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/extensions/TextComparison.h"
#include "tools/level_editor/GUIEventListener.h"

namespace Tamsel::Racing::LevelEditor {

// Adds its handlers without checking for earlier ones, so run CleanUp before calling it again.
void ComboBox::Initialize() {
    if (Engine::InputField* field = m_InputField.get())
        field->onValueChanged.Add({this, &ComboBox::OnInputValueChanged});
    if (GUIEventListener* listener = m_GUIEventListener.get())
        listener->OnPointerClickAction().Add({this, &ComboBox::OnInputClicked});
    if (Engine::Button* blocker = m_Blocker.get()) {
        blocker->onClick.Add({this, &ComboBox::OnBlockerClicked});
        blocker->gameObject()->SetActive(false);
    }
    m_Initialized = true;
}

void ComboBox::CleanUp() {
    if (Engine::InputField* field = m_InputField.get())
        field->onValueChanged.Remove({this, &ComboBox::OnInputValueChanged});
    if (GUIEventListener* listener = m_GUIEventListener.get())
        listener->OnPointerClickAction().Remove({this, &ComboBox::OnInputClicked});
    if (Engine::Button* blocker = m_Blocker.get()) blocker->onClick.Remove({this, &ComboBox::OnBlockerClicked});
    m_Initialized = false;
    // The caller's list is only let go of, never emptied: it may still hold it.
    m_AllItemDatas.reset();
    m_CurrentItemDatas.clear();
    m_ComboBoxItems.clear();
}

// Only swaps the source list. Entries already shown stay until the text changes or the list is
// opened again.
void ComboBox::UpdateData(std::shared_ptr<ItemDataList> dataList) { m_AllItemDatas = std::move(dataList); }

// Reads the drop-down's own active flag, so a hidden parent does not make it count as closed.
bool ComboBox::IsOpen() const {
    const Engine::GameObject* dropdown = m_Dropdown.get();
    return dropdown != nullptr && dropdown->activeSelf();
}

// Lets go of the handlers when the box is destroyed without a CleanUp; after one, the flag is down
// and nothing is done twice.
void ComboBox::OnDestroy() {
    if (m_Initialized) CleanUp();
}

void ComboBox::OnInputValueChanged(std::string text) {
    Filter(text);
    UpdateScrollContent();
}

void ComboBox::OnInputClicked() { Open(); }

void ComboBox::OnBlockerClicked() { Close(); }

// The current text filters from the start. After "CHAPTER03_07" was picked, opening again lists
// only names containing it until the text is edited.
void ComboBox::Open() {
    SetListShown(true);
    Filter(m_InputField ? m_InputField->text() : std::string());
    UpdateScrollContent();
}

void ComboBox::Close() {
    SetListShown(false);
    DestroyItems();
}

void ComboBox::SetListShown(bool shown) {
    if (Engine::Button* blocker = m_Blocker.get()) blocker->gameObject()->SetActive(shown);
    if (Engine::GameObject* dropdown = m_Dropdown.get()) dropdown->SetActive(shown);
}

// Matches anywhere in the name and ignores case, so "r03" finds "CHAPTER03_07". Null records are
// skipped and the source order is kept; without a source list the result is empty.
void ComboBox::Filter(const std::string& text) {
    m_CurrentItemDatas.clear();
    if (!m_AllItemDatas) return;
    for (const ComboBoxRecord& data : *m_AllItemDatas)
        if (data && Extensions::TextComparison::Contains(data->FullName, text,
                                                         Extensions::eStringComparison::OrdinalIgnoreCase))
            m_CurrentItemDatas.push_back(data);
}

void ComboBox::DestroyItems() {
    for (const Engine::Ref<ComboBoxItem>& item : m_ComboBoxItems) {
        ComboBoxItem* entry = item.get();
        if (entry == nullptr) continue;
        // Unhooked before the object is destroyed, so an entry on its way out can no longer report
        // a selection.
        entry->OnItemSelected().Remove({this, &ComboBox::OnItemSelected});
        Engine::Object::Destroy(entry->gameObject());
    }
    m_ComboBoxItems.clear();
}

// Rebuilds every entry on each call, so the cost of a keystroke grows with the number of matches.
// Without a template the list stays empty.
void ComboBox::UpdateScrollContent() {
    DestroyItems();
    const ComboBoxItem* itemTemplate = m_ComboBoxItemTemplate.get();
    if (itemTemplate == nullptr) return;
    Engine::Transform* parent = m_ScrollContent ? m_ScrollContent->transform() : nullptr;
    const Engine::Transform* templateTransform = itemTemplate->transform();
    for (const ComboBoxRecord& data : m_CurrentItemDatas) {
        Engine::GameObject* copy = Engine::Instantiate(itemTemplate->gameObject(), parent);
        ComboBoxItem* entry = copy != nullptr ? copy->GetComponent<ComboBoxItem>() : nullptr;
        if (entry == nullptr) continue;
        // The copy takes the template's local rotation, scale and position again, so being placed
        // under the scroll content does not alter them.
        copy->transform()->setLocalRotation(templateTransform->localRotation());
        copy->transform()->setLocalScale(templateTransform->localScale());
        copy->transform()->setLocalPosition(templateTransform->localPosition());
        // Activated explicitly, because a copy of an inactive template would be inactive too.
        copy->SetActive(true);
        entry->SetData(data);
        entry->OnItemSelected().Add({this, &ComboBox::OnItemSelected});
        m_ComboBoxItems.emplace_back(entry);
    }
}

// The record is taken by value because Close destroys the entries, including the one that reported
// the selection.
void ComboBox::OnItemSelected(ComboBoxRecord data) {
    m_CurrentlySelectedData = data;
    Close();
    // A change of the text: the records are filtered and the entries rebuilt
    // under the closed panel.
    if (Engine::InputField* field = m_InputField.get()) field->setText(data ? data->FullName : std::string());
    // Raised last, so listeners find the list closed, the text set and the selected record stored.
    m_OnItemSelected.Invoke(data);
}

void ComboBox::DescribeFields(Engine::FieldTable<ComboBox>& f) {
    f.Field("m_InputField", &ComboBox::m_InputField);
    f.Field("m_Dropdown", &ComboBox::m_Dropdown);
    f.Field("m_ScrollContent", &ComboBox::m_ScrollContent);
    f.Field("m_ComboBoxItemTemplate", &ComboBox::m_ComboBoxItemTemplate);
    f.Field("m_GUIEventListener", &ComboBox::m_GUIEventListener);
    f.Field("m_Blocker", &ComboBox::m_Blocker);
}

}  // namespace Tamsel::Racing::LevelEditor
