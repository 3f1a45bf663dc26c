// The game's shared enumerations, the numbering of vehicle ids and their
// queries. A vehicle id is model x 100 + skin: skin 0 is the model's base
// car, 1 to 49 its car variants, 50 and up its monster trucks; the models
// that exist only as monster trucks have a base id that is never offered as
// a car (an "invalid" id). Every enumeration has a name table, so it prints
// and parses by name (or number) in documents, typed readers and logs.
#pragma once

#include <array>
#include <vector>

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"
#include "game/framework/enums/EnumReaderNames.h"

// The members of each enumeration: X(name, value).
#define RACING_VEHICLE_ID_LIST(X)          \
    X(NONE, 0)                             \
    X(Pelmaro, 100)                        \
    X(Pelmaro50th, 101)                    \
    X(PelmaroGildmark, 102)                \
    X(PelmaroQuimby, 103)                  \
    X(PelmaroGreen, 104)                   \
    X(PelmaroCustom, 105)                  \
    X(Quintrel, 200)                       \
    X(QuintrelCrossbones, 201)             \
    X(QuintrelGildmarksYellow, 202)        \
    X(QuintrelRacingRed, 203)              \
    X(QuintrelAshgroveBlue, 204)           \
    X(QuintrelCustom, 205)                 \
    X(QuintrelMonsterTruck, 250)           \
    X(QuintrelFrostlingsMonsterTruck, 251) \
    X(QuintrelMonsterTruckCustom, 252)     \
    X(Corvane3, 300)                       \
    X(Corvane3Orange, 301)                 \
    X(Corvane3Cobalt, 302)                 \
    X(Corvane3Red, 303)                    \
    X(Corvane3Green, 304)                  \
    X(Corvane3Custom, 305)                 \
    X(Lumbrix, 400)                        \
    X(LumbrixOrca, 401)                    \
    X(LumbrixRedOne, 402)                  \
    X(LumbrixBlueOne, 403)                 \
    X(LumbrixGhost, 404)                   \
    X(Vossak, 500)                         \
    X(VossakMonsterTruck, 550)             \
    X(VossakNeonMonsterTruck, 551)         \
    X(VossakMonsterTruckCustom, 552)       \
    X(Fenwold, 600)                        \
    X(FenwoldMonsterTruck, 650)            \
    X(FenwoldMonsterTruckCustom, 651)      \
    X(Ambrak, 700)                         \
    X(AmbrakDarkBlue, 701)                 \
    X(AmbrakWhiteRed, 702)                 \
    X(AmbrakElectricBlue, 703)             \
    X(AmbrakDark, 704)                     \
    X(AmbrakCustom, 705)                   \
    X(Kelvox, 800)                         \
    X(KelvoxWhite, 801)                    \
    X(KelvoxPink, 802)                     \
    X(KelvoxDarkRed, 803)                  \
    X(KelvoxYellow, 804)                   \
    X(Pyrell, 900)                         \
    X(PyrellGrittaks, 901)                 \
    X(PyrellDesertStunt, 902)              \
    X(PyrellScorchers, 903)                \
    X(PyrellDesertRace, 904)               \
    X(PyrellCustom, 905)                   \
    X(Zantor, 1000)                        \
    X(ZantorLumaspinGreen, 1001)           \
    X(ZantorGameOver, 1002)                \
    X(ZantorLumaspinPurple, 1003)          \
    X(ZantorOffRoad, 1004)                 \
    X(ZantorCustom, 1005)                  \
    X(Oskelt, 1100)                        \
    X(OskeltCanvasrodsBlack, 1101)         \
    X(OskeltMetalFlakePurple, 1102)        \
    X(OskeltDuskflamesRed, 1103)           \
    X(OskeltDuskflamesBlue, 1104)          \
    X(OskeltCustom, 1105)                  \
    X(Brevanne, 1200)                      \
    X(BrevannePixelgridWht, 1201)          \
    X(BrevanneMultipackExclusive, 1202)    \
    X(BrevannePixelgridGrn, 1203)          \
    X(BrevanneMysteryModel, 1204)          \
    X(BrevanneLumadash, 1205)              \
    X(BrevanneCustom, 1206)                \
    X(Tollamy, 1300)                       \
    X(TollamySnackrodsOrange, 1301)        \
    X(TollamyRXMetroBlue, 1302)            \
    X(TollamyRXMetroGreen, 1303)           \
    X(TollamySnackrodsDarkBlue, 1304)      \
    X(TollamyCustom, 1305)                 \
    X(Qz04, 1400)                          \
    X(Qz04Rimeguard, 1401)                 \
    X(Qz04Alleybrutes, 1402)               \
    X(Qz04Brightplan, 1403)                \
    X(Qz04Lapglory, 1404)                  \
    X(Qz04Custom, 1405)                    \
    X(Gorvath, 1500)                       \
    X(GorvathRed, 1501)                    \
    X(GorvathGreen, 1502)                  \
    X(GorvathCopper, 1503)                 \
    X(GorvathWhite, 1504)                  \
    X(GorvathCustom, 1505)                 \
    X(Slovin, 1600)                        \
    X(SlovinMonsterTruck, 1650)            \
    X(SlovinMonsterTruckCustom, 1651)      \
    X(Marrowick, 1700)                     \
    X(MarrowickMonsterTruck, 1750)         \
    X(Wexley, 1800)                        \
    X(WexleyMonsterTruck, 1850)            \
    X(WexleyMonsterTruckCustom, 1851)      \
    X(Trundax, 1900)                       \
    X(TrundaxMonsterTruck, 1950)           \
    X(TrundaxMonsterTruckCustom, 1951)     \
    X(Havrok, 2000)                        \
    X(HavrokMonsterTruck, 2050)            \
    X(Embercall, 2100)                     \
    X(EmbercallMonsterTruck, 2150)

