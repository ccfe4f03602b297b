#!/usr/bin/env python3
"""Pacing estimate of the shipped tables: how long a player who only uses gold growth
(auto growth, cheapest stat first) needs to reach each stage milestone.

It reads the growth, enemy-health and enemy-gold tables and models a battle as: the
wave's kill target at the stage's health, then the boss (100 x health) within the
20-second boss timer; a boss that cannot fall in time means farming the waves for
another minute. Party damage per second is aggregated power x DAMAGE_FACTOR (an early
dock: the leader's special and one or two basic skills). Collectibles, heroes, runes
and soul weapons are left out, so real players move faster than this.

    scripts/balance_report.py [--root resources/Kelvaran] [--damage-factor 3] [--stage-at 10 60 240]

With --stage-at it also prints the stage the estimate stands at after each of those minutes.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvaran_data.curves import parse_compressed, gold_by_level  # noqa: E402
from kelvaran_data.tables import stage_enemy_counts  # noqa: E402

BOSS_TIMER = 20.0
WAVE_SECONDS = 11.0
MILESTONES = (2, 5, 10, 20, 50, 100, 200, 300, 500, 1000, 1500, 2000, 3000)


def grade(stage):
    for limit, g in ((1, 0), (4, 1), (9, 2), (49, 3), (99, 4), (199, 5), (399, 6), (599, 7), (799, 8), (999, 9)):
        if stage <= limit:
            return g
    return 10


def price(base, multiplier, level):
    n = base + level
    if n <= 20:
        return int(n * multiplier * 100.0)
    return int(multiplier) * 20 * gold_by_level(n)


def estimate(root, damage_factor=3.0, days=120, milestone=None):
    """The (seconds, stage) of every clear of the estimate, from (0, 1) on; `milestone` is
    called with (stage, minutes, power, power-stat levels) as a milestone stage is reached."""
    def load(name):
        with open(os.path.join(root, "Databases", "Kelvaran%s_DB.json" % name), encoding="utf-8") as f:
            return json.load(f)

    growth = load("GrowthSpec")
    health = [0] + [float(parse_compressed(r["VALUE"])) for r in load("EnemyHealth")]
    gold = [0] + [parse_compressed(r["VALUE"]) for r in load("EnemyGold")]
    targets = stage_enemy_counts()
    stats = []
    for r in growth:
        _, stat, _, value, calc = r["SPEC"].split("/")
        stats.append(dict(stat=stat, value=float(value), m=float(r["SPEC_MULTIPLIER"]), pm=float(r["PRICE_MULTIPLIER"]),
                          pre=int(r["PRE_REQ_IDX"]), pre_level=int(r["PRE_REQ_LEVEL"]), max=int(r["MAX_LEVEL"]), calc=calc))
    levels = [0] * len(stats)

    def power():
        add, mul = 1000.0, 1.0
        for s, lv in zip(stats, levels):
            if lv and s["stat"] in ("Power", "PowerMultiplier"):
                v = s["value"] * s["m"] ** lv * lv
                if s["stat"] == "Power":
                    add += v
                elif s["calc"] == "Multiply":
                    mul *= 1 + v
                else:
                    mul += v
        return add * mul

    def buy(held):
        while True:
            best = None
            for i, s in enumerate(stats):
                if s["stat"] not in ("Power", "PowerMultiplier") or levels[i] >= s["max"]:
                    continue
                if s["pre"] and levels[s["pre"] - 1] < s["pre_level"]:
                    continue
                p = price(s["pre_level"] if s["pre"] else 0, s["pm"], levels[i] + 1)
                if best is None or p < best[0]:
                    best = (p, i)
            if best is None or best[0] > held:
                return held
            held -= best[0]
            levels[best[1]] += 1

    t, stage, held = 0.0, 1, 0
    reached = [(0.0, 1)]
    while stage < 3000 and t < days * 86400:
        dps = power() * damage_factor
        h = health[stage]
        target = targets[grade(stage)]
        per_kill = max(h / dps, WAVE_SECONDS / target)
        if dps * BOSS_TIMER >= 100 * h:
            t += target * per_kill + 100 * h / dps + 1
            held += target * gold[stage] + 100 * gold[stage]
            stage += 1
            reached.append((t, stage))
            if milestone and stage in MILESTONES:
                milestone(stage, t / 60, power(), [levels[i] for i, s in enumerate(stats)
                                                   if s["stat"] in ("Power", "PowerMultiplier")])
        else:
            held += int(60 / per_kill) * gold[stage]
            t += 60
        held = buy(held)
    return reached


def stage_at(reached, minutes):
    """The stage the estimate stands at after so many minutes."""
    return max(s for seconds, s in reached if seconds <= minutes * 60)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(here, "..", "resources", "Kelvaran"))
    ap.add_argument("--damage-factor", type=float, default=3.0)
    ap.add_argument("--days", type=float, default=120)
    ap.add_argument("--stage-at", type=float, nargs="*", default=[], metavar="MINUTES")
    args = ap.parse_args()

    print("stage   time to reach   power       growth levels (power stats)")
    reached = estimate(args.root, args.damage_factor, args.days,
                       lambda stage, minutes, power, lv: print("%5d   %8.1f min   %9.3g   %s" % (stage, minutes, power, lv)))
    if reached[-1][1] < 3000:
        print("stage %d after %g days of gold growth alone" % (reached[-1][1], args.days))
    for minutes in args.stage_at:
        print("after %8.1f min: stage %d" % (minutes, stage_at(reached, minutes)))

if __name__ == "__main__":
    main()
