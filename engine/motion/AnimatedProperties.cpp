/*
 * Resolves a type name and a channel name to a setter and getter that work on a component through
 * one float. Registered channels live in Table(); channels built on demand from material
 * properties or serialized fields are kept in Derived(), so a second lookup returns the same
 * object. A caller typically uses FindComponent to get the component, Find to get the channel, and
 * then calls its set or get. Neither table removes entries, which keeps returned pointers valid,
 * and neither takes a lock, so lookups and registrations must not overlap across threads.
 */
#include "engine/motion/AnimatedProperties.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

struct TypeEntry {
    std::string name;
    std::type_index type;
    // Taken from the first registration of the type name; FindComponent calls it to fetch the
    // component from an object.
    Component* (*finder)(const GameObject&);
    std::deque<AnimatedProperty> properties;  // a deque keeps handed-out pointers valid
};

// A function-local static is built on first call, so a registration running during static
// initialisation of another source file still finds a live table.
std::deque<TypeEntry>& Table() {
    static std::deque<TypeEntry> s_Table;
    return s_Table;
}

TypeEntry* FindEntry(std::string_view typeName) {
    for (auto& entry : Table())
        if (entry.name == typeName) return &entry;
    return nullptr;
}

// The transform's own channels: local position, Euler angles and scale by axis.
void RegisterTransformChannels() {
    // The lookups trigger this, while Add does not: Register below ends up in Add, and re-entering
    // call_once on the same flag from there would deadlock. A channel of the same name registered
    // for "Transform" before the first lookup is replaced by the built-in one.
    static std::once_flag s_Once;
    std::call_once(s_Once, [] {
        using Getter = Vector3 (Transform::*)() const;
        using Setter = void (Transform::*)(Vector3);
        struct VectorProperty {
            const char* name;
            Getter get;
            Setter set;
        };
        const VectorProperty vectors[] = {
            {"localPosition", &Transform::localPosition, &Transform::setLocalPosition},
            {"localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles},
            {"localScale", &Transform::localScale, &Transform::setLocalScale},
        };
        const char* axes[] = {"x", "y", "z"};
        // Three vectors by three axes give nine channels, such as "localEulerAngles.y".
        for (const auto& v : vectors) {
            for (int axis = 0; axis < 3; ++axis) {
                // Copied out because the lambdas outlive the local vectors array that v refers to.
                const Getter get = v.get;
                const Setter set = v.set;
                AnimatedProperties::Register<Transform>(
                    "Transform", std::string(v.name) + "." + axes[axis],
                    [get, set, axis](Transform& t, float value) {
                        // The setter takes a whole vector, so the current one is read first and
                        // the other two axes are written back as they were.
                        Vector3 current = (t.*get)();
                        current[axis] = value;
                        (t.*set)(current);
                    },
                    [get, axis](const Transform& t) { return (t.*get)()[axis]; });
            }
        }
    });
}

// Channels derived from the serialized fields of content types, made on first
// use and kept (a deque keeps their addresses).
struct DerivedChannel {
    // Together with property.name this is the cache key; the same property name on another type
    // gets its own channel.
    std::string type;
    AnimatedProperty property;
};

std::deque<DerivedChannel>& Derived() {
    static std::deque<DerivedChannel> s_Derived;
    return s_Derived;
}

// "x", "y", "z", "w", "r", "g", "b", "a" or a digit: the element of an array field.
int ElementIndex(std::string_view sub) {
    // A suffix is exactly one character, so "10" or an empty one gives -1, the value for no
    // element.
    if (sub.size() != 1) return -1;
    switch (sub[0]) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            break;
    }
    return sub[0] >= '0' && sub[0] <= '9' ? sub[0] - '0' : -1;
}

