"""Assets the game addresses by name, written as data: sprite folders, sprite libraries,
animator controllers with their clips and events, emitter profiles, fonts, sound banks
and the guide buttons of the tutorial."""

from .design import (HERO_COUNT, WINGS, NORMAL_ENEMIES, BOSSES, TRAINING_DUMMY, PROJECTILE_COUNT,
                     EXPLOSION_COUNT, RUNE_KINDS, SOUL_WEAPON_KINDS, WEAPONS, ARMOURS, RELICS, DUNGEONS,
                     SPECIAL_PROFILES, ENEMY_SKILL_IDS)
from .names import ATTRIBUTE_NAMES, HERO_NAMES, CLASSES, ELEMENTS
from .tables import PROFILE_SHAPES
from . import tutorials

EMITTER_PROFILE_NAMES = [
    "SKILL_BOOMERANG", "SKILL_BUSTER", "SKILL_BUSTER_FAST", "SKILL_BUSTER_MEDIUM", "SKILL_DANCING_KNIFE",
    "SKILL_FIXED", "SKILL_FIXED_AROUND_PLAYER_BACK", "SKILL_FIXED_BACK", "SKILL_FIXED_BACK_FIRE_LASER",
    "SKILL_FIXED_JUSTIFY_BACK", "SKILL_FIXED_SECTOR", "SKILL_HOMING_SLOW", "SKILL_HOMING_SLOW_BACK",
    "SKILL_HOMING_SLOW_FRONT", "SKILL_HOMING_SLOW_TO_PLAYER", "SKILL_HOMING_TO_PLAYER", "SKILL_ICE_STARS",
    "SKILL_IMPALE", "SKILL_IMPALE_EIGHT", "SKILL_IMPALE_THREE", "SKILL_LINEAR", "SKILL_LINEAR_BACK",
    "SKILL_LINEAR_BACK_TO_ZERO", "SKILL_LINEAR_FIRE_BITE", "SKILL_LINEAR_FIRE_GOBLIN",
    "SKILL_LINEAR_BACK_TO_ZERO_EARTH_MINE", "SKILL_LINEAR_BACK_TO_ZERO_LIFETIME", "SKILL_LINEAR_ELECTRIC_BULLET",
    "SKILL_LINEAR_FIGHTER_GOBLIN", "SKILL_LINEAR_SECTOR_WIND_SWEEP", "SKILL_LINEAR_THREE_IN_A_ROW",
    "SKILL_NOVA_DARK_CROSS", "SKILL_NOVA_FIRE_SLASH", "SKILL_NOVA_ICE_SLASH", "SKILL_NOVA_POISON",
    "SKILL_NOVA_POISON_EVIL_VINE", "SKILL_ROTATE_AROUND_PLAYER", "SKILL_ROTATE_AROUND_PLAYER_BACK_SCALE_UP",
    "SKILL_ROTATE_AROUND_PLAYER_HOLY_SWORDS", "SKILL_ROTATE_AROUND_PLAYER_SCALE_UP", "SPECIAL_LINEAR",
    "SPECIAL_FIXED_BACK", "SPECIAL_HOMING_FAST", "SPECIAL_LINEAR_SECTOR", "SPECIAL_ROTATE_AROUND_PLAYER_SCALE_UP",
]

FONTS = {
    "PF_StarDust_S_Bold SDF": ["en", "ko"],
    "Garuda-Book SDF": ["th"],
    "NotoSansCJKjp-Regular SDF": ["ja", "zhs", "zht", "fr", "de"],
}

# Sound banks: name -> number of sounds (ids 0 .. n-1; id 0 is silence where a table means "none").
SOUND_BANKS = {"UI": 33, "Player": 6, "Enemy": 12, "Projectile": 16, "Hit": 25, "Explosion": 17, "Skill": 12,
               "Etc": 2, "MainMusic": 11, "ShopMusic": 1, "Ambience": 3}
