#!/usr/bin/env python3
"""Checks the shipped Kelvaran content: the counts the game relies on, and every
cross-reference between tables, string tables and assets (skills, projectiles,
explosions, enemies, products, quests, text keys, icons, sprite libraries, animators,
emitter profiles, sounds and their files). Prints every problem found; exits 1 when there is one.

    scripts/check_content.py [--root resources/Kelvaran]
"""

import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True

LANGS = ["en", "ko", "ja", "zhs", "zht", "fr", "de", "th"]
ELEMENTS = ["Earth", "Iron", "Fire", "Water", "Ice", "Poison", "Wind", "Electric", "Light", "Darkness"]
CLASSES = ["Assassin", "Warrior", "Sage", "Sorcerer", "Hunter", "Warlock", "Witch", "Knight"]
ATTRIBUTES = ["All"] + ELEMENTS + CLASSES
CHARACTER_STATS = ["NoneType", "CriticalChance", "CriticalMultiplierStep1", "CriticalMultiplierStep2",
                   "CriticalMultiplierStep3", "CriticalMultiplierStep4", "Tenacity", "Evasion", "DefendMultiplier",
                   "MoveSpeed", "MoveSpeedMultiplier", "SuperArmor", "Stun", "Slow", "Freeze"]
PLAYER_ONLY = ["Power", "Health", "PowerMultiplier", "HealthMultiplier", "HealthChargingSpeed",
               "BasicSkillCooldownMultiplier", "BasicSkillPowerMultiplier", "ActiveSkillCooldownMultiplier",
               "ActiveSkillPowerMultiplier", "SpecialCooldownMultiplier", "SpecialPowerMultiplier",
               "DamagedInvincibleDuration", "GoldEarningMultiplier"]
SKILL_STATS = ["SkillCooldown", "SkillCooldownMultiplier", "SkillProjectileCnt", "SkillRepeatCnt", "SkillRepeatTerm",
               "SkillRepeatTermMultiplier", "SkillRangeMultiplier", "SkillPenetrate", "SkillDurationMultiplier"]
STATS_BY_BUFF = {"CharacterStat": CHARACTER_STATS, "PlayerOnlyBuff": PLAYER_ONLY, "SynergyAttribute": ATTRIBUTES,
                 "SynergyAttributeCount": ATTRIBUTES, "BasicSkillStat": SKILL_STATS, "ActiveSkillStat": SKILL_STATS}
SOURCE_TYPES = ["NoneType", "Starting", "Progress", "Summon", "MonthlyPass", "Event"]
MOVE_TYPES = ["Neutral", "Offensive", "Defensive"]
PATTERN_TYPES = ["Default", "MoveRandom", "MoveForward", "MoveBackward", "MoveSide", "DashRandom", "DashForward",
                 "DashBackward", "DashSide", "Casting", "Melee"]
CASTING = ["Caster", "Front", "Back", "Nearest", "RandomDirection", "RandomTargetInRange"]
STARTING = ["Self", "Target", "CasterTransform", "CasterTransformEmitter", "Pivot", "RandomInRange", "RandomOnRangeCircle"]
TARGETING = ["OneTarget", "MultiTarget"]
MULTIPLE = ["Single", "Angle", "Justify", "FirstNth", "RandomCircular"]
LAYERS = ["Normal", "Ground", "BackProjectile", "FrontProjectile"]
CHARACTER_TYPES = ["Default", "Object", "Enemy", "EnemyBoss", "Player"]
POSITIONS = ["Center", "RandomCluster", "Random", "Justify", "Up", "UpRight", "Right", "DownRight", "Down",
             "DownLeft", "Left", "UpLeft"]
