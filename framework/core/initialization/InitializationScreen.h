// The screen shown while the app starts. Showing and hiding switch its root
// object on and off and raise Shown and Hidden.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Initialization {

class InitializationScreen : public Engine::Behaviour {
public:
    using ScreenEvent = Tamsel::Event<InitializationScreen*>;

    ScreenEvent Hidden;
    ScreenEvent Shown;

    /// The object that is the visible screen (may be unset).
    Engine::Ref<Engine::GameObject> Root;

    virtual void Hide();
    virtual void Show();
    /// Destroys the screen's object.
    void Destroy();

    static void DescribeFields(Engine::FieldTable<InitializationScreen>& f);

protected:
    virtual void OnHidden() { Hidden.Invoke(this); }
    virtual void OnShown() { Shown.Invoke(this); }
};

}  // namespace Tamsel::Initialization
