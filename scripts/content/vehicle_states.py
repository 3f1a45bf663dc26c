"""Writes the car's state set (resources/RacingMode/Vehicles/Prefabs/VehicleStateSet.json, and its puzzle
variant PuzzleVehicleStateSet.json whose respawn goes back to the start line), the template
every pooled car state machine is made from (the vehicle manager's settings name it): one child per state
id, in the ids' declaration order, each holding the state class the car carries for it with its id, its
interruption list, its retrigger flag and its tuning; and one stat modifier per boost state
(DataAssets/StatsModifiers/Boosts/).

The interruption lists: a state with an empty list lets every id in. The states that must not be cut short
by what happens on the track list what may replace them: the intro and the countdown (only the race's own
steps), the crash and the respawn (what follows them, the default and the race's and builder's own requests), and
the flights (their landings, the crash, an air boost and the race's and builder's own requests). Every
follower of a state is on its list. The boosts, the spins and the wobble restart when asked again.
"""
from .helpers import Output

PATH = "RacingMode/Vehicles/Prefabs/VehicleStateSet.json"
# The puzzle scene's cars: the same set but for the respawn, which takes a car back to the start line.
PUZZLE_PATH = "RacingMode/Vehicles/Prefabs/PuzzleVehicleStateSet.json"
BOOSTS = "DataAssets/StatsModifiers/Boosts/"

# The ids in declaration order with the class each is carried by.
STATES = [
    ("AUTOPILOT", "VehicleAutopilotState"),
    ("TRACK_SPECIFIC_AUTOPILOT", "VehicleAutopilotState"),
    ("NORMAL_RACING", "VehicleNormalRacingState"),
    ("PHYSICS_SIMULATION", "VehiclePhysicsSimulationState"),
    ("AIRBORN", "VehicleAirbornState"),
    ("CRASH", "VehicleCrashState"),
    ("DRAG", "VehicleDragState"),
    ("RESPAWN", "VehicleRespawnState"),
    ("SPEED_BOOST", "VehicleSpeedBoostState"),
    ("TRICK_BOOST", "VehicleTrickBoostState"),
    ("END_DRIFT_BOOST", "VehicleEndDriftBoostState"),
    ("AIR_BOOST", "VehicleAirBoostState"),
    ("KNOCK_OUT", "VehicleKnockOutState"),
    ("STOP", "VehicleStopState"),
    ("STOP_WITH_TIMER", "VehicleTimerStopState"),
    ("JAMMED", "VehicleJammedState"),
    ("SPIKE_JAMMED", "VehicleSpikeJammedState"),
    ("CRUSHED", "VehicleCrushedState"),
    ("WARP_TO_VORTEX", "VehicleWarpToVortexState"),
    ("WRONG_WAY", "VehicleWrongWayState"),
    ("COUNTDOWN", "VehicleCountdownState"),
    ("INTRO", "VehicleState"),
    ("RACE_START_BOOST", "VehicleRaceStartBoostState"),
    ("BOOST_COLLISION", "VehicleBoostCollisionState"),
    ("MT_CRUSHED_COLLISION", "VehicleMTSquashedCollisionState"),
    ("OUT_OF_BOUNDS_COLLISION", "VehicleOutofBoundsCollisionState"),
    ("SPIN_OUT", "VehicleSpinOutState"),
    ("ZIPPER_BOOST", "VehicleSpeedBoostState"),
    ("QUAKE_COLLISION", "VehicleState"),
    ("ROCKET_BOOST", "VehicleSpeedBoostState"),
    ("ROCKET_AIR_BOOST", "VehicleAirBoostState"),
    ("COLLISION_SPIN_OUT", "VehicleSpinOutState"),
    ("COLLISION_WOBBLE", "VehicleWobbleState"),
    ("ENDLESS_BOOST", "VehicleEndlessBoostState"),
    ("TEMP_INVINCIBLE", "VehicleTempInvincibleState"),
    ("ENDLESS_NORMAL_RACING", "VehicleNormalRacingState"),
]

# What the race, the builder and the endless runner ask of any car, whatever it is doing.
MODE_REQUESTS = ["DRAG", "STOP", "WARP_TO_VORTEX", "INTRO", "COUNTDOWN", "AUTOPILOT", "TRACK_SPECIFIC_AUTOPILOT"]
DEFAULTS = ["NORMAL_RACING", "ENDLESS_NORMAL_RACING"]
FLIGHTS = ["PHYSICS_SIMULATION", "AIR_BOOST", "ROCKET_AIR_BOOST", "KNOCK_OUT"]
LANDINGS = DEFAULTS + ["TRICK_BOOST", "WRONG_WAY", "CRASH"]
INTERRUPTED_BY = {
    "INTRO": ["COUNTDOWN", "DRAG", "STOP", "WARP_TO_VORTEX"] + DEFAULTS,
    "COUNTDOWN": ["RACE_START_BOOST", "INTRO", "DRAG", "STOP", "WARP_TO_VORTEX"] + DEFAULTS,
    "CRASH": ["RESPAWN"] + DEFAULTS + MODE_REQUESTS,
    "RESPAWN": LANDINGS + MODE_REQUESTS,
    "AIRBORN": FLIGHTS + LANDINGS + MODE_REQUESTS,
}
for flight in FLIGHTS:
    INTERRUPTED_BY[flight] = FLIGHTS + LANDINGS + ["RESPAWN"] + MODE_REQUESTS
RETRIGGERED = {"SPEED_BOOST", "ZIPPER_BOOST", "ROCKET_BOOST", "TRICK_BOOST", "END_DRIFT_BOOST", "SPIN_OUT",
               "COLLISION_SPIN_OUT", "COLLISION_WOBBLE"}


