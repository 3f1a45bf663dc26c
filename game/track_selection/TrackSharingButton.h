// The base of a track card's sharing buttons (upload and like): the button
// whose tap the card listens to, showing or hiding it, and the set-up and
// clean-up each kind of button adds for its track.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

namespace Grids {
class StageData;
}
class EliteUIButton;
class HintUIButtonEffect;

class TrackSharingButton : public Engine::Behaviour {
public:
    Engine::Ref<EliteUIButton> m_UIButton;

    EliteUIButton* UIButton() const { return m_UIButton.get(); }
    /// Shows or hides the button's object.
    void SetVisible(bool visible);
    bool IsVisible() const;
    /// Sets the button up for the card's track (nothing in the base).
    virtual void Initialize(const Grids::StageData* /*stageData*/) {}
    /// Undoes what Initialize did (nothing in the base).
    virtual void CleanUp() {}

    static void DescribeFields(Engine::FieldTable<TrackSharingButton>& f);
};

/// The card's share button: the player's own, connected, not yet shared
/// track. Its hint effect is what points the player at it.
class UploadButton : public TrackSharingButton {
public:
    Engine::Ref<Racing::HintUIButtonEffect> m_HintUIButtonEffect;

    Racing::HintUIButtonEffect* HintUIButtonEffect() const { return m_HintUIButtonEffect.get(); }

    static void DescribeFields(Engine::FieldTable<UploadButton>& f);
};

}  // namespace Tamsel::Racing