// These numbers are independent of the vehicle ids, so a type can't be had by dividing an id by
// 100: Corvane3 is 300 there, and 300 / 100 is 3, which is Tollamy here. The cars run from 1 to 11
// and the monster trucks from 50 to 55, with a gap between, so an array indexed by value needs 56
// slots for 18 entries. Lumbrix, Kelvox, Marrowick, Havrok and Embercall have vehicle ids but no
// entry here, so a mapping from ids has to cope with models that have no type.
#define RACING_EVEHICLETYPE_LIST(X) \
    X(NONE, 0)                      \
    X(Pelmaro, 1)                   \
    X(Quintrel, 2)                  \
    X(Tollamy, 3)                   \
    X(Gorvath, 4)                   \
    X(Pyrell, 5)                    \
    X(Brevanne, 6)                  \
    X(Ambrak, 7)                    \
    X(Qz04, 8)                      \
    X(Zantor, 9)                    \
    X(Corvane3, 10)                 \
    X(Oskelt, 11)                   \
    X(QuintrelMonsterTruck, 50)     \
    X(WexleyMonsterTruck, 51)       \
    X(SlovinMonsterTruck, 52)       \
    X(FenwoldMonsterTruck, 53)      \
    X(VossakMonsterTruck, 54)       \
    X(TrundaxMonsterTruck, 55)

// The values run from 0 to 6 without a gap, so a table indexed by value needs seven slots, the
// first of them for NONE. The names are also the text that documents are parsed by, so renaming an
// entry changes which documents can be read, even when its number stays.
#define RACING_EVEHICLESFXCOLLECTION_LIST(X) \
    X(NONE, 0)                               \
    X(V8, 1)                                 \
    X(HR, 2)                                 \
    X(MT, 3)                                 \
    X(RC, 4)                                 \
    X(Future, 5)                             \
    X(Buggy, 6)

// Players count from 1 because 0 is NONE. Code that indexes a zero-based array has to subtract
// one, so PLAYER_ONE goes to slot 0 and PLAYER_SIX to slot 5, and has to rule out NONE first,
// which would give -1. The largest value, 6, is therefore also the number of real players.
#define RACING_EPLAYERID_LIST(X) \
    X(NONE, 0)                   \
    X(PLAYER_ONE, 1)             \
    X(PLAYER_TWO, 2)             \
    X(PLAYER_THREE, 3)           \
    X(PLAYER_FOUR, 4)            \
    X(PLAYER_FIVE, 5)            \
    X(PLAYER_SIX, 6)

// NONE is a state of its own, apart from LOCKED, so a zero-initialised status doesn't pass for a
// locked reward. The choice of test matters: "not UNLOCKED" takes in both NONE and LOCKED, while
// "equal to LOCKED" leaves NONE out.
#define RACING_EREWARDSTATUS_LIST(X) \
    X(NONE, 0)                       \
    X(LOCKED, 1)                     \
    X(UNLOCKED, 2)

