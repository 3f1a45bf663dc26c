/*
 * Keeps a shader property's name and numeric id in step: both the constructors that take a name
 * and the setter store the name first, then look its id up again.
 */
#include "framework/rendering/ShaderProperty.h"

#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Rendering {

namespace {

// Runs before the std::string is built, because constructing one from a null pointer is undefined
// behaviour.
const char* Required(const char* name) {
    if (name == nullptr) throw ArgumentNullException("name");
    return name;
}

}  // namespace

ShaderProperty::ShaderProperty(const char* name) : ShaderProperty(std::string(Required(name))) {}

ShaderProperty::ShaderProperty(std::string name) : _name(std::move(name)) { RefreshId(); }

void ShaderProperty::SetName(std::string name) {
    _name = std::move(name);
    RefreshId();
}

void ShaderProperty::RefreshId() { _id = Engine::Shader::PropertyToID(_name); }

void ShaderProperty::DescribeFields(Engine::FieldTable<ShaderProperty>& fields) {
    fields.Field("_name", &ShaderProperty::_name);
    fields.Field("_id", &ShaderProperty::_id);
}

}  // namespace Tamsel::Rendering
