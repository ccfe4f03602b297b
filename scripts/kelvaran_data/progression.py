"""Trait tree, collection book and the growth-stat names, with their texts."""

from .names import LANGS, ELEMENTS, CLASSES
from .design import GROWTH, HERO_POOLS
from .strings_growth import TEXTS as GROWTH_TEXTS
from .strings_names import ELEMENT_NAMES, CLASS_NAMES, ROMAN

# (tier, prerequisite positions, max level (-1 none), family, stat, value per level)
TRAITS = [
    (1, [], 10, "PlayerOnlyBuff", "Power", "200"),
    (2, [0], 10, "PlayerOnlyBuff", "PowerMultiplier", "0.02"),
    (2, [0], 10, "PlayerOnlyBuff", "Health", "200"),
    (2, [0], 10, "PlayerOnlyBuff", "GoldEarningMultiplier", "0.02"),
    (3, [1], 20, "CharacterStat", "CriticalChance", "0.002"),
    (3, [1, 2], 20, "PlayerOnlyBuff", "BasicSkillPowerMultiplier", "0.03"),
    (3, [2], 20, "PlayerOnlyBuff", "HealthMultiplier", "0.02"),
    (3, [3], 20, "PlayerOnlyBuff", "HealthChargingSpeed", "0.0002"),
    (4, [4], 20, "CharacterStat", "CriticalMultiplierStep1", "0.02"),
    (4, [5], 20, "PlayerOnlyBuff", "ActiveSkillPowerMultiplier", "0.03"),
    (4, [5, 6], 20, "PlayerOnlyBuff", "SpecialPowerMultiplier", "0.03"),
    (4, [7], 20, "CharacterStat", "DefendMultiplier", "0.003"),
    (5, [8], 30, "CharacterStat", "CriticalMultiplierStep2", "0.02"),
    (5, [9], 30, "PlayerOnlyBuff", "BasicSkillCooldownMultiplier", "0.003"),
    (5, [10], 30, "PlayerOnlyBuff", "ActiveSkillCooldownMultiplier", "0.003"),
    (5, [11], 30, "PlayerOnlyBuff", "SpecialCooldownMultiplier", "0.003"),
    (6, [12, 13], 50, "PlayerOnlyBuff", "PowerMultiplier", "0.05"),
    (6, [14, 15], 50, "PlayerOnlyBuff", "HealthMultiplier", "0.05"),
    (7, [16, 17], -1, "PlayerOnlyBuff", "Power", "1000"),
]


def stat_text(family, stat):
    key = ("POB_" if family == "PlayerOnlyBuff" else "CSTAT_") + stat
    return dict(zip(LANGS, GROWTH_TEXTS[key]))


def numbered(names):
    """Adds I, II, ... to names that repeat, in order of appearance."""
    seen, out = {}, []
    total = {}
    for n in names:
        total[n["en"]] = total.get(n["en"], 0) + 1
    for n in names:
        if total[n["en"]] == 1:
            out.append(n)
            continue
        seen[n["en"]] = seen.get(n["en"], 0) + 1
        roman = ROMAN[seen[n["en"]] - 1]
        out.append({lang: "%s %s" % (text, roman) for lang, text in n.items()})
    return out


def trait_rows():
    rows = []
    for idx, (tier, prereqs, max_level, family, stat, value) in enumerate(TRAITS):
        rows.append(dict(IDX=str(idx), REQUIREMENT_IDX=",".join(str(p) for p in prereqs) if prereqs else "0",
                         TIER=str(tier), MAX_LEVEL=str(max_level), SPEC="%s/%s/0/%s/Add" % (family, stat, value)))
    return rows


def trait_titles():
    names = numbered([stat_text(f, s) for _, _, _, f, s, _ in TRAITS])
    return {"TR_%03d" % i: n for i, n in enumerate(names)}


def growth_names():
    names = numbered([stat_text(f, s) for f, s, *_ in GROWTH])
    return {"GR_%03d" % (i + 1): n for i, n in enumerate(names)}


# ----------------------------------------------------------------------------- collections