def boost(multiplier, accelerate, top, decelerate, invulnerable=False):
    fields = {"m_MaxVelocityMultiplier": multiplier, "m_BoostAccelerationDuration": accelerate,
              "m_BoostTopSpeedDuration": top, "m_BoostDecelerationDuration": decelerate}
    if invulnerable:
        fields["m_Invulnerable"] = True
    return {"type": "Tamsel.Racing.StatsModifiers", "fields": fields}


# The boost states' modifiers: the speed multiplier and the phases' seconds.
MODIFIERS = {
    "SpeedBoost": boost(1.5, 0.3, 1.0, 0.5),
    "TrickBoost": boost(1.35, 0.2, 0.6, 0.4),
    "EndDriftBoost": boost(1.25, 0.2, 0.4, 0.4),
    "RaceStartBoost": boost(1.4, 0.2, 0.8, 0.5),
    # Zipper zones and boost pads bring their own modifier: the state's adds nothing.
    "ZipperBoost": boost(1.0, 0.0, 0.0, 0.0),
    "RocketBoost": boost(1.8, 0.2, 1.2, 0.6),
    "EndlessBoost": boost(1.6, 0.3, 3.0, 0.7, invulnerable=True),
    "TempInvincible": boost(1.0, 0.0, 1.5, 0.0, invulnerable=True),
    "AirBoost": boost(1.3, 0.1, 0.6, 0.3),
    "LightweightAirBoost": boost(1.2, 0.1, 0.8, 0.3),
    "RocketAirBoost": boost(1.6, 0.1, 0.8, 0.3),
    "BoostCollisionSlowDown": {"type": "Tamsel.Racing.StatsModifiers",
                               "fields": {"m_VelocityDifference": -3.0, "m_Duration": 0.9,
                                          "m_AutoHandleDuration": True}},
}
BOOST_MODIFIER = {"SPEED_BOOST": "SpeedBoost", "TRICK_BOOST": "TrickBoost", "END_DRIFT_BOOST": "EndDriftBoost",
                  "RACE_START_BOOST": "RaceStartBoost", "ZIPPER_BOOST": "ZipperBoost", "ROCKET_BOOST": "RocketBoost",
                  "ENDLESS_BOOST": "EndlessBoost", "TEMP_INVINCIBLE": "TempInvincible"}
AIR_BOOST_MODIFIER = {"AIR_BOOST": "AirBoost", "ROCKET_AIR_BOOST": "RocketAirBoost"}


def resource(name):
    return {"resource": BOOSTS + name}


def tuning(state_id, state_class):
    """The state's own fields beyond its id, its list and its flag."""
    if state_id in BOOST_MODIFIER:
        return {"m_BoostModifier": resource(BOOST_MODIFIER[state_id])}
    if state_id in AIR_BOOST_MODIFIER:
        return {"m_BoostModifier": resource(AIR_BOOST_MODIFIER[state_id]),
                "m_LightweightBoost": resource("LightweightAirBoost")}
    if state_id == "AIRBORN":
        return {"m_AirBoostModifier": resource("AirBoost")}
    if state_id == "BOOST_COLLISION":
        return {"m_SlowDownStatMod": resource("BoostCollisionSlowDown"), "m_CameraShakeStrength": 1.0,
                "m_CameraShakeDuration": 0.3}
    if state_id == "COLLISION_SPIN_OUT":
        return {"m_FullCircleAmount": 1, "m_SpinOutDuration": 0.9}
    if state_id == "SPIN_OUT":
        return {"m_FullCircleAmount": 2, "m_OversteerDegrees": 25.0}
    if state_id in ("JAMMED", "SPIKE_JAMMED"):
        return {"m_StateDuration": 1.5 if state_id == "JAMMED" else 2.0, "m_CameraFOVMultiplierCurve": ramp(1.0, 0.9),
                "m_CameraLookAheadMultiplierCurve": ramp(1.0, 0.8)}
    if state_id in ("CRUSHED", "MT_CRUSHED_COLLISION"):
        return {"m_StateDuration": 2.0, "m_CrushedAnimationDuration": 0.3, "m_PostCrushedWaitDuration": 1.2,
                "m_RestoredAnimationDuration": 0.5, "m_CameraFOVMultiplierCurve": ramp(1.0, 0.9),
                "m_CameraLookAheadMultiplierCurve": ramp(1.0, 0.8)}
    if state_id == "STOP_WITH_TIMER":
        return {"m_WaitDuration": 0.6}
    return {}


def ramp(start, end):
    """A curve over the state's duration, 0 to 1."""
    return {"keys": [[0.0, start, 0.0, 0.0], [1.0, end, 0.0, 0.0]]}


def state(state_id, state_class):
    fields = {"m_ShowStateIdInEditor": False, "m_VehicleStateID": state_id}
    if state_id in INTERRUPTED_BY:
        fields["m_CanBeInterruptedBy"] = INTERRUPTED_BY[state_id]
    if state_id in RETRIGGERED:
        fields["m_CanRetriggerState"] = True
    fields.update(tuning(state_id, state_class))
    return {"name": state_id, "components": [{"type": "Tamsel.Racing." + state_class, "fields": fields}]}


def template(name="VehicleStateSet", overrides=None):
    overrides = overrides or {}
    return {"name": name, "children": [state(i, overrides.get(i, c)) for i, c in STATES]}


def write(root):
    out = Output(root)
    out.json(PATH, template())
    out.json(PUZZLE_PATH, template("PuzzleVehicleStateSet", {"RESPAWN": "PuzzleVehicleRespawnState"}))
    for name, document in MODIFIERS.items():
        out.json(BOOSTS + name + ".json", document)
    return out.written
