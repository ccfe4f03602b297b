"""Balancing curves of the enemy tables and the letter-unit number text.

The health and gold curves are the game's reference formulas; enemy power follows
the health curve at a fixed share so that a hit costs a player of matching growth
about the same part of his health at every level.
"""
from decimal import Decimal, getcontext, ROUND_DOWN

getcontext().prec = 80

# Enemy power = enemy health / POWER_SHARE_OF_HEALTH (whole part, at least 1). At a hundredth of
# health, enemy hits outgrew the party's health from stage 300 on (the party's health grows by fewer
# means than its power) and a new player's party fell on the same stage for an hour and more; at a
# thousandth a growing party's best stage rises in every hour of its first day.
POWER_SHARE_OF_HEALTH = 1000

_STEP_THRESHOLDS = [
    (3, (5,)), (4, (2,)), (5, (2,)), (6, (1.5, 1.5)), (7, (1.5, 1.5)),
    (8, (1.5,)), (10, (1.5,)), (13, (1.5,)), (18, (1.5,)), (23, (1.5,)),
]

_HEALTH_DOUBLINGS = [
    (25, 2), (28, 1.5), (30, 2), (33, 1.5), (35, 2), (38, 1.5), (40, 2), (43, 2),
    (45, 2), (48, 2), (50, 2), (75, 2), (100, 2), (125, 2), (150, 2),
]


def _dec(x):
    # Double results enter the decimal arithmetic the way the game converts them.
    return Decimal(repr(float(x)))


def gold_by_level(level):
    """Gold of one normal kill at an enemy level (computed in doubles, truncated)."""
    h, odd = divmod(level, 2)
    return int(100 * (1.03 ** h + (1.03 ** (h + 1) - 1.03 ** h) * 0.5 * odd))


def step_factor(k):
    f = Decimal(4)
    if k == 1:
        return f
    for threshold, factors in _STEP_THRESHOLDS:
        if k < threshold:
            break
        for m in factors:
            f *= _dec(m)
    return f * _dec(1.02 ** k)


_health_cache = {}


def health_of_step(k):
    if k in _health_cache:
        return _health_cache[k]
    if k == 1:
        x = Decimal(300)
    else:
        a = 2 * k
        base = _dec((k ** 0.5) * 500) * step_factor(k)
        if k <= 4:
            x = base * _dec(1.05 ** (k - 1))
        else:
            x = base * _dec(1.3 ** min(20, a - 5)) * _dec(1.1 ** min(20, a - 10))
            if k >= 8:
                x *= _dec(1.05 ** min(20, a - 15))
            if k >= 15:
                b = a - 30
                x *= _dec(1.01 ** (b // 3)) * _dec(1.01 ** (b // 5)) * _dec(1.01 ** (b // 7))
            for threshold, m in _HEALTH_DOUBLINGS:
                if k >= threshold:
                    x *= _dec(m)
            x *= _dec(1.05 ** ((a - 1) // 16)) * _dec(1.1 ** (k // 5))
            x *= _dec(1.1 ** (k // 25)) * _dec(1.1 ** (k // 50))
            if k >= 50:
                x *= _dec(((a - 100) * 0.01 + 1) ** 0.5)
    _health_cache[k] = x
    return x


def health_by_level(level):
    """Health base of an enemy level: odd levels take their step, even levels the midpoint."""
    k = (level + 1) // 2
    h = health_of_step(k)
    if (level + 1) % 2:
        h = h + (health_of_step(k + 1) - h) / 2
    return h


# The first stages are a new player's, whose party has no growth yet and fights them with its
# leader's special alone: enemy health rises gently over them, then follows the reference curve's
# rise at a share of it that closes slowly (a few per cent a level on top of the curve's own rise,
# which a growing party keeps up with), so that the shipped table meets the curve at
# REFERENCE_FROM_LEVEL and follows it from there. Below that level the curve is taken through
# anchors RAMP_ANCHOR_EVERY levels apart and rises evenly between them: the curve's one-level
# doublings (levels 149, 199, 249, 299) would each stop a party that kept pace for an hour or
# more, where spread over the levels before them they only slow it.
ONBOARDING_LEVELS = 24            # stage 12 and its spawn levels
ONBOARDING_HEALTH_GROWTH = "1.03"  # per level
REFERENCE_FROM_LEVEL = 400
RAMP_ANCHOR_EVERY = 50


def _ramp_anchors():
    return [ONBOARDING_LEVELS] + list(range(RAMP_ANCHOR_EVERY * (ONBOARDING_LEVELS // RAMP_ANCHOR_EVERY + 1),
                                            REFERENCE_FROM_LEVEL, RAMP_ANCHOR_EVERY)) + [REFERENCE_FROM_LEVEL]


def smoothed_health_by_level(level):
    """The reference curve between its anchors on the ramp: rising by one factor a level."""
    anchors = _ramp_anchors()
    high = next(a for a in anchors if a >= level)
    if high == level:
        return health_by_level(level)
    low = anchors[anchors.index(high) - 1]
    a, b = health_by_level(low).ln(), health_by_level(high).ln()
    return (a + (b - a) * Decimal(level - low) / Decimal(high - low)).exp()


def shipped_health_by_level(level):
    """Health base of an enemy level as the game ships it: the onboarding ramp, then the curve."""
    if level >= REFERENCE_FROM_LEVEL:
        return health_by_level(level)
    if level <= ONBOARDING_LEVELS:
        return health_by_level(1) * Decimal(ONBOARDING_HEALTH_GROWTH) ** (level - 1)
    start_share = shipped_health_by_level(ONBOARDING_LEVELS) / health_by_level(ONBOARDING_LEVELS)
    left = Decimal(REFERENCE_FROM_LEVEL - level) / Decimal(REFERENCE_FROM_LEVEL - ONBOARDING_LEVELS)
    return smoothed_health_by_level(level) * (start_share.ln() * left).exp()


def power_by_level(level):
    p = int(shipped_health_by_level(level).to_integral_value(rounding=ROUND_DOWN)) // POWER_SHARE_OF_HEALTH
    return max(1, p)


def _units():
    letters = "abcdefghijklmnopqrstuvwxyz"
    units = [""] + list(letters)
    for first in "abcde":
        units += [first + second for second in letters]
    return units


LETTER_UNITS = _units()  # 157 entries: "", "a".."z", "aa".."ez"


def compressed(value):
    """Letter-unit text of a whole number: digits below 1000, else up to three leading
    digits, at most two more after a point (cut, never rounded up) and the unit."""
    n = int(value)
    if n < 0:
        return "-" + compressed(-n)
    if n < 1000:
        return str(n)
    digits = str(n)
    unit = (len(digits) - 1) // 3
    if unit >= len(LETTER_UNITS):
        raise ValueError("number too large for the letter units: %d digits" % len(digits))
    lead = len(digits) - 3 * unit
    head, tail = digits[:lead], digits[lead:lead + 2].rstrip("0")
    return head + ("." + tail if tail else "") + LETTER_UNITS[unit]


def parse_compressed(text):
    """Inverse of `compressed` (used by the checks)."""
    i = len(text)
    while i > 0 and text[i - 1].isalpha():
        i -= 1
    number, unit = text[:i], text[i:]
    scale = LETTER_UNITS.index(unit)
    return int((Decimal(number) * (Decimal(10) ** (3 * scale))).to_integral_value(rounding=ROUND_DOWN))
