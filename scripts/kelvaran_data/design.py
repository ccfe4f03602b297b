"""Design constants of the shipped content: who is who, what fires what, and the knobs a
maintainer turns to re-balance. Everything the generator writes is derived from here."""

from .names import ELEMENTS, CLASSES

HERO_COUNT = 80
STARTING_HERO = 24
# A new party is its leader alone, firing nothing but its special until the dock is filled: the
# starting hero's gauge runs fast so the first stages fall to it.
STARTING_HERO_SPECIAL_COOLDOWN = 5
MONTHLY_PASS_HEROES = [28, 9, 30, 25, 20, 47]
SHADOW_HEROES = [2, 23, 57, 58, 62, 64, 73, 74, 75, 76, 77, 78, 79, 80]
PROGRESS_HEROES = [1, 12, 40]  # handed out by the guide-quest chain
HERO_POOLS = 6

IDLE_SKILLS_PER_KIND = 24
WEAPONS, ARMOURS, RELICS, WINGS = 32, 26, 26, 24
RUNE_KINDS = 36
SOUL_WEAPON_KINDS = 80
GROWTH_STATS = 11

# Highest enemy level the tables hold. Stages read 1..3000 (+ template spawn levels);
# the mine reads 10d+15 and the other open dungeons 10d + 50..300, so this covers mine
# level 998 and tomb level 970. The sanctuary never opens (unlock stage 99999).
ENEMY_LEVEL_CAP = 10000

# Summon levels held by the odds table (soul weapons have 31 levels, the rest fewer).
SUMMON_LEVELS = 31

# Skill ids.
BASIC_SKILL_ID0 = 0        # basic skill i fires skill i (1..24)
ACTIVE_SKILL_ID0 = 32      # active skill i fires skill 32 + i (33..56)
SPECIAL_SKILLS = {"Assassin": 80, "Warrior": 81, "WarriorFire": 82, "WarriorElectric": 83,
                  "Knight": 84, "Sorcerer": 85, "Warlock": 86, "Witch": 87, "Hunter": 88, "Sage": 89}
MAX_ELEMENT_SKILL0 = 92    # element e (1..10) fires 92 + e
ENEMY_SKILL_IDS = list(range(25, 33)) + list(range(57, 80)) + [90, 91, 92]

BASIC_PROFILES = [
    "SKILL_LINEAR", "SKILL_BUSTER", "SKILL_HOMING_SLOW", "SKILL_LINEAR_THREE_IN_A_ROW",
    "SKILL_FIXED", "SKILL_DANCING_KNIFE", "SKILL_IMPALE", "SKILL_BOOMERANG",
    "SKILL_LINEAR_ELECTRIC_BULLET", "SKILL_ICE_STARS", "SKILL_LINEAR_FIRE_BITE", "SKILL_NOVA_POISON",
    "SKILL_BUSTER_FAST", "SKILL_LINEAR_SECTOR_WIND_SWEEP", "SKILL_FIXED_BACK", "SKILL_ROTATE_AROUND_PLAYER",
    "SKILL_NOVA_FIRE_SLASH", "SKILL_HOMING_SLOW_FRONT", "SKILL_IMPALE_THREE", "SKILL_LINEAR_BACK",
    "SKILL_FIXED_SECTOR", "SKILL_BUSTER_MEDIUM", "SKILL_NOVA_ICE_SLASH", "SKILL_LINEAR_BACK_TO_ZERO",
]
ACTIVE_PROFILES = [
    "SKILL_BOOMERANG", "SKILL_IMPALE_EIGHT", "SKILL_NOVA_DARK_CROSS", "SKILL_FIXED_BACK_FIRE_LASER",
    "SKILL_HOMING_SLOW_BACK", "SKILL_FIXED_JUSTIFY_BACK", "SKILL_LINEAR_FIRE_GOBLIN",
    "SKILL_LINEAR_BACK_TO_ZERO_EARTH_MINE", "SKILL_NOVA_POISON_EVIL_VINE",
    "SKILL_ROTATE_AROUND_PLAYER_HOLY_SWORDS", "SKILL_LINEAR_BACK_TO_ZERO_LIFETIME",
    "SKILL_FIXED_AROUND_PLAYER_BACK", "SKILL_BOOMERANG", "SKILL_ROTATE_AROUND_PLAYER_SCALE_UP",
    "SKILL_LINEAR_FIGHTER_GOBLIN", "SKILL_ROTATE_AROUND_PLAYER_BACK_SCALE_UP", "SKILL_ICE_STARS",
    "SKILL_IMPALE", "SKILL_NOVA_FIRE_SLASH", "SKILL_BUSTER", "SKILL_LINEAR_SECTOR_WIND_SWEEP",
    "SKILL_HOMING_SLOW", "SKILL_NOVA_ICE_SLASH", "SKILL_ROTATE_AROUND_PLAYER",
]
SPECIAL_PROFILES = {80: "SPECIAL_LINEAR", 81: "SPECIAL_LINEAR_SECTOR", 82: "SPECIAL_LINEAR_SECTOR",
                    83: "SPECIAL_HOMING_FAST", 84: "SPECIAL_ROTATE_AROUND_PLAYER_SCALE_UP",
                    85: "SPECIAL_FIXED_BACK", 86: "SPECIAL_HOMING_FAST", 87: "SPECIAL_FIXED_BACK",
                    88: "SPECIAL_LINEAR", 89: "SPECIAL_LINEAR_SECTOR"}