// A channel over a serialized field: "m_Level" for a number (or bool) field,
// "m_Tint.g" for one element of a vector or colour field. Null when the type
// is no registered component or the field cannot carry a float.
const AnimatedProperty* FromFields(std::string_view typeName, std::string_view property) {
    // Checked first so that the contexts and closures are built once per type and property. Failed
    // lookups are not kept and run through the steps below again.
    for (const auto& d : Derived())
        if (d.type == typeName && d.property.name == property) return &d.property;
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (info == nullptr || !info->IsComponent()) return nullptr;
    const auto dot = property.find('.');
    const std::string_view fieldName = property.substr(0, dot);
    // Without a dot, substr above yields the whole name and element stays -1, meaning the entire
    // field. "m_Tint.g" splits into "m_Tint" and 1, while an unrecognised suffix is refused on the
    // next line.
    const int element = dot == std::string_view::npos ? -1 : ElementIndex(property.substr(dot + 1));
    if (dot != std::string_view::npos && element < 0) return nullptr;
    const ObjectField* field = info->FindField(fieldName);
    if (field == nullptr) return nullptr;
    const nlohmann::json& defaults = info->DefaultFields();
    const auto found = defaults.find(std::string(fieldName));
    // The field's default value shows which shape it has in JSON. A field without a default leaves
    // a null sample, which fails both shape checks below and so yields no channel.
    const nlohmann::json sample = found != defaults.end() ? *found : nlohmann::json();
    const bool boolean = sample.is_boolean();
    if (element < 0 && !(sample.is_number() || boolean)) return nullptr;
    if (element >= 0 && !(sample.is_array() && static_cast<std::size_t>(element) < sample.size())) return nullptr;

    // Both contexts are shared because the closures keep using them after this function returns,
    // and std::function needs closures it can copy. The field pointer is captured raw, so the
    // type's field description must stay in place as long as the channel.
    auto reading = std::make_shared<ReadContext>(std::string(typeName));
    auto writing =
        std::make_shared<WriteContext>(std::string(typeName), std::vector<const GameObject*>{}, false, false);
    AnimatedProperty p;
    p.name = std::string(property);
    if (element < 0) {
        // Whole floats and integers look alike in JSON: the first write finds
        // out, quietly, whether the field takes fractions.
        auto takesFractions = std::make_shared<int>(-1);
        // takesFractions is -1 until probed, then 1 for fractions or 0 for integers only. It is
        // shared so that copies of the setter reuse one answer.
        p.set = [field, reading, boolean, takesFractions](Component& c, float v) {
            if (boolean) {
                field->read(c, nlohmann::json(v > 0.5f), *reading);
                return;
            }
            if (*takesFractions < 0) {
                // The probe offers 0.5 to the real component; if the field accepts it, the write
                // below replaces it at once with the requested value. The capture ends with this
                // block, so later writes log normally.
                ScopedLogCapture quiet;
                *takesFractions = field->read(c, nlohmann::json(0.5), *reading) ? 1 : 0;
            }
            // For integer fields lround rounds halves away from zero: 2.5 is written as 3 and -2.5
            // as -3.
            if (*takesFractions == 1)
                field->read(c, nlohmann::json(static_cast<double>(v)), *reading);
            else
                field->read(c, nlohmann::json(static_cast<long long>(std::lround(v))), *reading);
        };
        p.get = [field, writing](const Component& c) {
            const nlohmann::json j = field->write(c, *writing);
            return j.is_boolean() ? (j.get<bool>() ? 1.0f : 0.0f) : (j.is_number() ? j.get<float>() : 0.0f);
        };
    } else {
        const auto index = static_cast<std::size_t>(element);
        p.set = [field, reading, writing, index](Component& c, float v) {
            // The field is read and written only as a whole, so one element is changed in a copy:
            // setting "g" to 0.25 turns [1, 0.5, 0, 1] into [1, 0.25, 0, 1].
            nlohmann::json j = field->write(c, *writing);
            // The earlier size check saw only the default value; this component's array may be
            // shorter, and then the write is dropped.
            if (!j.is_array() || index >= j.size()) return;
            j[index] = static_cast<double>(v);
            field->read(c, j, *reading);
        };
        p.get = [field, writing, index](const Component& c) {
            const nlohmann::json j = field->write(c, *writing);
            return j.is_array() && index < j.size() && j[index].is_number() ? j[index].get<float>() : 0.0f;
        };
    }
    Derived().push_back(DerivedChannel{std::string(typeName), std::move(p)});
    // Growing a deque at its end does not move its elements, so this address survives later
    // additions.
    return &Derived().back().property;
}

