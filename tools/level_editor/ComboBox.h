// A text field with a drop-down list of challenge files that narrows as the
// user types: a click on the input area opens the list with the records
// whose full name contains the field's text (ordinal, ignoring case, in the
// full list's order); each change of the text filters the records again and
// rebuilds the entries from the item template; choosing an entry remembers
// it, closes the list, writes its full name into the field (which filters
// once more) and raises the selection event; a tap on the full-screen
// blocker behind the list closes it and keeps the selection and the text.
// The level editors pick the file to load with it, the debug menu the
// challenge to play.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "tools/level_editor/ComboBoxItem.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

class GUIEventListener;

class ComboBox : public Engine::Behaviour {
public:
    using ItemDataList = std::vector<ComboBoxRecord>;

    /// Listens to the field's changes, the input area's clicks and the
    /// blocker's click, and hides the blocker.
    void Initialize();
    /// Removes the three listeners and empties the record lists and the
    /// entry list (the entries themselves stay).
    void CleanUp();
    /// Takes `dataList` as the full list of records, dropping those held so far.
    void UpdateData(std::shared_ptr<ItemDataList> dataList);
    /// Rebuilds the entries from the current matches.
    void UpdateScrollContent();

    /// Raised with the chosen record; a handler is held once.
    void AddOnItemSelected(Tamsel::Event<ComboBoxRecord>::Handler handler) { m_OnItemSelected.Add(std::move(handler)); }
    void RemoveOnItemSelected(const Tamsel::Event<ComboBoxRecord>::Handler& handler) {
        m_OnItemSelected.Remove(handler);
    }

    Engine::InputField* InputField() const { return m_InputField.get(); }
    /// The record chosen last; null before any choice.
    const ComboBoxRecord& CurrentleSelectedData() const { return m_CurrentlySelectedData; }
    /// The entries shown now, in list order.
    const std::vector<Engine::Ref<ComboBoxItem>>& ComboBoxItems() const { return m_ComboBoxItems; }
    /// The records that match the search.
    const ItemDataList& CurrentItemDatas() const { return m_CurrentItemDatas; }
    /// The full list; null before UpdateData.
    const std::shared_ptr<ItemDataList>& AllItemDatas() const { return m_AllItemDatas; }
    /// Whether the list panel shows.
    bool IsOpen() const;

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ComboBox>& f);

private:
    void OnInputValueChanged(std::string text);
    void OnInputClicked();
    void OnBlockerClicked();
    void OnItemSelected(ComboBoxRecord data);
    void Open();
    void Close();
    void Filter(const std::string& text);
    void DestroyItems();
    void SetListShown(bool shown);

    Engine::Ref<Engine::InputField> m_InputField;        // the text typed to search
    Engine::Ref<Engine::GameObject> m_Dropdown;          // the list panel
    Engine::Ref<Engine::RectTransform> m_ScrollContent;  // parent of the entries
    Engine::Ref<ComboBoxItem> m_ComboBoxItemTemplate;    // an inactive entry the entries copy
    Engine::Ref<GUIEventListener> m_GUIEventListener;    // clicks on the input area open the list
    Engine::Ref<Engine::Button> m_Blocker;               // full-screen button behind the list

    Tamsel::Event<ComboBoxRecord> m_OnItemSelected;
    std::vector<Engine::Ref<ComboBoxItem>> m_ComboBoxItems;  // the entries shown
    ItemDataList m_CurrentItemDatas;                         // the records that match the search
    std::shared_ptr<ItemDataList> m_AllItemDatas;            // every record, the caller's list
    ComboBoxRecord m_CurrentlySelectedData;                  // the record chosen last
    bool m_Initialized = false;                              // listening since Initialize
};

}  // namespace Tamsel::Racing::LevelEditor
