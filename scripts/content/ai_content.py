"""Writes the race's AI: the three driver personas as state graphs (AI/Personas/<Persona>Persona),
each using every driving state with its own weights, lengths and power-ups; the base speed modifier every AI
car races with a copy of (DataAssets/StatsModifiers/AIBaseSpeed); and the AI settings
(DataAssets/Services/AIManager/AIManagerSettings): the personas in the order the persona choice walks (from
the most careful to the most aggressive), the group controller's template with its race-progress curves,
the difficulty's template with its persona and rubber-band curves, and the level change over the winner
margin."""
from .helpers import RESOURCES, Output

STATES = "Tamsel.Rallux.GameScene.AI.AIStateMachine."
GRAPHS = "AI/Personas/"
BASE_SPEED = "DataAssets/StatsModifiers/AIBaseSpeed"
SETTINGS = "DataAssets/Services/AIManager/AIManagerSettings"

# State: (behaviour kind, length in seconds, extra fields).
STATE_KINDS = {
    "Drive": ("DoNothingState", 1.5, {}),
    "Block": ("BlockState", 2.0, {"m_DistanceRange": {"Min": -6.0, "Max": -0.5}}),
    "Overtake": ("OvertakeState", 2.0, {"m_DistanceRange": {"Min": 0.5, "Max": 6.0}, "m_WidthRatioSideOffset": 0.2}),
    "Pickup": ("PickupState", 4.0, {"m_DistanceRange": {"Min": 3.0, "Max": 10.0}}),
    "SlipStream": ("SlipStreamState", 3.0, {"m_DistanceRange": {"Min": 1.0, "Max": 6.0}}),
    "Tackle": ("TackleState", 0.6, {"m_DistanceRange": {"Min": -1.5, "Max": 1.5},
                                    "m_BlockingRange": {"Min": -1.0, "Max": 1.0}}),
    "TackleGuardrail": ("TackleGuardrailState", 0.6, {"m_DistanceRange": {"Min": -1.5, "Max": 1.5},
                                                      "m_BlockingRange": {"Min": -1.0, "Max": 1.0}}),
    "UsePickup": ("UsePickupState", 0.5, {}),
    "UsePickupFreeUpSlot": ("UsePickupFreeUpSlotState", 0.5, {}),
}

# Persona: (kind, {state: fixed weight or (min, max) of a weight that grows with the difficulty},
#           power-ups used, power-ups used to free the slot).
PERSONAS = {
    "Defensive": ("DEFENSIVE",
                  {"Drive": 6, "Block": (2, 5), "Overtake": (1, 3), "Pickup": (2, 4), "SlipStream": (1, 3),
                   "Tackle": 1, "TackleGuardrail": 1, "UsePickup": 5, "UsePickupFreeUpSlot": 2},
                  ["SHIELD", "OIL", "MAGNET"], ["NITRO"]),
    "Opportunist": ("OPPORTUNIST",
                    {"Drive": 4, "Block": (1, 3), "Overtake": (2, 5), "Pickup": (3, 6), "SlipStream": (2, 5),
                     "Tackle": (1, 2), "TackleGuardrail": (1, 2), "UsePickup": 6, "UsePickupFreeUpSlot": 3},
                    ["NITRO", "OIL", "QUAKE", "SHIELD", "ROCKET", "MAGNET"], ["NITRO", "MAGNET"]),
    "Aggressive": ("AGGRESSIVE",
                   {"Drive": 2, "Block": (1, 2), "Overtake": (3, 6), "Pickup": (2, 4), "SlipStream": (2, 4),
                    "Tackle": (2, 6), "TackleGuardrail": (2, 5), "UsePickup": 8, "UsePickupFreeUpSlot": 3},
                   ["ROCKET", "QUAKE", "NITRO", "OIL"], ["SHIELD", "MAGNET"]),
}


def curve(*points):
    """A curve through (time, value) points with straight segments."""
    keys = []
    for i, (time, value) in enumerate(points):
        slope_in = slope_out = 0.0
        if i > 0:
            slope_in = (value - points[i - 1][1]) / (time - points[i - 1][0])
        if i + 1 < len(points):
            slope_out = (points[i + 1][1] - value) / (points[i + 1][0] - time)
        keys.append([time, value, slope_in if i > 0 else slope_out, slope_out if i + 1 < len(points) else slope_in])
    return {"keys": keys}


def value_curves(values):
    return {"m_Curves": [{"m_Value": name, "m_Curve": curve(*points)} for name, points in values]}


