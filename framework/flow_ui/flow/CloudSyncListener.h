// Sits beside the flow manager and, after every completed screen change
// (a notification carrying the new view's parameters with "FROM"), asks the
// save manager to push its pending cloud values, when allowed.
#pragma once

#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Tamsel::Flow {

class CloudSyncListener : public Patterns::Observer::Observer {
public:
    /// Set from the flow settings; nothing is pushed while it is false.
    bool AllowPushCloudValues = false;

    void Start() override;
    void OnDestroy() override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    /// How many times cloud values were pushed.
    int PushCount() const { return m_PushCount; }

private:
    int m_PushCount = 0;
};

}  // namespace Tamsel::Flow
