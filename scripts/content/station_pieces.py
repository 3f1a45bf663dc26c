"""Writes the drive-through and machine pieces of road.

Each is the one-tile straight (resources/Templates/TrackPieces/1x1_Straight)
whose piece component is the machine's own, with the machine's parts as
children: the bank vault, the police station and its endless-runner form,
the water jets, the fire station, the fuel stop, the volcano, the wheel
booster and the aquarium (the loop-sound piece). The track piece catalog
(content.track_piece_catalog) lists them under "track-pieces". Also writes
what they use: the sequences (resources/Sequences/TrackPieces/), the jets'
animator controller and clips (resources/Animation/), the arrows' material
and texture (the special pieces' zipper and turnkicker use them too), and
the jail door's and the jets' stat modifiers.
"""
from .helpers import (RECEIVERS_TYPE, RESOURCES, SEQUENCES, Output, director, grid_object, particles, piece, png,
                      ref, retyped, rotation_sequence, stats_modifier, visual, write_pieces)

ARROWS_MATERIAL = "Materials/TrackPieces/BoostArrows"
ARROWS_TEXTURE = "Textures/TrackPieces/BoostArrows"
JET_CONTROLLER = "Animation/TrackPieces/WaterJet"


def machine_piece(item, piece_type, fields, children, piece_events=()):
    """The straight with its piece component replaced by the machine's."""
    return retyped(piece(item, [], piece_events=piece_events, extra_children=children), piece_type, fields)


def with_receivers(doc, receivers):
    """Lists the receivers on the piece's receivers component, which initialises them with the grid
    object (each registers with the race's collision manager) and hands them the stage's time."""
    doc["components"].append({"type": RECEIVERS_TYPE, "fields": {"m_CollisionReceivers": list(receivers)}})
    grid_object(doc)["fields"]["m_GridObjectComponents"].append({"ref": "", "component": RECEIVERS_TYPE})
    return doc


def piece_ref(piece_type):
    return {"ref": "", "component": piece_type}


def manual_director(asset, bindings=()):
    """A sequence the piece advances or starts itself."""
    return director(asset, list(bindings), update_mode="Manual", wrap_mode="None", play_on_awake=False)


def timed_director(asset, bindings=(), wrap_mode="None"):
    return director(asset, list(bindings), wrap_mode=wrap_mode, play_on_awake=False)


def activation_sequence(name, duration, on_from, on_to):
    """A sequence that shows its bound object for a while."""
    return {"name": name, "duration": duration, "tracks": [{
        "kind": "ActivationTrack", "name": "Target",
        "clips": [{"start": on_from, "duration": on_to - on_from}]}]}


def holder(name, components, position=(0, 0, 0), children=()):
    node = {"name": name, "transform": {"localPosition": list(position)}, "components": components}
    if children:
        node["children"] = list(children)
    return node


def box(size, center=(0, 0, 0), layer_trigger=False):
    fields = {"size": list(size), "center": list(center)}
    if layer_trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider", "fields": fields}


def receiver(path, receiver_type, piece_type, fields, size=(4, 2, 0.3)):
    """A collision receiver on its own object, with its collider and trigger piece."""
    own = {"m_Collider": ref(path, "BoxCollider"), "m_TriggerTrackPiece": piece_ref(piece_type)}
    own.update(fields)
    return [box(size, (0, 1, 0)), {"type": receiver_type, "fields": own}]


def arrows(name):
    return {
        "name": name,
        "transform": {"localPosition": [0, 0.05, 0], "localScale": [3, 0.02, 6]},
        "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": ARROWS_MATERIAL}]}},
        ],
    }


# ---------------------------------------------------------------- pieces

