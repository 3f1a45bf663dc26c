/*
 * Turns builder audio events into GameSFX calls. Grab and place events first go through
 * TrayTypeOf, which gets the item id from an installed reader and the tray from the mapping, so
 * both must be in place before a piece can be heard. The other events pick their sound directly,
 * terrain by its type. Loops are started and stopped by name, so clean-up can stop them without
 * holding a handle. The state carried from one event to the next is the count of name wheels that
 * have slowed down.
 */
#include "game/builder/BuilderModeSFXPlayer.h"

#include "engine/content/Content.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/players/GameSFX.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing::Audio {

// Holds each sound name that OnEventReceived plays, including the three parts of the terrain
// sprout loop. Keep the two in step when a sound is added or renamed.
RALLUX_CONTENT_NAMES(Sound, "RXNA_Build_Snap", "RXNA_Build_InPlace", "RXNA_Build_StuntPlace", "RXNA_Build_DecorInPlace",
                     "RXNA_Build_Car2Track", "RXNA_Build_Car2Launch", "RXNA_Build_Delete", "RXNA_Build_TabSwitch",
                     "RXNA_Build_HoloReady", "RXNA_Build_HoloShow", "RXNA_Build_HoloJet", "RXNA_Build_HoloInPlace",
                     "RXNA_Build_TileWater", "RXNA_Build_TileAcid", "RXNA_Build_TileLava", "RXNA_Build_TileGrass",
                     "RXNA_Build_TileConcrete", "RXNA_Build_TileCobble", "RXNA_Build_TileSandyRock",
                     "RXNA_Build_TileDirt", "RXNA_Build_WheelsSpin", "RXNA_Build_WheelsSlowDown",
                     "RXNA_Build_ReelManual", "RXNA_Build_SpinNameLock", "RXNA_Build_Zepplin", "RXNA_Build_ZepplinOut",
                     "RXNA_Build_NameSparkles", "RXNA_Build_JetsFlyBy", "RXNA_Build_1pVS2p",
                     "RXNA_Build_TrackCompleted", "RXNA_Build_TerrainSprout_START", "RXNA_Build_TerrainSprout_LOOP",
                     "RXNA_Build_TerrainSprout_END", "RXNA_Build_CarOn", "RXNA_Build_RWIntro", "RXNA_Build_CarExplo",
                     "RXNA_Build_NewTab", "RXNA_TS_1pv2pSelect", "RXNA_Build_VolcanoErupt");

namespace {

using BuilderTray = GridTray::eGridTrayType;

}  // namespace

// One reader shared by all players, returned by reference so that the grid layer can assign to it.
// It starts as an empty std::function, which TrayTypeOf tests before calling it.
BuilderModeSFXPlayer::ItemIdReader& BuilderModeSFXPlayer::GridObjectItemIdReader() {
    static ItemIdReader s_Reader;
    return s_Reader;
}

// The header only forward-declares the context and the mapping asset; defining these two here puts
// them where both types are complete.
BuilderModeSFXPlayer::BuilderModeSFXPlayer() = default;
BuilderModeSFXPlayer::~BuilderModeSFXPlayer() = default;