# How each effect bank is mixed: its volume over the clips' own, and how many voices of one sound ring
# at once. Interface sounds are one-shots (a repeat starts the sound again); the battle's many bullets
# and hits sit under the music; the boss horn and the level start ring alone.
SOUND_BANK_MIX = {"UI": (0.9, 1), "Player": (0.9, 2), "Enemy": (0.7, 3), "Projectile": (0.35, 3), "Hit": (0.55, 3),
                  "Explosion": (0.6, 3), "Skill": (0.8, 2), "Etc": (1.0, 1), "Footstep": (0.4, 1)}


def emitter_profile(index, name):
    """Pattern parameters of one profile; counts, speed, range and lifetime come from the skill."""
    parts = name.split("_")
    family = parts[1]
    pattern = {"BOOMERANG": "Boomerang", "BUSTER": "Burst", "DANCING": "Spread", "FIXED": "Fixed",
               "HOMING": "Homing", "ICE": "Radial", "IMPALE": "Impale", "LINEAR": "Linear", "NOVA": "Nova",
               "ROTATE": "Orbit"}[family]
    backward = "BACK" in parts and "BACK_TO_ZERO" not in name
    return {
        "name": name, "index": index, "pattern": pattern,
        "aim": "Behind" if backward else ("Player" if "TO_PLAYER" in name else "Target"),
        "spread": "Sector" if "SECTOR" in name else ("Circle" if pattern in ("Radial", "Nova", "Orbit") or "JUSTIFY" in name
                                                    or "EIGHT" in name or "AROUND" in name else "Skill"),
        "speedScale": 1.6 if "FAST" in name else (0.6 if "SLOW" in name else 1.0),
        "deceleration": 1.0 if "BACK_TO_ZERO" in name else 0.0,
        "homingTurnDegPerSec": 240 if "FAST" in name else (120 if pattern == "Homing" else 0),
        "orbitDegPerSec": 100 if pattern == "Orbit" else 0,
        "scaleUpPerSec": 0.5 if "SCALE_UP" in name else 0.0,
        "returnsToCaster": pattern == "Boomerang",
        "followsCaster": pattern in ("Orbit",) or "AROUND_PLAYER" in name,
        "inARow": 3 if "THREE_IN_A_ROW" in name else 1,
        "playsFlyingSound": True,
    }


def state(name, clip, length, loop=False, events=(), behaviours=()):
    return {"name": name, "clip": clip, "length": length, "loop": loop,
            "events": [dict(e) for e in events], "behaviours": list(behaviours)}


def ev(time, function, **arg):
    e = {"time": round(time, 3), "function": function}
    e.update(arg)
    return e