EMITTER_PROFILES = [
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
REWARD_TYPES = ["Gem", "QuestionMark", "RandomProperty", "Package", "MonthlyPassTicket", "GoldPack", "HonorBox", "Buff",
                "DungeonKey", "HonorMedal", "TraitPoint", "MemoryOfHero", "FarmingChest", "SoulFire", "SoulPowder",
                "DarkMemory", "Gold", "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather",
                "RuneSummonStone", "RunePowder", "DarkCube", "SkillBasic", "SkillActive", "EquipWeapon", "EquipArmor",
                "Relic", "Wing", "AdCount", "Rune", "SkillPack", "Hero", "Routine", "Etc"]
COLLECTIBLE_PREFIX = {"SkillBasic": "SB", "SkillActive": "SA", "EquipWeapon": "EW", "EquipArmor": "EA", "Relic": "RL",
                      "Wing": "WG"}
METHODS = ["Free", "Ad", "IAP", "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather", "HonorMedal", "Gem",
           "Hybrid"]
PERIODS = ["Normal", "Once", "Daily", "Weekly", "Monthly"]
QUEST_TYPES = ["ReachStage", "StageClear", "ReachPartyLevel", "SummonSkill", "SummonEquipment", "SummonRelic",
               "SummonWing", "SummonHero", "LevelUpSkill", "LevelUpEquipment", "LevelUpRelic", "LevelUpWing",
               "LevelUpHero", "ReachPropertyLevel", "ReachGrowthLevel", "ReachTraitLevel", "DungeonCleared",
               "ReachDungeonLevel", "ReachSoulWeaponSummonLevel", "ReachSummonLevel", "AdWatched", "OfflineRewarded"]
DUNGEONS = ["Mine", "Vault", "Obelisk", "AncientRoom", "Temple", "Tomb", "Sanctuary"]
DUNGEON_UNLOCK = [10, 50, 100, 200, 250, 300, 99999]
SUMMON_TYPES = ["Skill", "Equipment", "Relic", "Wing", "Hero", "Rune", "DarkCube"]
TUTORIAL_TYPES = ["Dialogue", "Button", "ButtonNoDimming", "Spotlight", "ScriptedAction"]
SPEAKERS = ["NoSpeaker", "Default", "Player", "MysteriousMan"]
COLLECTION_TYPES = ["Hero", "Skill", "Equipment", "Relic", "Wing"]
ETC_EXTRAS = ["RemoveAd", "Booster", "PremiumPass", "PremiumPassPlus", "GuidePass"]
STAGE_ENEMY = [2, 11, 4, 7, 8, 9, 10, 3, 12, 13, 14, 15, 16, 17, 18, 19]
STAGE_BOSS = [11, 12, 20, 22, 15, 24, 13, 18, 19, 25, 17, 14, 23, 16, 21, 10]
GRADE_KINDS = [3, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3]
SHADOW_HEROES = [2, 23, 57, 58, 62, 64, 73, 74, 75, 76, 77, 78, 79, 80]
MONTHLY_PASS_HEROES = [28, 9, 30, 25, 20, 47]
MAX_STAGE = 3000
MAX_SUMMON_LEVEL = {"Skill": 20, "Equipment": 20, "Relic": 20, "Wing": 20, "Hero": 10, "Rune": 10, "DarkCube": 0}
SCRIPTED_STEPS = ["TUT_000_17", "TUT_001_00", "TUT_001_05", "TUT_001_16", "TUT_002_00", "TUT_003_01",
                  "TUT_005_10", "TUT_005_12", "TUT_006_00", "TUT_006_03", "TUT_006_07", "TUT_006_10",
                  "TUT_007_00", "TUT_007_34", "TUT_008_00", "TUT_014_00", "TUT_016_00", "TUT_018_00",
                  "TUT_020_00", "TUT_020_03", "TUT_020_08", "TUT_021_00"]
ACTION_STEPS = ["TUT_000_01", "TUT_000_02", "TUT_007_08", "TUT_007_11", "TUT_007_13", "TUT_007_17", "TUT_007_20",
                "TUT_005_02"]
MIN_TUTORIAL_STEPS = {0: 18, 1: 17, 2: 11, 3: 2, 4: 7, 5: 13, 6: 11, 7: 35, 8: 1, 9: 6, 10: 5, 14: 2, 16: 2, 18: 2,
                      20: 9, 21: 1}
DAILY_TYPES = [("ReachStage", "StageClear"), ("DungeonCleared",), ("AdWatched",), ("SummonSkill",),
               ("SummonEquipment",), ("SummonRelic",), ("SummonWing",), ("SummonHero",), ("LevelUpSkill",),
               ("LevelUpEquipment",), ("LevelUpRelic",), ("LevelUpWing",), ("LevelUpHero",)]
GUIDE_MEASURED = ["ReachStage", "ReachPropertyLevel", "ReachGrowthLevel", "ReachTraitLevel", "ReachDungeonLevel",
                  "ReachSoulWeaponSummonLevel", "ReachSummonLevel"]
PASS_QUEST_KINDS = {0: "stage", 1: "summon", 2: "summon", 3: "stage", 4: "summon", 5: "offline", 6: "dungeon"}
PRODUCT_IDS = (["FTD_000", "FTD_007", "SPH_000", "PRD_000", "PRD_001", "PRD_002", "kelvaran.pack.adfree",
                "kelvaran.pack.booster"] + ["SPA_%03d" % i for i in range(6)] + ["MON_%03d" % i for i in range(12)]
               + ["PKG_%03d" % i for i in (1, 2, 3, 4, 5, 6, 8, 9, 10)]
               + ["%s_%03d" % (p, n) for p in ("PPL", "PPS", "PPH") for n in range(1, 11)])

# Text keys the game's code names directly (besides the ones derived from the content).
REQUIRED_TEXTS = """
INFO WARNING ERROR_INFO_OTHER_DEVICE ERROR_INFO_ON_MAINTENANCE ERROR_INFO_DEVICE_BLOCKED GUEST_LOGIN_WARNING
FAILED_TO_LOGIN INFO_TITLE_FAILED_TO_LOGIN BLOCKED_INFO INFO_WITHDRAWAL_ING FAILED_TO_GET_USER_INFO DUPLICATED_NICKNAME
INVALID_NICKNAME NICKNAME_CANNOT_USE NICKNAME_PLEASE_ENTER PRIVACY_POLICY_APPROVED UNDER_MAINTENANCE_TIME_INFO
REQUIRED_VERSION RECOMMENDED_VERSION SAVE_FAILED SAVE_COMPLETE NOT_ENOUGH_DIAMOND CONFIRM_CHANGE_NICKNAME_COMMENT
ASK_SIGN_OUT ASK_WITHDRAWAL FAILED_TO_WITHDRAW CHANGE_COMPLETE CONTACT_MAIL_GUIDE RATE_POPUP_TITLE RATE_POPUP_COMMENT
RATE_POPUP_SUPPORT HONOR_LEVEL_UP_INFO BATTLE_POWER BATTLE_POWER_INFO_COMMENT ATTRIBUTE_POWER PERCENT_N
NOT_ENOUGH_ITEM ASK_EQUIP_NEW WING_NO_HERO_INFO CANNOT_USE_YET NO_SKILL_INFO EQUIP_EFFECT POWER_OF SECONDS_SHORT_N
LEVEL_N SUMMON_SKILL_SHORT SUMMON_ITEM_SHORT SUMMON_RELIC_SHORT SUMMON_WING_SHORT HOLDING_EFFECT_X
HEROES_TOTAL_LEVEL_TITLE PREREQ_NEED_LEVEL UPGRADE_COMPLETE AUTO_GROWTH AUTO_GROWTH_INFO AUTO_GROWTH_ENABLED_TOAST
AUTO_GROWTH_DISABLED_TOAST MAX_LEVEL NOT_ENOUGH_TRAIT_POINTS MAX_LEVEL_COMMENT MONETARY PRODUCT SKILL DEBUFF_INFO_SLOW
POPUP_TEXT_STUNNED POPUP_TEXT_SUPER_ARMORED POPUP_TEXT_DODGED PUSH_OFFLINE_REWARD PUSH_OPT_OUT ASK_QUIT_GAME
TITLE_BOSS_RETRY_SLIDER TITLE_EXCHANGE_SOUL_POWDER STAGE TARGET_BOSS_RETRY_PERCENTAGE_CHANGED POWER_SAVER_WARNING
LESS_THAN_ONE_HOUR DAY_AND_HOUR HOUR_ONLY HOUR_AND_MINUTE CANNOT_USE_WHILE_TRAINING NEED_STAGE
AD_WILL_BE_REMOVED_FOREVER PREMIUM_PASS_ACTIVATED GUIDE_PASS_ACTIVATED PER_SEC TRAINING EARNED_TRAIT_POINTS
BATTLE_REPEAT_MODE_INFO_1 BATTLE_REPEAT_MODE_INFO_2 QUIT_POPUP_TEXT QUIT_POPUP_TEXT_TRAINING PRODUCE_EXCEEDED
BOSS_ELEM_INFO_TITLE BOSS_ELEM_INFO_COMMENT REDUCE_DAMAGE_ELEM_ATTR_COMMENT KELVARAN_WARNING_INFO FEVER_MODE FEVER_INFO
AUTO_DUNGEON_ON_TOAST AUTO_DUNGEON_OFF_TOAST NOT_ENOUGH_DUNGEON_KEY RUN_OUT_AD UNLOCK_AFTER_CONDITION
UNLOCK_AFTER_CONDITION_INFO DUNGEON_AD_REMAINING_COUNT_TITLE DUNGEON_AD_REMAINING_COUNT_COMMENT CONFIRM_START_TRAINING
CANNOT_ENTER_NOW RECOMMENDED_STAGE LEVEL_N_CLEARED CONFIRM_CONTINUE_NOT_RECOMMENDED_DUNGEON NOT_RECOMMENDED_DIFFICULTY
DUNGEON_SWEEP_INFO DUNGEON_SKIP_INFO DUNGEON_SKIP_INFO_BOOSTER CANNOT_DUNGEON_SWEEP CANNOT_DUNGEON_SKIP OFFLINE_TIME
FAILED_TO_RECEIVE_OFFLINE_REWARD BUFF_ITEM_INFO_CastingSkill_AutoAttack SPEAKER_MysteriousMan PROGRESS QUEST
SELECT_HERO SHOP NOTICE INVENTORY BATTLE HEROES_TOTAL_LEVEL HEROES_TOTAL_LEVEL_COMMENT LEVEL_ASC LEVEL_DESC
LEADER_CANNOT_REMOVE_INFO CANNOT_REMOVE_LEADER EXP_PLUS_N NOT_OWNED_SHORT OBTAIN_SOURCE SUMMON_POOL
NO_HEROES_TO_UPGRADE PRESET PRESET_SAVE_DONE PRESET_LOAD_DONE CHECK_DELETE_PRESET PRESET_NAME_CHANGED ATTRIBUTE_FULL
ATTRIBUTE_INFO_COMMENT SKILL_SET_N CLASS_MAX_SYNERGY_INFO_POPUP_TITLE COLLECTION_HERO_TOTAL_LEVEL_ATTR
COLLECTION_HERO_COUNT_ATTR COLLECTION_HERO_SUMMON_POOL_INFO NOT_ENOUGH_RELIC_FRAGMENT NOT_ENOUGH_FEATHER
NOT_ENOUGH_HERO_CRYSTAL NOT_ENOUGH_SOUL_FIRE INVENTORY_IS_FULL INVENTORY_IS_EMPTY NO_HEROES_TO_EQUIP
NO_SOUL_WEAPON_TO_EQUIP RUNE_MERGED RUNE_OPTION_CHANGED_INFO CANNOT_PURCHASE FAILED_TO_PURCHASE AD_INFO_CANNOT_LOAD
BOOSTER_ON_TOAST PRODUCT_ACTIVATED ASK_REMOVE_RUNE_WARNING ON_CLICK_REMOVE_RUNE_INFO ASK_HIGH_GRADE_REROLL_CONFIRM
ASK_DECOMP_SOUL_WEAPON_WARNING_ONE ASK_DECOMP_SOUL_WEAPON_WARNING_MANY ASK_LOW_RARITY_SOUL_WEAPON
ASK_EXCHANGE_SOUL_POWDER CONFIRM_PURCHASE PURCHASE_BY_GEM_WARNING SOUL_POWDER EXCHANGE_SOUL_POWDER_INFO_COMMENT RARITY
RARITY_INFO AD_LEVEL AD_LEVEL_INFO_COMMENT HONOR_LEVEL HONOR_LEVEL_INFO_COMMENT RUNE_EQUIP_INFO_WHEN_EQUIPPED
RUNE_EQUIP_INFO_WHEN_UNEQUIPPED NO_OPTION NO_RUNE_OPTION_TEXT NEED_RUNE_LEVEL_N SOUL_WEAPON TOTAL_EQUIP_PASSIVE
EQUIPMENT RELIC WING RUNE SUMMON_PROB_SMART SUMMON_GROUP_WITH_IDX SUMMON_105_REPEAT SUMMON_35_REPEAT SUMMON_ONLY SUMMON
UNLOCK_Hero PRODUCT_VALUE N_MINUTES_SHORT SOLD_OUT GET FREE ALREADY_RECEIVED OPEN_ALL NO_CHEST
PURCHASE_WITHDRAWAL_INFO NTH_DAY CP_TITLE NEED_CLEAR GET_REWARD ALREADY_REWARDED CONFIRM_REWARD_ALL NO_REWARD
QUEST_DAILY QUEST_WEEKLY REACH_STAGE_N REACH_LEVEL_A_B CLEAR_DUNGEON_N REACH_A_B SUMMON_LEVEL_X HERO
PERIOD_HAS_ENDED CONFIRM_REWARD_ALL_NORMAL CONFIRM_REWARD_ALL_PREMIUM NEED_PREMIUM_PASS_INFO CANT_RECEIVE_YET PREMIUM
ROUTINE_SUMMON_INFO_2 ROUTINE_EVENT_INFO_DETAIL SECTION_PASS_LOGIN SECTION_PASS_STAGE SECTION_PASS_HLEVEL
CURRENT_LOGIN CURRENT_STAGE CURRENT_HLEVEL LOGIN_PASS_NUM STAGE_PASS_NUM HLEVEL_PASS_NUM SECTION_NUM DAY_N_TO_N N_TO_N
GOAL_LOGIN_SINGLE GOAL_LOGIN GOAL_STAGE GOAL_HLEVEL NEED_SECTION_PASS MAIL_AD_BONUS_TITLE MAIL_AD_BONUS_MESSAGE NO_MAIL
RANK_ALL RANK_RANGE RANK_SINGLE DarkCubeRank RANK_MAIL_INFO_DarkCubeRank INVALID_COUPON RANKING_TITLE_STAGE_NOVICE
RANKING_TITLE_STAGE_WHOLE RANKING_NO_RANKER_INFO RANKING_REWARD_ALL EVENT_SpireLifeGuide EVENT_SupportEvent
EVENT_LaunchEvent EVENT_RoutineEvent PPL_INFO PPS_INFO PPH_INFO GEM QUESTION_MARK RANDOM_PROPERTY PACKAGE
MONTHLY_PASS_TICKET GOLD_PACK HONOR_BOX BUFF DUNGEON_KEY HONOR_MEDAL TRAIT_POINT MEMORY_OF_HERO FARMING_CHEST SOUL_FIRE
DARK_MEMORY GOLD DIAMOND DARK_STONE HERO_CRYSTAL RELIC_FRAGMENT FEATHER RUNE_SUMMON_STONE RUNE_POWDER DARK_CUBE
SKILL_BASIC SKILL_ACTIVE WEAPON ARMOR AD_WATCH_COUNT SKILL_PACK ROUTINE_EVENT_REWARD ETC TIER_TEXT_Rune
ITEM_INFO_QuestionMark ITEM_INFO_GoldPack ITEM_INFO_AdCount ITEM_INFO_Rune HOW_TO_OBTAIN_INFO_Rune ITEM_INFO_SkillPack
ITEM_INFO_Routine TITLE_COLLECTION_HERO TITLE_COLLECTION_SKILL TITLE_COLLECTION_EQUIPMENT TITLE_COLLECTION_RELIC
TITLE_COLLECTION_WING
""".split()

COLUMNS = {
    "CharacterStat": "ID GROUP ATTRIBUTES SOURCE_TYPE MAX_HP SP_BASE_COOLDOWN DEFEND_MULTIPLIER MOVE_TYPE MOVE_SPEED "
                     "CRI_MULTIPLIER CRI_CHANCE DISTANCE_RADIUS MODEL_OFFSET_Y COL_OFFSET_Y WING_OFFSET_Y IS_WING_FLAT_RUN "
                     "RADIUS TEXT_OFFSET SHADOW_SIZE SHADOW_OFFSET DAMAGED_EXPLOSION_ID DEATH_SFX_ID MASS ACTION_PATTERNS",
    "Projectile": "FLYING_SFX_ID COL_IS_VERTICAL IMPACT_ON_TOUCH_ROTATION SCALE IS_FREEZE_ROTATION_Z "
                  "IS_HARD_FREEZE_ROTATION_Z HIT_SFX_ID LAYER_TYPE BLOCKABLE",
    "Explosion": "ID IS_FREEZE_ROTATION_Z DIAGONAL_ANGLE EXPLOSION_LAYER_TYPE EXPLOSION_SFX_ID",
    "Skill": "ID PROJECTILE_ID EXPLOSION_ID EMITTER_PROFILE CASTING_TYPE STARTING_TYPE TARGETING_TYPE IS_FACING_TARGET "
             "STARTING_DIST DIAGONAL_ANGLE DO_VERTICAL_FLIP DO_HORIZONTAL_FLIP COOLDOWN TARGET_RESET_DELAY PROJECTILE_CNT "
             "MULTIPLE_TYPE ANGLE_BETWEEN REPEAT_CNT REPEAT_TERM SPEED RANGE DURATION FIXED_COOLDOWN FIXED_RANGE "
             "FIXED_PROJECTILE_CNT FIXED_REPEAT_CNT KNOCK_BACK_POWER IS_NO_EXPLODES_ON_ZERO_SPEED "
             "IS_NO_EXPLODES_ON_MAX_RANGE IS_TIMER_PROJECTILE IS_ROBUST IS_JUST_COLLIDING PENETRATE POWER CRI_MULTIPLIER "
             "CRI_CHANCE IS_BLOCKER TARGET_BUFF_SPECS",
    "IdleSkill": "SKILL_ID SKILL_TIER SKILL_INDEX ATTRIBUTES",
    "Synergy": "ID SYNERGY_STEPS",
    "GrowthSpec": "MAX_LEVEL PRE_REQ_IDX PRE_REQ_LEVEL IS_CONTINUE_PRICE SPEC SPEC_MULTIPLIER PRICE_MULTIPLIER",
    "PropertySpec": "PROPERTY_ID SPECS",
    "StageInfo": "STAGE_ID NORMAL_INFO BOSS_INFO",
    "Products": "PRODUCT_ID UNLOCK_PROGRESS PURCHASE_METHOD_TYPE PRICE PURCHASE_PERIOD_TYPE MAX_PURCHASE_COUNT REWARD "
                "PACKAGE_CONTENTS HONOR_MEDAL EFFICIENCY",
    "Quests": "QUEST_ID QUEST_TYPE TARGET_NUM MAX_NUM REWARD EXTRA_INFO",
    "EnemyHealth": "VALUE", "EnemyPower": "VALUE", "EnemyGold": "VALUE",
    "GuideTutorials": "ID PROGRESS_CONDITION IS_CONTINUE TYPE EXTRA_INFO REWARDS",
    "Collections": "ID NEED_PROGRESS REQUIREMENT_IDX REQUIREMENT_CONDITION SPEC SPEC_MULTIPLIER",
    "TraitEntryInfos": "IDX REQUIREMENT_IDX TIER MAX_LEVEL SPEC",
}

PLACEHOLDER = re.compile(r"\{(\d+)\}")
UNIT_RE = re.compile(r"^\d{1,3}(\.\d{1,2})?([a-z]{0,2})$")


class Check:
    def __init__(self, root):
        self.root = root
        self.errors = []
        self.notes = []

    def err(self, what):
        self.errors.append(what)

    def table(self, name):
        path = os.path.join(self.root, "Databases", "Kelvaran%s_DB.json" % name)
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)
        want = set(COLUMNS[name].split()) if name in COLUMNS else None
        for i, row in enumerate(rows):
            if want is not None and set(row) != want:
                self.err("%s row %d: columns differ (missing %s, unknown %s)"
                         % (name, i, sorted(want - set(row)), sorted(set(row) - want)))
            for k, v in row.items():
                if not isinstance(v, str):
                    self.err("%s row %d: cell %s is not text" % (name, i, k))
                if k != k.upper() and name != "SummonProbs":  # odds columns are named Default001 ...
                    self.err("%s row %d: column %s is not upper case" % (name, i, k))
        return rows

    def json(self, *parts):
        with open(os.path.join(self.root, *parts), encoding="utf-8") as f:
            return json.load(f)