// NONE is the value the challenge events start with and go back to in CleanUp. A listener that
// reads the type from the shared event after the dispatch is over finds NONE, not the challenge
// that was sent.
#define RACING_ECHALLENGETYPE_LIST(X) \
    X(NONE, 0)                        \
    X(PUZZLE, 1)                      \
    X(RACE_CHALLENGE, 2)

// There is no NONE here, so a zero-initialised direction means RIGHT. The numbers are labels and
// not signs: multiplying an offset by them gives 0 for RIGHT and the unchanged offset for LEFT, so
// code that needs a sign has to choose it by case.
#define RACING_EUICONTROLDIRECTION_LIST(X) \
    X(RIGHT, 0)                            \
    X(LEFT, 1)

// NONE comes last here, at 5, so a zero-initialised value means DIRT and an unset one has to be
// written as NONE. GetMaxEnumValue returns NONE's own number, and a loop that stops below it
// visits just the five real terrains. This isn't the numbering of eTerrainType in TerrainType.h:
// GRASS is 1 here and 21 there, and WATER, 2 here, would turn into ACID there. Convert between the
// two by case, not by a cast.
#define RACING_ETERRAINTYPES_LIST(X) \
    X(DIRT, 0)                       \
    X(GRASS, 1)                      \
    X(WATER, 2)                      \
    X(LAVA, 3)                       \
    X(ACID, 4)                       \
    X(NONE, 5)

// The player's own tracks and shared tracks are separate values, 1 and 3, with WORLDWIDE between
// them. A check that should accept both has to name both, since a range from 1 to 3 would let
// WORLDWIDE in as well.
#define RACING_ESTAGETYPE_LIST(X) \
    X(NONE, 0)                    \
    X(MY_TRACKS, 1)               \
    X(WORLDWIDE, 2)               \
    X(MY_SHARED_TRACKS, 3)        \
    X(SEASONAL_TRACKS, 4)

// The values rise from NONE to EPIC_PLUS, so they can be compared by size: "at least GREAT"
// accepts GREAT, EPIC and EPIC_PLUS and leaves out NONE and BASIC. A new grade has to keep that
// order, and putting one in the middle renumbers those above it, which changes the meaning of
// numbers already written to documents.
#define RACING_EMAPQUALITY_LIST(X) \
    X(NONE, 0)                     \
    X(BASIC, 1)                    \
    X(GREAT, 2)                    \
    X(EPIC, 3)                     \
    X(EPIC_PLUS, 4)

// FRONT takes 0, so a zero-initialised direction reads as a frontal hit, and there is no value for
// the rear or for "no hit". RIGHT and LEFT are 1 and 2 here but 0 and 1 in eUIControlDirection, so
// a cast between the two turns RIGHT into LEFT.
#define RACING_EOBSTACLECOLLISIONDIRECTION_LIST(X) \
    X(FRONT, 0)                                    \
    X(RIGHT, 1)                                    \
    X(LEFT, 2)

// The values run from 0 to 32 without a gap, so a table indexed by value needs 33 slots, NONE
// included. Adding a new effect at the end keeps the existing numbers, while inserting one shifts
// those after it. The sparks are numbered left first, 13 and 14, the reverse of the direction
// lists, which put RIGHT before LEFT: adding a control direction to SPARKS_LEFT would pick the
// wrong side.
#define RACING_EVFXTYPE_LIST(X)          \
    X(NONE, 0)                           \
    X(DRIFTING, 1)                       \
    X(GRINDING, 2)                       \
    X(ON_ROAD_VFX, 3)                    \
    X(CRASH, 4)                          \
    X(BOOST_READY, 5)                    \
    X(CRUSHED, 6)                        \
    X(RACE_START_CHARGING, 7)            \
    X(JUMP_LANDING, 8)                   \
    X(BOOSTING, 9)                       \
    X(RESPAWN, 10)                       \
    X(WATER_TRAIL, 11)                   \
    X(MUD_TRAIL, 12)                     \
    X(SPARKS_LEFT, 13)                   \
    X(SPARKS_RIGHT, 14)                  \
    X(PICKUP, 15)                        \
    X(SLIP_STREAM, 16)                   \
    X(LAND_SMOKE, 17)                    \
    X(OIL_SLICK, 18)                     \
    X(SHIELD_PARTICLE_EXPLOSION, 19)     \
    X(SHIELD_PARTICLE_VORTEX, 20)        \
    X(SHIELD_PULSE, 21)                  \
    X(WHITE_FLASH, 22)                   \
    X(BLUE_FLASH, 23)                    \
    X(PICKUP_PARTICLES, 24)              \
    X(ROCKET_FLASH, 25)                  \
    X(CRUSHED_ADDITIONAL_VFX, 26)        \
    X(ENDLESS_RUNNER_COIN_PARTICLES, 27) \
    X(ATLANTIS_FISH_FOLLOW, 28)          \
    X(TIRE_BUBBLES, 29)                  \
    X(MAGNET_ACTIVE, 30)                 \
    X(CHEESE_TRAIL, 31)                  \
    X(LIGHTNING_TRAIL, 32)