def bank_vault():
    t = "Tamsel.Racing.BankVaultTrackPiece"
    fields = {
        "m_EffectsDelay": 20,
        "m_AudioSourceLocation": {"ref": "Vault/AudioSource"},
        "m_EffectsDirector": ref("Vault/Effects", "Director"),
        "m_CoinParticles": [ref("Vault/Coins", "ParticleSystem")],
        "m_CashFlowParticles": ref("Vault/CashFlow", "ParticleSystem"),
        "m_CoinFlowParticles": ref("Vault/CoinFlow", "ParticleSystem"),
        "m_LeftDoorSequence": ref("Vault/LeftDoor", "Director"),
        "m_RightDoorSequence": ref("Vault/RightDoor", "Director"),
        "m_LeftDoorExplosion": [ref("Vault/LeftDoorBlast", "ParticleSystem")],
        "m_RightDoorExplosion": [ref("Vault/RightDoorBlast", "ParticleSystem")],
        "m_LeftCashBurst": ref("Vault/LeftCashBurst", "ParticleSystem"),
        "m_RightCashBurst": ref("Vault/RightCashBurst", "ParticleSystem"),
        "m_WheelCashTemplate": ref("Vault/WheelCash", "ParticleSystem"),
        "m_ForwardDoors": [{"ref": "Vault/ForwardDoors"}],
        "m_BackwardDoors": [{"ref": "Vault/BackwardDoors"}],
    }
    left_door = visual("LeftDoor", position=(-1.5, 1, -4.5))
    left_door["components"].append(manual_director("BankVaultLeftDoor", [("Target", ref("Vault/LeftDoor", "Transform"))]))
    right_door = visual("RightDoor", position=(1.5, 1, -4.5))
    right_door["components"].append(
        manual_director("BankVaultRightDoor", [("Target", ref("Vault/RightDoor", "Transform"))]))
    effects = holder("Effects", [timed_director("BankVaultEffects", [("Target", {"ref": "Vault/Lights"})])])
    vault = holder("Vault", [], children=[
        holder("AudioSource", [], position=(0, 1.5, 0)),
        left_door, right_door, effects, visual("Lights", active=False, position=(0, 3, 0)),
        visual("ForwardDoors", position=(0, 1, -4.8)), visual("BackwardDoors", position=(0, 1, 4.8)),
        particles("Coins", [1, 0.85, 0.2, 1], 24, position=(0, 3, 0)),
        particles("CashFlow", [0.3, 0.8, 0.3, 1], 16, position=(0, 2, 0)),
        particles("CoinFlow", [1, 0.85, 0.2, 1], 16, position=(0, 2, 0)),
        particles("LeftDoorBlast", [0.7, 0.6, 0.5, 1], 20, position=(-1.5, 1, -4.5)),
        particles("RightDoorBlast", [0.7, 0.6, 0.5, 1], 20, position=(1.5, 1, -4.5)),
        particles("LeftCashBurst", [0.3, 0.8, 0.3, 1], 20, position=(-1.5, 1, -4.5)),
        particles("RightCashBurst", [0.3, 0.8, 0.3, 1], 20, position=(1.5, 1, -4.5)),
        particles("WheelCash", [0.3, 0.8, 0.3, 1], 6, position=(0, 0.3, -1)),
    ])
    sequences = {
        "BankVaultLeftDoor": rotation_sequence("BankVaultLeftDoor", 0.5, [(0, 0), (0.5, -100)]),
        "BankVaultRightDoor": rotation_sequence("BankVaultRightDoor", 0.5, [(0, 0), (0.5, 100)]),
        "BankVaultEffects": activation_sequence("BankVaultEffects", 2.0, 0.0, 1.5),
    }
    return machine_piece("1x1_BankVault", t, fields, [vault]), sequences


def police_door(name, position, piece_type, side, x):
    path = "Station/" + name
    node = holder(name, receiver(path, "Tamsel.Racing.PoliceStationDoorCollider", piece_type, {
        "m_PoliceDoor": ref(path + "/Panel", "Transform"), "m_DoorPosition": side}, size=(1.8, 2, 0.3)),
        position=(x, 0, position), children=[visual("Panel", position=(0, 1, 0))])
    return node