def is_int(t):
    return re.fullmatch(r"-?\d+", t or "") is not None


def is_num(t):
    return re.fullmatch(r"-?\d+(\.\d+)?", t or "") is not None


def check_property_spec(c, where, text):
    f = text.split("/")
    if len(f) != 5:
        return c.err("%s: property spec %r needs five fields" % (where, text))
    if f[0] not in STATS_BY_BUFF:
        c.err("%s: unknown buff type %r" % (where, f[0]))
    elif f[1] not in STATS_BY_BUFF[f[0]]:
        c.err("%s: %r is no stat of %s" % (where, f[1], f[0]))
    if not is_int(f[2]) or not is_num(f[3]) or f[4] not in ("Add", "Multiply"):
        c.err("%s: malformed property spec %r" % (where, text))
    elif f[4] == "Multiply" and float(f[3]) <= -1:
        c.err("%s: a Multiply modifier of %s cannot be removed again" % (where, f[3]))


def check_reward(c, where, item, ids, allow_extra_fields=False):
    f = item.split("/")
    if len(f) < 2 or f[0] not in REWARD_TYPES or not is_int(f[1]):
        return c.err("%s: malformed reward %r" % (where, item))
    kind, extra = f[0], "/".join(f[2:]) if allow_extra_fields else (f[2] if len(f) > 2 else "")
    if len(f) > 3 and not allow_extra_fields and kind != "QuestionMark":
        c.err("%s: reward %r has extra fields" % (where, item))
    if kind in COLLECTIBLE_PREFIX and extra not in ids["properties"]:
        c.err("%s: reward names a missing %s %r" % (where, kind, extra))
    if kind == "Hero" and extra not in ids["heroes"]:
        c.err("%s: reward names a missing hero %r" % (where, extra))
    if kind == "Package" and extra not in ids["packages"]:
        c.err("%s: package reward names %r, which has no contents" % (where, extra))
    if kind == "Etc" and extra not in ETC_EXTRAS and extra[:3] not in ("PPL", "PPS", "PPH"):
        c.err("%s: unknown feature %r" % (where, extra))
    if kind == "Etc" and extra[:3] in ("PPL", "PPS", "PPH") and extra not in ids["products"]:
        c.err("%s: pass reward names a missing product %r" % (where, extra))
    if kind == "DungeonKey" and extra not in [str(i) for i in range(7)]:
        c.err("%s: dungeon key for kind %r" % (where, extra))
    if kind == "HonorBox" and extra not in ("1", "2", "3"):
        c.err("%s: honour box kind %r" % (where, extra))
    if kind == "Buff" and extra not in ("Power", "Health", "Gold"):
        c.err("%s: buff %r" % (where, extra))
    if kind == "GoldPack":
        if not is_int(extra):
            c.err("%s: gold pack hours %r" % (where, extra))
        ids["icons_needed"].add("GoldPack_" + extra)
    if kind == "SkillPack" and not (is_int(extra) and 0 <= int(extra) < len(ATTRIBUTES)):
        c.err("%s: skill pack attribute %r" % (where, extra))
    if kind == "QuestionMark":
        inner = "/".join(f[2:])
        if not inner:
            c.err("%s: mystery reward without contents" % where)
        for sub in inner.split(","):
            check_reward(c, where + " (inside)", sub, ids)


def check_reward_list(c, where, text, ids, allow_null=True):
    if text == "null" and allow_null:
        return []
    items = text.split(",")
    for item in items:
        check_reward(c, where, item, ids)
    return items


