// The base of a track card's sharing buttons (upload and like): the button
// whose tap the card listens to, and showing or hiding it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class EliteUIButton;

class TrackSharingButton : public Engine::Behaviour {
public:
    Engine::Ref<EliteUIButton> m_UIButton;

    EliteUIButton* UIButton() const { return m_UIButton.get(); }
    /// Shows or hides the button's object.
    void SetVisible(bool visible);
    bool IsVisible() const;

    static void DescribeFields(Engine::FieldTable<TrackSharingButton>& f);
    // Seam: the sharing buttons' own press looks and sounds; the world-track stadium and sharing issue brings them.
};

/// The card's share button: the player's own, connected, not yet shared track.
class UploadButton : public TrackSharingButton {
public:
    static void DescribeFields(Engine::FieldTable<UploadButton>& /*f*/) {}
};

}  // namespace Tamsel::Racing
