// A shader property's name with the engine's numeric id for it, cached; a
// serialisable record (the id is recomputed from the name whenever the record
// is read or written) that converts to the id wherever one is wanted.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Rendering {

class ShaderProperty {
public:
    ShaderProperty() = default;
    /// The name is required (ArgumentNullException "name").
    explicit ShaderProperty(const char* name);
    explicit ShaderProperty(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    int Id() const { return _id; }
    operator int() const { return _id; }  // NOLINT(google-explicit-constructor): used as the id

    /// Before it is written and after it is read.
    void OnBeforeSerialize() { RefreshId(); }
    void OnAfterDeserialize() { RefreshId(); }

    static void DescribeFields(Engine::FieldTable<ShaderProperty>& fields);

private:
    void RefreshId();

    std::string _name;  // the property's name in the shader
    int _id = 0;        // the engine's id of that name
};

}  // namespace Tamsel::Rendering