def check_characters(c, ids):
    rows = c.table("CharacterStat")
    heroes = [r for r in rows if r["ID"].startswith("CHAMP")]
    normals = [r for r in rows if r["ID"].startswith("ENORM")]
    bosses = [r for r in rows if not r["ID"].startswith("CHAMP") and not r["ID"].startswith("ENORM")]
    if [r["ID"] for r in heroes] != ["CHAMP_%03d" % i for i in range(81)]:
        c.err("CharacterStat: the 81 hero rows CHAMP_000..CHAMP_080 must come in index order")
    if rows[:81] != heroes:
        c.err("CharacterStat: hero rows must come first")
    pairs = set()
    for i, r in enumerate(heroes[1:], start=1):
        attrs = r["ATTRIBUTES"].split("/")
        if len(attrs) != 2 or attrs[0] not in ELEMENTS or attrs[1] not in CLASSES:
            c.err("CharacterStat %s: needs one element and one class, has %r" % (r["ID"], r["ATTRIBUTES"]))
        pairs.add(tuple(attrs))
        if not is_int(r["GROUP"]) or not 0 <= int(r["GROUP"]) <= 6:
            c.err("CharacterStat %s: summon pool %r outside 0..6" % (r["ID"], r["GROUP"]))
        if (r["SOURCE_TYPE"] == "Summon") != (r["GROUP"] != "0"):
            c.err("CharacterStat %s: summoned heroes and only they belong to a pool" % r["ID"])
    if heroes[24]["SOURCE_TYPE"] != "Starting":
        c.err("CharacterStat: hero 24 must be the starting hero")
    for h in MONTHLY_PASS_HEROES:
        if heroes[h]["SOURCE_TYPE"] != "MonthlyPass":
            c.err("CharacterStat: monthly-pass hero %d has source %s" % (h, heroes[h]["SOURCE_TYPE"]))
    for pool in range(1, 7):
        if not any(r["GROUP"] == str(pool) for r in heroes):
            c.err("CharacterStat: summon pool %d has no hero" % pool)
    c.notes.append("heroes: 80 (+ row 0), %d distinct element/class pairs" % len(pairs))
    for r in rows:
        where = "CharacterStat " + r["ID"]
        if r["SOURCE_TYPE"].lower() not in [s.lower() for s in SOURCE_TYPES]:
            c.err("%s: unknown source %r" % (where, r["SOURCE_TYPE"]))
        if r["MOVE_TYPE"] not in MOVE_TYPES:
            c.err("%s: unknown move type %r" % (where, r["MOVE_TYPE"]))
        for col in ("MAX_HP", "SP_BASE_COOLDOWN", "DEFEND_MULTIPLIER", "MOVE_SPEED", "CRI_MULTIPLIER", "CRI_CHANCE",
                    "DISTANCE_RADIUS", "MODEL_OFFSET_Y", "COL_OFFSET_Y", "WING_OFFSET_Y", "RADIUS", "TEXT_OFFSET",
                    "SHADOW_OFFSET", "MASS"):
            if not is_num(r[col]):
                c.err("%s: %s %r is not a number" % (where, col, r[col]))
        for col in ("IS_WING_FLAT_RUN", "SHADOW_SIZE", "DAMAGED_EXPLOSION_ID", "DEATH_SFX_ID", "GROUP"):
            if not is_int(r[col]):
                c.err("%s: %s %r is not an integer" % (where, col, r[col]))
        ids["explosions_used"].append((where, int(r["DAMAGED_EXPLOSION_ID"])))
        ids["sounds_used"].append((where, "Enemy", int(r["DEATH_SFX_ID"])))
        if not r["ID"].startswith("CHAMP") and float(r["MAX_HP"]) <= 0:
            c.err("%s: an enemy needs health above 0" % where)
        if r["ATTRIBUTES"] != "null":
            for a in r["ATTRIBUTES"].split("/"):
                if a not in ATTRIBUTES:
                    c.err("%s: unknown attribute %r" % (where, a))
        if r["ACTION_PATTERNS"] != "null":
            for p in r["ACTION_PATTERNS"].split(","):
                f = p.split("/")
                if len(f) < 5 or f[0] not in PATTERN_TYPES or not is_int(f[1]) or not all(is_num(x) for x in f[2:5]):
                    c.err("%s: malformed action pattern %r" % (where, p))
                    continue
                ids["skills_used"].append((where, int(f[1])))
                if len(f) > 5:
                    ids["sounds_used"].append((where, "Enemy", int(f[5])))
                if len(f) > 6 and not all(is_num(x) for x in f[6].split("|")):
                    c.err("%s: malformed extra parameters %r" % (where, f[6]))
                need = {"Casting": 1, "Melee": 6, "DashForward": 6}.get(f[0], 0)
                if need and (len(f) < 7 or len(f[6].split("|")) < need):
                    c.err("%s: pattern %s needs %d extra parameters" % (where, f[0], need))
    for b in bosses:
        if b["ATTRIBUTES"] == "null":
            c.err("CharacterStat %s: a boss needs an element" % b["ID"])
    if max(STAGE_ENEMY) >= len(normals):
        c.err("CharacterStat: stages use normal enemy %d, only %d rows" % (max(STAGE_ENEMY), len(normals)))
    if max(STAGE_BOSS) >= len(bosses):
        c.err("CharacterStat: stages use boss %d, only %d rows" % (max(STAGE_BOSS), len(bosses)))
    if len(normals) <= 5:
        c.err("CharacterStat: the training dummy is normal enemy 5")
    elif float(normals[5]["MOVE_SPEED"]) >= 0:
        c.err("CharacterStat: the training dummy must not move (MOVE_SPEED below 0)")
    ids["normals"], ids["bosses"], ids["character_rows"] = len(normals), len(bosses), rows
    ids["heroes"] = {"HR_%03d" % i for i in range(1, 81)}
    c.notes.append("normal enemies: %d, bosses: %d" % (len(normals), len(bosses)))


def check_buff_specs(c, where, text):
    if text == "null":
        return
    for e in text.split(","):
        f = e.split("/")
        if len(f) != 6 or f[0] not in STATS_BY_BUFF or f[1] not in CHARACTER_STATS or not is_int(f[2]) \
                or not is_num(f[3]) or not is_num(f[4]) or not is_int(f[5]):
            c.err("%s: malformed buff spec %r" % (where, e))


def check_skills(c, ids):
    rows = c.table("Skill")
    if len(rows) < 103:
        c.err("Skill: %d rows, the game needs ids 0..102" % len(rows))
    for i, r in enumerate(rows):
        where = "Skill %d" % i
        if r["ID"] != str(i):
            c.err("%s: ID %r differs from its row position" % (where, r["ID"]))
        for col, values in (("EMITTER_PROFILE", EMITTER_PROFILES), ("CASTING_TYPE", CASTING),
                            ("STARTING_TYPE", STARTING), ("TARGETING_TYPE", TARGETING), ("MULTIPLE_TYPE", MULTIPLE)):
            if r[col] not in values:
                c.err("%s: %s %r unknown" % (where, col, r[col]))
        for col in ("COOLDOWN", "STARTING_DIST", "DIAGONAL_ANGLE", "TARGET_RESET_DELAY", "ANGLE_BETWEEN", "REPEAT_TERM",
                    "SPEED", "RANGE", "DURATION", "KNOCK_BACK_POWER", "POWER", "CRI_MULTIPLIER", "CRI_CHANCE"):
            if not is_num(r[col]):
                c.err("%s: %s %r is not a number" % (where, col, r[col]))
        for col in ("PROJECTILE_ID", "EXPLOSION_ID", "PROJECTILE_CNT", "REPEAT_CNT", "PENETRATE"):
            if not is_int(r[col]):
                c.err("%s: %s %r is not an integer" % (where, col, r[col]))
        check_buff_specs(c, where, r["TARGET_BUFF_SPECS"])
        ids["projectiles_used"].append((where, int(r["PROJECTILE_ID"])))
        ids["explosions_used"].append((where, int(r["EXPLOSION_ID"])))
    for sid in (8, 33, 45):
        if rows[sid]["EMITTER_PROFILE"] != "SKILL_BOOMERANG":
            c.err("Skill %d flies back to the caster and needs the boomerang profile" % sid)
    for sid in (16, 56, 84):
        if "ROTATE_AROUND_PLAYER" not in rows[sid]["EMITTER_PROFILE"]:
            c.err("Skill %d orbits the player and needs an orbit profile" % sid)
    for sid in range(80, 90):
        if not rows[sid]["EMITTER_PROFILE"].startswith("SPECIAL_"):
            c.err("Skill %d is a hero special and needs a SPECIAL_ profile" % sid)
    for sid in range(93, 103):
        if rows[sid]["TARGET_BUFF_SPECS"] == "null":
            c.err("Skill %d (max-element skill) shows its first target buff; it has none" % sid)
    ids["skills"] = len(rows)
    ids["skill_rows"] = rows

    idle = c.table("IdleSkill")
    for kind in ("SB", "SA"):
        mine = [r for r in idle if r["SKILL_ID"].startswith(kind)]
        if [r["SKILL_ID"] for r in mine] != ["%s_%03d" % (kind, i) for i in range(1, 25)]:
            c.err("IdleSkill: %s_001..%s_024 must appear in order" % (kind, kind))
        for r in mine:
            where = "IdleSkill " + r["SKILL_ID"]
            attrs = r["ATTRIBUTES"].split("/")
            if len(attrs) != 2 or attrs[0] not in ELEMENTS or attrs[1] not in CLASSES:
                c.err("%s: needs an element and a class, has %r" % (where, r["ATTRIBUTES"]))
            if not is_int(r["SKILL_TIER"]) or not is_int(r["SKILL_INDEX"]):
                c.err("%s: malformed tier or skill index" % where)
                continue
            ids["skills_used"].append((where, int(r["SKILL_INDEX"])))
            ids["mapped"].add(int(r["SKILL_INDEX"]))
    if len(idle) != 48:
        c.err("IdleSkill: %d rows, the game holds 24 basic and 24 active skills" % len(idle))


def check_projectiles(c, ids):
    proj = c.table("Projectile")
    for i, r in enumerate(proj):
        where = "Projectile %d" % i
        if r["LAYER_TYPE"] not in LAYERS:
            c.err("%s: layer %r unknown" % (where, r["LAYER_TYPE"]))
        fly = r["FLYING_SFX_ID"].split(",")
        if not 1 <= len(fly) <= 2 or not all(is_int(x) for x in fly):
            c.err("%s: flying sound %r" % (where, r["FLYING_SFX_ID"]))
        else:
            for x in fly:
                ids["sounds_used"].append((where, "Projectile", int(x)))
        ids["sounds_used"].append((where, "Hit", int(r["HIT_SFX_ID"])))
        for col in ("SCALE", "IMPACT_ON_TOUCH_ROTATION"):
            if not is_num(r[col]):
                c.err("%s: %s %r" % (where, col, r[col]))
    expl = c.table("Explosion")
    for i, r in enumerate(expl):
        if r["ID"] != str(i):
            c.err("Explosion %d: ID %r differs from its position" % (i, r["ID"]))
        if r["EXPLOSION_LAYER_TYPE"] not in ("0", "1", "2"):
            c.err("Explosion %d: layer %r" % (i, r["EXPLOSION_LAYER_TYPE"]))
        ids["sounds_used"].append(("Explosion %d" % i, "Explosion", int(r["EXPLOSION_SFX_ID"])))
    if len(expl) <= 25:
        c.err("Explosion: the boss entrance uses explosion 25")
    for where, pid in ids["projectiles_used"]:
        if not 0 <= pid < len(proj):
            c.err("%s: projectile %d does not exist" % (where, pid))
    for where, xid in ids["explosions_used"]:
        if xid >= len(expl):
            c.err("%s: explosion %d does not exist" % (where, xid))
    for where, sid in ids["skills_used"]:
        if not 0 <= sid < ids["skills"]:
            c.err("%s: skill %d does not exist" % (where, sid))
    ids["projectiles"], ids["explosions"] = len(proj), len(expl)


