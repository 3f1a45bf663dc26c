// The services of one playable scene. Each scene carries one handler whose
// subclass decides which services the scene has: the scene's component
// services (its SerializedRacingServiceList) and the plain services the
// handler creates. The handler registers them in RacingServices, brings
// them up by initialisation priority, drives the per-frame ones for the
// stage, tears them down by clean-up priority and removes every registration
// it made, under exactly the type it was made (base-type registrations
// included) and only while the entry still holds that service. Sorts are
// stable: services of equal priority keep their set-up order. While its
// services are set up, the handler is the scene's IRaceValidator.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/framework/services/SerializedRacingServiceList.h"
#include "game/framework/stage/IRaceValidator.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class RaceConfigurationManager;

class StageServicesHandler : public Engine::Behaviour, public IRaceValidator {
public:
    /// One service set up by the handler and the registration made for it.
    class ServiceEntry {
    public:
        ServiceEntry(std::shared_ptr<IRacingService> owned, std::type_index key, const void* registered);
        ServiceEntry(SerializedRacingService* component, std::type_index key, const void* registered);

        /// The service, or null once a component service was destroyed.
        IRacingService* Service() const;
        /// The type it was registered under.
        std::type_index Key() const { return m_Key; }
        /// The service as it was stored under Key (for the removal check).
        const void* Registered() const { return m_Registered; }

    private:
        std::shared_ptr<IRacingService> m_Owned;
        Engine::Ref<SerializedRacingService> m_Component;
        std::type_index m_Key;
        const void* m_Registered = nullptr;
    };

    StageServicesHandler();
    ~StageServicesHandler() override;

    /// Sets up the scene's services: the component services, then the base
    /// set of created services.
    virtual void SetupServices();
    /// Applies the flow parameters before initialisation (base: nothing).
    virtual void SetInitParams(const ParameterDictionary& parameters);
    /// Initialises every service by ascending initialisation priority.
    virtual void InitializeServices();
    /// Cleans every service up by ascending clean-up priority.
    virtual void CleanUpServices();
    /// Removes every registration the handler made.
    virtual void RemoveServices();
    /// The per-frame drive: grid objects, AI opponents, mode context.
    virtual void UpdateServices(float deltaTime);
    /// The late pass of the grid objects and their manager.
    virtual void LateUpdateServices(float deltaTime);
    /// Validates the race configuration, places the finish line when asked,
    /// and tells the effects, the grid objects and (when asked) the track props.
    void UpdateRaceValidation(bool placeFinishLine, bool updateTrackProps) override;

    /// The services in their current order.
    const std::vector<ServiceEntry>& Services() const { return m_Services; }
    SerializedRacingServiceList* SerializedServiceList() const { return m_SerializedServiceList.get(); }
    void SetSerializedServiceList(SerializedRacingServiceList* list) { m_SerializedServiceList = list; }

    /// Orders by initialisation priority / by clean-up priority (ascending);
    /// destroyed component services sort last.
    static bool SortServicesByInitializationPriority(const ServiceEntry& a, const ServiceEntry& b);
    static bool SortServicesByCleanUpPriority(const ServiceEntry& a, const ServiceEntry& b);

    static void DescribeFields(Engine::FieldTable<StageServicesHandler>& fields);

protected:
    /// Creates the race configuration (base: a RaceConfigurationManager).
    virtual void SetupRaceConfigurationManager();
    /// Gives the race configuration the stage's saved, shared and build lap counts.
    static std::shared_ptr<RaceConfigurationManager> RaceConfigurationWithLapSources(
        std::shared_ptr<RaceConfigurationManager> race);
    /// Registers the race configuration under its own type and under the
    /// valid race path's interface.
    void SetupRaceConfigurationService(const std::shared_ptr<RaceConfigurationManager>& race);
    /// Creates the car manager (base: a VehicleManager).
    virtual void SetupVehicleManager();
    void SetupTrackPropsManager();

    /// Registers a component service under its own concrete type and the
    /// interfaces it names.
    void SetupService(SerializedRacingService* service);
    /// Registers a plain service under T and keeps it.
    template <typename T, typename S>
    void SetupService(const std::shared_ptr<S>& service) {
        if (!service) return;
        RacingServices::Set<T>(service);
        T* typed = service.get();
        m_Services.emplace_back(std::static_pointer_cast<IRacingService>(service), std::type_index(typeid(T)),
                                static_cast<const void*>(typed));
    }
    /// Creates a new T, registers it under T and keeps it.
    template <typename T>
    std::shared_ptr<T> SetupService() {
        auto service = std::make_shared<T>();
        SetupService<T>(service);
        return service;
    }

private:
    Engine::Ref<SerializedRacingServiceList> m_SerializedServiceList;
    std::vector<ServiceEntry> m_Services;
    std::vector<RacingServiceInterface> m_InterfaceRegistrations;  // the component services' further keys
};

/// The base of the two builder handlers; its set is the base set.
class BuilderServicesHandler : public StageServicesHandler {};

/// The free-play builder: adds the undo history and keeps deleted objects.
class FreePlayBuilderServicesHandler : public BuilderServicesHandler {
public:
    void SetupServices() override;
    /// Turns on the grid-object manager's deleted-object cache.
    void SetInitParams(const ParameterDictionary& parameters) override;
};

/// The puzzle: its own race configuration and car manager (registered under
/// the base types) and the solution checker; the grid size comes from the
/// puzzle's override.
class PuzzleServicesHandler : public BuilderServicesHandler {
public:
    void SetupServices() override;
    void SetInitParams(const ParameterDictionary& parameters) override;

protected:
    void SetupRaceConfigurationManager() override;
    void SetupVehicleManager() override;
};

/// The race scenes: a race started from a puzzle keeps the puzzle's grid
/// size and tells the racing context.
class RaceServicesHandler : public StageServicesHandler {
public:
    static constexpr std::string_view FROM_PUZZLE_MODE_KEY = "FromPuzzleMode";

    void SetInitParams(const ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing
