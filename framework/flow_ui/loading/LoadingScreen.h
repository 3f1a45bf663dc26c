// The base of loading screens: a cover the flow shows while it takes the old
// views off, frees memory and loads the next scene. Showing and hiding are
// sequences: the flow waits while the screen is busy, and the callbacks
// given to Show and Hide run once when their sequence ends. The base screen
// shows and hides within the call; subclasses animate.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Flow::LoadingScreens {

class LoadingScreen : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    /// The object is deactivated when the hide sequence ends.
    bool DeactivateAfterLoading = true;
    /// The change's parameters given to Show.
    ParameterDictionary FlowParameters;

    /// The object is destroyed when the hide sequence ends; the flow then forgets it.
    bool DestroyOnHidden() const { return _destroyOnHidden; }
    void SetDestroyOnHidden(bool value) { _destroyOnHidden = value; }

    virtual bool IsBusy() const { return _isBusy; }
    virtual void SetIsBusy(bool value) { _isBusy = value; }

    void OnDestroy() override;

    /// Activates the screen and starts the show sequence.
    virtual void Show(Callback onShown, const ParameterDictionary& flowParameters);
    /// Starts the hide sequence.
    virtual void Hide(Callback onHidden);
    virtual void StartShowSequence();
    virtual void OnShowSequenceStarted();
    virtual void StartHideSequence();
    virtual void OnHidingSequenceStarted();
    /// The end of the show sequence: not busy, then the show callbacks once.
    virtual void OnShown();
    /// The end of the hide sequence: the hide callbacks once, not busy, then
    /// deactivated and destroyed as configured.
    virtual void OnHidden();
    virtual void DestroyLoadingScreen();

    static void DescribeFields(Engine::FieldTable<LoadingScreen>& f);

protected:
    /// Runs and forgets the callbacks.
    static void RunOnce(std::vector<Callback>& callbacks);

    std::vector<Callback> ShowDelegate;
    std::vector<Callback> HideDelegate;
    bool _isBusy = false;

private:
    bool _destroyOnHidden = false;
};

}  // namespace Tamsel::Flow::LoadingScreens
