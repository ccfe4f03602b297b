"""Builders of the game-data tables. Every builder returns a list of row dicts whose
keys are the column names and whose cells are texts, in the row order the game reads."""

from . import curves
from .design import (
    HERO_COUNT, STARTING_HERO, STARTING_HERO_SPECIAL_COOLDOWN, MONTHLY_PASS_HEROES, SHADOW_HEROES, PROGRESS_HEROES, HERO_POOLS,
    IDLE_SKILLS_PER_KIND, WEAPONS, ARMOURS, RELICS, WINGS, ENEMY_LEVEL_CAP, SUMMON_LEVELS,
    ACTIVE_SKILL_ID0, SPECIAL_SKILLS, MAX_ELEMENT_SKILL0, ENEMY_SKILL_IDS, BASIC_PROFILES,
    ACTIVE_PROFILES, SPECIAL_PROFILES, MAX_ELEMENT_PROFILES, ENEMY_PROFILES,
    BASIC_POWER_BY_TIER, ACTIVE_POWER_BY_TIER, SPECIAL_POWER, MAX_ELEMENT_POWER, GROWTH,
    STAGE_WAVES, DUNGEONS, DUNGEON_BOSSES, DUNGEON_ESCORTS, NORMAL_ENEMIES, BOSSES,
    TRAINING_DUMMY, PROJECTILE_COUNT, EXPLOSION_COUNT, BOSS_ENTRANCE_EXPLOSION, OFFER_SCENARIOS,
)
from .names import ELEMENTS, CLASSES


def num(x):
    """Cell text of a number in the en-US form, without a needless trailing '.0'."""
    if isinstance(x, bool):
        return "1" if x else "0"
    if isinstance(x, int):
        return str(x)
    text = repr(float(x))
    if "e" in text or "E" in text:  # plain digits only: the cells are read by en-US number parsers
        text = ("%.12f" % float(x)).rstrip("0").rstrip(".")
    if text.endswith(".0"):
        text = text[:-2]
    return text


def flag(b):
    return "1" if b else "0"


def cells(row):
    return {k: (v if isinstance(v, str) else num(v)) for k, v in row.items()}


# ----------------------------------------------------------------------------- heroes

def hero_element(i):
    return ELEMENTS[(i - 1) % 10]


