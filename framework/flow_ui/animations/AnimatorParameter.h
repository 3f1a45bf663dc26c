// An animator parameter name together with its hash, so that per-frame
// writes go by hash without hashing the name again. The hash is stored with
// the object: it is recomputed from the name whenever the name is set and
// before the object is stored, and kept as stored when it is loaded.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Animations {

class AnimatorParameter {
public:
    /// A parameter with an empty name.
    AnimatorParameter();
    explicit AnimatorParameter(std::string name);
    /// ArgumentNullException ("name") for a missing name.
    explicit AnimatorParameter(const char* name);

    const std::string& Name() const { return _name; }
    /// Sets the name and recomputes the hash.
    void SetName(std::string name);
    int Hash() const { return _hash; }
    operator int() const { return _hash; }  // NOLINT: converts to its hash, as the animator takes it

    /// Before the object is stored: the hash follows the name.
    void OnBeforeSerialize();

    static void DescribeFields(Engine::FieldTable<AnimatorParameter>& f);

private:
    std::string _name;  // the parameter's name
    int _hash = 0;      // the animator's hash of the name
};

}  // namespace Tamsel::Animations