def police_station():
    t = "Tamsel.Racing.PoliceStationTrackPiece"
    jail_path = "Station/Jail"
    jail = holder("Jail", receiver(jail_path, "Tamsel.Racing.PoliceStationJailDoorCollider", t, {
        "m_StatsModifier": {"resource": "DataAssets/StatsModifiers/JailDoor"},
        "m_JailDoorMovementDirector": ref(jail_path + "/Slide", "Director"),
        "m_JailDoorBreakDirectorForward": ref(jail_path + "/BreakForward", "Director"),
        "m_JailDoorBreakDirectorReverse": ref(jail_path + "/BreakReverse", "Director"),
        "m_CloudsParticles": ref(jail_path + "/VFX/Clouds", "ParticleSystem"),
        "m_DebrisParticles": ref(jail_path + "/VFX/Debris", "ParticleSystem"),
        "m_SparkParticles": ref(jail_path + "/VFX/Sparks", "ParticleSystem"),
        "m_VFX": ref(jail_path + "/VFX", "Transform"),
        "m_JailDoor": ref(jail_path + "/Bars", "Transform"),
    }), children=[
        visual("Bars", position=(0, 1, 0)),
        holder("Slide", [timed_director("JailDoorSlide", [("Target", ref(jail_path + "/Bars", "Transform")),
                                                          ("Signals", {"ref": jail_path})], wrap_mode="Loop")]),
        holder("BreakForward", [timed_director("JailDoorBreakForward", [("Target", {"ref": jail_path + "/Bars"})])]),
        holder("BreakReverse", [timed_director("JailDoorBreakReverse", [("Target", {"ref": jail_path + "/Bars"})])]),
        holder("VFX", [], children=[
            particles("Clouds", [0.8, 0.8, 0.8, 0.8], 16, shape="Hemisphere"),
            particles("Debris", [0.4, 0.4, 0.45, 1], 12),
            particles("Sparks", [1, 0.8, 0.3, 1], 10),
        ]),
    ])
    lights = holder("Lights", [timed_director("PoliceLights", [("Target", {"ref": "Station/Lights/Beacon"})])],
                    children=[visual("Beacon", active=False, position=(0, 3, 0))])
    station = holder("Station", [], children=[
        police_door("FrontLeft", -4.5, t, "LEFT", -1), police_door("FrontRight", -4.5, t, "RIGHT", 1),
        police_door("RearLeft", 4.5, t, "LEFT", -1), police_door("RearRight", 4.5, t, "RIGHT", 1), jail, lights])
    receivers = [ref("Station/" + n, "Tamsel.Racing.PoliceStationDoorCollider")
                 for n in ("FrontLeft", "FrontRight", "RearLeft", "RearRight")]
    receivers.append(ref(jail_path, "Tamsel.Racing.PoliceStationJailDoorCollider"))
    fields = {"m_LightDelay": 20, "m_LightDirector": ref("Station/Lights", "Director"),
              "m_PoliceCollisionCastReceivers": receivers}
    sequences = {
        "JailDoorSlide": rotation_sequence("JailDoorSlide", 4.0, [(0, 0), (2, 0), (4, 0)],
                                           signals=[(0.0, "ProcessJailDoorStartMoving")]),
        "JailDoorBreakForward": rotation_sequence("JailDoorBreakForward", 0.6, [(0, 0), (0.6, 85)]),
        "JailDoorBreakReverse": rotation_sequence("JailDoorBreakReverse", 0.6, [(0, 0), (0.6, -85)]),
        "PoliceLights": activation_sequence("PoliceLights", 3.0, 0.0, 2.5),
    }
    # The slide moves the bars across the road and back; the angle track only holds them square.
    slide = sequences["JailDoorSlide"]["tracks"][0]["clips"][0]["clip"]["curves"]
    slide.append({"path": "", "type": "Transform", "property": "localPosition.x",
                  "keys": [[0, -2, 0, 0], [2, 2, 0, 0], [4, -2, 0, 0]]})
    return machine_piece("1x1_PoliceStation", t, fields, [station]), sequences