def check_synergies(c):
    rows = c.table("Synergy")
    if len(rows) != 19:
        c.err("Synergy: %d rows, one per attribute (19)" % len(rows))
    for i, r in enumerate(rows):
        if r["ID"] != str(i):
            c.err("Synergy %d: ID %r" % (i, r["ID"]))
        if r["SYNERGY_STEPS"] == "NoSynergySteps":
            if i > 0:
                c.err("Synergy %s: every element and class needs a step" % ATTRIBUTES[i])
            continue
        last = 0
        for step in r["SYNERGY_STEPS"].split("/"):
            cnt, _, specs = step.partition(":")
            if not is_int(cnt) or int(cnt) <= last:
                c.err("Synergy %s: step counts must rise (%r)" % (ATTRIBUTES[i], step))
                continue
            last = int(cnt)
            for spec in specs.split(","):
                f = spec.split("_")
                if len(f) != 5 or f[0] not in STATS_BY_BUFF or f[2] not in STATS_BY_BUFF[f[0]] or not is_int(f[1]) \
                        or not is_num(f[3]) or f[4] not in ("Add", "Multiply"):
                    c.err("Synergy %s: malformed step spec %r" % (ATTRIBUTES[i], spec))


def check_growth_and_properties(c, ids):
    rows = c.table("GrowthSpec")
    if len(rows) != 11:
        c.err("GrowthSpec: %d rows, the game has 11 growth stats" % len(rows))
    for n, r in enumerate(rows, start=1):
        where = "GrowthSpec %d" % n
        check_property_spec(c, where, r["SPEC"])
        if float(r["PRICE_MULTIPLIER"]) < 1:
            c.err("%s: a price multiplier below 1 makes levels above 20 free" % where)
        pre = int(r["PRE_REQ_IDX"])
        if pre and not 1 <= pre < n:
            c.err("%s: prerequisite %d must be an earlier growth stat" % (where, pre))
    ids["growth"] = len(rows)
    ids["growth_max"] = {n: int(r["MAX_LEVEL"]) for n, r in enumerate(rows, start=1)}
    props = c.table("PropertySpec")
    counts = {"EW": 32, "EA": 26, "RL": 26, "WG": 24}
    for prefix, n in counts.items():
        mine = [r["PROPERTY_ID"] for r in props if r["PROPERTY_ID"].startswith(prefix)]
        if mine != ["%s_%03d" % (prefix, i) for i in range(1, n + 1)]:
            c.err("PropertySpec: %s_001..%s_%03d must appear in order" % (prefix, prefix, n))
    for r in props:
        if r["PROPERTY_ID"][:2] not in counts:
            c.err("PropertySpec: %s would count as a hero row; heroes are added by the game" % r["PROPERTY_ID"])
        for spec in r["SPECS"].split(","):
            check_property_spec(c, "PropertySpec " + r["PROPERTY_ID"], spec)
    ids["properties"] = {r["PROPERTY_ID"] for r in props} | {"%s_%03d" % (k, i) for k in ("SB", "SA") for i in range(1, 25)}


def parse_wave(c, where, text):
    if text == "null":
        return []
    entries = []
    for e in text.split(","):
        f = e.split("/")
        if len(f) != 9 or not all(is_int(x) for x in f[:3] + f[4:7]) or not is_num(f[7]) \
                or f[3] not in CHARACTER_TYPES or f[8] not in POSITIONS:
            c.err("%s: malformed wave entry %r" % (where, e))
            continue
        if int(f[0]) < 0:
            c.err("%s: negative first tick in %r" % (where, e))
        entries.append(dict(first=int(f[0]), step=int(f[1]), count=int(f[2]), kind=f[3], index=int(f[4]),
                            level=int(f[5]), size=int(f[6])))
    return entries


def check_stages(c, ids):
    rows = c.table("StageInfo")
    stage_rows = [r for r in rows if r["STAGE_ID"].split("_")[0] == "STAGE"]
    if [r["STAGE_ID"] for r in stage_rows] != ["STAGE_%03d" % g for g in range(11)] or rows[:11] != stage_rows:
        c.err("StageInfo: STAGE_000..STAGE_010 must come first, in grade order")
    max_level = 0
    for g, r in enumerate(stage_rows):
        where = "StageInfo " + r["STAGE_ID"]
        normal = parse_wave(c, where, r["NORMAL_INFO"])
        boss = parse_wave(c, where, r["BOSS_INFO"])
        kinds = GRADE_KINDS[g] if g < len(GRADE_KINDS) else 3
        used = {e["index"] for e in normal}
        if used != set(range(-kinds, 0)):
            c.err("%s: normal waves must use the placeholders -1..-%d, use %s" % (where, kinds, sorted(used)))
        if not any(e["kind"] == "Enemy" for e in normal):
            c.err("%s: the kill target counts Enemy entries only; there are none" % where)
        want = {-1, -2} if g == 10 else {-1}
        if {e["index"] for e in boss} != want or any(e["kind"] != "EnemyBoss" for e in boss):
            c.err("%s: boss waves must use the placeholders %s" % (where, sorted(want)))
        max_level = max([max_level] + [e["level"] for e in normal + boss])
        target = sum(e["count"] * e["size"] for e in normal)
        c.notes.append("%s: %d enemies per wave pass" % (r["STAGE_ID"], target))
    for d in DUNGEONS:
        r = [x for x in rows if x["STAGE_ID"] == "DUNGEON_" + d]
        if not r:
            c.err("StageInfo: DUNGEON_%s is missing" % d)
            continue
        where = "StageInfo DUNGEON_" + d
        normal, boss = parse_wave(c, where, r[0]["NORMAL_INFO"]), parse_wave(c, where, r[0]["BOSS_INFO"])
        if d == "Mine" and not normal:
            c.err("%s: the mine spawns its normal waves" % where)
        if d != "Mine" and not boss:
            c.err("%s: this dungeon spawns its boss waves" % where)
        for e in normal + boss:
            limit = ids["bosses"] if e["kind"] == "EnemyBoss" else ids["normals"]
            if not 0 <= e["index"] < limit:
                c.err("%s: %s record %d does not exist" % (where, e["kind"], e["index"]))
            if e["kind"] == "Enemy" and e["index"] == 5:
                c.err("%s: record 5 is the training dummy" % where)
        max_level = max([max_level] + [e["level"] for e in normal + boss])
    ids["max_spawn_level"] = max_level


def check_enemy_curves(c, ids):
    lengths = []
    for name in ("EnemyHealth", "EnemyPower", "EnemyGold"):
        rows = c.table(name)
        prev = -1
        for n, r in enumerate(rows, start=1):
            v = r["VALUE"]
            if not UNIT_RE.match(v):
                c.err("%s level %d: %r is not a letter-unit number" % (name, n, v))
                break
            num = letter_value(v)
            if num is None:
                c.err("%s level %d: unknown unit in %r" % (name, n, v))
                break
            if num < prev:
                c.err("%s level %d: falls below level %d" % (name, n, n - 1))
                break
            prev = num
        lengths.append(len(rows))
    cap = min(lengths)
    need = MAX_STAGE + ids["max_spawn_level"]
    if cap < need:
        c.err("enemy tables hold %d levels; stages need %d" % (cap, need))
    mine = (cap - 15 - ids["max_spawn_level"]) // 10
    tomb = (cap - ids["max_spawn_level"]) // 10 - 30
    c.notes.append("enemy tables: %d levels (mine levels up to %d, tomb up to %d; the sanctuary, "
                   "never open, would need level 99990+)" % (cap, mine, tomb))
    ids["enemy_levels"] = cap


UNITS = [""] + [chr(97 + i) for i in range(26)] + [a + chr(97 + i) for a in "abcde" for i in range(26)]


def letter_value(text):
    m = UNIT_RE.match(text)
    unit = m.group(2)
    if unit not in UNITS:
        return None
    head = text[:len(text) - len(unit)]
    return float(head) * 10 ** (3 * UNITS.index(unit))


def check_summons(c):
    rows = c.table("SummonProbs")
    families = {"Default": 24, "Hero": 6, "Relic": 24, "Wing": 24, "Rune": 6, "Soul": 6}
    if len(rows) < 31:
        c.err("SummonProbs: %d levels; soul weapons read 31" % len(rows))
    for lvl, r in enumerate(rows, start=1):
        want = {"%s%03d" % (f, n) for f, k in families.items() for n in range(1, k + 1)}
        if set(r) != want:
            c.err("SummonProbs level %d: columns differ from the six families" % lvl)
            continue
        for f, k in families.items():
            values = [r["%s%03d" % (f, n)] for n in range(1, k + 1)]
            if not all(is_num(v) and 0 <= float(v) <= 1 for v in values):
                c.err("SummonProbs level %d: %s odds outside 0..1" % (lvl, f))
            elif abs(sum(float(v) for v in values) - 1) > 1e-6:
                c.err("SummonProbs level %d: %s odds add up to %g" % (lvl, f, sum(float(v) for v in values)))


def product_section(pid):
    if pid.startswith("kelvaran.cash"):
        return "Gem", int(pid.split(".")[2]) - 1
    if pid.startswith("kelvaran.pack"):
        return "Package", {"adfree": 0, "booster": 7, "soul": 8}.get(pid.split(".")[2], 0)
    prefix, n = pid.split("_")[0], pid.split("_")[1]
    return {"SPA": "SpecialAd", "SPD": "SpecialDiamond", "SPH": "SpecialHonorMedal", "FTM": "PeriodicMonthly",
            "FTD": "PeriodicDaily", "FTW": "PeriodicWeekly", "MON": "Monetary", "PKG": "Package"}.get(prefix, "Product"), int(n)


