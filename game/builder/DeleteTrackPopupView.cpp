/*
 * Connects two buttons to PopupAnswer::Close, which carries the answer to whoever opened the
 * popup; the view itself deletes nothing. Handlers are added when the view loads and removed when
 * it closes.
 */
#include "game/builder/DeleteTrackPopupView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/builder/PopupAnswer.h"

namespace Tamsel::Racing {

void DeleteTrackPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    if (UI::UIButton* yes = m_YesButton.get())
        yes->ButtonFiredResponse.Add({this, &DeleteTrackPopupView::OnYesButtonFired});
    if (UI::UIButton* no = m_NoButton.get())
        no->ButtonFiredResponse.Add({this, &DeleteTrackPopupView::OnNoButtonFired});
}

void DeleteTrackPopupView::OnYesButtonFired() { PopupAnswer::Close(DELETE_CONFIRMED_KEY, true); }

void DeleteTrackPopupView::OnNoButtonFired() { PopupAnswer::Close(); }

void DeleteTrackPopupView::OnViewClosed() {
    View::OnViewClosed();
    // Each removal names the same object and method as its addition in OnViewLoaded. A button that
    // kept the pair would go on pointing at this view after it is gone.
    if (UI::UIButton* yes = m_YesButton.get())
        yes->ButtonFiredResponse.Remove({this, &DeleteTrackPopupView::OnYesButtonFired});
    if (UI::UIButton* no = m_NoButton.get())
        no->ButtonFiredResponse.Remove({this, &DeleteTrackPopupView::OnNoButtonFired});
}

void DeleteTrackPopupView::DescribeFields(Engine::FieldTable<DeleteTrackPopupView>& fields) {
    fields.Field("m_YesButton", &DeleteTrackPopupView::m_YesButton);
    fields.Field("m_NoButton", &DeleteTrackPopupView::m_NoButton);
}

}  // namespace Tamsel::Racing