def behaviour(state, weight, used, freeing):
    kind, _, extra = STATE_KINDS[state]
    fields = {"m_TriggerName": state, "m_NextStates": [STATE_KINDS[s][0] for s in STATE_KINDS]}
    if isinstance(weight, tuple):
        fields.update({"m_IsValuedBehaviour": True, "m_WeightRange": {"Min": weight[0], "Max": weight[1]}})
    else:
        fields.update({"m_IsValuedBehaviour": False, "m_StateWeight": weight})
    fields.update(extra)
    if state == "UsePickup":
        fields["m_PickupTypes"] = used
    if state == "UsePickupFreeUpSlot":
        fields["m_PickupTypes"] = freeing
    return {"type": STATES + kind, "fields": fields}


def persona_graph(name, weights, used, freeing):
    states = [{"name": state, "motion": state, "behaviours": [behaviour(state, weights[state], used, freeing)]}
              for state in STATE_KINDS]
    # Any state leads to the state whose trigger is set, itself included (a state chosen again starts over).
    transitions = [{"destinationState": state, "duration": 0, "canTransitionToSelf": True,
                    "conditions": [{"mode": "If", "parameter": state}]} for state in STATE_KINDS]
    return {"name": name + "Persona",
            "parameters": [{"name": state, "type": "Trigger"} for state in STATE_KINDS],
            "clips": [{"name": state, "length": length, "isLooping": False}
                      for state, (_, length, _) in STATE_KINDS.items()],
            "layers": [{"name": "Base Layer", "stateMachine": {"defaultState": "Drive", "states": states,
                                                               "anyStateTransitions": transitions}}]}


def settings():
    personas = [{"m_Name": name + "Persona", "m_PersonaType": kind, "m_StateGraph": GRAPHS + name + "Persona"}
                for name, (kind, _, _, _) in PERSONAS.items()]
    return {"type": "AIManagerSettings", "fields": {
        "m_BaseSpeedModifier": {"resource": BASE_SPEED},
        "m_GroupControllerPrefab": {
            # The pack keeps its spread for most of the race and closes up toward the finish.
            "m_RaceProgressValues": value_curves([("m_GroupDistanceMultiplier", [(0.0, 1.0), (0.8, 1.0), (1.0, 0.6)])]),
            "m_GroupDistanceMultiplier": 1.0, "m_StartDelay": 3.0, "m_MaxAcceleration": 2.0},
        "m_AIPersonas": personas,
        "m_NumSlotsPerPersona": 4,
        "m_DifficultyProgression": {
            "m_PersonaProgression": value_curves([
                ("m_DefensiveDifficulty", [(0.0, 0.1), (1.0, 0.6)]),
                ("m_OpportunistDifficulty", [(0.0, 0.2), (1.0, 0.8)]),
                ("m_AggressiveDifficulty", [(0.0, 0.3), (1.0, 0.95)]),
                ("m_SteeringAccuracy", [(0.0, 0.4), (1.0, 0.95)])]),
            # At the low levels the pack races around the human, most of it behind, and can hardly
            # speed up: a human who launches, keeps off the guardrail and fires the power-ups pulls
            # away, while its slowest is still faster than a car scraping the guardrail. The higher the
            # level, the more of it races ahead, the further it swings and the faster it catches up.
            "m_RubberBandProgression": value_curves([
                ("m_GroupDistanceMin", [(0.0, -6.0), (1.0, -1.5)]),
                ("m_GroupDistanceMax", [(0.0, 1.0), (1.0, 4.0)]),
                ("m_RubberBandDistance", [(0.0, 2.0), (1.0, 4.0)]),
                ("m_VelocityCorrectionMin", [(0.0, -1.5), (1.0, -0.8)]),
                ("m_VelocityCorrectionMax", [(0.0, 0.3), (1.0, 1.5)])]),
            "m_StartingDifficulty": 4, "m_MaxDifficulty": 20},
        # A big human win raises the level by two, a close race leaves it, a big loss lowers it by two.
        "m_DifficultyChange": curve((-20.0, -2.0), (-5.0, -1.0), (0.0, 0.0), (5.0, 0.5), (20.0, 2.0)),
    }}


def write(root=RESOURCES):
    out = Output(root)
    for name, (_, weights, used, freeing) in PERSONAS.items():
        out.json(GRAPHS + name + "Persona.json", persona_graph(name, weights, used, freeing))
    out.json(BASE_SPEED + ".json", {"type": "Tamsel.Racing.StatsModifiers",
                                    "fields": {"m_VelocityDifference": 0.0, "m_AutoHandleDuration": False}})
    out.json(SETTINGS + ".json", settings())
    return out.written