def check_products(c, ids, scenarios):
    rows = c.table("Products")
    ids["products"] = {r["PRODUCT_ID"] for r in rows}
    ids["packages"] = {r["PRODUCT_ID"] for r in rows if r["PACKAGE_CONTENTS"]}
    if len(ids["products"]) != len(rows):
        c.err("Products: an identifier appears twice")
    wanted = PRODUCT_IDS + ["CP_%03d_%02d" % (s, p) for s in range(1, scenarios + 1) for p in range(1, 7)]
    for pid in wanted:
        if pid not in ids["products"]:
            c.err("Products: %s is named by the game and missing" % pid)
    sections = {}
    for r in rows:
        where = "Products " + r["PRODUCT_ID"]
        try:
            section, index = product_section(r["PRODUCT_ID"])
            sections.setdefault(section, set()).add(index)
        except (IndexError, ValueError):
            c.err("%s: identifier does not follow the product grammar" % where)
        if r["PURCHASE_METHOD_TYPE"] not in METHODS or r["PURCHASE_PERIOD_TYPE"] not in PERIODS:
            c.err("%s: unknown method or period" % where)
        for col in ("UNLOCK_PROGRESS", "PRICE", "MAX_PURCHASE_COUNT", "HONOR_MEDAL"):
            if not is_int(r[col]):
                c.err("%s: %s %r is not an integer" % (where, col, r[col]))
        if is_int(r["PRICE"]) and not 0 <= int(r["PRICE"]) < 2 ** 31:
            c.err("%s: the price must fit 32 bits" % where)
        if not is_num(r["EFFICIENCY"]):
            c.err("%s: efficiency %r" % (where, r["EFFICIENCY"]))
        check_reward(c, where, r["REWARD"], ids)
        if r["PACKAGE_CONTENTS"]:
            check_reward_list(c, where, r["PACKAGE_CONTENTS"], ids, allow_null=False)
        if r["PRODUCT_ID"][:3] in ("PPL", "PPS", "PPH") and not r["PACKAGE_CONTENTS"].startswith("Diamond/"):
            c.err("%s: a pass section's first content is its Diamond amount per step" % where)
    by_slot = {}
    for r in rows:
        by_slot.setdefault(product_section(r["PRODUCT_ID"]), []).append(r)
    for slot, group in sorted(by_slot.items()):
        if len(group) > 1 and any(r["MAX_PURCHASE_COUNT"] != "-1" for r in group):
            c.err("Products %s: share one purchase count (%s %d), so none may be limited"
                  % ("/".join(r["PRODUCT_ID"] for r in group), slot[0], slot[1]))
    ad = sorted(sections.get("SpecialAd", ()))
    if ad != list(range(len(ad))):
        c.err("Products: special-ad indexes must run without gaps from 0, have %s" % ad)
    c.notes.append("products: %d rows; section counts %s" % (len(rows), {k: max(v) + 1 for k, v in sorted(sections.items())}))


def check_quests(c, ids, traits):
    rows = c.table("Quests")
    by_prefix = {}
    for r in rows:
        by_prefix.setdefault(r["QUEST_ID"].split("_")[0], []).append(r)
        where = "Quests " + r["QUEST_ID"]
        if r["QUEST_TYPE"] not in QUEST_TYPES:
            c.err("%s: unknown quest type %r" % (where, r["QUEST_TYPE"]))
        if not is_int(r["TARGET_NUM"]) or not is_int(r["MAX_NUM"]):
            c.err("%s: target and maximum must be integers" % where)
        check_reward(c, where, r["REWARD"], ids, allow_extra_fields=False)
    for prefix in ("QSD", "QSW", "QSR", "GQS"):
        got = [r["QUEST_ID"] for r in by_prefix.get(prefix, [])]
        start = 1 if prefix == "GQS" else 0
        if got != ["%s_%03d" % (prefix, i) for i in range(start, start + len(got))]:
            c.err("Quests: %s ids must run without gaps from %03d" % (prefix, start))
    daily = by_prefix.get("QSD", [])
    if len(daily) < 13:
        c.err("Quests: %d daily quests; the daily refresh addresses 13" % len(daily))
    for i, allowed in enumerate(DAILY_TYPES[:len(daily)]):
        if daily[i]["QUEST_TYPE"] not in allowed:
            c.err("Quests QSD_%03d: the daily refresh expects %s" % (i, "/".join(allowed)))
    if len(by_prefix.get("QSW", [])) < 6:
        c.err("Quests: fewer than 6 weekly quests")
    guide = by_prefix.get("GQS", [])
    if len(guide) < 300:
        c.err("Quests: %d guide quests; the dungeons open at guide positions up to 300" % len(guide))
    passes = [r for r in rows if r["QUEST_ID"][0] == "M"]
    if len(passes) != 7 or [int(r["QUEST_ID"].split("_")[1]) for r in passes] != list(range(7)):
        c.err("Quests: the monthly pass has 7 quests numbered 0..6 in table order")
    for r in passes:
        n = int(r["QUEST_ID"].split("_")[1])
        kind = PASS_QUEST_KINDS.get(n)
        t = r["QUEST_TYPE"]
        ok = {"stage": t in ("ReachStage", "StageClear"), "summon": t.startswith("Summon"),
              "offline": t == "OfflineRewarded", "dungeon": t == "DungeonCleared"}.get(kind, False)
        if not ok:
            c.err("Quests %s: pass quest %d measures the %s" % (r["QUEST_ID"], n, kind))
    for r in guide:
        where, extra, t = "Quests " + r["QUEST_ID"], r["EXTRA_INFO"], r["QUEST_TYPE"]
        if t not in GUIDE_MEASURED:
            c.err("%s: the guide chain never marks a %s goal as reached" % (where, t))
        if t == "ReachPropertyLevel" and extra not in ids["properties"] and extra not in ids["heroes"]:
            c.err("%s: names a missing collectible %r" % (where, extra))
        if t == "ReachGrowthLevel" and not (extra.startswith("GR_") and 1 <= int(extra[3:]) <= ids["growth"]):
            c.err("%s: names a missing growth stat %r" % (where, extra))
        if t == "ReachTraitLevel" and not (extra.startswith("TR_") and 0 <= int(extra[3:]) < traits):
            c.err("%s: names a missing trait %r" % (where, extra))
        if t == "ReachDungeonLevel" and extra not in DUNGEONS:
            c.err("%s: names a missing dungeon %r" % (where, extra))
        if t == "ReachSummonLevel" and extra not in SUMMON_TYPES:
            c.err("%s: names a missing summon kind %r" % (where, extra))
        if t == "ReachGrowthLevel" and extra.startswith("GR_") and 1 <= int(extra[3:]) <= ids["growth"] \
                and int(r["TARGET_NUM"]) > ids["growth_max"][int(extra[3:])]:
            c.err("%s: growth level %s lies above the stat's maximum" % (where, r["TARGET_NUM"]))
        if t == "ReachSummonLevel" and extra in SUMMON_TYPES and int(r["TARGET_NUM"]) > MAX_SUMMON_LEVEL[extra]:
            c.err("%s: summon level %s lies above the kind's maximum" % (where, r["TARGET_NUM"]))
        if t in ("ReachStage",) and int(r["TARGET_NUM"]) > MAX_STAGE:
            c.err("%s: stage %s lies beyond the last stage" % (where, r["TARGET_NUM"]))
        if t == "ReachDungeonLevel" and DUNGEON_UNLOCK[DUNGEONS.index(extra)] > int(r["QUEST_ID"][4:]):
            c.err("%s: asks for a dungeon that opens later in the chain" % where)
    ids["guide_quests"] = len(guide)
    ids["quest_texts"] = {"Mission_" + t for t in QUEST_TYPES}
    c.notes.append("quests: %d daily, %d weekly, %d repeatable, %d guide, %d monthly-pass" % (
        len(daily), len(by_prefix.get("QSW", [])), len(by_prefix.get("QSR", [])), len(guide), len(passes)))


def check_tutorials(c, ids, texts, buttons):
    rows = c.table("GuideTutorials")
    tuts = {}
    for r in rows:
        parts = r["ID"].split("_")
        if len(parts) != 3 or parts[0] != "TUT" or not re.fullmatch(r"\d{3}", parts[1]) or not re.fullmatch(r"\d{2}", parts[2]):
            c.err("GuideTutorials: step id %r is not TUT_nnn_ss" % r["ID"])
            continue
        tuts.setdefault(int(parts[1]), []).append(r)
        where = "GuideTutorials " + r["ID"]
        if r["TYPE"] not in TUTORIAL_TYPES:
            c.err("%s: unknown step kind %r" % (where, r["TYPE"]))
        if r["TYPE"] == "Dialogue":
            if r["EXTRA_INFO"] not in SPEAKERS:
                c.err("%s: unknown speaker %r" % (where, r["EXTRA_INFO"]))
            if r["ID"] not in texts:
                c.err("%s: the dialogue has no text" % where)
        if r["TYPE"] in ("Button", "ButtonNoDimming", "Spotlight") and r["EXTRA_INFO"] not in buttons:
            c.err("%s: points at unknown guide button %r" % (where, r["EXTRA_INFO"]))
        if not is_int(r["PROGRESS_CONDITION"]) or int(r["PROGRESS_CONDITION"]) > ids["guide_quests"]:
            c.err("%s: progress condition %r beyond the guide chain" % (where, r["PROGRESS_CONDITION"]))
        check_reward_list(c, where, r["REWARDS"], ids)
    if sorted(tuts) != list(range(22)):
        c.err("GuideTutorials: the basic tutorials are TUT_000..TUT_021 (found %s)" % sorted(tuts))
    for t, n in MIN_TUTORIAL_STEPS.items():
        steps = tuts.get(t, [])
        if [r["ID"] for r in steps] != ["TUT_%03d_%02d" % (t, s) for s in range(len(steps))]:
            c.err("GuideTutorials TUT_%03d: steps must be numbered 00, 01, ... in order" % t)
        if len(steps) < n:
            c.err("GuideTutorials TUT_%03d: %d steps, the tutorial engine reaches step %d" % (t, len(steps), n - 1))
    by_id = {r["ID"]: r for r in rows}
    for sid in SCRIPTED_STEPS:
        if sid not in by_id or by_id[sid]["TYPE"] != "ScriptedAction":
            c.err("GuideTutorials %s: must be a scripted step" % sid)
    for sid in ACTION_STEPS:
        if sid not in by_id:
            c.err("GuideTutorials %s: the step with its own action is missing" % sid)
    c.notes.append("tutorials: %d basic tutorials, %d steps" % (len(tuts), len(rows)))