def hero_class(i):
    return CLASSES[(i - 1) // 10]


def hero_source(i):
    if i == STARTING_HERO:
        return "Starting"
    if i in MONTHLY_PASS_HEROES:
        return "MonthlyPass"
    if i in SHADOW_HEROES:
        return "Event"
    if i in PROGRESS_HEROES:
        return "Progress"
    return "Summon"


def summon_heroes():
    return [i for i in range(1, HERO_COUNT + 1) if hero_source(i) == "Summon"]


def hero_pool(i):
    pool = summon_heroes()
    if i not in pool:
        return 0
    return 1 + pool.index(i) * HERO_POOLS // len(pool)


def hero_tier_rank(i):
    """0 for the weakest heroes; pools and special sources rank higher."""
    if hero_source(i) == "Summon":
        return hero_pool(i) - 1
    return {"Starting": 0, "Progress": 1, "MonthlyPass": 4, "Event": 5}[hero_source(i)]


def character_rows():
    rows = []
    base = dict(MAX_HP=1, SP_BASE_COOLDOWN=12, DEFEND_MULTIPLIER=0, MOVE_TYPE="Neutral", MOVE_SPEED=5,
                CRI_MULTIPLIER=1.5, CRI_CHANCE=0.05, DISTANCE_RADIUS=6, MODEL_OFFSET_Y=0.9,
                COL_OFFSET_Y=0.6, WING_OFFSET_Y=1.05, IS_WING_FLAT_RUN=0, RADIUS=0.45, TEXT_OFFSET=2.2,
                SHADOW_SIZE=1, SHADOW_OFFSET=0, DAMAGED_EXPLOSION_ID=26, DEATH_SFX_ID=0, MASS=1,
                ACTION_PATTERNS="null")
    rows.append(cells(dict(ID="CHAMP_000", GROUP=0, ATTRIBUTES="null", SOURCE_TYPE="NoneType", **base)))
    for i in range(1, HERO_COUNT + 1):
        r = dict(base)
        rank = hero_tier_rank(i)
        cooldown = STARTING_HERO_SPECIAL_COOLDOWN if i == STARTING_HERO else 14 - rank
        r.update(SP_BASE_COOLDOWN=cooldown, DEFEND_MULTIPLIER=0.02 * rank,
                 CRI_CHANCE=round(0.05 + 0.01 * rank, 2),
                 WING_OFFSET_Y=1.05 if i % 3 else 0.95, IS_WING_FLAT_RUN=1 if i % 4 == 0 else 0,
                 SHADOW_SIZE=1 + (1 if hero_class(i) in ("Knight", "Warrior") else 0))
        rows.append(cells(dict(ID="CHAMP_%03d" % i, GROUP=hero_pool(i),
                               ATTRIBUTES="%s/%s" % (hero_element(i), hero_class(i)),
                               SOURCE_TYPE=hero_source(i), **r)))
    for e in range(NORMAL_ENEMIES):
        rows.append(cells(dict(ID="ENORM_%03d" % e, GROUP=0, **normal_enemy(e))))
    for b in range(BOSSES):
        rows.append(cells(dict(ID="EBOSS_%03d" % b, GROUP=0, **boss(b))))
    return rows


def enemy_skill(n):
    return ENEMY_SKILL_IDS[n % len(ENEMY_SKILL_IDS)]


MELEE = "Melee/0/1/1.6/1.6/0/0.3|0|0.8|0|1.2|1.2"


def normal_enemy(e):
    element = ELEMENTS[e % 10]
    if e == TRAINING_DUMMY:
        return dict(ATTRIBUTES="null", SOURCE_TYPE="NoneType", MAX_HP=100, SP_BASE_COOLDOWN=0,
                    DEFEND_MULTIPLIER=0, MOVE_TYPE="Neutral", MOVE_SPEED=-1, CRI_MULTIPLIER=0,
                    CRI_CHANCE=0, DISTANCE_RADIUS=0, MODEL_OFFSET_Y=0.8, COL_OFFSET_Y=0.5,
                    WING_OFFSET_Y=0, IS_WING_FLAT_RUN=0, RADIUS=0.5, TEXT_OFFSET=2.0, SHADOW_SIZE=1,
                    SHADOW_OFFSET=0, DAMAGED_EXPLOSION_ID=0, DEATH_SFX_ID=0, MASS=1000,
                    ACTION_PATTERNS="null")
    style = e % 4
    if style == 0:     # brawler: walks in and strikes
        move, speed, patterns = "Offensive", 3.2, MELEE
    elif style == 1:   # archer: comes within its range, keeps its distance and shoots (an archer that
        # only backed off would stand out of reach of a leader who does not walk yet)
        move, speed, patterns = "Neutral", 2.6, "Casting/%d/1/3/9/0/0.4" % enemy_skill(e)
    elif style == 2:   # skirmisher: dashes at the player, then strikes
        move, speed = "Neutral", 3.0
        patterns = "DashForward/0/1/5/7/0/12|0.35|-20|0.3|0.4|1," + MELEE
    else:              # caster: shoots and strikes when close
        move, speed = "Neutral", 2.8
        patterns = "Casting/%d/1/4/8/0/0.5,%s" % (enemy_skill(e + 7), MELEE)
    return dict(ATTRIBUTES=element, SOURCE_TYPE="NoneType", MAX_HP=round(0.8 + 0.05 * (e % 7), 2),
                SP_BASE_COOLDOWN=0, DEFEND_MULTIPLIER=0, MOVE_TYPE=move, MOVE_SPEED=speed,
                CRI_MULTIPLIER=0.5, CRI_CHANCE=0.02, DISTANCE_RADIUS=6 if style == 1 else 2,
                MODEL_OFFSET_Y=0.7, COL_OFFSET_Y=0.5, WING_OFFSET_Y=0, IS_WING_FLAT_RUN=0,
                RADIUS=0.4, TEXT_OFFSET=1.8, SHADOW_SIZE=1, SHADOW_OFFSET=0,
                DAMAGED_EXPLOSION_ID=1 + e % 10, DEATH_SFX_ID=1 + e % 4, MASS=1, ACTION_PATTERNS=patterns)


def boss(b):
    element = ELEMENTS[b % 10]
    patterns = ",".join([
        "Casting/%d/1/4/12/0/0.6" % enemy_skill(2 * b + 1),
        "Casting/%d/1/7/10/0/0.8" % enemy_skill(2 * b + 2),
        "DashForward/0/1.5/8/10/0/14|0.4|-25|0.4|0.6|1",
        "Melee/0/2/2.5/2.4/0/0.5|0|1.4|0|2.4|2.4",
    ])
    return dict(ATTRIBUTES=element, SOURCE_TYPE="NoneType", MAX_HP=round(1.0 + 0.02 * (b % 8), 2),
                SP_BASE_COOLDOWN=0, DEFEND_MULTIPLIER=0, MOVE_TYPE="Neutral", MOVE_SPEED=2.4,
                CRI_MULTIPLIER=0.5, CRI_CHANCE=0.05, DISTANCE_RADIUS=4, MODEL_OFFSET_Y=1.6,
                COL_OFFSET_Y=1.0, WING_OFFSET_Y=0, IS_WING_FLAT_RUN=0, RADIUS=1.1, TEXT_OFFSET=3.6,
                SHADOW_SIZE=3, SHADOW_OFFSET=1.2, DAMAGED_EXPLOSION_ID=11 + b % 10, DEATH_SFX_ID=5,
                MASS=20, ACTION_PATTERNS=patterns)


# ----------------------------------------------------------------------------- skills

# Shape of each emitter profile: casting, starting, targeting, facing, speed, range, duration,
# projectile count, multiple type, angle, repeats, repeat term, penetrate, flags.
PROFILE_SHAPES = {
    "SKILL_BOOMERANG": ("Nearest", "Self", "MultiTarget", 1, 14, 9, 1.6, 1, "Single", 0, 1, 0, 99, "robust"),
    "SKILL_BUSTER": ("Nearest", "Self", "OneTarget", 1, 16, 12, 1.2, 1, "Single", 0, 3, 0.12, 0, ""),
    "SKILL_BUSTER_FAST": ("Nearest", "Self", "OneTarget", 1, 22, 12, 0.9, 1, "Single", 0, 4, 0.08, 0, ""),
    "SKILL_BUSTER_MEDIUM": ("Nearest", "Self", "OneTarget", 1, 12, 11, 1.3, 1, "Single", 0, 2, 0.18, 0, ""),
    "SKILL_DANCING_KNIFE": ("Nearest", "Self", "OneTarget", 1, 15, 9, 1.0, 3, "Angle", 20, 1, 0, 1, ""),
    "SKILL_FIXED": ("RandomTargetInRange", "Target", "MultiTarget", 0, 0, 8, 0.6, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_FIXED_AROUND_PLAYER_BACK": ("Caster", "Self", "MultiTarget", 0, 0, 4, 3.0, 4, "Justify", 90, 1, 0, 99, "timer"),
    "SKILL_FIXED_BACK": ("Caster", "Self", "MultiTarget", 0, 0, 5, 1.0, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_FIXED_BACK_FIRE_LASER": ("Nearest", "Self", "MultiTarget", 1, 0, 12, 1.2, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_FIXED_JUSTIFY_BACK": ("Caster", "Self", "MultiTarget", 0, 0, 5, 1.5, 6, "Justify", 60, 1, 0, 99, "timer"),
    "SKILL_FIXED_SECTOR": ("Nearest", "Self", "MultiTarget", 1, 0, 6, 0.5, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_HOMING_SLOW": ("Nearest", "Self", "OneTarget", 1, 7, 14, 3.0, 2, "Angle", 30, 1, 0, 0, ""),
    "SKILL_HOMING_SLOW_BACK": ("Nearest", "Self", "OneTarget", 0, 7, 14, 3.0, 4, "Justify", 90, 1, 0, 0, ""),
    "SKILL_HOMING_SLOW_FRONT": ("Nearest", "Self", "OneTarget", 1, 7, 14, 3.0, 3, "Angle", 25, 1, 0, 0, ""),
    "SKILL_HOMING_SLOW_TO_PLAYER": ("Nearest", "Self", "OneTarget", 1, 5, 14, 4.0, 1, "Single", 0, 1, 0, 0, ""),
    "SKILL_HOMING_TO_PLAYER": ("Nearest", "Self", "OneTarget", 1, 8, 14, 3.0, 1, "Single", 0, 1, 0, 0, ""),
    "SKILL_ICE_STARS": ("Caster", "Self", "OneTarget", 0, 10, 10, 1.2, 8, "Justify", 45, 1, 0, 0, ""),
    "SKILL_IMPALE": ("Nearest", "Target", "MultiTarget", 0, 0, 10, 0.7, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_IMPALE_EIGHT": ("Caster", "Self", "MultiTarget", 0, 0, 8, 0.8, 8, "Justify", 45, 1, 0, 99, "timer"),
    "SKILL_IMPALE_THREE": ("Nearest", "Target", "MultiTarget", 0, 0, 10, 0.7, 3, "RandomCircular", 0, 1, 0, 99, "timer"),
    "SKILL_LINEAR": ("Nearest", "Self", "OneTarget", 1, 15, 12, 1.0, 1, "Single", 0, 1, 0, 0, ""),
    "SKILL_LINEAR_BACK": ("Back", "Self", "OneTarget", 1, 15, 12, 1.0, 1, "Single", 0, 1, 0, 0, ""),
    "SKILL_LINEAR_BACK_TO_ZERO": ("Nearest", "Self", "MultiTarget", 1, 12, 9, 2.0, 1, "Single", 0, 1, 0, 3, ""),
    "SKILL_LINEAR_FIRE_BITE": ("Nearest", "Self", "MultiTarget", 1, 13, 10, 1.0, 1, "Single", 0, 1, 0, 2, ""),
    "SKILL_LINEAR_FIRE_GOBLIN": ("Nearest", "Self", "OneTarget", 1, 9, 12, 1.6, 1, "Single", 0, 1, 0, 0, ""),
    "SKILL_LINEAR_BACK_TO_ZERO_EARTH_MINE": ("RandomDirection", "Self", "MultiTarget", 0, 8, 7, 4.0, 3, "RandomCircular", 0, 1, 0, 99, "zero"),
    "SKILL_LINEAR_BACK_TO_ZERO_LIFETIME": ("Nearest", "Self", "MultiTarget", 1, 10, 9, 3.0, 1, "Single", 0, 1, 0, 99, "zero"),
    "SKILL_LINEAR_ELECTRIC_BULLET": ("Nearest", "Self", "OneTarget", 1, 20, 13, 0.8, 1, "Single", 0, 2, 0.1, 1, ""),
    "SKILL_LINEAR_FIGHTER_GOBLIN": ("Nearest", "Self", "OneTarget", 1, 10, 11, 1.4, 2, "Angle", 15, 1, 0, 0, ""),
    "SKILL_LINEAR_SECTOR_WIND_SWEEP": ("Nearest", "Self", "MultiTarget", 1, 12, 9, 0.9, 5, "Angle", 12, 1, 0, 99, "robust"),
    "SKILL_LINEAR_THREE_IN_A_ROW": ("Nearest", "Self", "OneTarget", 1, 16, 12, 1.0, 1, "Single", 0, 3, 0.15, 0, ""),
    "SKILL_NOVA_DARK_CROSS": ("Caster", "Self", "MultiTarget", 0, 0, 7, 0.8, 4, "Justify", 90, 1, 0, 99, "timer"),
    "SKILL_NOVA_FIRE_SLASH": ("Caster", "Self", "MultiTarget", 0, 0, 6, 0.5, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_NOVA_ICE_SLASH": ("Caster", "Self", "MultiTarget", 0, 0, 6, 0.5, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_NOVA_POISON": ("Caster", "Self", "MultiTarget", 0, 0, 5, 2.0, 1, "Single", 0, 1, 0, 99, "timer"),
    "SKILL_NOVA_POISON_EVIL_VINE": ("Caster", "Self", "MultiTarget", 0, 0, 7, 2.5, 6, "Justify", 60, 1, 0, 99, "timer"),
    "SKILL_ROTATE_AROUND_PLAYER": ("Caster", "Self", "MultiTarget", 0, 0, 3, 5.0, 3, "Justify", 120, 1, 0, 99, "robust"),
    "SKILL_ROTATE_AROUND_PLAYER_BACK_SCALE_UP": ("Caster", "Self", "MultiTarget", 0, 0, 3.5, 4.0, 4, "Justify", 90, 1, 0, 99, "robust"),
    "SKILL_ROTATE_AROUND_PLAYER_HOLY_SWORDS": ("Caster", "Self", "MultiTarget", 0, 0, 3.5, 5.0, 6, "Justify", 60, 1, 0, 99, "robust"),
    "SKILL_ROTATE_AROUND_PLAYER_SCALE_UP": ("Caster", "Self", "MultiTarget", 0, 0, 3, 4.0, 4, "Justify", 90, 1, 0, 99, "robust"),
    "SPECIAL_LINEAR": ("Nearest", "Self", "MultiTarget", 1, 18, 14, 1.2, 3, "Angle", 10, 3, 0.15, 99, "robust"),
    "SPECIAL_FIXED_BACK": ("Caster", "Self", "MultiTarget", 0, 0, 7, 1.5, 1, "Single", 0, 2, 0.5, 99, "timer"),
    "SPECIAL_HOMING_FAST": ("Nearest", "Self", "OneTarget", 1, 16, 16, 2.0, 6, "Angle", 20, 2, 0.2, 0, ""),
    "SPECIAL_LINEAR_SECTOR": ("Nearest", "Self", "MultiTarget", 1, 14, 10, 1.0, 7, "Angle", 12, 1, 0, 99, "robust"),
    "SPECIAL_ROTATE_AROUND_PLAYER_SCALE_UP": ("Caster", "Self", "MultiTarget", 0, 0, 4, 5.0, 6, "Justify", 60, 1, 0, 99, "robust"),
}

ELEMENT_DEBUFFS = {
    "Earth": "CharacterStat/Stun/0/0.6/1/1", "Iron": "CharacterStat/DefendMultiplier/0/3/0.15/1",
    "Fire": "CharacterStat/DefendMultiplier/0/2/0.1/1", "Water": "CharacterStat/Slow/0/2/0.3/1",
    "Ice": "CharacterStat/Freeze/0/1.2/1/1", "Poison": "CharacterStat/DefendMultiplier/0/4/0.2/1",
    "Wind": "CharacterStat/Slow/0/1.5/0.4/1", "Electric": "CharacterStat/Stun/0/0.8/1/1",
    "Light": "CharacterStat/Slow/0/2.5/0.25/1", "Darkness": "CharacterStat/DefendMultiplier/0/3/0.25/1",
}


def skill_row(sid, profile, power, cooldown, explosion, buffs="null", is_enemy=False):
    (cast, start, target, facing, speed, rng, duration, cnt, multiple, angle, repeat, term,
     penetrate, kind) = PROFILE_SHAPES[profile]
    if sid == 15:   # fired from just below the caster; see projectile 15
        start = "CasterTransform"
    return cells(dict(
        ID=sid, PROJECTILE_ID=sid, EXPLOSION_ID=explosion, EMITTER_PROFILE=profile,
        CASTING_TYPE=cast, STARTING_TYPE=start, TARGETING_TYPE=target, IS_FACING_TARGET=facing,
        STARTING_DIST=0.6 if facing else 0, DIAGONAL_ANGLE=0, DO_VERTICAL_FLIP=flag(facing),
        DO_HORIZONTAL_FLIP=0, COOLDOWN=cooldown, TARGET_RESET_DELAY=0.5 if kind in ("timer", "robust", "zero") else 0,
        PROJECTILE_CNT=cnt, MULTIPLE_TYPE=multiple, ANGLE_BETWEEN=angle, REPEAT_CNT=repeat,
        REPEAT_TERM=term, SPEED=speed, RANGE=rng, DURATION=duration,
        FIXED_COOLDOWN=flag(is_enemy), FIXED_RANGE=flag(is_enemy), FIXED_PROJECTILE_CNT=flag(is_enemy),
        FIXED_REPEAT_CNT=flag(is_enemy), KNOCK_BACK_POWER=0 if is_enemy else 0.2,
        IS_NO_EXPLODES_ON_ZERO_SPEED=flag(kind == "timer"), IS_NO_EXPLODES_ON_MAX_RANGE=flag(kind == "zero"),
        IS_TIMER_PROJECTILE=flag(kind in ("timer", "robust", "zero")), IS_ROBUST=flag(kind in ("robust", "zero")),
        IS_JUST_COLLIDING=flag(kind == "robust"), PENETRATE=penetrate, POWER=power,
        CRI_MULTIPLIER=0.2 if not is_enemy else 0, CRI_CHANCE=0.05 if not is_enemy else 0,
        IS_BLOCKER=flag(profile.startswith("SKILL_ROTATE") or sid == 84), TARGET_BUFF_SPECS=buffs,
    ))


def idle_attributes(kind, i):
    if kind == "SB":
        return ELEMENTS[(i - 1) % 10], CLASSES[(i - 1) % 8]
    return ELEMENTS[(i + 4) % 10], CLASSES[(i + 2) % 8]


def idle_tier(i):
    return 1 + (i - 1) // 4


def skill_rows():
    rows = {}
    rows[0] = skill_row(0, "SKILL_FIXED", 1, 1, 0, is_enemy=True)
    for i in range(1, IDLE_SKILLS_PER_KIND + 1):
        t = idle_tier(i)
        elem, _ = idle_attributes("SB", i)
        rows[i] = skill_row(i, BASIC_PROFILES[i - 1], BASIC_POWER_BY_TIER[t], round(1.6 + 0.1 * (i % 5), 1),
                            1 + ELEMENTS.index(elem))
        elem, _ = idle_attributes("SA", i)
        sid = ACTIVE_SKILL_ID0 + i
        rows[sid] = skill_row(sid, ACTIVE_PROFILES[i - 1], ACTIVE_POWER_BY_TIER[t], 7 + (i % 4),
                              11 + ELEMENTS.index(elem), ELEMENT_DEBUFFS[elem] if t >= 4 else "null")
    for n, sid in enumerate(ENEMY_SKILL_IDS):
        rows[sid] = skill_row(sid, ENEMY_PROFILES[n % len(ENEMY_PROFILES)], 1, 3, 21 + n % 4, is_enemy=True)
    for sid, profile in SPECIAL_PROFILES.items():
        rows[sid] = skill_row(sid, profile, SPECIAL_POWER, 12, 20)
    for e, elem in enumerate(ELEMENTS, start=1):
        sid = MAX_ELEMENT_SKILL0 + e
        rows[sid] = skill_row(sid, MAX_ELEMENT_PROFILES[elem], MAX_ELEMENT_POWER, 10, 10 + e,
                              ELEMENT_DEBUFFS[elem])
    return [rows[i] for i in range(len(rows))]


def idle_skill_rows():
    rows = []
    for kind, id0 in (("SB", 0), ("SA", ACTIVE_SKILL_ID0)):
        for i in range(1, IDLE_SKILLS_PER_KIND + 1):
            elem, cls = idle_attributes(kind, i)
            rows.append(cells(dict(SKILL_ID="%s_%03d" % (kind, i), SKILL_TIER=idle_tier(i),
                                   SKILL_INDEX=id0 + i, ATTRIBUTES="%s/%s" % (elem, cls))))
    return rows


def projectile_rows():
    rows = []
    for pid in range(PROJECTILE_COUNT):
        enemy = pid == 0 or pid in ENEMY_SKILL_IDS
        layer = "Normal"
        if pid in SPECIAL_PROFILES:
            layer = "FrontProjectile"
        elif pid in (5, 7, 19, 34, 50, 40) or pid > 92:
            layer = "Ground"
        elif pid in (15, 20, 37):
            layer = "BackProjectile"
        rows.append(cells(dict(
            FLYING_SFX_ID="%d,%d" % (1 + pid % 12, 13) if pid in SPECIAL_PROFILES else str(1 + pid % 12),
            COL_IS_VERTICAL=flag(pid % 2 == 1), IMPACT_ON_TOUCH_ROTATION=90 if pid % 2 else 0,
            SCALE=1.4 if pid in SPECIAL_PROFILES else 1, IS_FREEZE_ROTATION_Z=flag(pid in (15, 7, 19, 50)),
            IS_HARD_FREEZE_ROTATION_Z=0, HIT_SFX_ID=1 + pid % 24, LAYER_TYPE=layer, BLOCKABLE=flag(enemy))))
    return rows


def explosion_rows():
    rows = []
    for x in range(EXPLOSION_COUNT):
        layer = 2 if x in (20, BOSS_ENTRANCE_EXPLOSION) else (1 if x in (21, 22, 23, 24) else 0)
        rows.append(cells(dict(ID=x, IS_FREEZE_ROTATION_Z=flag(x != 20), DIAGONAL_ANGLE=0,
                               EXPLOSION_LAYER_TYPE=layer, EXPLOSION_SFX_ID=1 + x % 16)))
    return rows


# ----------------------------------------------------------------------------- synergies

SYNERGY_THRESHOLDS = (2, 4, 6)

CLASS_SYNERGY_STAT = {
    "Assassin": ("CharacterStat", "CriticalChance", (0.03, 0.06, 0.1)),
    "Warrior": ("PlayerOnlyBuff", "PowerMultiplier", (0.1, 0.25, 0.5)),
    "Sage": ("PlayerOnlyBuff", "SpecialCooldownMultiplier", (0.05, 0.1, 0.2)),
    "Sorcerer": ("PlayerOnlyBuff", "ActiveSkillPowerMultiplier", (0.15, 0.35, 0.7)),
    "Hunter": ("PlayerOnlyBuff", "BasicSkillPowerMultiplier", (0.15, 0.35, 0.7)),
    "Warlock": ("PlayerOnlyBuff", "SpecialPowerMultiplier", (0.15, 0.35, 0.7)),
    "Witch": ("PlayerOnlyBuff", "ActiveSkillCooldownMultiplier", (0.05, 0.1, 0.2)),
    "Knight": ("PlayerOnlyBuff", "HealthMultiplier", (0.15, 0.35, 0.7)),
}


def synergy_rows():
    rows = [cells(dict(ID=0, SYNERGY_STEPS="NoSynergySteps"))]
    for e, elem in enumerate(ELEMENTS, start=1):
        steps = []
        for n, (cnt, v) in enumerate(zip(SYNERGY_THRESHOLDS, (0.2, 0.5, 1.0))):
            specs = ["SynergyAttribute_0_%s_%s_Add" % (elem, num(v))]
            if n == 2:
                specs.append("PlayerOnlyBuff_0_PowerMultiplier_0.1_Add")
            steps.append("%d:%s" % (cnt, ",".join(specs)))
        rows.append(cells(dict(ID=e, SYNERGY_STEPS="/".join(steps))))
    for c, cls in enumerate(CLASSES, start=11):
        family, stat, values = CLASS_SYNERGY_STAT[cls]
        steps = []
        for cnt, v in zip(SYNERGY_THRESHOLDS, values):
            specs = ["SynergyAttribute_0_%s_%s_Add" % (cls, num(v * 2)),
                     "%s_0_%s_%s_Add" % (family, stat, num(v))]
            steps.append("%d:%s" % (cnt, ",".join(specs)))
        rows.append(cells(dict(ID=c, SYNERGY_STEPS="/".join(steps))))
    return rows


# ----------------------------------------------------------------------------- growth, properties

def growth_rows():
    rows = []
    for family, stat, value, spec_mult, price_mult, prereq, max_level, calc in GROWTH:
        rows.append(cells(dict(
            MAX_LEVEL=max_level, PRE_REQ_IDX=prereq[0] if prereq else 0, PRE_REQ_LEVEL=prereq[1] if prereq else 0,
            IS_CONTINUE_PRICE=flag(prereq is not None), SPEC="%s/%s/0/%s/%s" % (family, stat, value, calc),
            SPEC_MULTIPLIER=spec_mult, PRICE_MULTIPLIER=price_mult)))
    return rows


def weapon_value(i):
    """PowerMultiplier of weapon i per level step; weapons rise by a quarter per index."""
    return 0.002 * 1.25 ** (i - 1)


def armour_value(i):
    return 0.002 * 1.25 ** (i - 1)


RELIC_STATS = [("PlayerOnlyBuff", "GoldEarningMultiplier", 0.01), ("CharacterStat", "CriticalChance", 0.002),
               ("PlayerOnlyBuff", "BasicSkillPowerMultiplier", 0.02), ("PlayerOnlyBuff", "ActiveSkillPowerMultiplier", 0.02),
               ("PlayerOnlyBuff", "SpecialPowerMultiplier", 0.02)]
WING_STATS = [("CharacterStat", "CriticalMultiplierStep1", 0.02), ("PlayerOnlyBuff", "HealthChargingSpeed", 0.0002),
              ("CharacterStat", "MoveSpeedMultiplier", 0.005), ("PlayerOnlyBuff", "SpecialCooldownMultiplier", 0.002)]


def spec_text(family, stat, value, calc="Add"):
    return "%s/%s/0/%s/%s" % (family, stat, num(round(value, 10)), calc)


def property_spec_rows():
    rows = []
    for i in range(1, WEAPONS + 1):
        specs = [spec_text("PlayerOnlyBuff", "PowerMultiplier", weapon_value(i))]
        if i > 24:
            specs.append(spec_text("CharacterStat", "CriticalChance", 0.001 * (i - 24)))
        rows.append(cells(dict(PROPERTY_ID="EW_%03d" % i, SPECS=",".join(specs))))
    for i in range(1, ARMOURS + 1):
        rows.append(cells(dict(PROPERTY_ID="EA_%03d" % i,
                               SPECS=spec_text("PlayerOnlyBuff", "HealthMultiplier", armour_value(i)))))
    for i in range(1, RELICS + 1):
        family, stat, v = RELIC_STATS[(i - 1) % len(RELIC_STATS)]
        rows.append(cells(dict(PROPERTY_ID="RL_%03d" % i, SPECS=spec_text(family, stat, v * (1 + (i - 1) // 5)))))
    for i in range(1, WINGS + 1):
        family, stat, v = WING_STATS[(i - 1) % len(WING_STATS)]
        rows.append(cells(dict(PROPERTY_ID="WG_%03d" % i, SPECS=spec_text(family, stat, v * (1 + (i - 1) // 4)))))
    return rows


# ----------------------------------------------------------------------------- stages and dungeons

def wave(entries):
    return ",".join("%d/%d/%d/%s/%d/%d/%d/%s/%s" % e for e in entries) if entries else "null"


def stage_rows():
    rows = []
    for grade in range(11):
        normal = [(first, step, count, "Enemy", kind, 0, size, num(dist), pos)
                  for first, step, count, kind, size, dist, pos in STAGE_WAVES[grade]]
        bosses = [(0, 0, 1, "EnemyBoss", -1, 0, 1, "8", "Right")]
        if grade == 10:
            bosses.append((0, 0, 1, "EnemyBoss", -2, 0, 1, "8", "Left"))
        rows.append(dict(STAGE_ID="STAGE_%03d" % grade, NORMAL_INFO=wave(normal), BOSS_INFO=wave(bosses)))
    for d in DUNGEONS:
        if d == "Mine":
            normal = [(t, 0, 1, "Enemy", (2, 3, 4, 6)[t % 4], 0, 3, "10", "RandomCluster") for t in range(0, 10)]
            rows.append(dict(STAGE_ID="DUNGEON_Mine", NORMAL_INFO=wave(normal), BOSS_INFO="null"))
            continue
        boss_entries = [(0, 0, 1, "EnemyBoss", DUNGEON_BOSSES[d], 0, 1, "7", "Right")]
        if d in DUNGEON_ESCORTS:
            boss_entries.append((1, 2, 3, "Enemy", DUNGEON_ESCORTS[d], 0, 2, "10", "Random"))
        rows.append(dict(STAGE_ID="DUNGEON_" + d, NORMAL_INFO="null", BOSS_INFO=wave(boss_entries)))
    return rows


def stage_enemy_counts():
    """Kill target of each stage grade (count x size over the normal entries)."""
    return [sum(count * size for _, _, count, _, size, _, _ in STAGE_WAVES[g]) for g in range(11)]


def enemy_curve_rows(fn):
    return [dict(VALUE=curves.compressed(fn(level))) for level in range(1, ENEMY_LEVEL_CAP + 1)]


# ----------------------------------------------------------------------------- summons

def _odds(weights):
    total = sum(weights)
    raw = [w / total for w in weights]
    odds = [round(x, 6) for x in raw]
    odds[0] = round(odds[0] + 1 - sum(odds), 6)  # the commonest entry absorbs the rounding
    return odds


def item_weights(level, entries, steepness):
    """Weights of entries 1..n at a summon level: the higher the level, the further the
    weight moves to the rarer (higher) entries."""
    reach = 4 + level * (entries - 4) / 20.0
    return [max(0.0, (reach - (n - 1))) ** 2 * steepness ** (-(n - 1)) if n <= reach + 1 else 0.0
            for n in range(1, entries + 1)]


def summon_rows():
    rows = []
    for level in range(1, SUMMON_LEVELS + 1):
        row = {}
        for prefix, entries in (("Default", 24), ("Relic", 24), ("Wing", 24)):
            w = item_weights(min(level, 20), entries, 1.35)
            for n, p in enumerate(_odds(w), start=1):
                row["%s%03d" % (prefix, n)] = num(p)
        for prefix, top in (("Hero", min(level, 10)), ("Rune", min(level, 10)), ("Soul", level)):
            # six pools / tiers; the rarest opens as the level rises
            reach = 1 + top * 5 / (10 if prefix != "Soul" else 30)
            w = [max(0.0, reach - (n - 1)) * 3.0 ** (-(n - 1)) for n in range(1, 7)]
            for n, p in enumerate(_odds(w), start=1):
                row["%s%03d" % (prefix, n)] = num(p)
        rows.append(row)
    return rows


# ----------------------------------------------------------------------------- products

def product(pid, method, price, reward, period="Normal", max_count=-1, unlock=0, contents="",
            honor=0, efficiency=1):
    return dict(PRODUCT_ID=pid, UNLOCK_PROGRESS=num(unlock), PURCHASE_METHOD_TYPE=method, PRICE=num(price),
                PURCHASE_PERIOD_TYPE=period, MAX_PURCHASE_COUNT=num(max_count), REWARD=reward,
                PACKAGE_CONTENTS=contents, HONOR_MEDAL=num(honor), EFFICIENCY=num(efficiency))


GEM_PACKS = [(1, 100), (2, 550), (3, 1200), (4, 2500), (5, 6500), (6, 14000)]  # (pack, gems)
MONETARY = [  # (index, reward, diamond price); 0..5 reappear once 6..11 are sold out
    (0, "GoldPack/1/3", 300), (1, "DarkStone/500", 500), (2, "HeroCrystal/1000", 500),
    (3, "RelicFragment/1000", 500), (4, "Feather/1000", 500), (5, "RunePowder/2000", 500),
    (6, "GoldPack/1/6", 200), (7, "DarkStone/2000", 1500), (8, "HeroCrystal/3000", 1500),
    (9, "RelicFragment/3000", 1500), (10, "Feather/3000", 1500), (11, "RunePowder/6000", 1500),
]


def product_rows():
    rows = []
    for pack, gems in GEM_PACKS:
        rows.append(product("kelvaran.cash.%d" % pack, "IAP", gems, "Gem/%d" % gems, efficiency=1 + 0.1 * (pack - 1)))
    rows.append(product("kelvaran.pack.adfree", "Hybrid", 1200, "Etc/1/RemoveAd", "Once", 1,
                        contents="Etc/1/RemoveAd,Diamond/3000", honor=100, efficiency=3))
    rows.append(product("kelvaran.pack.booster", "Hybrid", 2500, "Etc/1/Booster", "Once", 1,
                        contents="Etc/1/Booster,Diamond/5000", honor=200, efficiency=4))
    rows.append(product("FTD_000", "Free", 0, "Diamond/100", "Daily", 1))
    for i in range(1, 7):
        rows.append(product("FTD_%03d" % i, "Diamond", 100 * i, "GoldPack/1/%d" % (i + 1), "Daily", 3))
    rows.append(product("FTD_007", "Free", 0, "Diamond/300", "Daily", 1))
    rows.append(product("FTW_000", "Free", 0, "Diamond/500", "Weekly", 1))
    rows.append(product("FTW_001", "Diamond", 1000, "Package/1/FTW_001", "Weekly", 1,
                        contents="HeroCrystal/3000,RelicFragment/2000,Feather/2000", efficiency=2))
    rows.append(product("FTM_000", "Free", 0, "Diamond/2000", "Monthly", 1))
    rows.append(product("FTM_001", "Diamond", 5000, "Package/1/FTM_001", "Monthly", 1,
                        contents="MemoryOfHero/20,HeroCrystal/10000,RuneSummonStone/20", efficiency=2.5))
    ad_rewards = ["Buff/1/Power", "Buff/1/Health", "Buff/1/Gold", "Diamond/200", "GoldPack/1/2", "Package/1/SPA_005"]
    for i, reward in enumerate(ad_rewards):
        # SPA_005 is the one-time video package of the pop-up offers, not a daily shop row
        rows.append(product("SPA_%03d" % i, "Ad", 0, reward, "Once" if i == 5 else "Daily",
                            1 if i == 5 else (5 if i < 3 else 3), unlock=6 if i == 5 else 0,
                            contents="Diamond/1000,HeroCrystal/500,Feather/300" if i == 5 else ""))
    for i in range(3):
        rows.append(product("SPD_%03d" % i, "Diamond", 300 * (i + 1), ["SkillPack/3/0", "FarmingChest/10", "RuneSummonStone/11"][i],
                            "Daily", 2, efficiency=1.5))
    rows.append(product("SPH_000", "HonorMedal", 100, "HonorBox/1/1", "Normal", -1))
    for index, reward, price in MONETARY:
        rows.append(product("MON_%03d" % index, "Diamond", price, reward,
                            "Daily" if index >= 6 else "Normal", 5 if index >= 6 else -1))
    grade_contents = ["HeroCrystal/3000,Diamond/2000", "HeroCrystal/6000,Diamond/4000",
                      "HeroCrystal/12000,MemoryOfHero/10", "HeroCrystal/20000,MemoryOfHero/20",
                      "HeroCrystal/30000,MemoryOfHero/30,Diamond/10000", "HeroCrystal/50000,MemoryOfHero/50,Diamond/20000"]
    for i, contents in enumerate(grade_contents, start=1):
        rows.append(product("PKG_%03d" % i, "Hybrid", 500 * i * i, "Package/1/PKG_%03d" % i, "Once", 1,
                            contents=contents, honor=50 * i, efficiency=3 + i))
    for i, contents in zip((8, 9, 10), ("DarkCube/35000,Diamond/2000", "DarkCube/120000,Diamond/6000",
                                        "DarkCube/400000,Diamond/15000")):
        # sold by the event shop, outside the shop window whose period resets would reach it
        rows.append(product("PKG_%03d" % i, "Gem", 300 * (i - 7) ** 2, "Package/1/PKG_%03d" % i, "Normal", -1,
                            contents=contents, efficiency=3))
    # Passes keep their own bought flags; their purchase counts are shared with other
    # products of the same index (PRD_001, PPL_001, CP_001_nn ...), so none of them may
    # carry a limit that another one's purchase would use up.
    rows.append(product("PRD_000", "Gem", 1500, "Etc/1/PremiumPass", "Normal", -1, honor=150, efficiency=8))
    rows.append(product("PRD_001", "Gem", 3000, "Package/1/PRD_001", "Normal", -1,
                        contents="Etc/1/PremiumPassPlus,Diamond/10000,MemoryOfHero/10", honor=300, efficiency=10))
    rows.append(product("PRD_002", "Gem", 2500, "Etc/1/GuidePass", "Normal", -1, honor=250, efficiency=12))
    for prefix, per_step in (("PPL", 300), ("PPS", 500), ("PPH", 400)):
        for n in range(1, 11):
            rows.append(product("%s_%03d" % (prefix, n), "Gem", 500 + 250 * (n - 1), "Etc/1/%s_%03d" % (prefix, n),
                                "Normal", -1, contents="Diamond/%d" % (per_step * n), honor=50, efficiency=10))
    for s in range(1, OFFER_SCENARIOS + 1):
        for p in range(1, 7):
            contents = "Diamond/%d,HeroCrystal/%d,RelicFragment/%d" % (3000 * p, 2000 * p, 1000 * p)
            if p >= 4:
                contents += ",MemoryOfHero/%d" % (5 * (p - 3))
            rows.append(product("CP_%03d_%02d" % (s, p), "Gem", 300 * p * p, "Package/1/CP_%03d_%02d" % (s, p),
                                "Normal", -1, contents=contents, honor=30 * p, efficiency=round(4 + 0.5 * p, 1)))
    return rows


# ----------------------------------------------------------------------------- quests

DAILY = [("ReachStage", 5), ("DungeonCleared", 2), ("AdWatched", 3), ("SummonSkill", 11), ("SummonEquipment", 11),
         ("SummonRelic", 11), ("SummonWing", 11), ("SummonHero", 11), ("LevelUpSkill", 10), ("LevelUpEquipment", 10),
         ("LevelUpRelic", 5), ("LevelUpWing", 5), ("LevelUpHero", 3)]
WEEKLY = [("ReachStage", 30), ("DungeonCleared", 14), ("AdWatched", 20), ("SummonSkill", 105),
          ("SummonEquipment", 105), ("SummonHero", 35)]
REPEATABLE = [("ReachStage", 10, 3000, "Diamond/100"), ("AdWatched", 5, -1, "Diamond/200"),
              ("DungeonCleared", 5, -1, "Diamond/300"), ("SummonSkill", 110, -1, "Diamond/150"),
              ("SummonEquipment", 110, -1, "Diamond/150"), ("SummonHero", 35, -1, "HeroCrystal/1000")]
MONTHLY_PASS_QUESTS = [("MND_000", "ReachStage", 3), ("MND_001", "SummonSkill", 11), ("MND_002", "SummonEquipment", 11),
                       ("MNW_003", "ReachStage", 20), ("MPD_004", "SummonHero", 11), ("MPD_005", "OfflineRewarded", 1),
                       ("MPW_006", "DungeonCleared", 5)]


def quest(qid, qtype, target, max_num, reward, extra="null"):
    return dict(QUEST_ID=qid, QUEST_TYPE=qtype, TARGET_NUM=num(target), MAX_NUM=num(max_num), REWARD=reward,
                EXTRA_INFO=extra)


SUMMON_LEVEL_DRAWS = [0, 100, 200, 400, 600, 1000, 1400, 2200, 3000, 4600]  # draws for levels 1..10 of skills, equipment, heroes


def summon_level_by_draws(draws):
    return max(n + 1 for n, need in enumerate(SUMMON_LEVEL_DRAWS) if need <= draws)


DUNGEON_UNLOCK_PROGRESS = [0, 50, 100, 200, 250, 300, 99999]  # guide position at which each dungeon opens
GUIDE_QUESTS = 320


def guide_chain():
    """The guide-quest chain: stage goals interleaved with the feature the next tutorial
    teaches, then a long tail of stage, growth, dungeon and summon goals. Positions reach
    300, the last dungeon unlock of the chain."""
    # Only goals the chain measures itself (stage, collectible, growth, trait, dungeon and
    # summon levels); a collectible goal follows the quest that hands the collectible out.
    chain = [
        ("ReachStage", 2, "Diamond/100", "null"),
        ("ReachGrowthLevel", 5, "GoldPack/1/1", "GR_001"),
        ("ReachTraitLevel", 1, "SkillBasic/1/SB_001", "TR_000"),
        ("ReachPropertyLevel", 1, "Diamond/200", "SB_001"),
        ("ReachStage", 5, "SkillActive/1/SA_009", "null"),
        ("ReachPropertyLevel", 1, "Diamond/200", "SA_009"),
        ("ReachStage", 6, "Diamond/200", "null"),
        ("ReachGrowthLevel", 10, "EquipWeapon/1/EW_001", "GR_002"),
        ("ReachPropertyLevel", 1, "EquipArmor/1/EA_001", "EW_001"),
        ("ReachPropertyLevel", 1, "Diamond/300", "EA_001"),
        ("ReachStage", 8, "Diamond/300", "null"),
        ("ReachGrowthLevel", 15, "Diamond/500", "GR_001"),
        ("ReachStage", 9, "Diamond/300", "null"),
        ("ReachGrowthLevel", 15, "Diamond/500", "GR_002"),
        ("ReachStage", 10, "QuestionMark/1/Hero/0/HR_012", "null"),
        ("ReachTraitLevel", 3, "HeroCrystal/1000", "TR_000"),
        ("ReachPropertyLevel", 2, "MemoryOfHero/5", "HR_012"),
        ("ReachStage", 12, "Diamond/300", "null"),
        ("ReachDungeonLevel", 1, "DungeonKey/2/0", "Mine"),
        ("ReachGrowthLevel", 20, "GoldPack/1/3", "GR_001"),
        ("ReachStage", 15, "Diamond/500", "null"),
        ("ReachTraitLevel", 5, "Diamond/300", "TR_000"),
        ("ReachGrowthLevel", 20, "Diamond/300", "GR_002"),
        ("ReachStage", 18, "Diamond/300", "null"),
        ("ReachStage", 20, "QuestionMark/1/Hero/0/HR_001", "null"),
    ]
    # From position 26 on the stage goal of position p is stage p, so that the dungeons,
    # which open by guide position, open at about the stage their unlock value names.
    growth_max = {n + 1: g[6] for n, g in enumerate(GROWTH)}
    summon_max = {"Skill": 20, "Equipment": 20, "Hero": 10}
    for p in range(len(chain) + 1, GUIDE_QUESTS + 1):
        reward = "Diamond/%d" % (300 + 20 * (p // 25))
        if p % 6 == 0:
            stat = 1 + (p // 6) % 2
            if 10 + p > growth_max[stat]:
                stat += 5  # the power and health bonus stats carry on where the base stats end
            chain.append(("ReachGrowthLevel", min(growth_max[stat], 10 + p - (0 if stat < 6 else 200)),
                          "GoldPack/1/%d" % (2 + p // 100), "GR_%03d" % stat))
        elif p % 6 == 3 and p >= 50:
            opened = [(d, u) for d, u in zip(DUNGEONS, DUNGEON_UNLOCK_PROGRESS) if u <= p]
            dungeon, unlock = opened[-1]
            chain.append(("ReachDungeonLevel", 1 + (p - unlock) // 25, "DungeonKey/1/%d" % DUNGEONS.index(dungeon),
                          dungeon))
        elif p % 6 == 5 and summon_level_by_draws(3 * p) >= 2:
            # about three draws per guide position
            kind = ["Skill", "Equipment", "Hero"][(p // 6) % 3]
            chain.append(("ReachSummonLevel", min(summon_max[kind], summon_level_by_draws(3 * p)), "Diamond/500", kind))
        else:
            chain.append(("ReachStage", p, "QuestionMark/1/Hero/0/HR_040" if p == 40 else reward, "null"))
    return chain


def quest_rows():
    rows = []
    for i, (qtype, target) in enumerate(DAILY):
        rows.append(quest("QSD_%03d" % i, qtype, target, -1, "Diamond/%d" % (100 if i > 2 else 150)))
    for i, (qtype, target) in enumerate(WEEKLY):
        rows.append(quest("QSW_%03d" % i, qtype, target, -1, "Diamond/%d" % 700))
    for i, (qtype, target, max_num, reward) in enumerate(REPEATABLE):
        rows.append(quest("QSR_%03d" % i, qtype, target, max_num, reward))
    for qid, qtype, target in MONTHLY_PASS_QUESTS:
        rows.append(quest(qid, qtype, target, -1, "MonthlyPassTicket/%d" % (40 if qid[2] == "W" else 15)))
    for n, (qtype, target, reward, extra) in enumerate(guide_chain(), start=1):
        rows.append(quest("GQS_%03d" % n, qtype, target, -1, reward, extra))
    return rows