void BuilderModeSFXPlayer::Initialize() {
    EventSFXPlayer::Initialize();
    if (const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        m_BuilderModeContext = wrapper->GetGameSceneContext<BuilderModeContext>();
    // A mapping given through SetTrayMapping before this call is kept; the asset is loaded only
    // when there is none. Since CleanUp leaves the mapping alone, a second Initialize does not
    // load it again.
    if (m_TrayMapping == nullptr)
        m_TrayMapping = Engine::Content::LoadAsset<GridTrayMappingDataAsset>(GridTrayMappingDataAsset::RESOURCE_PATH);
}

void BuilderModeSFXPlayer::CleanUp() {
    StopAllLoopingSFX();
    m_BuilderModeContext = nullptr;
    EventSFXPlayer::CleanUp();
}

// Takes effect from the next piece event. After null is passed every piece counts as NONE and is
// silent, until Initialize runs again and loads the asset.
void BuilderModeSFXPlayer::SetTrayMapping(std::shared_ptr<const GridTrayMappingDataAsset> mapping) {
    m_TrayMapping = std::move(mapping);
}

// Asks for both loops by name without tracking which one is running. A new loop in OnEventReceived
// needs its own line here, or it would play on after clean-up.
void BuilderModeSFXPlayer::StopAllLoopingSFX() {
    GameSFX::StopLoop(LOOPING_NAME_SPIN);
    GameSFX::StopLoop(LOOPING_TERRAIN_SPROUT);
}

// Gives the tray as an int because the header does not name the tray enum; callers cast it back. A
// null piece, a missing mapping or an empty reader all give NONE, and calling an empty
// std::function would throw.
int BuilderModeSFXPlayer::TrayTypeOf(const GridObject* gridObject) const {
    const ItemIdReader& reader = GridObjectItemIdReader();
    if (gridObject == nullptr || m_TrayMapping == nullptr || !reader) return static_cast<int>(BuilderTray::NONE);
    return static_cast<int>(m_TrayMapping->GetTrayTypeFromItemID(reader(gridObject)));
}

// Each branch returns by itself, and the switch has no default, so an event type that is not
// listed passes through without a sound.
void BuilderModeSFXPlayer::OnEventReceived(BuilderModeAudioEvents& audioEvent) {
    using E = BuilderModeAudioEvents::eEventType;
    switch (audioEvent.EventType()) {
        case E::PIECE_GRAB: {
            const auto tray = static_cast<BuilderTray>(TrayTypeOf(audioEvent.GetGridObject()));
            // Pieces of the epic and car trays, and those of no tray, are grabbed silently, though
            // they do have a sound or a silent default when put in place.
            if (tray == BuilderTray::BASIC_GRID_OBJECTS || tray == BuilderTray::DECORATIONS)
                GameSFX::PlayFlat("RXNA_Build_Snap");
            return;
        }
        case E::PIECE_IN_PLACE:
            switch (static_cast<BuilderTray>(TrayTypeOf(audioEvent.GetGridObject()))) {
                case BuilderTray::BASIC_GRID_OBJECTS:
                    return GameSFX::PlayFlat("RXNA_Build_InPlace");
                case BuilderTray::EPIC_GRID_OBJECTS:
                    return GameSFX::PlayFlat("RXNA_Build_StuntPlace");
                case BuilderTray::DECORATIONS:
                    return GameSFX::PlayFlat("RXNA_Build_DecorInPlace");
                case BuilderTray::CARS:
                    return GameSFX::PlayFlat("RXNA_Build_Car2Track");
                // Covers NONE as well, so a piece whose tray cannot be told is placed silently.
                default:
                    return;
            }
        // Silent on purpose of the mapping: the Car2Track sound belongs to PIECE_IN_PLACE for a
        // piece of the CARS tray.
        case E::CAR_TO_TRACK:
            return;
        case E::CAR_TO_LAUNCH:
            return GameSFX::PlayFlat("RXNA_Build_Car2Launch");
        // Asks for no tray, unlike grabbing and placing, so it sounds even without a reader or a
        // mapping.
        case E::PIECE_DELETE:
            return GameSFX::PlayFlat("RXNA_Build_Delete");
        case E::TAB_SWITCH:
            return GameSFX::PlayFlat("RXNA_Build_TabSwitch");
        case E::HOLO_GUIDE_READY:
            return GameSFX::PlayFlat("RXNA_Build_HoloReady");
        case E::HOLO_GUIDE_SHOW:
            return GameSFX::PlayFlat("RXNA_Build_HoloShow");
        case E::HOLO_JET:
            return GameSFX::PlayFlat("RXNA_Build_HoloJet");
        case E::HOLO_GUIDE_PIECE_IN_PLACE:
            return GameSFX::PlayFlat("RXNA_Build_HoloInPlace");
        case E::DRAW_TERRAIN:
            switch (audioEvent.TerrainType()) {
                case eTerrainType::SWAMP:
                    return GameSFX::PlayFlat("RXNA_Build_TileWater");
                case eTerrainType::ACID:
                    return GameSFX::PlayFlat("RXNA_Build_TileAcid");
                case eTerrainType::LAVA:
                    return GameSFX::PlayFlat("RXNA_Build_TileLava");
                // Ice and snow have no sound of their own and share the grass one.
                case eTerrainType::ICE:
                case eTerrainType::GRASS:
                case eTerrainType::SNOW:
                    return GameSFX::PlayFlat("RXNA_Build_TileGrass");
                case eTerrainType::ASPHALT:
                    return GameSFX::PlayFlat("RXNA_Build_TileConcrete");
                case eTerrainType::PAVEMENT:
                    return GameSFX::PlayFlat("RXNA_Build_TileCobble");
                case eTerrainType::ROCKY:
                    return GameSFX::PlayFlat("RXNA_Build_TileSandyRock");
                case eTerrainType::DIRT:
                    return GameSFX::PlayFlat("RXNA_Build_TileDirt");
                default:
                    return;  // mud, sand and white rock are silent
            }
        case E::START_LOOP_NAME_WHEEL_SPIN:
            // The empty second and fourth arguments are the start and end sounds, so only the
            // middle part plays. The loop ends through the name given first, which must match the
            // one passed to StopLoop.
            return GameSFX::PlayLoop(LOOPING_NAME_SPIN, {}, "RXNA_Build_WheelsSpin", {});
        case E::NAME_WHEEL_SLOW_DOWN:
            // The third wheel to slow down ends the spin loop.
            if (++m_WheelSlowingDownCounter >= NUMBER_OF_WORD_WHEELS) {
                // With three wheels the count goes 1, 2 and leaves the loop running; at 3 it
                // returns to 0, ready for the next spin, and the loop stops. The slow-down sound
                // below plays for each of the three.
                m_WheelSlowingDownCounter = 0;
                GameSFX::StopLoop(LOOPING_NAME_SPIN);
            }
            return GameSFX::PlayFlat("RXNA_Build_WheelsSlowDown");
        case E::MANUAL_NAME_REEL:
            return GameSFX::PlayFlat("RXNA_Build_ReelManual");
        case E::WHEEL_SPIN_NAME_LOCK:
            return GameSFX::PlayFlat("RXNA_Build_SpinNameLock");
        case E::ZEPPLIN_FLY_IN:
            return GameSFX::PlayFlat("RXNA_Build_Zepplin");
        case E::ZEPPLIN_FLY_OUT:
            return GameSFX::PlayFlat("RXNA_Build_ZepplinOut");
        case E::WHEEL_NAME_SPARKLES:
            return GameSFX::PlayFlat("RXNA_Build_NameSparkles");
        case E::JETS_FLY_BY:
            return GameSFX::PlayFlat("RXNA_Build_JetsFlyBy");
        case E::ONE_PLAYER_VS_TWO_PLAYER_BUTTON_SMASH:
            return GameSFX::PlayFlat("RXNA_Build_1pVS2p");
        case E::TRACK_COMPLETED:
            return GameSFX::PlayFlat("RXNA_Build_TrackCompleted");
        case E::START_LOOP_TERRAIN_SPROUT:
            return GameSFX::PlayLoop(LOOPING_TERRAIN_SPROUT, "RXNA_Build_TerrainSprout_START",
                                     "RXNA_Build_TerrainSprout_LOOP", "RXNA_Build_TerrainSprout_END");
        case E::STOP_LOOP_TERRAIN_SPROUT:
            return GameSFX::StopLoop(LOOPING_TERRAIN_SPROUT);
        case E::CAR_ON:
            return GameSFX::PlayFlat("RXNA_Build_CarOn");
        case E::RED_WHEEL_INTRO:
            return GameSFX::PlayFlat("RXNA_Build_RWIntro");
        case E::CAR_EXPLOSION:
            return GameSFX::PlayFlat("RXNA_Build_CarExplo");
        case E::NEW_TAB:
            return GameSFX::PlayFlat("RXNA_Build_NewTab");
        case E::SELECT_1PVS2P:
            return GameSFX::PlayFlat("RXNA_TS_1pv2pSelect");
        case E::VOLCANO_ERUPT:
            return GameSFX::PlayFlat("RXNA_Build_VolcanoErupt");
    }
}

}  // namespace Tamsel::Racing::Audio