def hero_controller():
    return {
        "name": "CHAMP_Main",
        "parameters": [{"name": "Alive", "type": "Bool", "default": True}, {"name": "Run", "type": "Bool"},
                       {"name": "Dash", "type": "Bool"}, {"name": "Special", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [
            state("Idle", "Idle", 0.8, loop=True),
            state("Run", "Run", 0.6, loop=True, events=[ev(0.15, "PlayPlayerFootstep"), ev(0.45, "PlayPlayerFootstep")]),
            state("Dash", "Dash", 0.3, events=[ev(0.0, "PlayPlayerSound", intArg=5)]),
            state("Special", "Special", 0.9, events=[ev(0.1, "PlayPlayerSound", intArg=3), ev(0.35, "CameraShakeSmallExplosion")],
                  behaviours=["PlayerSpecialBehaviour"]),
            state("Death", "Death", 1.0, events=[ev(0.0, "PlayPlayerSound", intArg=4)]),
        ],
        "transitions": [
            {"from": "Any", "to": "Death", "when": [["Alive", "IsFalse"]]},
            {"from": "Any", "to": "Special", "when": [["Special", "Triggered"]]},
            {"from": "Any", "to": "Dash", "when": [["Dash", "IsTrue"]]},
            {"from": "Idle", "to": "Run", "when": [["Run", "IsTrue"]]},
            {"from": "Run", "to": "Idle", "when": [["Run", "IsFalse"]]},
            {"from": "Dash", "to": "Idle", "when": [["Dash", "IsFalse"]]},
            {"from": "Special", "to": "Idle", "when": [["ExitTime", "AtEnd"]]},
        ],
    }


def run_idle_controller(name, idle, run):
    """Standing or running by the "Run" flag; `idle` and `run` are the two looping states."""
    return {"name": name, "parameters": [{"name": "Run", "type": "Bool"}], "defaultState": "Idle",
            "states": [idle, run],
            "transitions": [{"from": "Idle", "to": "Run", "when": [["Run", "IsTrue"]]},
                            {"from": "Run", "to": "Idle", "when": [["Run", "IsFalse"]]}]}


def wing_controller(name, flat):
    return run_idle_controller(name, state("Idle", "WingIdle", 1.0, loop=True),
                               state("Run", "WingFlat" if flat else "WingFlap", 0.5, loop=True))


def hero_ui_controller():
    """The hero figure of the screens: the battle's standing and running clips, without their sounds."""
    return run_idle_controller("CHAMP_Main_UI", state("Idle", "Idle", 0.8, loop=True), state("Run", "Run", 0.6, loop=True))


# The gap-info row's icon kinds, in the order of its "IconType" parameter.
GAP_INFO_ICONS = ["PowerUp", "PowerDown", "HealthUp", "HealthDown"]


def gap_info_icon_controller():
    """Waits on an empty clip until "IconType" names the stat and the way it went, then loops that icon."""
    return {"name": "GapInfoIcon", "parameters": [{"name": "IconType", "type": "Int", "default": -1}],
            "defaultState": "Start",
            "states": [state("Start", "Empty", 0.0)] + [state(k, k, 0.8, loop=True) for k in GAP_INFO_ICONS],
            "transitions": [{"from": "Start", "to": k, "when": [["IconType", "Equals", i]]}
                            for i, k in enumerate(GAP_INFO_ICONS)]}


def enemy_controller(name, patterns):
    """One cast state per action pattern index; casts end with ExitCasting, which clears Casting.
    Death is checked before every other move, so an enemy dying mid-cast or mid-dash falls."""
    states = [state("Idle", "Idle", 0.8, loop=True), state("Run", "Run", 0.6, loop=True)]
    transitions = [{"from": "Any", "to": "Death", "when": [["Alive", "IsFalse"]]},
                   {"from": "Idle", "to": "Run", "when": [["Run", "IsTrue"]]},
                   {"from": "Run", "to": "Idle", "when": [["Run", "IsFalse"]]}]
    for i, p in enumerate(patterns):
        kind = p.split("/")[0]
        if kind == "Casting":
            st = state("Casting_%d" % i, "Cast", 0.8, events=[ev(0.1, "FaceToPlayer"), ev(0.35, "CastingToPlayer"),
                                                                ev(0.8, "ExitCasting")])
        elif kind == "Melee":
            st = state("Casting_%d" % i, "Attack", 0.7, events=[ev(0.05, "StopAndFaceToPlayer"), ev(0.3, "MeleeImpactOn"),
                                                                  ev(0.45, "MeleeImpactOff"), ev(0.7, "ExitCasting")])
        else:
            continue
        states.append(st)
        transitions.append({"from": "Any", "to": st["name"], "when": [["Casting", "IsTrue"], ["CastingIdx", "Equals", i]]})
        transitions.append({"from": st["name"], "to": "Idle", "when": [["Casting", "IsFalse"]]})
    if any(p.startswith("DashForward") for p in patterns):
        states.append(state("Dash", "Dash", 0.4, events=[ev(0.0, "EnableDodgeAll"), ev(0.4, "DisableDodgeAll")]))
        transitions.append({"from": "Any", "to": "Dash", "when": [["Dash", "IsTrue"]]})
        transitions.append({"from": "Dash", "to": "Idle", "when": [["Dash", "IsFalse"]]})
    states.append(state("Death", "Death", 0.6, events=[ev(0.0, "DisableDamageCollider"), ev(0.0, "DisableBottomShadow")]))
    return {"name": name, "parameters": [{"name": "Alive", "type": "Bool", "default": True}, {"name": "Run", "type": "Bool"},
                                         {"name": "Dash", "type": "Bool"}, {"name": "Casting", "type": "Bool"},
                                         {"name": "CastingIdx", "type": "Int"}],
            "defaultState": "Idle", "states": states, "transitions": transitions}


def projectile_controller(pid, sound, one_target):
    """A bullet that is ready to explode ends at its next contact, whatever its skill says; only the
    bullets whose skill ends them on their first hit are ready from the start. The others pass
    through targets (their penetration counts down) or, robust, never end on a hit."""
    events = [ev(0.0, "ImpactOn"), ev(0.0, "PlayFlyingSfx")]
    if one_target:
        events.append(ev(0.0, "EnableReadyToExplode"))
    return {"name": "PROJE_%03d" % pid, "parameters": [], "defaultState": "Fly",
            "states": [state("Fly", "Fly", 0.5, loop=True, events=events)],
            "transitions": [], "flyingSound": sound}


def explosion_controller(xid):
    return {"name": "EXPLO_%03d" % xid, "parameters": [], "defaultState": "Burst",
            "states": [state("Burst", "Burst", 0.4, events=[ev(0.0, "PlayExplosionSfx")]),
                       state("End", "Empty", 0.0, behaviours=["ExplosionResetBehaviour"])],
            "transitions": [{"from": "Burst", "to": "End", "when": [["ExitTime", "AtEnd"]]}]}


def simple_controller(name, states):
    return {"name": name, "parameters": [], "defaultState": states[0]["name"], "states": states, "transitions": []}


def animators(character_rows, skill_rows):
    out = [hero_controller(), wing_controller("WING_Main", False), wing_controller("WING_MainFlat", True),
           wing_controller("WING_Main_UI", False), wing_controller("WING_MainFlat_UI", True), hero_ui_controller(),
           gap_info_icon_controller(),
           simple_controller("SPEAKER_MysteriousMan", [state("Talk", "Talk", 1.2, loop=True)]),
           simple_controller("TouchEffect", [state("TouchEffect", "TouchEffect", 0.35)])]
    for row in character_rows:
        rid = row["ID"]
        if rid.startswith("ENORM") or rid.startswith("EBOSS"):
            patterns = [] if row["ACTION_PATTERNS"] == "null" else row["ACTION_PATTERNS"].split(",")
            out.append(enemy_controller(rid, patterns))
    one_target = {int(row["PROJECTILE_ID"]) for row in skill_rows if row["TARGETING_TYPE"] == "OneTarget"}
    for pid in range(PROJECTILE_COUNT):
        out.append(projectile_controller(pid, 1 + pid % 12, pid in one_target))
    for xid in range(EXPLOSION_COUNT):
        out.append(explosion_controller(xid))
    return out


def sprite_library(name, categories):
    # A frame's sprite is named by its set, category and label, so every body draws its own picture.
    return {"name": name, "categories": {c: ["%s/%s/Cut_%d" % (name, c, i) for i in range(n)]
                                         for c, n in categories.items()}}


def sprite_libraries():
    libs = [sprite_library("CHAMP_%03d" % i, {"Idle": 4, "Run": 6, "Dash": 2, "Special": 6, "Death": 4})
            for i in range(1, HERO_COUNT + 1)]
    libs += [sprite_library("WING_%03d" % i, {"Idle": 4, "Run": 4}) for i in range(1, WINGS + 1)]
    libs += [sprite_library("EmotionBubbleIcon_%03d" % i, {"Idle": 3}) for i in range(3)]
    libs.append(sprite_library("GapInfoIcon", {k: 2 for k in GAP_INFO_ICONS}))
    return libs


def icon_names(trait_stats, reward_icon_extras):
    icons = ["GEM", "Icon_QuestionMark", "PRD", "MonthlyPassTicket", "AdCount", "Notification_Normal",
             "Notification_Ad", "x-close-red", "kelvaran_square", "icon_refresh_24x24", "icon_add_24x24",
             "Debuff_Slow", "LOOT_Gold", "LOOT_FarmingChest", "Booster_On", "Booster_Off", "Booster", "RemoveAd",
             "kelvaran.pack.booster", "kelvaran.pack.adfree",
             "SkillDockFoldedObjMask_Hex", "SkillDockFoldedObjMask_Circle"]
    icons += ["%s_%s" % (shape, size) for shape in ("circle", "hex") for size in ("24x24", "28x28", "32x32")]
    icons += ["HonorBox_%d" % i for i in (1, 2, 3)] + ["Buff_%s" % b for b in ("Power", "Health", "Gold")]
    icons += ["DungeonKey_%d" % i for i in range(len(DUNGEONS))]
    icons += ["Item_%s" % k for k in ("HonorMedal", "TraitPoint", "MemoryOfHero", "FarmingChest", "SoulFire",
                                      "SoulPowder", "DarkMemory")]
    icons += ["MON_%03d" % i for i in range(9)]
    icons += ["GoldPack_%s" % h for h in sorted(reward_icon_extras["GoldPack"], key=int)]
    icons += ["Runes_%d" % (i + 5) for i in range(1, RUNE_KINDS + 1)]
    icons += ["skill_icons%d" % i for i in range(PROJECTILE_COUNT)]
    icons += ["EW_%03d" % i for i in range(1, WEAPONS + 1)] + ["EA_%03d" % i for i in range(1, ARMOURS + 1)]
    icons += ["RL_%03d" % i for i in range(1, RELICS + 1)] + ["WG_%03d" % i for i in range(1, WINGS + 1)]
    icons += ["SB_%03d" % i for i in range(1, 25)] + ["SA_%03d" % i for i in range(1, 25)]
    icons += ["HR_%03d" % i for i in range(1, HERO_COUNT + 1)]
    icons += ["CHAMP_%s" % HERO_NAMES[i]["en"] for i in range(1, HERO_COUNT + 1)]
    icons += ["SW_%03d" % i for i in range(1, SOUL_WEAPON_KINDS + 1)]
    icons += ["GR_%03d" % i for i in range(1, 12)]
    icons += ["TR_%s" % s for s in sorted(set(trait_stats))]
    icons += ["SynergyIcons_%d" % i for i in range(len(ATTRIBUTE_NAMES))]
    icons += ["max_synergy_icon_%s" % n for n in ATTRIBUTE_NAMES[1:]]
    icons += ["CharacterBottom_%d" % i for i in (1, 2, 3)]
    icons += ["BuffItem_%03d" % i for i in range(6)]
    icons += ["RankerMedal_%d" % i for i in (1, 2, 3)]
    icons += ["PKG_%03d" % i for i in range(1, 7)]
    icons += ["CP_Scene_%02d" % i for i in (1, 2)]
    icons += ["SkillDockEntryFrame_%s_%s" % (shape, part) for shape in ("Hex", "Circle")
              for part in ("Whole", "Half_Left", "Half_Right", "Three_0", "Three_1", "Three_2", "Whole_Main")]
    icons += ["NPC_%s" % n for n in ("MysteriousMan", "Swords", "Bonfire", "Merchant", "NoticeBoard", "Chest", "Gate")]
    return sorted(set(icons))


def grounds():
    return ["GroundDefault", "GroundTraining"] + ["Ground" + d for d in DUNGEONS]


def guide_buttons():
    return [{"buttonId": b, "direction": d} for b, d in sorted(tutorials.GUIDE_BUTTONS.items())]


def sound_banks():
    """The effect banks with their mix, the music lists as plain lists of clips."""
    lists = {bank: ["%s_%03d" % (bank, i) for i in range(n)] for bank, n in SOUND_BANKS.items()} | {
        "Footstep": ["000_PlayerFootstep"]}
    return {bank: {"sounds": sounds, "volume": SOUND_BANK_MIX[bank][0], "voices": SOUND_BANK_MIX[bank][1]}
            if bank in SOUND_BANK_MIX else sounds for bank, sounds in lists.items()}
