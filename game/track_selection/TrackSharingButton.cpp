/*
 * Implements showing and hiding for the sharing buttons and the tap wiring of the like button.
 * Initialize either hides the like button or starts listening, and CleanUp undoes only the
 * listening.
 */
#include "game/track_selection/TrackSharingButton.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/grid/files/StageData.h"
#include "game/track_selection/LikeButton.h"

namespace Tamsel::Racing {

void TrackSharingButton::SetVisible(bool visible) { gameObject()->SetActive(visible); }

bool TrackSharingButton::IsVisible() const { return gameObject()->activeSelf(); }

void TrackSharingButton::DescribeFields(Engine::FieldTable<TrackSharingButton>& f) {
    f.Field("m_UIButton", &TrackSharingButton::m_UIButton);
}

// Lists only the field this class adds; the button reference belongs to the base's table.
void UploadButton::DescribeFields(Engine::FieldTable<UploadButton>& f) {
    f.Field("m_HintUIButtonEffect", &UploadButton::m_HintUIButtonEffect);
}

namespace {
// Add and Remove both build their delegate here, so the object and method always match.
Tamsel::Delegate<void()> HideOnTap(LikeButton* button) {
    return Tamsel::Delegate<void()>(button, &LikeButton::OnButtonFired);
}
}  // namespace

void LikeButton::Initialize(const Grids::StageData* stageData) {
    // An already liked track needs no listener. Null stage data counts as not liked.
    if (stageData != nullptr && stageData->UserHasLiked) {
        SetVisible(false);
        return;
    }
    if (EliteUIButton* button = m_UIButton.get()) {
        button->ButtonFiredResponse.Remove(HideOnTap(this));
        button->ButtonFiredResponse.Add(HideOnTap(this));
        m_Listening = true;
    }
}

void LikeButton::CleanUp() {
    // Nothing to undo if Initialize hid the button or found none.
    if (!m_Listening) return;
    m_Listening = false;
    if (EliteUIButton* button = m_UIButton.get()) button->ButtonFiredResponse.Remove(HideOnTap(this));
}

}  // namespace Tamsel::Racing
