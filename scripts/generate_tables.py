#!/usr/bin/env python3
"""Writes the shipped Kelvaran content under resources/Kelvaran/: the game-data tables,
the assets addressed by name and the string tables.

Every file is derived from the sources in scripts/kelvaran_data/ and written the same
way on every run (sorted keys where order carries no meaning, fixed row order where it
does), so a maintainer re-balances by editing design.py and running this script again.

    scripts/generate_tables.py [--out resources/Kelvaran]
"""

import argparse
import importlib
import json
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvaran_data import curves, tables, assets, progression, tutorials  # noqa: E402
from kelvaran_data.names import LANGS, HERO_NAMES  # noqa: E402
from kelvaran_data import strings_names, strings_shop, strings_scenarios, scenarios  # noqa: E402

FORBIDDEN_WORDS = [
    # the list is matched as parts of a name, so no short or everyday parts ("gm", "staff")
    "admin", "administrator", "gamemaster", "moderator", "official", "kelvaran", "wrenfold",
    "fuck", "shit", "bitch", "asshole", "bastard", "cunt", "nigger", "faggot", "retard", "whore",
    "운영자", "관리자", "운영팀", "시발", "씨발", "병신", "개새끼",
    "運営", "管理者", "死ね",
    "管理员", "管理員", "官方", "客服", "傻逼", "操你",
    "connard", "salope", "putain", "arschloch", "hurensohn", "fotze",
    "ผู้ดูแล", "แอดมิน", "ควย", "เหี้ย",
]


def clear_generated(out):
    """Removes the files an earlier run wrote, so a record dropped from the sources does not
    linger as a stale asset. Hand-written notes (*.md) stay."""
    for folder in ("Databases", "Localization", "Assets"):
        for root, _, files in os.walk(os.path.join(out, folder)):
            for name in files:
                if name.endswith((".json", ".txt")):
                    os.remove(os.path.join(root, name))


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_table(out, name, rows):
    write_json(os.path.join(out, "Databases", "Kelvaran%s_DB.json" % name), rows)


def tutorial_rows():
    speakers = {"TUT_000_02": "Player", "TUT_000_06": "Player"}
    rows = []
    for t in sorted(tutorials.TUTORIALS):
        condition, is_continue, steps, rewards = tutorials.TUTORIALS[t]
        for s, (kind, extra) in enumerate(steps):
            sid = "TUT_%03d_%02d" % (t, s)
            if kind == "D":
                extra = speakers.get(sid, extra)
            rows.append(dict(ID=sid, PROGRESS_CONDITION=str(condition), IS_CONTINUE="true" if is_continue else "false",
                             TYPE=tutorials.KIND[kind], EXTRA_INFO=extra if extra else "null",
                             REWARDS=rewards if s == len(steps) - 1 else "null"))
    return rows


def build_tables():
    characters = tables.character_rows()
    products = tables.product_rows()
    collections = progression.collections()
    return {
        "CharacterStat": characters,
        "Projectile": tables.projectile_rows(),
        "Explosion": tables.explosion_rows(),
        "Skill": tables.skill_rows(),
        "IdleSkill": tables.idle_skill_rows(),
        "Synergy": tables.synergy_rows(),
        "GrowthSpec": tables.growth_rows(),
        "PropertySpec": tables.property_spec_rows(),
        "StageInfo": tables.stage_rows(),
        "SummonProbs": tables.summon_rows(),
        "Products": products,
        "Quests": tables.quest_rows(),
        "EnemyHealth": tables.enemy_curve_rows(curves.shipped_health_by_level),
        "EnemyPower": tables.enemy_curve_rows(curves.power_by_level),
        "EnemyGold": tables.enemy_curve_rows(curves.gold_by_level),
        "GuideTutorials": tutorial_rows(),
        "Collections": [row for row, _ in collections],
        "TraitEntryInfos": progression.trait_rows(),
    }


def as_lang_dict(tup):
    if isinstance(tup, dict):
        return tup
    if len(tup) != len(LANGS):
        raise ValueError("text needs %d languages: %r" % (len(LANGS), tup))
    return dict(zip(LANGS, tup))


def general_text_modules():
    # Every strings_<subject> module with a TEXTS table adds to the "General" texts, so a new subject
    # needs no line here; a key defined in two modules is an error below.
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kelvaran_data")
    names = sorted(f[:-3] for f in os.listdir(folder) if f.startswith("strings_") and f.endswith(".py"))
    modules = [importlib.import_module("kelvaran_data." + name) for name in names]
    return [m for m in modules if hasattr(m, "TEXTS")]


