/*
 * Rejects a null id before the assignment, because std::string cannot take a null pointer.
 */
#include "framework/device/permissions/Permission.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Platform {

Permission::Permission(const char* id) {
    if (id == nullptr) throw ArgumentNullException("id");
    m_ID = id;
}

}  // namespace Tamsel::Platform