def police_station_endless():
    t = "Tamsel.Racing.PoliceStationEndlessTrackPieceComponent"
    doors = {"front": [], "rear": []}
    children = []
    for row, z in (("front", -4.5), ("rear", 4.5)):
        for index, x in enumerate((-2.5, 0, 2.5)):
            name = "%sDoor%d" % (row.capitalize(), index)
            path = "Doors/" + name
            children.append(holder(name, [
                box((2.4, 2, 0.3), (0, 1, 0)),
                {"type": "Tamsel.Racing.PoliceStationDoorCollider", "fields": {
                    "m_Collider": ref(path, "BoxCollider"), "m_TriggerTrackPiece": piece_ref(t),
                    "m_PoliceDoor": ref(path + "/Panel", "Transform"),
                    "m_DoorPosition": "LEFT" if x < 0 else "RIGHT"}},
            ], position=(x, 0, z), children=[
                visual("Panel", position=(0, 1, 0)),
                holder("Obstacle", [box((2.4, 2, 0.3), (0, 1, 0)), {"type": "Tamsel.Racing.BaseObstacleTrigger"}]),
            ]))
            doors[row].append({"m_DoorObstacle": ref(path + "/Obstacle", "Tamsel.Racing.BaseObstacleTrigger"),
                               "m_DoorColliders": [ref(path, "Tamsel.Racing.PoliceStationDoorCollider")]})
    fields = {"m_OpenFrontDoorRange": [1, 3], "m_FrontDoors": doors["front"],
              "m_OpenRearDoorRange": [1, 3], "m_RearDoors": doors["rear"]}
    receivers = [collider for row in doors.values() for door in row for collider in door["m_DoorColliders"]]
    doc = machine_piece("1x1_PoliceStationEndless", t, fields, [holder("Doors", [], children=children)])
    return with_receivers(doc, receivers), {}


def jet(name, z, piece_type):
    path = "Jets/" + name
    node = holder(name, [
        {"type": "Animator", "fields": {"m_Controller": JET_CONTROLLER}},
        box((1, 1.5, 6), (0, 1, 0), layer_trigger=True),
        {"type": "Tamsel.Racing.FireStationWaterJetCollider", "fields": {
            "m_Collider": ref(path, "BoxCollider"), "m_TriggerTrackPiece": piece_ref(piece_type),
            "m_StatsModifier": {"resource": "DataAssets/StatsModifiers/WaterJet"},
            "m_CameraVignetteType": "WATER", "m_VFXType": "WATER_TRAIL", "_additionalVFX": "NONE",
            "_vehicleStateOnCollision": "SPIN_OUT", "_onCollisionAudioEvent": "FIRE_HOSE_HIT",
            "_stopParticleOnStateEnd": True}},
    ], position=(0, 0, z), children=[particles("Spray", [0.5, 0.7, 1, 0.8], 30, position=(0, 2, 0))])
    return node


def water_jet_piece(item, piece_type, extra_fields=None, extra_children=()):
    fields = {
        "m_GridEffectsDelay": 20,
        "m_FrontWaterJet": ref("Jets/Front", "Animator"),
        "m_BackWaterJet": ref("Jets/Back", "Animator"),
        "m_FrontWaterJetCollider": ref("Jets/Front", "Tamsel.Racing.FireStationWaterJetCollider"),
        "m_BackWaterJetCollider": ref("Jets/Back", "Tamsel.Racing.FireStationWaterJetCollider"),
        "m_FrontWaterJetCurrentTrigger": "GoingLeft",
        "m_BackWaterJetCurrentTrigger": "GoingRight",
    }
    fields.update(extra_fields or {})
    jets = holder("Jets", [], children=[jet("Front", -2.5, piece_type), jet("Back", 2.5, piece_type)])
    return machine_piece(item, piece_type, fields, [jets] + list(extra_children))


def water_jets():
    pieces = {
        "1x1_WaterJet": water_jet_piece("1x1_WaterJet", "Tamsel.Racing.WaterJetTrackPiece"),
        "1x1_FuelStop": water_jet_piece("1x1_FuelStop", "Tamsel.Racing.FuelStopTrackPieceComponent"),
    }
    bell = holder("Bell", [timed_director("FireBell", [("Target", ref("Bell/Clapper", "Transform"))])],
                  position=(2.5, 3, 0), children=[visual("Clapper")])
    pieces["1x1_FireStation"] = water_jet_piece("1x1_FireStation", "Tamsel.Racing.FireStationTrackPiece",
                                                {"m_BellDirector": ref("Bell", "Director")}, [bell])
    sequences = {"FireBell": rotation_sequence("FireBell", 1.2, [(0, 0), (0.2, 25), (0.4, -25), (0.6, 20),
                                                                 (0.8, -15), (1.2, 0)])}
    return pieces, sequences


