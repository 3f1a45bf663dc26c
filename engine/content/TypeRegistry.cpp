#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory_resource>
#include <new>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineInternals.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"

namespace Engine {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// The types that have one last name part: nearly always one, kept in place;
// the others (an ambiguous short name) beside it.
class ShortNameTypes {
public:
    bool empty() const noexcept { return m_First == nullptr; }
    std::size_t size() const noexcept { return empty() ? 0 : 1 + m_Others.size(); }
    TypeInfo* front() const noexcept { return m_First; }
    void insert(TypeInfo* type) {
        if (m_First == nullptr) {
            m_First = type;
        } else if (m_First != type && std::find(m_Others.begin(), m_Others.end(), type) == m_Others.end()) {
            m_Others.push_back(type);
        }
    }
    void erase(TypeInfo* type) {
        if (m_First == type) {
            m_First = m_Others.empty() ? nullptr : m_Others.front();
            if (!m_Others.empty()) m_Others.erase(m_Others.begin());
        } else {
            m_Others.erase(std::remove(m_Others.begin(), m_Others.end(), type), m_Others.end());
        }
    }
    template <typename Visit>
    void ForEach(Visit visit) const {
        if (m_First != nullptr) visit(m_First);
        for (TypeInfo* type : m_Others) visit(type);
    }

private:
    TypeInfo* m_First = nullptr;
    std::vector<TypeInfo*> m_Others;
};

// The types themselves, made in blocks of many in place of a heap block each.
// Never taken apart, as the registry is not (see TypeRegistryStatics).
class TypeStore {
public:
    TypeInfo* Make(TypeInfo::Definition definition) {
        if (m_Used == kPerBlock) {
            m_Blocks.push_back(std::make_unique<Slot[]>(kPerBlock));
            m_Used = 0;
        }
        return ::new (static_cast<void*>(m_Blocks.back()[m_Used++].bytes)) TypeInfo(std::move(definition));
    }

private:
    struct Slot {
        alignas(TypeInfo) std::byte bytes[sizeof(TypeInfo)];
    };
    static constexpr std::size_t kPerBlock = 256;
    std::vector<std::unique_ptr<Slot[]>> m_Blocks;
    std::size_t m_Used = kPerBlock;
};

struct TypeRegistryData {
    // The tables' entries come from pools of blocks rather than one heap
    // block each (and an entry a restore lets go of is used again).
    std::pmr::unsynchronized_pool_resource pool;
    TypeStore store;
    std::vector<TypeInfo*> types;
    std::pmr::unordered_map<std::type_index, TypeInfo*> byType{&pool};
    // Hashed, keyed by views of texts that live as long as the registry: a
    // type's own name (a type is never freed, see `retired`) or a further
    // name kept in `otherNames`, so a name costs no copy of its text.
    std::pmr::unordered_map<std::string_view, TypeInfo*, NameHash> byName{&pool};
    std::pmr::unordered_map<std::string_view, ShortNameTypes, NameHash> byShortName{&pool};
    // The texts of the names a type was given after its first, never freed.
    std::deque<std::string> otherNames;
    // Every name, in the order added: the key of its entry in byName.
    std::vector<std::string_view> names;
    // Types forgotten by a restore. Kept, not freed: what was handed out of
    // them (fields, the type itself) stays valid, and registering the same
    // type again under its name brings it back.
    std::vector<TypeInfo*> retired;
    // The registration functions that ran since the last restore or reset.
    std::set<void (*)()> registrations;
    // Whether a type may have cached its base, fields or defaults since the
    // types were last invalidated: while none has, as through the start's
    // registrations, adding a type has nothing to invalidate.
    bool anyCached = false;

