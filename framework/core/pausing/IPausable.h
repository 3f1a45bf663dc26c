// An owner that stops and goes on with the global pause through a listener.
#pragma once

namespace Tamsel::Pausing {

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

}  // namespace Tamsel::Pausing