TITLE_PATTERNS = {
    "Level": ("Might of {x}", "{x}의 힘", "{x}の力", "{x}之力", "{x}之力", "Puissance : {x}", "Macht: {x}", "พลังแห่ง{x}"),
    "Count": ("{x} fellowship", "{x}의 동맹", "{x}の同盟", "{x}同盟", "{x}同盟", "Confrérie : {x}", "Bund: {x}", "พันธมิตร{x}"),
    "SummonPool": ("Gathering {x}", "소집 {x}", "招集 {x}", "集结 {x}", "集結 {x}", "Rassemblement {x}", "Versammlung {x}", "การรวมพล {x}"),
    "Skill": ("Codex of skills {x}", "스킬 도감 {x}", "スキル図鑑 {x}", "技能图鉴 {x}", "技能圖鑑 {x}", "Codex des compétences {x}", "Fähigkeitenkodex {x}", "สารานุกรมสกิล {x}"),
    "Equipment": ("Armoury {x}", "무기고 {x}", "武器庫 {x}", "军械库 {x}", "軍械庫 {x}", "Arsenal {x}", "Waffenkammer {x}", "คลังอาวุธ {x}"),
    "Relic": ("Relic hoard {x}", "유물 보관소 {x}", "遺物の宝庫 {x}", "遗物宝库 {x}", "遺物寶庫 {x}", "Trésor de reliques {x}", "Reliktschatz {x}", "คลังวัตถุโบราณ {x}"),
    "Wing": ("Wing gallery {x}", "날개 전시관 {x}", "翼の回廊 {x}", "翅膀长廊 {x}", "翅膀長廊 {x}", "Galerie des ailes {x}", "Flügelgalerie {x}", "ห้องจัดแสดงปีก {x}"),
}

ROMAN16 = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV", "XVI"]


def _title(pattern, per_lang_x):
    p = TITLE_PATTERNS[pattern]
    return {lang: p[k].format(x=per_lang_x[k]) for k, lang in enumerate(LANGS)}


def collections():
    """Rows of the collection table with their titles: list of (row, title)."""
    out = []

    def add(ctype, n, need, reqs, cond, spec, mult, title):
        out.append((dict(ID="COL_%s_%03d" % (ctype, n), NEED_PROGRESS=str(need), REQUIREMENT_IDX=reqs,
                         REQUIREMENT_CONDITION=cond, SPEC=spec, SPEC_MULTIPLIER=mult), title))

    n = 0
    for e in ELEMENTS:
        n += 1
        add("Hero", n, 16, "Hero_Level_" + e, "10/10/30", "SynergyAttribute/%s/0/0.05/Add" % e, "10/1.5,20/2",
            _title("Level", ELEMENT_NAMES[e]))
    for c in CLASSES:
        n += 1
        add("Hero", n, 16, "Hero_Count_" + c, "1/1/10", "PlayerOnlyBuff/PowerMultiplier/0/0.02/Add", "NoMultiplier",
            _title("Count", CLASS_NAMES[c]))
    for pool in range(1, HERO_POOLS + 1):
        n += 1
        add("Hero", n, 16, "Hero_SummonPool_%d" % pool, "1/2/5", "PlayerOnlyBuff/HealthMultiplier/0/0.03/Add",
            "NoMultiplier", _title("SummonPool", [str(pool)] * 8))
    for k in range(16):
        kind, first = ("SB", 1 + 3 * k) if k < 8 else ("SA", 1 + 3 * (k - 8))
        reqs = ",".join("%s_%03d" % (kind, first + j) for j in range(3))
        add("Skill", k + 1, 13 + k, reqs, "1/5/40", "PlayerOnlyBuff/%sSkillPowerMultiplier/0/0.02/Add"
            % ("Basic" if kind == "SB" else "Active"), "10/1.5,20/2,30/3", _title("Skill", [ROMAN16[k]] * 8))
    for k in range(8):
        kind, first = ("EW", 1 + 4 * k) if k < 8 else ("EA", 1)
        reqs = ",".join("EW_%03d" % (first + j) for j in range(4))
        add("Equipment", k + 1, 15 + k, reqs, "1/5/40", "PlayerOnlyBuff/PowerMultiplier/0/0.03/Add",
            "10/1.5,20/2,30/3", _title("Equipment", [ROMAN16[k]] * 8))
    for k in range(6):
        reqs = ",".join("EA_%03d" % (1 + 4 * k + j) for j in range(4 if k < 6 else 2) if 1 + 4 * k + j <= 26)
        add("Equipment", 9 + k, 15 + k, reqs, "1/5/40", "PlayerOnlyBuff/HealthMultiplier/0/0.03/Add",
            "10/1.5,20/2,30/3", _title("Equipment", [ROMAN16[8 + k]] * 8))
    for k in range(5):
        reqs = ",".join("RL_%03d" % (1 + 5 * k + j) for j in range(5))
        add("Relic", k + 1, 40 + 10 * k, reqs, "1/5/40", "PlayerOnlyBuff/GoldEarningMultiplier/0/0.02/Add",
            "NoMultiplier", _title("Relic", [ROMAN16[k]] * 8))
    for k in range(4):
        reqs = ",".join("WG_%03d" % (1 + 6 * k + j) for j in range(6))
        add("Wing", k + 1, 50 + 10 * k, reqs, "1/5/40", "CharacterStat/CriticalMultiplierStep1/0/0.02/Add",
            "NoMultiplier", _title("Wing", [ROMAN16[k]] * 8))
    return out