namespace Tamsel::Racing {

// Serves as a scope for the enumerations, the vehicle numbering and the static queries on it.
// Nesting lets several enumerations use the same member names, such as NONE or RIGHT, without a
// clash. The enumerations come first because the constant arrays below are built from eVehicleID
// values, and the reader tables after the namespace need the finished class.
class GameEnums {
public:
    // With the constructor deleted, making an object fails at compile time; the members are static
    // and are reached through the class name.
    GameEnums() = delete;

    // Each of these lines turns one X list into an enumeration with its name table, so a member is
    // added in the list and nowhere else. For vehicles the number matters as much as the name,
    // since the queries work on it: a new car variant of Pelmaro has to take a free number from
    // 106 to 149 to be found under base 100 and not be counted as a monster truck.
    ENGINE_NESTED_ENUM(eVehicleID, int, RACING_VEHICLE_ID_LIST)
    ENGINE_NESTED_ENUM(eVehicleType, int, RACING_EVEHICLETYPE_LIST)
    ENGINE_NESTED_ENUM(eVehicleSFXCollection, int, RACING_EVEHICLESFXCOLLECTION_LIST)
    ENGINE_NESTED_ENUM(ePlayerID, int, RACING_EPLAYERID_LIST)
    ENGINE_NESTED_ENUM(eRewardStatus, int, RACING_EREWARDSTATUS_LIST)
    ENGINE_NESTED_ENUM(eChallengeType, int, RACING_ECHALLENGETYPE_LIST)
    ENGINE_NESTED_ENUM(eUIControlDirection, int, RACING_EUICONTROLDIRECTION_LIST)
    ENGINE_NESTED_ENUM(eTerrainTypes, int, RACING_ETERRAINTYPES_LIST)
    ENGINE_NESTED_ENUM(eStageType, int, RACING_ESTAGETYPE_LIST)
    ENGINE_NESTED_ENUM(eMapQuality, int, RACING_EMAPQUALITY_LIST)
    ENGINE_NESTED_ENUM(eObstacleCollisionDirection, int, RACING_EOBSTACLECOLLISIONDIRECTION_LIST)
    ENGINE_NESTED_ENUM(eVFXType, int, RACING_EVFXTYPE_LIST)

    static constexpr int MONSTER_TRUCK_MIN_ID_SUFFIX = 50;
    // The distance between two models' base ids, and so the limit on skins: a model has room for 0
    // to 99, and a skin of 100 would be the next model's base. Dividing by it gives the model and
    // the remainder gives the skin: 2150 is model 21, skin 50, so a monster truck with base 2100,
    // while 1205 is model 12, skin 5, a car. Changing this constant alone would break the queries,
    // because the ids in the list are written out as plain numbers.
    static constexpr int UNIQUE_VEHICLE_INCREMENT = 100;

