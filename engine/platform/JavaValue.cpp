#include "engine/platform/JavaValue.h"

#include "engine/platform/JavaBridge.h"

namespace Engine {

JavaValue::JavaValue(std::shared_ptr<ScriptedJavaObject> object) {
    if (object) m_Storage = std::move(object);
}

JavaValue::JavaValue(std::shared_ptr<JavaProxy> proxy) {
    if (proxy) m_Storage = std::move(proxy);
}

JavaValue::JavaValue(const JavaObject& object) : JavaValue(object.object()) {}

bool JavaValue::IsNull() const { return std::holds_alternative<std::monostate>(m_Storage); }

const char* JavaValue::KindName() const {
    static constexpr const char* kNames[] = {"void",   "boolean", "int",   "long",   "float",
                                             "double", "String",  "array", "Object", "proxy"};
    return kNames[m_Storage.index()];
}

void JavaValue::WrongKind(std::string_view member, std::string_view wanted) const {
    throw JavaException("java.lang.NoSuchMethodError",
                        std::string(member) + " gives " + KindName() + ", not " + std::string(wanted));
}

JavaObject MakeJavaObject(std::shared_ptr<ScriptedJavaObject> object) { return JavaObject(std::move(object)); }

}  // namespace Engine
