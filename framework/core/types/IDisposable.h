// An object that holds something it must give back (subscriptions, handles)
// and gives it back when disposed.
#pragma once

namespace Tamsel {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tamsel