def check_collections_and_traits(c, ids, texts):
    rows = c.table("Collections")
    per = {}
    for r in rows:
        where = "Collections " + r["ID"]
        parts = r["ID"].split("_")
        if len(parts) < 2 or parts[1] not in COLLECTION_TYPES:
            c.err("%s: the second part must name a collection type" % where)
            continue
        per[parts[1]] = per.get(parts[1], 0) + 1
        if r["ID"] not in texts:
            c.err("%s: no title text" % where)
        cond = r["REQUIREMENT_CONDITION"].split("/")
        if len(cond) != 3 or not all(is_int(x) for x in cond):
            c.err("%s: condition %r needs start/term/max" % (where, r["REQUIREMENT_CONDITION"]))
        check_property_spec(c, where, r["SPEC"])
        if r["SPEC_MULTIPLIER"] != "NoMultiplier":
            for e in r["SPEC_MULTIPLIER"].split(","):
                f = e.split("/")
                if len(f) != 2 or not is_int(f[0]) or not is_num(f[1]):
                    c.err("%s: multiplier entry %r" % (where, e))
        for req in r["REQUIREMENT_IDX"].split(","):
            if parts[1] == "Hero":
                f = req.split("_")
                ok = len(f) == 3 and f[0] == "Hero" and (
                    (f[1] in ("Level", "Count") and f[2] in ATTRIBUTES[1:]) or (f[1] == "SummonPool" and f[2] in "123456"))
                if not ok:
                    c.err("%s: hero requirement %r" % (where, req))
            else:
                want = {"Skill": ("SB", "SA"), "Equipment": ("EW", "EA"), "Relic": ("RL",), "Wing": ("WG",)}[parts[1]]
                if req[:2] not in want or req not in ids["properties"]:
                    c.err("%s: requirement %r is no %s item" % (where, req, parts[1]))
    for t in COLLECTION_TYPES:
        if not per.get(t):
            c.err("Collections: type %s has no entry" % t)
    traits = c.table("TraitEntryInfos")
    for i, r in enumerate(traits):
        where = "TraitEntryInfos %d" % i
        if r["IDX"] != str(i):
            c.err("%s: IDX %r" % (where, r["IDX"]))
        check_property_spec(c, where, r["SPEC"])
        if i > 0:
            for p in r["REQUIREMENT_IDX"].split(","):
                if not is_int(p) or not 0 <= int(p) < i:
                    c.err("%s: prerequisite %r must lie at a lower position" % (where, p))
        if "TR_%03d" % i not in texts:
            c.err("%s: no title TR_%03d" % (where, i))
        ids["icons_needed"].add("TR_" + r["SPEC"].split("/")[1])
    tiers = [int(r["TIER"]) for r in traits]
    if tiers and (tiers[-1] != max(tiers) or tiers[-1] <= 1):
        c.err("TraitEntryInfos: the last node must lie in the highest tier, above tier 1")
    return len(traits)


def check_strings(c, ids):
    loc = c.json("Localization", "Localization.json")
    general = c.json("Localization", "General.json")
    mail = c.json("Localization", "Mail.json")
    for name, table in (("Localization", loc), ("General", general), ("Mail", mail)):
        for key, per in table.items():
            if set(per) != set(LANGS):
                c.err("%s %s: languages %s" % (name, key, sorted(per)))
                continue
            marks = {lang: sorted(set(PLACEHOLDER.findall(t))) for lang, t in per.items()}
            if any(m != marks["en"] for m in marks.values()):
                c.err("%s %s: placeholders differ between languages %s" % (name, key, marks))
            if any(not t.strip() for t in per.values()):
                c.err("%s %s: an empty text" % (name, key))
    for key, per in general.items():
        if loc.get(key) != per:
            c.err("General %s: differs from the Localization table" % key)
    need = set(REQUIRED_TEXTS)
    need |= {"CSTAT_" + s for s in CHARACTER_STATS} | {"POB_" + s for s in PLAYER_ONLY} | {"SSTAT_" + s for s in SKILL_STATS}
    need |= {"SYNERGY_NAME_%03d" % i for i in range(19)} | {"MAX_SYNERGY_INFO_" + a for a in ATTRIBUTES[1:]}
    need |= {"CLASS_MAX_SYNERGY_INFO_COMMENT_" + k for k in CLASSES}
    need |= {"BATTLE_TYPE_" + d for d in ["Stage"] + DUNGEONS} | {"DUNGEON_KEY_" + d for d in DUNGEONS}
    need |= {"CONTACT_" + k for k in ("NoneType", "Account", "Payment", "Proposal", "ReportError", "UserReport", "Other")}
    need |= {"AD_BUFF_%s_TOAST_%s" % (s, b) for s in ("ACTIVATED", "DEACTIVATED") for b in ("Power", "Health", "Gold")}
    need |= {"BUFF_" + b for b in ("Power", "Health", "Gold")} | {"HONOR_BOX_%d" % i for i in (1, 2, 3)}
    need |= {"TIER_%d" % i for i in range(8)} | {"NOT_OWNED_" + s for s in SOURCE_TYPES}
    need |= {"TIER_TEXT_" + k for k in COLLECTIBLE_PREFIX}
    need |= {"BUFF_ITEM_INFO_" + k for k in ("MoveSpeedUp", "GetHealth", "PowerUp", "DefendUp", "SuperArmor")}
    need |= {"UNLOCK_INFO_" + k for k in ("Relic", "Wing", "Dungeon", "BasicSkillSlot", "ActiveSkillSlot", "AutoGrowth", "Rune")}
    need |= {"ITEM_INFO_" + k for k in ("Gem", "MonthlyPassTicket", "DungeonKey", "HonorMedal", "TraitPoint", "MemoryOfHero",
                                        "FarmingChest", "SoulFire", "SoulPowder", "DarkMemory", "Gold", "Diamond", "DarkStone",
                                        "HeroCrystal", "RelicFragment", "Feather", "RuneSummonStone", "RunePowder", "DarkCube")}
    need |= {"HOW_TO_OBTAIN_INFO_" + k for k in ("Gem", "MonthlyPassTicket", "DungeonKey", "HonorMedal", "TraitPoint",
                                                 "MemoryOfHero", "FarmingChest", "SoulFire", "SoulPowder", "DarkMemory", "Gold",
                                                 "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather",
                                                 "RuneSummonStone", "RunePowder", "DarkCube")}
    need |= {"ITEM_INFO_HonorBox%d" % i for i in (1, 2, 3)}
    need |= {"ITEM_INFO_%sBUFF_%s" % (b, k) for b in ("", "BOOSTER_") for k in ("Power", "Health", "Gold")}
    need |= {"ITEM_INFO_" + k for k in ETC_EXTRAS} | {"ITEM_NAME_" + k for k in ETC_EXTRAS}
    need |= {"CP_%03d" % i for i in range(11)}
    need |= ids["heroes"] | ids["properties"] | {"RN_%03d" % i for i in range(1, 37)} | {"SW_%03d" % i for i in range(1, 81)}
    need |= {"GR_%03d" % i for i in range(1, ids["growth"] + 1)} | ids["products"] | ids["quest_texts"]
    need |= {"SKILL_NAME_%03d" % m for m in ids["mapped"]} | {"SKILL_COMMENT_%03d" % m for m in ids["mapped"]}
    need |= {"SKILL_COMMENT_%03d" % s for s in range(80, 90)} | {"UNLOCK_" + k for k in ("Hero", "Property", "Rune")}
    for key in ("BUFF_ITEM_INFO_MoveSpeedUp", "BUFF_ITEM_INFO_GetHealth", "BUFF_ITEM_INFO_PowerUp",
                "BUFF_ITEM_INFO_DefendUp", "BUFF_ITEM_INFO_SuperArmor", "SKILL_COMMENT_080"):
        if key in loc and not PLACEHOLDER.search(loc[key]["en"]):
            c.err("Localization %s: the game fills in a value; the text has no {0}" % key)
    for key in sorted(need - set(loc)):
        c.err("Localization: key %s is missing" % key)
    for key in ("title_1", "content_1", "title_3", "content_3"):
        if key not in mail:
            c.err("Mail: key %s is missing" % key)
    c.notes.append("texts: %d in Localization (%d of them General), %d in Mail, 8 languages each" % (len(loc), len(general), len(mail)))
    return loc