MAX_ELEMENT_PROFILES = {
    "Earth": "SKILL_IMPALE_EIGHT", "Iron": "SKILL_DANCING_KNIFE", "Fire": "SKILL_FIXED_BACK_FIRE_LASER",
    "Water": "SKILL_NOVA_ICE_SLASH", "Ice": "SKILL_ICE_STARS", "Poison": "SKILL_NOVA_POISON_EVIL_VINE",
    "Wind": "SKILL_LINEAR_SECTOR_WIND_SWEEP", "Electric": "SKILL_LINEAR_ELECTRIC_BULLET",
    "Light": "SKILL_ROTATE_AROUND_PLAYER_HOLY_SWORDS", "Darkness": "SKILL_NOVA_DARK_CROSS",
}
ENEMY_PROFILES = ["SKILL_HOMING_SLOW_TO_PLAYER", "SKILL_HOMING_TO_PLAYER", "SKILL_LINEAR",
                  "SKILL_LINEAR_FIRE_GOBLIN", "SKILL_LINEAR_FIGHTER_GOBLIN", "SKILL_BUSTER_MEDIUM",
                  "SKILL_NOVA_POISON", "SKILL_IMPALE_THREE", "SKILL_LINEAR_THREE_IN_A_ROW", "SKILL_ICE_STARS"]

# Dock skills by tier (tier t = skills 4t-3 .. 4t): power per hit and cooldown.
BASIC_POWER_BY_TIER = [0, 1.0, 1.3, 1.7, 2.2, 2.9, 3.8]
ACTIVE_POWER_BY_TIER = [0, 4.0, 5.2, 6.8, 8.8, 11.4, 14.8]
SPECIAL_POWER = 6.0
MAX_ELEMENT_POWER = 12.0

# Gold growth: (stat family, stat, value per level, spec multiplier, price multiplier,
# prerequisite (growth index, level) or None, max level, calculation).
GROWTH = [
    ("PlayerOnlyBuff", "Power", "300", 1.07, 1.0, None, 250, "Add"),
    ("PlayerOnlyBuff", "Health", "300", 1.07, 1.0, None, 250, "Add"),
    ("PlayerOnlyBuff", "HealthChargingSpeed", "0.0001", 1.0, 1.5, (2, 20), 100, "Add"),
    ("CharacterStat", "CriticalChance", "0.002", 1.0, 1.5, (1, 20), 250, "Add"),
    ("CharacterStat", "CriticalMultiplierStep1", "0.01", 1.0, 1.5, (4, 50), 1000, "Add"),
    ("PlayerOnlyBuff", "PowerMultiplier", "0.05", 1.025, 2.0, (1, 20), 600, "Multiply"),
    ("PlayerOnlyBuff", "HealthMultiplier", "0.05", 1.025, 2.0, (2, 20), 600, "Multiply"),
    ("PlayerOnlyBuff", "GoldEarningMultiplier", "0.002", 1.0, 2.0, (1, 100), 500, "Add"),
    ("CharacterStat", "CriticalMultiplierStep2", "0.01", 1.0, 3.0, (5, 200), 1000, "Add"),
    ("PlayerOnlyBuff", "PowerMultiplier", "0.01", 1.02, 3.0, (6, 200), 100000, "Multiply"),
    ("PlayerOnlyBuff", "HealthMultiplier", "0.01", 1.02, 3.0, (7, 200), 100000, "Multiply"),
]

# Stage templates by grade: normal wave entries (first tick, step, count, kind, size, distance,
# position) and whether the grade has two bosses.
STAGE_WAVES = {
    0: [(0, 3, 4, -1, 2, 12.0, "RandomCluster"), (1, 4, 3, -2, 2, 12.0, "Random"), (2, 4, 2, -3, 1, 14.0, "Right")],
    1: [(0, 2, 5, -1, 3, 12.0, "RandomCluster")],
    2: [(0, 2, 5, -1, 2, 12.0, "RandomCluster"), (1, 2, 5, -2, 2, 13.0, "Random")],
    3: [(0, 2, 6, -1, 2, 12.0, "RandomCluster"), (1, 2, 5, -2, 3, 13.0, "Random")],
    4: [(0, 2, 6, -1, 2, 12.0, "RandomCluster"), (1, 3, 4, -2, 3, 13.0, "Random"), (2, 4, 3, -3, 2, 14.0, "Justify")],
}
for _grade in range(5, 11):
    STAGE_WAVES[_grade] = [(0, 2, 6, -1, 3, 12.0, "RandomCluster"), (1, 3, 4, -2, 3, 13.0, "Random"),
                           (2, 4, 3, -3, 3, 14.0, "Justify")]

# Boss record index of each dungeon kind, and its normal-enemy escort.
DUNGEONS = ["Mine", "Vault", "Obelisk", "AncientRoom", "Temple", "Tomb", "Sanctuary"]
DUNGEON_BOSSES = {"Vault": 0, "Obelisk": 1, "AncientRoom": 2, "Temple": 3, "Tomb": 4, "Sanctuary": 5}
DUNGEON_ESCORTS = {"Obelisk": 6, "AncientRoom": 7, "Temple": 8, "Tomb": 9}

NORMAL_ENEMIES = 20   # ENORM_000 .. ENORM_019; record 5 is the training dummy
BOSSES = 26           # EBOSS_000 .. EBOSS_025
TRAINING_DUMMY = 5

PROJECTILE_COUNT = 103  # one projectile per skill id 0..102
EXPLOSION_COUNT = 28
BOSS_ENTRANCE_EXPLOSION = 25

OFFER_SCENARIOS = 2     # conditional-offer scenarios in the scene

ELEMENT_OF = {i + 1: e for i, e in enumerate(ELEMENTS)}
CLASS_OF = {i + 11: c for i, c in enumerate(CLASSES)}
