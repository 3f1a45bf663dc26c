// The base of the start-up steps that are data assets (module initializers
// and the game initializer): an Initialize that must end in a success or a
// failure report, the two events those reports raise, and whether a failure
// stops start-up. Enabling and disabling the asset forget the initialized
// flag and every handler.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Initialization {

class ScriptableInitializer : public Engine::DataAsset {
public:
    using InitializerEvent = Tamsel::Event<ScriptableInitializer*>;

    /// Raised with this initializer when it reports failure / success.
    InitializerEvent Failed;
    InitializerEvent Succeeded;

    bool HaltOnFailure() const { return _haltOnFailure; }
    void SetHaltOnFailure(bool value) { _haltOnFailure = value; }

    virtual bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize() = 0;
    /// Clears the flag, then raises Failed.
    virtual void OnFailure();
    /// Sets the flag, then raises Succeeded.
    virtual void OnSuccess();

    /// The type's name without namespaces, as failures name it.
    std::string TypeName() const;

    static void DescribeFields(Engine::FieldTable<ScriptableInitializer>& f);

protected:
    void OnEnable() override { Forget(); }
    void OnDisable() override { Forget(); }

private:
    void Forget();

    bool _haltOnFailure = false;  // a failure stops start-up
    bool _isInitialized = false;
};

}  // namespace Tamsel::Initialization
