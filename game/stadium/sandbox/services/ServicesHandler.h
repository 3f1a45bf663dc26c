// The scene component that runs the sandbox's services: it sets them up
// (registers each in the Locator under its own class and keeps it),
// initialises them by ascending initialisation priority, updates and
// late-updates them every frame by ascending update priority (the order
// fixed at initialisation), skipping the pause-aware ones while the global
// pause is on, cleans them up by ascending clean-up priority and finally
// removes their registrations. A second initialisation without a clean-up in
// between does nothing; after a clean-up the next initialisation sets the
// services up again (appended once more unless they were removed). Sorts are
// stable: services of equal priority keep their set-up order.
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/services/IService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace KOVA::Services {

class ServicesHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view LOG_TAG = "Services";

    /// One service set up by the handler and the class it is registered under.
    class ServiceEntry {
    public:
        ServiceEntry(std::shared_ptr<IService> owned, std::type_index type);
        ServiceEntry(SerializedService* component, std::type_index type);

        /// The service, or null once a component service was destroyed.
        IService* Service() const { return m_Owned ? m_Owned.get() : static_cast<IService*>(m_Component.get()); }
        std::type_index Type() const { return m_Type; }

    private:
        std::shared_ptr<IService> m_Owned;
        Engine::Ref<SerializedService> m_Component;
        std::type_index m_Type;
    };

    ServicesHandler();
    ~ServicesHandler() override;

    virtual void InitializeServices();
    virtual void CleanUpServices();
    /// Unregisters every service from the Locator and forgets them (they are
    /// not cleaned up here).
    virtual void RemoveServices();
    virtual void UpdateServices(float deltaTime);
    virtual void LateUpdateServices(float deltaTime);

    bool IsInitialized() const { return m_IsInitialized; }
    /// The services in the order of the last sort.
    const std::vector<ServiceEntry>& Services() const { return m_Services; }
    /// The scene's component services, in list order (set before initialisation).
    const std::vector<Engine::Ref<SerializedService>>& SerializedServices() const { return m_SerializedServices; }
    void AddSerializedService(SerializedService* service) { m_SerializedServices.emplace_back(service); }

    static void DescribeFields(Engine::FieldTable<ServicesHandler>& fields);

protected:
    /// Sets up every entry of the scene's list, in order. An empty entry is
    /// logged and skipped.
    virtual void SetupServices();
    /// Registers a component service under its own class and keeps it.
    void SetupService(SerializedService* service);
    /// Creates a T, registers it under T and keeps it.
    template <typename T>
    std::shared_ptr<T> SetupService() {
        auto service = std::make_shared<T>();
        Locator::Set<T>(service);
        m_Services.emplace_back(std::static_pointer_cast<IService>(service), std::type_index(typeid(T)));
        return service;
    }

private:
    std::vector<Engine::Ref<SerializedService>> m_SerializedServices;  // the scene's list
    std::vector<ServiceEntry> m_Services;                              // set up, in the last sort's order
    bool m_IsInitialized = false;
};

}  // namespace KOVA::Services