def volcano():
    t = "Tamsel.Racing.VolcanoTrackPiece"
    fields = {
        "m_ArrowsRenderer": ref("Arrows", "MeshRenderer"),
        "m_LavaBurst": ref("Mountain/LavaBurst", "ParticleSystem"),
        "m_LavaRipple": ref("Mountain/LavaRipple", "ParticleSystem"),
        "m_CameraShakeStrength": 0.6, "m_MinimumDistance": 10, "m_MaximumDistance": 50,
    }
    mountain = holder("Mountain", [], position=(3.5, 0, 0), children=[
        visual("Cone", position=(0, 2, 0)),
        particles("LavaBurst", [1, 0.35, 0.05, 1], 40, position=(0, 4, 0)),
        particles("LavaRipple", [1, 0.5, 0.1, 0.8], 16, position=(0, 3.6, 0), shape="Hemisphere"),
    ])
    return machine_piece("1x1_Volcano", t, fields, [arrows("Arrows"), mountain])


def wheel_booster():
    return machine_piece("1x1_WheelBooster", "Tamsel.Racing.WheelBoosterTrackPiece", {},
                         [arrows("PR_WheelsBoost_Arrows")])


def aquarium():
    t = "Tamsel.Racing.LoopAudioTrackPieceComponent"
    fields = {"m_StartEvent": "START_LOOP_AQUARIUM", "m_StopEvent": "STOP_LOOP_AQUARIUM"}
    tank = visual("Tank", position=(0, 2.5, 0))
    return machine_piece("1x1_Aquarium", t, fields, [tank])


# ---------------------------------------------------------------- shared content

# ---------------------------------------------------------------- shared content

def jet_controller():
    """Two sweeps, each a state the triggers switch to from anywhere."""
    states, any_state = [], []
    for trigger, state in (("GoingLeft", "SweepLeft"), ("GoingRight", "SweepRight")):
        states.append({"name": state, "motion": "Animation/Clips/WaterJet/" + state})
        any_state.append({"destinationState": state, "duration": 0.25,
                          "conditions": [{"mode": "If", "parameter": trigger}]})
    return {"name": "WaterJet",
            "parameters": [{"name": "GoingLeft", "type": "Trigger"}, {"name": "GoingRight", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "stateMachine": {"defaultState": "SweepLeft",
                                                               "anyStateTransitions": any_state,
                                                               "states": states}}]}


def jet_clip(name, sign):
    return {"name": name, "length": 3, "isLooping": False,
            "curves": [{"path": "", "type": "Transform", "property": "localEulerAngles.y",
                        "keys": [[0, -30 * sign, 0, 0], [3, 30 * sign, 0, 0]]}]}


def arrows_texture():
    """A 16 x 16 arrow pointing along +v, white on clear."""
    def pixel(x, y):
        head = y >= 8 and abs(x - 7.5) <= (15 - y)
        shaft = y < 8 and 5 <= x <= 10
        return (255, 255, 255, 255) if head or shaft else (0, 0, 0, 0)
    return png(16, 16, pixel)


def pieces_and_sequences():
    pieces, sequences = {}, {}
    for make in (bank_vault, police_station, police_station_endless):
        doc, seqs = make()
        pieces[doc["name"]] = doc
        sequences.update(seqs)
    jets, seqs = water_jets()
    pieces.update(jets)
    sequences.update(seqs)
    for doc in (volcano(), wheel_booster(), aquarium()):
        pieces[doc["name"]] = doc
    return pieces, sequences


def pieces():
    return pieces_and_sequences()[0]


def write(root=RESOURCES):
    out = Output(root)
    pieces, sequences = pieces_and_sequences()
    for name, doc in sequences.items():
        out.json(SEQUENCES + name + ".json", doc)
    out.json(JET_CONTROLLER + ".json", jet_controller())
    for name, sign in (("SweepLeft", -1), ("SweepRight", 1)):
        out.json("Animation/Clips/WaterJet/" + name + ".json", jet_clip(name, sign))
    out.json(ARROWS_MATERIAL + ".json",
             {"shader": "Unlit/Transparent", "textures": {"_MainTex": {"resource": ARROWS_TEXTURE, "scale": [1, 1]}}})
    out.bytes(ARROWS_TEXTURE + ".png", arrows_texture())
    out.json("DataAssets/StatsModifiers/JailDoor.json", stats_modifier(6.0, True))
    out.json("DataAssets/StatsModifiers/WaterJet.json", stats_modifier(4.0, True))
    write_pieces(out, pieces)
    return out.written
