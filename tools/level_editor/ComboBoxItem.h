// One entry of a combo box's list: a copy of the box's item template that
// shows a challenge file's full name and, when its button is clicked, raises
// its selection event with its record.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/challenges/ChallengeFileData.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

/// A record a combo box lists; shared between the box's lists and its entries.
using ComboBoxRecord = std::shared_ptr<const BaseChallengeFileData>;

class ComboBoxItem : public Engine::Behaviour {
public:
    const ComboBoxRecord& Data() const { return m_Data; }
    /// Stores the record and shows its full name.
    void SetData(ComboBoxRecord data);
    /// Raised with the record when the entry is clicked.
    Tamsel::Event<ComboBoxRecord>& OnItemSelected() { return m_OnItemSelected; }
    /// The entry's button was clicked.
    void OnClick();

    const Engine::Text* Text() const { return m_Text.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ComboBoxItem>& f);

private:
    Engine::Ref<Engine::Text> m_Text;      // the entry's label
    Engine::Ref<Engine::Button> m_Button;  // the entry's button, bound to OnClick
    ComboBoxRecord m_Data;                 // the record shown
    Tamsel::Event<ComboBoxRecord> m_OnItemSelected;
};

}  // namespace Tamsel::Racing::LevelEditor