// A channel over a renderer's material property: "material._Glow" for a
// float, "material._Color.a" for one element of a colour or vector. Written
// to the renderer's property block, so the material asset and every other
// renderer sharing it stay as they are; read back from the block, else from
// the renderer's first material. Null when the type is no renderer.
const AnimatedProperty* FromMaterial(std::string_view typeName, std::string_view property) {
    constexpr std::string_view kPrefix = "material.";
    // A null here is not final: Find goes on to try the name as a serialized field.
    if (!property.starts_with(kPrefix) || !TypeRegistry::IsA(typeName, "Renderer")) return nullptr;
    const std::string_view rest = property.substr(kPrefix.size());
    // Splits at the last dot: "_Color.a" gives the name "_Color" and element 3, while "_Glow" has
    // no dot and is read as a float. The name is copied into a string because the closures outlive
    // the caller's view.
    const auto dot = rest.rfind('.');
    const int element = dot == std::string_view::npos ? -1 : ElementIndex(rest.substr(dot + 1));
    const std::string name(element < 0 ? rest : rest.substr(0, dot));
    if (name.empty() || (dot != std::string_view::npos && element < 0)) return nullptr;
    for (const auto& d : Derived())
        if (d.type == typeName && d.property.name == property) return &d.property;

    AnimatedProperty p;
    p.name = std::string(property);
    if (element < 0) {
        auto read = [name](const Renderer& r) {
            if (r.propertyBlock().HasFloat(name)) return r.propertyBlock().GetFloat(name);
            const auto shared = r.sharedMaterial();
            return shared != nullptr ? shared->GetFloat(name) : 0.0f;
        };
        p.set = [name](Component& c, float v) {
            // The type was checked only by name, so the component passed in is checked again; one
            // that is not a Renderer is left untouched.
            auto* renderer = dynamic_cast<Renderer*>(&c);
            if (renderer == nullptr) return;
            MaterialPropertyBlock block;
            // Starting from the renderer's current block keeps its other overrides when the block
            // is set back.
            renderer->GetPropertyBlock(block);
            block.SetFloat(name, v);
            renderer->SetPropertyBlock(block);
        };
        p.get = [read](const Component& c) {
            const auto* renderer = dynamic_cast<const Renderer*>(&c);
            return renderer != nullptr ? read(*renderer) : 0.0f;
        };
    } else {
        auto read = [name](const Renderer& r) {
            if (r.propertyBlock().HasVector(name)) return r.propertyBlock().GetVector(name);
            const auto shared = r.sharedMaterial();
            return shared != nullptr && shared->HasColor(name) ? Vector4(shared->GetColor(name)) : Vector4{};
        };
        const auto index = element;
        p.set = [name, read, index](Component& c, float v) {
            auto* renderer = dynamic_cast<Renderer*>(&c);
            if (renderer == nullptr) return;
            // Supplies the three elements that are not being animated. If the material's colour
            // reads (1, 0.5, 0, 1), a first write of 0.2 to "a" stores (1, 0.5, 0, 0.2) in the
            // block; later writes start from the block.
            Vector4 value = read(*renderer);
            value[index] = v;
            MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            block.SetVector(name, value);
            renderer->SetPropertyBlock(block);
        };
        p.get = [read, index](const Component& c) {
            const auto* renderer = dynamic_cast<const Renderer*>(&c);
            return renderer != nullptr ? read(*renderer)[index] : 0.0f;
        };
    }
    Derived().push_back(DerivedChannel{std::string(typeName), std::move(p)});
    return &Derived().back().property;
}

}  // namespace

void AnimatedProperties::Add(std::string_view typeName, std::type_index type, Finder finder,
                             AnimatedProperty property) {
    TypeEntry* entry = FindEntry(typeName);
    // Only the first registration of a name sets its type and finder; later ones just add or
    // replace channels.
    if (entry == nullptr) {
        Table().push_back(TypeEntry{std::string(typeName), type, finder, {}});
        entry = &Table().back();
    }
    auto& props = entry->properties;
    auto it =
        std::find_if(props.begin(), props.end(), [&](const AnimatedProperty& p) { return p.name == property.name; });
    // Assigning in place keeps the element's address, so a pointer obtained earlier from Find sees
    // the new setter and getter.
    if (it != props.end())
        *it = std::move(property);
    else
        props.push_back(std::move(property));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view typeName, std::string_view property) {
    RegisterTransformChannels();
    // A registered type without a matching channel still falls through, so hand-registered and
    // derived channels can be mixed on one type.
    if (const TypeEntry* entry = FindEntry(typeName)) {
        for (const auto& p : entry->properties)
            if (p.name == property) return &p;
    }
    if (const AnimatedProperty* material = FromMaterial(typeName, property)) return material;
    return FromFields(typeName, property);
}

Component* AnimatedProperties::FindComponent(const GameObject& gameObject, std::string_view typeName) {
    RegisterTransformChannels();
    // For a registered name the finder's answer is final, even when it is null.
    if (const TypeEntry* entry = FindEntry(typeName)) return entry->finder(gameObject);
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (info == nullptr || !info->IsComponent()) return nullptr;
    for (const auto& component : gameObject.components()) {
        // Destroyed components can still be in the list and must not be returned.
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        // Accepts derived types too, so the first match in the object's component order wins.
        if (type != nullptr && type->IsA(*info)) return component.get();
    }
    return nullptr;
}

// Answers for the type alone; Find may still return null for a particular channel of it.
bool AnimatedProperties::IsRegistered(std::string_view typeName) {
    RegisterTransformChannels();
    if (FindEntry(typeName) != nullptr) return true;
    const TypeInfo* info = TypeRegistry::Find(typeName);
    return info != nullptr && info->IsComponent();
}

}  // namespace Engine
