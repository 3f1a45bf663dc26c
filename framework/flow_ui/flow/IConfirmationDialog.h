// A dialog that asks the user to confirm something; the flow's back button
// ends in one (the app-quit confirmation) on views that exit on back.
#pragma once

namespace Tamsel::Flow {

class IConfirmationDialog {
public:
    virtual ~IConfirmationDialog() = default;
    virtual void Show() = 0;
};

}  // namespace Tamsel::Flow
