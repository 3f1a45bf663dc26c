// A selectable that raises `onClick` when clicked (a press and release on
// it) or submitted (Return while selected; it shows its pressed state for
// the fade duration).
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Tamsel::Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Update() override;

    static void DescribeFields(FieldTable<Button>& f);

private:
    void Press();
    float m_SubmitShownUntil = -1.0f;  // unscaled time the submit's pressed state ends
};

}  // namespace Engine