    /// The base ids of the models that exist only as monster trucks.
    static constexpr std::array<eVehicleID, 8> MONSTER_TRUCK_ONLY_VEHICLES = {
        eVehicleID::Vossak, eVehicleID::Fenwold, eVehicleID::Slovin, eVehicleID::Marrowick,
        eVehicleID::Wexley, eVehicleID::Trundax, eVehicleID::Havrok, eVehicleID::Embercall};
    /// The garage's featured families: a floor of their own after the family floors.
    static constexpr std::array<eVehicleID, 1> FEATURED_FLOOR_CARS = {eVehicleID::Ambrak};
    /// The Lumadash cars: the garage's floor of neon cars.
    static constexpr std::array<eVehicleID, 2> LUMA_DASH_CARS = {eVehicleID::VossakNeonMonsterTruck,
                                                                 eVehicleID::BrevanneLumadash};
    /// The newer monster trucks: the garage's two- and three-slot floors.
    static constexpr std::array<eVehicleID, 5> EXTRA_MONSTER_TRUCKS = {
        eVehicleID::HavrokMonsterTruck, eVehicleID::EmbercallMonsterTruck, eVehicleID::TrundaxMonsterTruck,
        eVehicleID::MarrowickMonsterTruck, eVehicleID::WexleyMonsterTruck};
    /// Every customisable variant, in this order.
    static constexpr std::array<eVehicleID, 17> CUSTOM_CARS = {eVehicleID::PelmaroCustom,
                                                               eVehicleID::QuintrelMonsterTruckCustom,
                                                               eVehicleID::Corvane3Custom,
                                                               eVehicleID::VossakMonsterTruckCustom,
                                                               eVehicleID::FenwoldMonsterTruckCustom,
                                                               eVehicleID::AmbrakCustom,
                                                               eVehicleID::PyrellCustom,
                                                               eVehicleID::ZantorCustom,
                                                               eVehicleID::OskeltCustom,
                                                               eVehicleID::BrevanneCustom,
                                                               eVehicleID::TollamyCustom,
                                                               eVehicleID::Qz04Custom,
                                                               eVehicleID::GorvathCustom,
                                                               eVehicleID::SlovinMonsterTruckCustom,
                                                               eVehicleID::WexleyMonsterTruckCustom,
                                                               eVehicleID::TrundaxMonsterTruckCustom,
                                                               eVehicleID::QuintrelCustom};

    /// The model's base id (id / 100 x 100).
    static eVehicleID GetBaseVehicleId(eVehicleID id);
    /// Replaces the id with its base id.
    static void ConvertToBaseId(eVehicleID& id) { id = GetBaseVehicleId(id); }
    /// A model's base car: skin 0 and not NONE.
    static bool IsBaseVehicleID(eVehicleID id);
    /// A skin of 50 or more.
    static bool IsMonsterTruck(eVehicleID id);
    /// One of CUSTOM_CARS.
    static bool IsCustomVehicleID(eVehicleID id);
    /// The base id of a model that exists only as monster trucks.
    static bool IsInvalidID(eVehicleID id);

    /// The base ids in ascending order, without the invalid ones unless asked.
    static std::vector<eVehicleID> GetAllBaseIDs(bool includeMonsterTruckOnlyBases = false);
    /// Every monster-truck id in ascending order.
    static std::vector<eVehicleID> GetAllMonsterTruckIDs();
    /// The ids of the id's model in ascending order, without invalid ids, and
    /// without monster trucks and custom skins unless asked.
    static std::vector<eVehicleID> GetAllSkinsIDs(eVehicleID id, bool includeMonsterTrucks, bool includeCustomSkins);
    /// One of GetAllSkinsIDs, chosen uniformly with the engine's random
    /// source; NONE when the model has no skin under the flags.
    static eVehicleID GetRandomSkinFromBaseID(eVehicleID id, bool includeMonsterTrucks, bool includeCustomSkins);

    /// The largest value of an enumeration, as an integer.
    template <Engine::NamedEnum E>
    static int GetMaxEnumValue() {
        // This is the highest number, not the count of members. The two go together only for lists
        // without gaps that start at 0: eVFXType gives 32 for 33 members, but eVehicleType gives
        // 55 for 18 and eVehicleID gives 2150. For an array indexed by value, add one to the
        // result.
        return static_cast<int>(Engine::EnumMaxValue<E>());
    }
};

}  // namespace Tamsel::Racing

// The typed readers (GetValue on parsed JSON) parse these by name or number.
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eVehicleID)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eVehicleType)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eVehicleSFXCollection)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::ePlayerID)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eRewardStatus)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eChallengeType)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eUIControlDirection)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eTerrainTypes)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eStageType)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eMapQuality)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eObstacleCollisionDirection)
RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::eVFXType)
