// The game's audible moments, announced on the game event bus: gameplay and
// screen code never plays a sound by name, it triggers one of these events
// and the scene's sound players turn it into sounds. One class per area of
// the game; each keeps one shared instance that every trigger refills and
// dispatches, so a trigger allocates nothing. Handlers must not keep the
// event: its fields change with the next trigger.
//
// A handler may trigger the class it is handling (a crash sound that starts
// a respawn sound): the inner dispatch runs with its own payload, then the
// outer payload is put back for the outer dispatch's remaining handlers.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {
class GridObject;
class VehicleComponent;
namespace Players {
class PlayerData;
}
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Audio {

/// The shared instance and the nesting-safe trigger of one event class. The
/// payload is a plain value record (links and numbers), so saving it across a
/// nested trigger copies a few words and allocates nothing.
template <typename TEvent, typename TPayload>
class SharedAudioEvent : public Utilities::BaseGameEvent {
public:
    /// The one instance of the class, made on first use.
    static TEvent& SharedEvent() {
        static TEvent s_SharedEvent;
        return s_SharedEvent;
    }

protected:
    /// Fills the shared instance and dispatches it. Inside a dispatch of the
    /// same class, the outer payload is kept here and restored afterwards.
    static void Dispatch(const TPayload& payload) {
        TEvent& shared = SharedEvent();
        if (s_DispatchDepth == 0) {
            DispatchFilled(shared, payload);
            return;
        }
        const TPayload outer = shared.m_Payload;
        struct Restore {
            TEvent& event;
            const TPayload& saved;
            ~Restore() { event.m_Payload = saved; }
        } restore{shared, outer};
        DispatchFilled(shared, payload);
    }

    TPayload m_Payload{};

private:
    static void DispatchFilled(TEvent& shared, const TPayload& payload) {
        shared.m_Payload = payload;
        struct Depth {
            Depth() { ++s_DispatchDepth; }
            ~Depth() { --s_DispatchDepth; }
        } depth;
        Utilities::GameEventDispatcher::DispatchEvent(shared);
    }

    static inline int s_DispatchDepth = 0;  // dispatches of this class running now
};

// ---------------------------------------------------------------------------

// clang-format off
#define RACING_BUILDER_MODE_AUDIO_EVENTS(X)                                                                           \
    X(PIECE_GRAB)                                                                                                     \
    X(PIECE_IN_PLACE)                                                                                                 \
    X(CAR_TO_TRACK) X(CAR_TO_LAUNCH) X(PIECE_DELETE) X(TAB_SWITCH) X(HOLO_GUIDE_READY) X(HOLO_GUIDE_SHOW) X(HOLO_JET) \
        X(HOLO_GUIDE_PIECE_IN_PLACE) X(DRAW_TERRAIN) X(START_LOOP_NAME_WHEEL_SPIN) X(NAME_WHEEL_SLOW_DOWN)            \
            X(MANUAL_NAME_REEL) X(WHEEL_SPIN_NAME_LOCK) X(ZEPPLIN_FLY_IN) X(ZEPPLIN_FLY_OUT) X(WHEEL_NAME_SPARKLES)   \
                X(JETS_FLY_BY) X(ONE_PLAYER_VS_TWO_PLAYER_BUTTON_SMASH) X(TRACK_COMPLETED)                            \
                    X(START_LOOP_TERRAIN_SPROUT) X(STOP_LOOP_TERRAIN_SPROUT) X(CAR_ON) X(RED_WHEEL_INTRO)             \
                        X(CAR_EXPLOSION) X(NEW_TAB) X(SELECT_1PVS2P) X(VOLCANO_ERUPT)
// clang-format on

struct BuilderModeAudioPayload {
    int m_EventType = 0;
    GridObject* m_GridObject = nullptr;
    eTerrainType m_TerrainType{};
};

/// The track builder's sounds: the piece concerned (or none) and the terrain painted.
class BuilderModeAudioEvents final : public SharedAudioEvent<BuilderModeAudioEvents, BuilderModeAudioPayload> {
public:
    ENGINE_NESTED_ENUM(eEventType, int, RACING_BUILDER_MODE_AUDIO_EVENTS)

    /// The builder's sounds name no piece and the terrain ASPHALT unless they say otherwise.
    static void TriggerEvent(eEventType eventType, GridObject* gridObject = nullptr,
                             eTerrainType terrainType = eTerrainType::ASPHALT) {
        Dispatch({static_cast<int>(eventType), gridObject, terrainType});
    }

    eEventType EventType() const { return static_cast<eEventType>(m_Payload.m_EventType); }
    GridObject* GetGridObject() const { return m_Payload.m_GridObject; }
    eTerrainType TerrainType() const { return m_Payload.m_TerrainType; }
};

// ---------------------------------------------------------------------------

/// The payload of the classes that carry only their event type.
struct TypeOnlyAudioPayload {
    int m_EventType = 0;
};

/// An event class that carries only its type: `TriggerEvent(eventType)`.
template <typename TEvent, typename TEventType>
class TypeOnlyAudioEvent : public SharedAudioEvent<TEvent, TypeOnlyAudioPayload> {
public:
    static void TriggerEvent(TEventType eventType) {
        SharedAudioEvent<TEvent, TypeOnlyAudioPayload>::Dispatch({static_cast<int>(eventType)});
    }
    TEventType EventType() const { return static_cast<TEventType>(this->m_Payload.m_EventType); }
};

#define RACING_CAR_SELECTION_AUDIO_EVENTS(X) X(CAR_SELECT) X(VS_LOADING_SCREEN) X(VS_SCREEN_SMASH)
namespace CarSelectionAudio {
ENGINE_ENUM(eEventType, int, RACING_CAR_SELECTION_AUDIO_EVENTS)
}
/// The car selection screen's sounds.
class CarSelectionAudioEvents final
    : public TypeOnlyAudioEvent<CarSelectionAudioEvents, CarSelectionAudio::eEventType> {
public:
    using eEventType = CarSelectionAudio::eEventType;
};

#define RACING_CAR_SHOWROOM_AUDIO_EVENTS(X) X(CAR_LIFT_UP) X(CAR_LIFT_DOWN)
namespace CarShowroomAudio {
ENGINE_ENUM(eEventType, int, RACING_CAR_SHOWROOM_AUDIO_EVENTS)
}
/// The garage's sounds.
class CarShowroomAudioEvents final : public TypeOnlyAudioEvent<CarShowroomAudioEvents, CarShowroomAudio::eEventType> {
public:
    using eEventType = CarShowroomAudio::eEventType;
};

// clang-format off
#define RACING_CHALLENGE_SELECTION_AUDIO_EVENTS(X)                                                               \
    X(CHALLENGE_BUTTON_TAP)                                                                                      \
    X(CHALLENGE_COMPLETED_ON_CARD)                                                                               \
    X(CHALLENGE_DAILY_CARD_MOVE_DOWN) X(CHALLENGE_APPEARING) X(CHALLENGE_SLAM_ON_CARD) X(BANNERS_DROP_DOWN)      \
        X(LOGO_FLY_BY) X(TOYBOX_DROP_DOWN) X(TOYBOX_OPEN) X(TOYBOX_BOX_OUT) X(TOYBOX_BOX_IDLE) X(TOYBOX_TABS_IN) \
            X(TOYBOX_TABS_OUT)
// clang-format on
namespace ChallengeSelectionAudio {
ENGINE_ENUM(eEventType, int, RACING_CHALLENGE_SELECTION_AUDIO_EVENTS)
}
/// The challenge zone's and its toybox's sounds.
class ChallengeSelectionAudioEvents final
    : public TypeOnlyAudioEvent<ChallengeSelectionAudioEvents, ChallengeSelectionAudio::eEventType> {
public:
    using eEventType = ChallengeSelectionAudio::eEventType;
};

#define RACING_RACE_PAYOFF_AUDIO_EVENTS(X) X(PORTAL_IN) X(CARS_IN) X(CARS_OUT)
namespace RacePayoffAudio {
ENGINE_ENUM(eEventType, int, RACING_RACE_PAYOFF_AUDIO_EVENTS)
}
/// The race result screen's sounds.
class RacePayoffAudioEvents final : public TypeOnlyAudioEvent<RacePayoffAudioEvents, RacePayoffAudio::eEventType> {
public:
    using eEventType = RacePayoffAudio::eEventType;
};

// clang-format off
#define RACING_TRACK_SELECTION_AUDIO_EVENTS(X)                                                        \
    X(TRACK_INFO_PANEL)                                                                               \
    X(SELECT_1PVS2P)                                                                                  \
    X(DELETE_BOMB_HOLD) X(STOP_DELETE_BOMB_HOLD) X(DELETE_BOMB_EXPLOSION) X(CARD_TRANSITION_SELECTED) \
        X(CARD_TRANSITION_BURN) X(CARD_TRANSITION_IN_PLACE)
// clang-format on
namespace TrackSelectionAudio {
ENGINE_ENUM(eEventType, int, RACING_TRACK_SELECTION_AUDIO_EVENTS)
}
/// The track selection screen's sounds.
class TrackSelectionAudioEvents final
    : public TypeOnlyAudioEvent<TrackSelectionAudioEvents, TrackSelectionAudio::eEventType> {
public:
    using eEventType = TrackSelectionAudio::eEventType;
};

// ---------------------------------------------------------------------------

// clang-format off
#define RACING_MAIN_MENU_AUDIO_EVENTS(X)                                                                            \
    X(BANNER_IN)                                                                                                    \
    X(BANNER_OUT)                                                                                                   \
    X(FIREWORKS) X(CAR_DRIVES_OFF) X(LENS_FLARE) X(PLATFORM_LIFT_DOWN) X(PLATFORM_LIFT_UP) X(FLARES) X(METER_RESET) \
        X(NEW_WHEELS)
// clang-format on

struct MainMenuAudioPayload {
    int m_EventType = 0;
    int m_VehicleId = 0;
};

/// The main menu's sounds, with the vehicle concerned (0 for none).
class MainMenuAudioEvents final : public SharedAudioEvent<MainMenuAudioEvents, MainMenuAudioPayload> {
public:
    ENGINE_NESTED_ENUM(eEventType, int, RACING_MAIN_MENU_AUDIO_EVENTS)

    static void TriggerEvent(eEventType eventType, int vehicleId = 0) {
        Dispatch({static_cast<int>(eventType), vehicleId});
    }
    eEventType EventType() const { return static_cast<eEventType>(m_Payload.m_EventType); }
    int VehicleId() const { return m_Payload.m_VehicleId; }
};

// ---------------------------------------------------------------------------

/// A link to a sound asset: its name is the sound key.
struct sAudioAssetLink {
    std::string m_AssetName;
};

// clang-format off
#define RACING_RACING_AUDIO_EVENTS(X)                                                                                  \
    X(LAUNCH_PULL)                                                                                                     \
    X(LAUNCH_TAP)                                                                                                      \
    X(LAUNCH_GO) X(CAR_BOOST) X(CAR_BOOST_READY) X(CAR_ZIPPER_BOOST) X(JUMP_RAMP) X(RED_WHEEL_COLLECTED) X(EOR_PORTAL) \
        X(ENGINE_IDLE) X(START_ENGINE) X(VEHICLE_UPDATE) X(BOOST_TRIGGERED) X(POLICE_LIGHT) X(RACE_POSITION_IN)        \
            X(RACE_POSITION_OUT) X(COUNTDOWN_321) X(COUNTDOWN_GO) X(CAR_LANDING) X(CAR_FLIP) X(CAR_CRUSHED)            \
                X(CAR_EXPLOSION) X(CAR_RESPAWN) X(CAR_RESET_FROM_CRUSH) X(CAR_TILE_BOUNCE) X(CAR_TRAMPOLINE_BOUNCE)    \
                    X(RACE_TIME_IN) X(RACE_TIME_OUT) X(LAP_COUNTER) X(TELEPORT) X(LOGO_FLY_BY) X(SIDE_IMPACT)          \
                        X(START_LOOP_SIDE_GRIND) X(STOP_LOOP_SIDE_GRIND) X(SKID_TURN) X(PRISON_CELL_CRASH)             \
                            X(FIRE_HOSE_HIT) X(BLUE_ROAR) X(RED_ROAR) X(PTERO_ROAR) X(DINO_MUD) X(COLLECT_PICK_UP)     \
                                X(COLLECT_PICK_UP_UI) X(OIL_SPILL_START) X(OIL_SPILL_STOP) X(OIL_SKID_SPIN_OUT)        \
                                    X(QUAKE_SEND) X(QUAKE_HIT) X(SHIELD_ON) X(SHIELD_OFF) X(SHIELD_HIT)                \
                                        X(ROCKET_BOOST) X(NITRO_BOOST) X(FLIP_ON_TRACK) X(LAUNCH_PAD) X(SPEED_BUMP)    \
                                            X(SKID_360) X(MAGNET_ON) X(MAGNET_OFF) X(COLLECT_COIN) X(SWITCH_LANES)     \
                                                X(SHOW_HIGH_SCORE) X(ENTER_WATER) X(EXIT_WATER) X(LASER_HIT)           \
                                                    X(CROCO_WATER) X(NONE)
// clang-format on

/// The sounds an event names by asset link: a one-shot, or a loop with its
/// start and end.
struct sSFXKeys {
    sAudioAssetLink m_OneShotSFX;
    sAudioAssetLink m_LoopingSFXStart;
    sAudioAssetLink m_LoopingSFXLoop;
    sAudioAssetLink m_LoopingSFXEnd;

    const std::string& OneShotKey() const { return m_OneShotSFX.m_AssetName; }
    const std::string& StartKey() const { return m_LoopingSFXStart.m_AssetName; }
    const std::string& LoopKey() const { return m_LoopingSFXLoop.m_AssetName; }
    const std::string& EndKey() const { return m_LoopingSFXEnd.m_AssetName; }
    bool IsOneShot() const { return !OneShotKey().empty(); }
    bool HasSFX() const { return !OneShotKey().empty() || !LoopKey().empty(); }
};

/// The racing payload. The keys are the sender's own record, linked for the
/// dispatch only, so that a trigger copies no text.
struct RacingAudioPayload {
    VehicleComponent* m_Vehicle = nullptr;
    int m_IntValue = 0;
    float m_FloatValue = 0;
    int m_EventType = 0;
    const sSFXKeys* m_Keys = nullptr;
    Engine::GameObject* m_EventSender = nullptr;
};

/// Everything that happens to cars on a track. The numbers are -1 when an
/// event has none; `VEHICLE_UPDATE` carries the frame time.
class RacingAudioEvents final : public SharedAudioEvent<RacingAudioEvents, RacingAudioPayload> {
public:
    ENGINE_NESTED_ENUM(eEventType, int, RACING_RACING_AUDIO_EVENTS)

    static void TriggerVehicleEvent(eEventType eventType, VehicleComponent* vehicle, int intValue = -1,
                                    float floatValue = -1, const sSFXKeys* keys = nullptr,
                                    Engine::GameObject* eventSender = nullptr) {
        Dispatch({vehicle, intValue, floatValue, static_cast<int>(eventType), keys, eventSender});
    }
    static void TriggerGeneralEvent(eEventType eventType, int intValue = -1, float floatValue = -1,
                                    const sSFXKeys* keys = nullptr, Engine::GameObject* eventSender = nullptr) {
        TriggerVehicleEvent(eventType, nullptr, intValue, floatValue, keys, eventSender);
    }

    VehicleComponent* Vehicle() const { return m_Payload.m_Vehicle; }
    int IntValue() const { return m_Payload.m_IntValue; }
    float FloatValue() const { return m_Payload.m_FloatValue; }
    eEventType EventType() const { return static_cast<eEventType>(m_Payload.m_EventType); }
    /// The sounds named by the sender; empty links when it named none.
    const sSFXKeys& Keys() const;
    /// The scene object that caused the event, or null.
    Engine::GameObject* EventSender() const { return m_Payload.m_EventSender; }

    /// Empties the key, the vehicle, the numbers and the sound links; the type
    /// and the sender stay until the next trigger.
    void CleanUp() override;
};

// ---------------------------------------------------------------------------

// clang-format off
#define RACING_STADIUM_AUDIO_EVENTS(X)                                                                                 \
    X(NONE)                                                                                                            \
    X(BANK_DOOR_OPEN)                                                                                                  \
    X(START_LOOP_SHARK_WAVES) X(STOP_LOOP_SHARK_WAVES) X(SHARK_BITE) X(GORILLA_LIFT_UP) X(GORILLA_SMASH) X(            \
        BOOST_TRACK) X(START_LOOP_BANK_MONEY) X(STOP_LOOP_BANK_MONEY) X(START_LOOP_AQUARIUM) X(STOP_LOOP_AQUARIUM)     \
        X(START_LOOP_FUEL) X(STOP_LOOP_FUEL) X(START_LOOP_TURBO_TUNNEL) X(STOP_LOOP_TURBO_TUNNEL)                      \
            X(START_LOOP_TRUCK_WRECK) X(STOP_LOOP_TRUCK_WRECK) X(POLICE_DOOR_IN) X(POLICE_DOOR_OUT) X(WATERFALL_CROSS) \
                X(BLADE_HIT) X(PICKUP_BOOST) X(PICKUP_LIGHTWEIGHT) X(PICKUP_STURDY) X(PICKUP_SPEED) X(PICKUP_TRACTION) \
                    X(PICKUP_TRICKSTER) X(FIRE_HOSE_LOOP) X(OCTOPUS_RESURFACE) X(OCTOPUS_SLAM) X(PRISON_CELL_SLIDE)    \
                        X(VOLCANO_ERUPT) X(ACCEL_AI_ENGINE) X(TRICERATOP_STOMP_L) X(TRICERATOP_STOMP_R)                \
                            X(START_WATER_CURRENT_LOOP) X(STOP_WATER_CURRENT_LOOP) X(START_WAVY_WATER_LOOP) X(         \
                                STOP_WAVY_WATER_LOOP) X(START_WAVY_WOOD_LOOP) X(STOP_WAVY_WOOD_LOOP) X(SHARK_POP_UP)   \
                                X(SHARK_POP_DOWN) X(WAVY_JUMP_START) X(SUBMERGE_WATER) X(EMERGE_WATER) X(              \
                                    START_AVALANCHE_MOUNTAIN_LOOP) X(STOP_AVALANCHE_MOUNTAIN_LOOP) X(STALACTITE_FALL)  \
                                    X(SNOWBALL_IMPACT) X(YETI_SLAM) X(YETI_JUMP) X(START_PLASMA_DOME_LOOP)             \
                                        X(STOP_PLASMA_DOME_LOOP) X(PLASMA_CORE_ENTER) X(RACE_JUMP_START) X(SIGN_CRASH) \
                                            X(START_ILLUSION_TUNNEL_LOOP) X(STOP_ILLUSION_TUNNEL_LOOP)                 \
                                                X(START_DANGER_LASER_LOOP) X(STOP_DANGER_LASER_LOOP) X(BARRIER_CRASH)  \
                                                    X(START_DANGER_LASER_FIRST_LOOP) X(STOP_DANGER_LASER_FIRST_LOOP)   \
                                                        X(START_DANGER_LASER_SECOND_LOOP)                              \
                                                            X(STOP_DANGER_LASER_SECOND_LOOP)                           \
                                                                X(START_CROCOSLAMMER_LOOP) X(STOP_CROCOSLAMMER_LOOP)   \
                                                                    X(TTT_WINDOWBREAK) X(TTT_DOORBREAK) X(TTT_ALARM)   \
                                                                        X(START_TTT_FIRE_LOOP) X(STOP_TTT_FIRE_LOOP)   \
                                                                            X(WHEEL_OF_HAZARD_TIRE_HIT)
// clang-format on

struct StadiumAudioPayload {
    int m_EventType = 0;
    Engine::GameObject* m_EventSenderSceneNode = nullptr;
    const Players::PlayerData* m_PlayerData = nullptr;
};

/// The machines of special track pieces: the machine's scene object that the
/// sound follows (none for a flat sound) and the racer concerned.
class StadiumAudioEvents final : public SharedAudioEvent<StadiumAudioEvents, StadiumAudioPayload> {
public:
    ENGINE_NESTED_ENUM(eEventType, int, RACING_STADIUM_AUDIO_EVENTS)

    static void TriggerEvent(eEventType eventType, Engine::GameObject* eventSenderSceneNode = nullptr,
                             const Players::PlayerData* playerData = nullptr) {
        Dispatch({static_cast<int>(eventType), eventSenderSceneNode, playerData});
    }
    eEventType EventType() const { return static_cast<eEventType>(m_Payload.m_EventType); }
    Engine::GameObject* EventSenderSceneNode() const { return m_Payload.m_EventSenderSceneNode; }
    const Players::PlayerData* PlayerData() const { return m_Payload.m_PlayerData; }
};

}  // namespace Tamsel::Racing::Audio
