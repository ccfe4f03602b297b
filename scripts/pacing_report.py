#!/usr/bin/env python3
"""Pacing of a new player, read from the "[summary]" lines of a headless run and set beside
balance_report.py's estimate for gold growth alone: the best stage at 10 minutes, 1, 4, 12 and
24 hours, when each tutorial ended, and whether the run met the targets the tables are made
for (stage 20 within the first hour, every tutorial within four, the best stage rising in every
one of the first twelve hours). Exits 1 when a target the run was long enough to judge is missed.

    kelvaran --headless --seconds 86400 --seed 1 --data DIR > run.txt
    scripts/pacing_report.py run.txt            (or the run's output on standard input)
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from balance_report import estimate, stage_at  # noqa: E402

CHECKPOINTS = (10, 60, 240, 720, 1440)  # minutes
FIRST_HOUR_STAGE = 20
TUTORIALS_WITHIN = 240  # minutes
RISING_HOURS = 12
SUMMARY_EVERY = 600  # seconds between the run's stand lines

CLOCK = r"(\d+):(\d\d):(\d\d)"
STAND_RE = re.compile(r"\[summary\] " + CLOCK + r" stage (\d+) \(best (\d+)\)")
TUTORIAL_RE = re.compile(r"\[summary\] " + CLOCK + r" tutorial (\d+) of (\d+) done")


def seconds(match):
    h, m, s = (int(match.group(i)) for i in (1, 2, 3))
    return 3600 * h + 60 * m + s


def clock(t):
    return "%d:%02d:%02d" % (t // 3600, t // 60 % 60, t % 60)


def read_run(lines):
    """(best stage by the second of each stand line, second by tutorial number, tutorial count)."""
    best, tutorials, count = {}, {}, None
    for line in lines:
        m = STAND_RE.search(line)
        if m:
            best[seconds(m)] = int(m.group(5))
            continue
        m = TUTORIAL_RE.search(line)
        if m:
            tutorials.setdefault(int(m.group(4)), seconds(m))
            count = int(m.group(5))
    return best, tutorials, count


def line_at(best, minutes):
    """The second of the last stand line at or before so many minutes; None before the first
    line or when the run ends more than one summary interval short of that moment."""
    t = minutes * 60
    if not best or min(best) > t or max(best) < t - SUMMARY_EVERY:
        return None
    return max(s for s in best if s <= t)


def best_at(best, minutes):
    t = line_at(best, minutes)
    return None if t is None else best[t]


def targets(best, tutorials, count):
    """(what, verdict) of each target: "met", "MISSED ..." or "not measured ..."."""
    end = max(best) if best else 0
    out = []
    first = min((t for t in best if best[t] >= FIRST_HOUR_STAGE), default=None)
    if first is not None and first <= 3600:
        verdict = "met (best %d by %s)" % (best[first], clock(first))
    elif end < 3600:
        verdict = "not measured (the run ends at %s)" % clock(end)
    else:
        verdict = "MISSED (best %d at 1:00:00)" % best_at(best, 60)
    out.append(("stage %d within the first hour" % FIRST_HOUR_STAGE, verdict))

    done = [tutorials[n] for n in range(1, (count or 0) + 1) if n in tutorials]
    if count and len(done) == count and max(done) <= TUTORIALS_WITHIN * 60:
        verdict = "met (the last at %s)" % clock(max(done))
    elif end < TUTORIALS_WITHIN * 60 and not (done and max(done) > TUTORIALS_WITHIN * 60):
        verdict = "not measured (the run ends at %s)" % clock(end)
    else:
        verdict = "MISSED (%d of %s done by %s)" % (sum(t <= TUTORIALS_WITHIN * 60 for t in done), count or "?",
                                                   clock(TUTORIALS_WITHIN * 60))
    out.append(("every tutorial within %d hours" % (TUTORIALS_WITHIN // 60), verdict))

    still = []
    for hour in range(1, RISING_HOURS + 1):
        now, before = best_at(best, 60 * hour), (best_at(best, 60 * (hour - 1)) if hour > 1 else 1)
        if now is None:
            break
        if before is not None and now <= before:
            still.append("%d-%d h at %d" % (hour - 1, hour, now))
    if still:
        verdict = "MISSED (no rise in %s)" % ", ".join(still)
    elif end < RISING_HOURS * 3600:
        verdict = "not measured (the run ends at %s)" % clock(end)
    else:
        verdict = "met"
    out.append(("best stage rising in each of the first %d hours" % RISING_HOURS, verdict))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("run", nargs="?", help="the run's output (default: standard input)")
    ap.add_argument("--root", default=os.path.join(here, "..", "resources", "Kelvaran"))
    args = ap.parse_args()
    if args.run:
        with open(args.run, encoding="utf-8", errors="replace") as f:
            best, tutorials, count = read_run(f)
    else:
        best, tutorials, count = read_run(sys.stdin)
    if not best:
        print("no \"[summary] H:MM:SS stage N (best N)\" lines in %s" % (args.run or "the input"), file=sys.stderr)
        return 2

    reached = estimate(args.root, days=max(CHECKPOINTS) / 1440)
    print("best stage  this run            estimate (gold growth alone)")
    for minutes in CHECKPOINTS:
        t = line_at(best, minutes)
        mine = "-" if t is None else str(best[t]) if t == minutes * 60 else "%d (at %s)" % (best[t], clock(t))
        print("%8s    %-18s  %d" % (clock(minutes * 60), mine, stage_at(reached, minutes)))
    print("tutorials done (%d of %s):" % (len(tutorials), count or "?"))
    for n in sorted(tutorials):
        print("  %2d at %s" % (n, clock(tutorials[n])))
    print("targets:")
    verdicts = targets(best, tutorials, count)
    for what, verdict in verdicts:
        print("  %-48s %s" % (what, verdict))
    return 1 if any(v.startswith("MISSED") for _, v in verdicts) else 0


if __name__ == "__main__":
    sys.exit(main())