def build_strings(db):
    general = {}
    for module in general_text_modules():
        for key, tup in module.TEXTS.items():
            if key in general:
                raise ValueError("text key defined twice: " + key)
            general[key] = as_lang_dict(tup)
    named = {}
    named.update(strings_names.hero_texts())
    named.update(strings_names.property_names())
    named.update(strings_names.selection_texts())
    named.update(strings_names.synergy_texts())
    named.update(progression.growth_names())
    named.update(progression.trait_titles())
    named.update({row["ID"]: title for row, title in progression.collections()})
    named.update(strings_shop.product_names(db["Products"], general))
    named.update(strings_scenarios.scenario_texts())
    named.update({k: as_lang_dict(v) for k, v in tutorials.LINES.items()})
    clash = sorted(set(general) & set(named))
    if clash:
        raise ValueError("text keys defined twice: %s" % ", ".join(clash))
    localization = dict(general)
    localization.update(named)
    mail = {k: as_lang_dict(v) for k, v in strings_shop.MAIL.items()}
    return localization, general, mail


def build_assets(db):
    trait_stats = [spec.split("/")[1] for spec in (r["SPEC"] for r in db["TraitEntryInfos"])]
    goldpacks = set()
    for table in ("Products", "Quests"):
        for row in db[table]:
            for cell in (row.get("REWARD", ""), row.get("PACKAGE_CONTENTS", "")):
                for item in filter(None, cell.split(",")):
                    parts = item.split("/")
                    if parts[0] == "GoldPack":
                        goldpacks.add(parts[2])
    return {
        "icons": assets.icon_names(trait_stats, {"GoldPack": goldpacks}),
        "grounds": assets.grounds(),
        "libraries": assets.sprite_libraries(),
        "animators": assets.animators(db["CharacterStat"], db["Skill"]),
        "profiles": [assets.emitter_profile(i, n) for i, n in enumerate(assets.EMITTER_PROFILE_NAMES)],
        "fonts": assets.FONTS,
        "sounds": assets.sound_banks(),
        "guide_buttons": assets.guide_buttons(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Kelvaran"))
    out = os.path.normpath(parser.parse_args().out)

    db = build_tables()
    clear_generated(out)
    for name, rows in db.items():
        write_table(out, name, rows)
    words = os.path.join(out, "Databases", "ForbiddenWords.txt")
    with open(words, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(FORBIDDEN_WORDS) + "\n")

    localization, general, mail = build_strings(db)
    loc = os.path.join(out, "Localization")
    write_json(os.path.join(loc, "Localization.json"), dict(sorted(localization.items())))
    write_json(os.path.join(loc, "General.json"), dict(sorted(general.items())))
    write_json(os.path.join(loc, "Mail.json"), dict(sorted(mail.items())))

    a = build_assets(db)
    base = os.path.join(out, "Assets")
    write_json(os.path.join(base, "Sprites", "Icons.json"), {"folder": "Icons", "sprites": a["icons"]})
    write_json(os.path.join(base, "Sprites", "Grounds.json"), {"folder": "Grounds", "sprites": a["grounds"]})
    for lib in a["libraries"]:
        write_json(os.path.join(base, "SpriteLibraries", lib["name"] + ".json"), lib)
    for ctrl in a["animators"]:
        write_json(os.path.join(base, "Animators", ctrl["name"] + ".json"), ctrl)
    for prof in a["profiles"]:
        write_json(os.path.join(base, "EmitterProfiles", prof["name"] + ".json"), prof)
    for font, langs in a["fonts"].items():
        write_json(os.path.join(base, "Fonts", font + ".json"), {"name": font, "languages": langs})
    write_json(os.path.join(base, "Audio", "SoundBanks.json"), a["sounds"])
    write_json(os.path.join(base, "GuideButtons.json"), a["guide_buttons"])
    for timeline in scenarios.timelines():
        write_json(os.path.join(base, "Scenarios", "Scenario_%03d.json" % timeline["scenarioIndex"]), timeline)
    write_json(os.path.join(base, "HeroNames.json"), ["Dummy"] + [HERO_NAMES[i]["en"] for i in range(1, len(HERO_NAMES))])

    print("wrote %d tables, %d texts, %d animators, %d sprite libraries, %d icons to %s"
          % (len(db) + 1, len(localization), len(a["animators"]), len(a["libraries"]), len(a["icons"]), out))


if __name__ == "__main__":
    main()