    // Room for the game's types from the start (some 1,200 types and their
    // names): its registrations then fill the tables without rehashing them.
    static constexpr std::size_t kExpectedTypes = 2048;
    TypeRegistryData() {
        types.reserve(kExpectedTypes);
        byType.reserve(kExpectedTypes);
        byName.reserve(kExpectedTypes);
        byShortName.reserve(kExpectedTypes);
        names.reserve(kExpectedTypes);
    }
};

TypeRegistryData& TypeRegistryStatics() {
    // Never taken apart: the types live as long as the process, and the
    // exit of every run would otherwise spend its time freeing each one.
    static TypeRegistryData& s_Registry = *new TypeRegistryData();
    return s_Registry;
}

std::string_view LastNamePart(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// A name given again: nothing to add, and a name of another type is refused.
void NameTaken(const TypeInfo& type, const TypeInfo* holder, std::string_view name) {
    if (holder != &type)
        Debug::LogError(
            Tamsel::Format("Content: the type name '{0}' is taken by another type; it was not added.", name));
}

// Adds a name whose text lives as long as the registry.
void AddStableName(TypeInfo& type, std::string_view name) {
    auto& r = TypeRegistryStatics();
    const auto [it, added] = r.byName.try_emplace(name, &type);
    if (!added) return NameTaken(type, it->second, name);
    r.byShortName.try_emplace(LastNamePart(name)).first->second.insert(&type);
    r.names.push_back(name);
}

// Another name of a registered type: its text is kept when it is new.
void AddOtherName(TypeInfo& type, std::string_view name) {
    auto& r = TypeRegistryStatics();
    if (const auto it = r.byName.find(name); it != r.byName.end()) return NameTaken(type, it->second, name);
    AddStableName(type, r.otherNames.emplace_back(name));
}

}  // namespace

TypeInfo::TypeInfo(Definition definition) : m_Definition(std::move(definition)) {}

std::string_view TypeInfo::shortName() const { return LastNamePart(m_Definition.name); }

const TypeInfo* TypeInfo::base() const {
    if (!m_BaseResolved) {
        TypeRegistryStatics().anyCached = true;
        m_Base = m_Definition.baseType == std::type_index(typeid(void)) ? nullptr
                                                                        : TypeRegistry::Find(m_Definition.baseType);
        m_BaseResolved = true;
    }
    return m_Base;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base())
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const { return m_Definition.create ? m_Definition.create() : nullptr; }

const std::vector<const ObjectField*>& TypeInfo::fields() const {
    if (!m_FieldsBuilt) {
        TypeRegistryStatics().anyCached = true;
        m_FieldsBuilt = true;
        m_Fields.clear();
        if (m_Definition.baseType != std::type_index(typeid(void))) {
            if (const TypeInfo* b = base())
                m_Fields = b->fields();
            else
                Debug::LogError(
                    Tamsel::Format("Content: the base of {0} ({1}) is not registered; its fields are not serialized.",
                                   name(), TypeRegistry::DisplayName(m_Definition.baseType)));
        }
        if (!m_OwnFieldsBuilt) {
            m_OwnFieldsBuilt = true;
            if (m_Definition.ownFields) m_OwnFields = m_Definition.ownFields();
        }
        for (const auto& field : m_OwnFields) {
            bool duplicate = false;
            for (const ObjectField* f : m_Fields) duplicate = duplicate || f->name == field.name;
            if (duplicate) {
                Debug::LogError(
                    Tamsel::Format("Content: {0} declares the field '{1}' that a base already has; it was left out.",
                                   name(), field.name));
                continue;
            }
            m_Fields.push_back(&field);
        }
    }
    return m_Fields;
}

const ObjectField* TypeInfo::FindField(std::string_view fieldName) const {
    for (const ObjectField* f : fields())
        if (f->name == fieldName) return f;
    return nullptr;
}

void TypeInfo::ReadFields(Object& object, const nlohmann::json& json, ReadContext& context) const {
    if (!json.is_null() && !json.is_object()) {
        FieldCodecs::ReportWrongType(context, "an object of fields", json);
    } else if (json.is_object()) {
        for (const ObjectField* field : fields()) {
            auto it = json.find(field->name);
            if (it == json.end()) continue;
            auto place = context.AtField(field->name);
            field->read(object, *it, context);
        }
        for (auto it = json.begin(); it != json.end(); ++it)
            if (FindField(it.key()) == nullptr) {
                auto place = context.AtField(it.key());
                context.Report(eContentIssue::UnknownField, name() + " has no such field");
            }
    }
    AfterLoad(object);
}

nlohmann::json TypeInfo::WriteFields(const Object& object, WriteContext& context) const {
    BeforeSave(object);
    const nlohmann::json* defaults = context.omitDefaults() ? &DefaultFields() : nullptr;
    nlohmann::json out = nlohmann::json::object();
    for (const ObjectField* field : fields()) {
        nlohmann::json value = field->write(object, context);
        if (defaults != nullptr) {
            auto it = defaults->find(field->name);
            if (it != defaults->end() && *it == value) continue;
        }
        out[field->name] = std::move(value);
    }
    return out;
}

void TypeInfo::CopyFields(const Object& from, Object& to, CopyContext& context) const {
    BeforeSave(from);
    for (const ObjectField* field : fields()) field->copy(from, to, context);
    AfterLoad(to);
}

void TypeInfo::BeforeSave(const Object& object) const {
    // The hook brings stored fields up to date; it changes no observable state.
    if (m_Definition.beforeSave) m_Definition.beforeSave(const_cast<Object&>(object));
}

void TypeInfo::AfterLoad(Object& object) const {
    if (m_Definition.afterLoad) m_Definition.afterLoad(object);
}

const nlohmann::json& TypeInfo::DefaultFields() const {
    if (!m_DefaultsBuilt) {
        TypeRegistryStatics().anyCached = true;
        m_DefaultsBuilt = true;
        auto defaults = std::make_shared<nlohmann::json>(nlohmann::json::object());
        m_Defaults = defaults;
        if (m_Definition.prototype) {
            std::unique_ptr<Object> fresh = m_Definition.prototype();
            WriteContext context(name(), {}, false, false);
            *defaults = WriteFields(*fresh, context);
        }
    }
    return *m_Defaults;
}

void TypeInfo::ClearFields(Object& object) const {
    if (!m_Definition.prototype) return;
    std::unique_ptr<Object> fresh = m_Definition.prototype();
    CopyContext map;
    for (const ObjectField* field : fields()) field->copy(*fresh, object, map);
}

void TypeInfo::Invalidate() const {
    m_BaseResolved = false;
    m_FieldsBuilt = false;
    m_DefaultsBuilt = false;
}

const TypeInfo& TypeRegistry::Add(TypeInfo::Definition definition) {
    // The core's messages name types as documents do.
    Internal::SetTypeNamer(&TypeRegistry::DisplayName);
    auto& r = TypeRegistryStatics();
    // One look-up: a type registered before gets the name as another of its names.
    const auto [slot, isNew] = r.byType.try_emplace(definition.type, nullptr);
    if (!isNew && slot->second != nullptr) {
        AddOtherName(*slot->second, definition.name);
        return *slot->second;
    }
    if (definition.name.empty()) definition.name = Internal::DemangledTypeName(definition.type);
    auto retired = std::find_if(r.retired.begin(), r.retired.end(), [&](const auto& t) {
        return t->type() == definition.type && t->name() == definition.name &&
               t->m_Definition.baseType == definition.baseType &&
               t->CanCreate() == static_cast<bool>(definition.create);
    });
    if (retired != r.retired.end()) {
        r.types.push_back(*retired);
        r.retired.erase(retired);
    } else {
        r.types.push_back(r.store.Make(std::move(definition)));
    }
    TypeInfo& type = *r.types.back();
    slot->second = &type;
    AddStableName(type, type.name());
    // A new type may be the base of one already looked at (a type brought
    // back may have looked while it was away).
    type.Invalidate();
    if (r.anyCached) {
        for (const auto& t : r.types) t->Invalidate();
        r.anyCached = false;
    }
    return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name, std::string* why) {
    auto& r = TypeRegistryStatics();
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    auto it = r.byShortName.find(LastNamePart(name));
    if (it == r.byShortName.end() || it->second.empty()) {
        if (why) *why = "unknown type '" + std::string(name) + "'";
        return nullptr;
    }
    if (it->second.size() > 1) {
        if (why) {
            // Listed by name: the set is ordered by address, which differs from run to run.
            std::vector<std::string> sorted;
            it->second.ForEach([&sorted](const TypeInfo* t) { sorted.push_back(t->name()); });
            std::sort(sorted.begin(), sorted.end());
            std::string names;
            for (const std::string& n : sorted) names += (names.empty() ? "" : ", ") + n;
            *why = "the type name '" + std::string(name) + "' is ambiguous (" + names + ")";
        }
        return nullptr;
    }
    return it->second.front();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = TypeRegistryStatics();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object& object) { return Find(std::type_index(typeid(object))); }

bool TypeRegistry::IsA(std::string_view typeName, std::string_view baseName) {
    const TypeInfo* type = Find(typeName);
    const TypeInfo* base = Find(baseName);
    return type != nullptr && base != nullptr && type->IsA(*base);
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (TypeInfo* t : TypeRegistryStatics().types) out.push_back(t);
    return out;
}

std::string TypeRegistry::DisplayName(std::type_index type) {
    if (const TypeInfo* info = Find(type)) return info->name();
    return Internal::DemangledTypeName(type);
}

TypeRegistry::Snapshot TypeRegistry::TakeSnapshot() {
    return {TypeRegistryStatics().types.size(), TypeRegistryStatics().names.size()};
}

void TypeRegistry::Restore(const Snapshot& snapshot) {
    auto& r = TypeRegistryStatics();
    while (r.names.size() > snapshot.names) {
        const std::string_view name = r.names.back();
        r.names.pop_back();
        const auto named = r.byName.find(name);
        TypeInfo* type = named->second;
        r.byName.erase(named);
        if (auto it = r.byShortName.find(LastNamePart(name)); it != r.byShortName.end()) {
            it->second.erase(type);
            if (it->second.empty()) r.byShortName.erase(it);
        }
    }
    while (r.types.size() > snapshot.types) {
        r.byType.erase(r.types.back()->type());
        r.retired.push_back(r.types.back());
        r.types.pop_back();
    }
    // A kept type may have found its base, and that base's fields, among those gone.
    for (const auto& t : r.types) t->Invalidate();
    r.registrations.clear();
}

bool FirstRegistration(void (*registration)()) {
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.TypeRegistrations", [] { TypeRegistryStatics().registrations.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return TypeRegistryStatics().registrations.insert(registration).second;
}

}  // namespace Engine
