/*
 * Keeps one list of services and re-sorts it for each phase: by initialisation priority, then by
 * update priority for the frame calls, then by clean-up priority. Setup fills the list and
 * registers each component in the Locator, and RemoveServices undoes both. After CleanUpServices,
 * RemoveServices has to run before another InitializeServices, or setup would append the same
 * services a second time.
 */
#include "game/stadium/sandbox/services/ServicesHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/types/TypeName.h"

namespace KOVA::Services {

namespace {

using Tamsel::Debugging::Detamsel;
using Tamsel::Pausing::PauseManager;

std::string TypeName(const IService& service) { return Tamsel::SimpleTypeName(typeid(service)); }

/// Orders by a priority, ascending; destroyed component services go last.
template <typename Priority>
void SortBy(std::vector<ServicesHandler::ServiceEntry>& services, Priority priority) {
    // Equal priorities keep their present order because the sort is stable. A missing service
    // never sorts before another: missing, 3, 1 becomes 1, 3, missing.
    std::stable_sort(services.begin(), services.end(), [&](const auto& a, const auto& b) {
        const IService* left = a.Service();
        const IService* right = b.Service();
        if (left == nullptr || right == nullptr) return left != nullptr;
        return static_cast<int>(priority(*left)) < static_cast<int>(priority(*right));
    });
}

bool IsPaused() { return !PauseManager::IsInstanceNull() && PauseManager::Instance().IsPaused(); }

}  // namespace

ServicesHandler::ServiceEntry::ServiceEntry(std::shared_ptr<IService> owned, std::type_index type)
    : m_Owned(std::move(owned)), m_Type(type) {}

ServicesHandler::ServiceEntry::ServiceEntry(SerializedService* component, std::type_index type)
    : m_Component(component), m_Type(type) {}

ServicesHandler::ServicesHandler() = default;
ServicesHandler::~ServicesHandler() = default;

void ServicesHandler::SetupServices() {
    for (std::size_t i = 0; i < m_SerializedServices.size(); ++i) {
        SerializedService* service = m_SerializedServices[i].get();
        if (service == nullptr) {
            // A content error: the scene's other services still come up.
            Detamsel::LogErrorFormat(LOG_TAG, this, "The service entry {0} of {1} is empty; it is skipped.", i,
                                     gameObject()->name());
            continue;
        }
        SetupService(service);
    }
}

void ServicesHandler::SetupService(SerializedService* service) {
    if (service == nullptr) return;
    // The returned class is kept as the key for RemoveServices. Two components of one class both
    // stay in this list, while the locator finds only the later one.
    m_Services.emplace_back(service, Locator::SetUnderOwnType(service));
}

void ServicesHandler::InitializeServices() {
    if (m_IsInitialized) return;
    // All services are registered before the first Initialize, so one can look up another whatever
    // their priorities.
    SetupServices();
    SortBy(m_Services, [](const IService& s) { return s.InitializationPriority(); });
    // Initialize must not add services to this handler: growing the vector would invalidate the
    // loop.
    for (const ServiceEntry& entry : m_Services) {
        IService* service = entry.Service();
        if (service == nullptr) continue;
        Detamsel::LogFormat(LOG_TAG, "<color=cyan>Initializing Service: {0}</color>", TypeName(*service));
        service->Initialize();
    }
    // Sorted once here, so the frame calls can simply walk the list.
    SortBy(m_Services, [](const IService& s) { return s.UpdatePriority(); });
    m_IsInitialized = true;
}

void ServicesHandler::UpdateServices(float deltaTime) {
    // The flag is tested at each step, so a service that triggers the clean-up from its update
    // also ends this loop.
    for (std::size_t i = 0; m_IsInitialized && i < m_Services.size(); ++i) {
        IService* service = m_Services[i].Service();
        // The pause is checked per service: if one service pauses the game, those after it that
        // heed the pause are skipped in the same frame.
        if (service == nullptr || (service->IsHandlingPauseManager() && IsPaused())) continue;
        service->UpdateService(deltaTime);
    }
}

void ServicesHandler::LateUpdateServices(float deltaTime) {
    for (std::size_t i = 0; m_IsInitialized && i < m_Services.size(); ++i) {
        IService* service = m_Services[i].Service();
        if (service == nullptr || (service->IsHandlingPauseManager() && IsPaused())) continue;
        service->LateUpdateService(deltaTime);
    }
}

void ServicesHandler::CleanUpServices() {
    // Cleared first, so an update requested during clean-up does nothing.
    m_IsInitialized = false;
    // The orders differ: Timescale is 2 for updates but 7 here, after Camera at 5.
    SortBy(m_Services, [](const IService& s) { return s.CleanUpPriority(); });
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        IService* service = m_Services[i].Service();
        if (service == nullptr) continue;
        Detamsel::LogFormat(LOG_TAG, "<color=magenta>Cleaning Up Service: {0}</color>", TypeName(*service));
        service->CleanUp();
    }
}

void ServicesHandler::RemoveServices() {
    // A destroyed component's key is left alone; the locator holds it weakly, and another
    // component of that class may have taken the entry since.
    for (const ServiceEntry& entry : m_Services)
        if (entry.Service() != nullptr) Locator::Remove(entry.Type());
    m_Services.clear();
}

void ServicesHandler::DescribeFields(Engine::FieldTable<ServicesHandler>& fields) {
    fields.Field("m_SerializedServices", &ServicesHandler::m_SerializedServices);
}

}  // namespace KOVA::Services
