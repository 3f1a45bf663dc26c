// A screen that installs one back-button chain while it is loaded: the
// chain is created and initialised when the flow has loaded the view, and
// cleaned up when it closes or is destroyed without closing.
#pragma once

#include <memory>

#include "framework/flow_ui/views/View.h"
#include "game/framework/backbutton/AndroidBackButtonService.h"

namespace Tamsel::Racing {

template <typename TService>
class BackButtonScreenView : public Flow::View {
public:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override {
        Flow::View::OnViewLoaded(parameters);
        AndroidBackButtonService::Install<TService>(m_BackButtonService);
    }
    void OnViewClosed() override {
        Flow::View::OnViewClosed();
        AndroidBackButtonService::Drop(m_BackButtonService);
    }
    void OnDestroy() override {
        AndroidBackButtonService::Drop(m_BackButtonService);
        Flow::View::OnDestroy();
    }

    AndroidBackButtonService* BackButtonService() const { return m_BackButtonService.get(); }

private:
    std::unique_ptr<AndroidBackButtonService> m_BackButtonService;
};

}  // namespace Tamsel::Racing