def check_assets(c, ids):
    base = os.path.join(c.root, "Assets")
    names = c.json("Assets", "HeroNames.json")
    if len(names) != 81 or len(set(names)) != 81 or not all(re.fullmatch(r"[A-Z][A-Za-z]*", n) for n in names):
        c.err("Assets: HeroNames.json needs 81 distinct identifiers (entry 0 for no hero)")
    ids["hero_names"] = names[1:]
    icons = set(c.json("Assets", "Sprites", "Icons.json")["sprites"])
    needed = set(ids["icons_needed"])
    needed |= ids["heroes"] | ids["properties"] | {"GR_%03d" % i for i in range(1, ids["growth"] + 1)}
    needed |= {"SynergyIcons_%d" % i for i in range(19)} | {"Runes_%d" % (i + 5) for i in range(1, 37)}
    needed |= {"MON_%03d" % i for i in range(9)} | {"DungeonKey_%d" % i for i in range(7)}
    needed |= {"Item_" + k for k in ("HonorMedal", "TraitPoint", "MemoryOfHero", "FarmingChest", "SoulFire", "SoulPowder",
                                     "DarkMemory")}
    needed |= {"HonorBox_%d" % i for i in (1, 2, 3)} | {"Buff_" + b for b in ("Power", "Health", "Gold")}
    needed |= {"GEM", "Icon_QuestionMark", "PRD", "MonthlyPassTicket", "AdCount", "Notification_Normal", "Notification_Ad",
               "x-close-red", "LOOT_Gold", "LOOT_FarmingChest"}
    needed |= {"skill_icons%d" % m for m in ids["mapped"]} | {"SW_%03d" % i for i in range(1, 81)}
    needed |= {"CharacterBottom_%s" % r["SHADOW_SIZE"] for r in ids["character_rows"]}
    needed |= {"NPC_" + n for n in ("MysteriousMan", "Swords", "Bonfire", "Merchant", "NoticeBoard", "Chest", "Gate")}
    needed |= {"SkillDockEntryFrame_%s_%s" % (a, b) for a in ("Hex", "Circle")
               for b in ("Whole", "Half_Left", "Half_Right", "Three_0", "Three_1", "Three_2", "Whole_Main")}
    needed |= {"SkillDockFoldedObjMask_Hex", "SkillDockFoldedObjMask_Circle", "Debuff_Slow"}
    needed |= {"%s_%s" % (a, b) for a in ("circle", "hex") for b in ("24x24", "28x28", "32x32")}
    needed |= {"max_synergy_icon_" + a for a in ATTRIBUTES[1:]} | {"CHAMP_%s" % n for n in ids.get("hero_names", [])}
    for key in sorted(needed - icons):
        c.err("Assets: icon %s is missing" % key)
    libs = {f[:-5] for f in os.listdir(os.path.join(base, "SpriteLibraries"))}
    for name in ["CHAMP_%03d" % i for i in range(1, 81)] + ["WING_%03d" % i for i in range(1, 25)]:
        if name not in libs:
            c.err("Assets: sprite library %s is missing" % name)
    anim_dir = os.path.join(base, "Animators")
    anims = {f[:-5]: c.json("Assets", "Animators", f) for f in sorted(os.listdir(anim_dir))}
    for name in ("CHAMP_Main", "WING_Main", "WING_MainFlat", "SPEAKER_MysteriousMan"):
        if name not in anims:
            c.err("Assets: animator %s is missing" % name)
    for prefix, rows in (("ENORM", [r for r in ids["character_rows"] if r["ID"].startswith("ENORM")]),
                         ("EBOSS", [r for r in ids["character_rows"] if r["ID"].startswith("EBOSS")])):
        found = sorted(n for n in anims if n.startswith(prefix))
        if len(found) != len(rows):
            c.err("Assets: %d %s animators for %d records" % (len(found), prefix, len(rows)))
        for pos, (name, row) in enumerate(zip(found, rows)):
            if name != row["ID"]:
                c.err("Assets: animator at position %d is %s, record is %s" % (pos, name, row["ID"]))
            states = {s["name"]: s for s in anims[name]["states"]}
            patterns = [] if row["ACTION_PATTERNS"] == "null" else row["ACTION_PATTERNS"].split(",")
            for i, p in enumerate(patterns):
                if p.split("/")[0] in ("Casting", "Melee"):
                    st = states.get("Casting_%d" % i)
                    if not st or not any(e["function"] == "ExitCasting" for e in st["events"]):
                        c.err("Assets: %s needs a cast state for pattern %d that ends with ExitCasting" % (name, i))
    for prefix, count, event in (("PROJE", ids["projectiles"], "ImpactOn"), ("EXPLO", ids["explosions"], "PlayExplosionSfx")):
        found = sorted(n for n in anims if n.startswith(prefix))
        if found != ["%s_%03d" % (prefix, i) for i in range(count)]:
            c.err("Assets: %s animators must be %s_000..%s_%03d" % (prefix, prefix, prefix, count - 1))
        for n in found:
            if not any(e["function"] == event for s in anims[n]["states"] for e in s["events"]):
                c.err("Assets: %s lacks the %s event" % (n, event))
            if prefix == "EXPLO" and not any("ExplosionResetBehaviour" in s["behaviours"] for s in anims[n]["states"]):
                c.err("Assets: %s lacks a final state with ExplosionResetBehaviour" % n)
    for n, a in anims.items():
        for s in a["states"]:
            for e in s["events"]:
                if not 0 <= e["time"] <= s["length"]:
                    c.err("Assets: %s state %s fires %s outside its clip" % (n, s["name"], e["function"]))
    profiles = sorted(os.listdir(os.path.join(base, "EmitterProfiles")))
    loaded = {p[:-5]: c.json("Assets", "EmitterProfiles", p) for p in profiles}
    if set(loaded) != set(EMITTER_PROFILES):
        c.err("Assets: emitter profiles must be exactly the 45 profile names")
    for i, name in enumerate(EMITTER_PROFILES):
        if name in loaded and loaded[name]["index"] != i:
            c.err("Assets: emitter profile %s has index %s, should be %d" % (name, loaded[name]["index"], i))
    fonts = [c.json("Assets", "Fonts", f) for f in os.listdir(os.path.join(base, "Fonts"))]
    covered = sorted(l for f in fonts for l in f["languages"])
    if covered != sorted(LANGS):
        c.err("Assets: fonts must cover each language once, cover %s" % covered)
    banks = {name: bank["sounds"] if isinstance(bank, dict) else bank
             for name, bank in c.json("Assets", "Audio", "SoundBanks.json").items()}
    check_sound_files(c, banks)
    for where, bank, idx in ids["sounds_used"]:
        if not 0 <= idx < len(banks.get(bank, [])):
            c.err("%s: %s sound %d does not exist" % (where, bank, idx))
    if len(banks.get("UI", [])) < 33 or len(banks.get("MainMusic", [])) < 11:
        c.err("Assets: the UI bank needs 33 sounds and the main music 11 clips")
    buttons = {b["buttonId"] for b in c.json("Assets", "GuideButtons.json")}
    return buttons


def check_sound_files(c, banks):
    """Every clip a sound bank or music list names is a WAV file of Sounds/ (scripts/generate_sounds.py
    makes them)."""
    clips = 0
    for bank, sounds in sorted(banks.items()):
        for clip in sounds:
            path = os.path.join(c.root, "Sounds", clip + ".wav")
            try:
                with open(path, "rb") as f:
                    head = f.read(12)
            except OSError:
                c.err("Sounds: %s of the bank %s has no file %s" % (clip, bank, os.path.relpath(path, c.root)))
                continue
            if head[:4] != b"RIFF" or head[8:12] != b"WAVE":
                c.err("Sounds: %s is not a WAV file" % os.path.relpath(path, c.root))
            clips += 1
    c.notes.append("sounds: %d clips" % clips)


def check_scenarios(c, texts, scenarios):
    """Every offer scenario has its timeline: known track kinds, the selection under "main", the three
    endings, and the texts of every line it shows."""
    kinds = {"AnimationClipTrack", "ConditionalProductTrack", "DialogueTrack", "EmotionalTrack", "LoopTrack",
             "CameraFocusTrack"}
    for s in range(1, scenarios + 1):
        name = "Scenario_%03d" % s
        try:
            timeline = c.json("Assets", "Scenarios", name + ".json")
        except OSError:
            c.err("%s: the offer scenario has no timeline" % name)
            continue
        if timeline.get("scenarioIndex") != s:
            c.err("%s: scenarioIndex %r" % (name, timeline.get("scenarioIndex")))
        keys = ["CP_%03d_%s_%02d" % (s, kind, n) for kind in ("CHOICE", "EXPECT") for n in (1, 2, 3)]

        def walk(track, where):
            if track.get("type") not in kinds:
                c.err("%s %s: unknown track type %r" % (name, where, track.get("type")))
            for clip in track.get("clips", []):
                if track.get("type") == "DialogueTrack" and not clip.get("closeDialogue"):
                    keys.append("CP_%03d_%s_%s" % (s, clip.get("dialogueType", "START"), clip.get("dialogueID", "")))
                    if clip.get("IsChamp"):
                        keys.append("HR_" + clip.get("ChampID", ""))
            for child in track.get("children", []):
                walk(child, where + "/" + child.get("name", "?"))

        roots = timeline.get("tracks", [])
        for track in roots:
            walk(track, track.get("name", "?"))
        names = [t.get("name") for t in roots]
        for k in (1, 2, 3):
            if "Ending%d" % k not in names[2:]:
                c.err("%s: no track Ending%d for choice %d" % (name, k, k))
        main = [t for t in roots if t.get("name", "").lower() == "main"]
        if not main or not any(ch.get("type") == "ConditionalProductTrack" and ch.get("clips")
                               for ch in main[0].get("children", [])):
            c.err("%s: the \"main\" track holds no selection clip, so the skip has nowhere to go" % name)
        for key in keys:
            if key not in texts:
                c.err("%s: the text %s is missing" % (name, key))
    c.notes.append("offer scenarios: %d timelines" % scenarios)


def check_words(c):
    with open(os.path.join(c.root, "Databases", "ForbiddenWords.txt"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines = lines[:-1]
    if any(not w.strip() for w in lines):
        c.err("ForbiddenWords: a blank line would forbid every nickname")
    if len(set(w.lower() for w in lines)) != len(lines):
        c.err("ForbiddenWords: a word appears twice")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(here, "..", "resources", "Kelvaran"))
    ap.add_argument("--scenarios", type=int, default=2, help="conditional-offer scenarios in the scene")
    args = ap.parse_args()
    c = Check(os.path.normpath(args.root))
    ids = dict(skills_used=[], projectiles_used=[], explosions_used=[], sounds_used=[], mapped=set(),
               icons_needed=set(), properties=set(), heroes=set(), products=set(), packages=set())
    check_characters(c, ids)
    check_skills(c, ids)
    check_projectiles(c, ids)
    check_synergies(c)
    check_growth_and_properties(c, ids)
    check_stages(c, ids)
    check_enemy_curves(c, ids)
    check_summons(c)
    check_products(c, ids, args.scenarios)
    traits = check_collections_and_traits(c, ids, c.json("Localization", "Localization.json"))
    check_quests(c, ids, traits)
    texts = check_strings(c, ids)
    buttons = check_assets(c, ids)
    check_tutorials(c, ids, texts, buttons)
    check_scenarios(c, texts, args.scenarios)
    check_words(c)
    for n in c.notes:
        print("  " + n)
    for e in c.errors:
        print("ERROR " + e)
    print("%d problems" % len(c.errors))
    return 1 if c.errors else 0


if __name__ == "__main__":
    sys.exit(main())
