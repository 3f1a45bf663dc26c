// The challenge zone's toybox popup: it runs the toybox staging while open
// and closes itself once the toybox is hidden (on the next frame the flow
// is free, so that a popup with nothing to show closes as well).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class ChallengeZoneToyboxUIManager;

class ChallengeZoneToyboxPopupView : public Flow::View {
public:
    Engine::Ref<ChallengeZoneToyboxUIManager> m_UIManager;  // set in the scene

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    bool CloseRequested() const { return m_CloseRequested; }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneToyboxPopupView>& f);

protected:
    void Update() override;

private:
    void OnToyboxHidden();

    bool m_CloseRequested = false;  // the toybox is hidden: close when the flow is free
};

}  // namespace Tamsel::Racing
