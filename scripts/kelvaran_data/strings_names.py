"""Texts built from the content itself: names of heroes, skills, items, runes, soul
weapons, growth stats, traits, collections, synergies and products."""

from .names import LANGS, ELEMENTS, CLASSES, HERO_NAMES, compose
from .design import WEAPONS, ARMOURS, RELICS, WINGS, RUNE_KINDS, SOUL_WEAPON_KINDS, ACTIVE_SKILL_ID0

ELEMENT_NAMES = {
    "Earth": ("Earth", "대지", "大地", "大地", "大地", "Terre", "Erde", "ปฐพี"),
    "Iron": ("Iron", "강철", "鋼鉄", "钢铁", "鋼鐵", "Fer", "Eisen", "เหล็ก"),
    "Fire": ("Fire", "화염", "炎", "火焰", "火焰", "Feu", "Feuer", "ไฟ"),
    "Water": ("Water", "물", "水", "水", "水", "Eau", "Wasser", "น้ำ"),
    "Ice": ("Ice", "얼음", "氷", "冰", "冰", "Glace", "Eis", "น้ำแข็ง"),
    "Poison": ("Poison", "독", "毒", "毒", "毒", "Poison", "Gift", "พิษ"),
    "Wind": ("Wind", "바람", "風", "风", "風", "Vent", "Wind", "ลม"),
    "Electric": ("Lightning", "번개", "雷", "雷电", "雷電", "Foudre", "Blitz", "สายฟ้า"),
    "Light": ("Light", "빛", "光", "光明", "光明", "Lumière", "Licht", "แสง"),
    "Darkness": ("Darkness", "어둠", "闇", "黑暗", "黑暗", "Ténèbres", "Dunkelheit", "ความมืด"),
}
CLASS_NAMES = {
    "Assassin": ("Assassin", "암살자", "アサシン", "刺客", "刺客", "Assassin", "Assassine", "นักฆ่า"),
    "Warrior": ("Warrior", "전사", "戦士", "战士", "戰士", "Guerrier", "Krieger", "นักรบ"),
    "Sage": ("Sage", "현자", "賢者", "贤者", "賢者", "Sage", "Weiser", "นักปราชญ์"),
    "Sorcerer": ("Sorcerer", "마법사", "魔法使い", "法师", "法師", "Sorcier", "Zauberer", "จอมเวท"),
    "Hunter": ("Hunter", "사냥꾼", "ハンター", "猎人", "獵人", "Chasseur", "Jäger", "นักล่า"),
    "Warlock": ("Warlock", "흑마법사", "黒魔術師", "术士", "術士", "Démoniste", "Hexenmeister", "จอมเวทมืด"),
    "Witch": ("Witch", "마녀", "魔女", "女巫", "女巫", "Sorcière", "Hexe", "แม่มด"),
    "Knight": ("Knight", "기사", "騎士", "骑士", "騎士", "Chevalier", "Ritter", "อัศวิน"),
}
ALL_NAME = ("All", "전체", "すべて", "全部", "全部", "Tous", "Alle", "ทั้งหมด")

# Max-synergy effects of each attribute: what the full synergy switches on.
MAX_SYNERGY_EFFECTS = {
    "element": ("Awakens the {e} burst, a great skill of that element.", "{e} 폭발이 깨어납니다. 그 속성의 강력한 스킬입니다.",
                "{e}の爆発が目覚めます。その属性の強力なスキルです。", "唤醒{e}爆发，这是该属性的强大技能。", "喚醒{e}爆發，這是該屬性的強大技能。",
                "Éveille l'explosion élémentaire ({e}), une grande compétence de cet élément.",
                "Erweckt den Elementarausbruch ({e}), eine große Fähigkeit dieses Elements.",
                "ปลุกพลังระเบิด{e} สกิลอันยิ่งใหญ่ของธาตุนั้น"),
}
CLASS_MAX_EFFECTS = {
    "Assassin": ("Hits may strike a second time.", "공격이 한 번 더 적중할 수 있습니다.", "攻撃がもう一度命中することがあります。", "攻击有几率再次命中。", "攻擊有機率再次命中。", "Les coups peuvent frapper une seconde fois.", "Treffer können ein zweites Mal treffen.", "การโจมตีอาจโดนซ้ำอีกครั้ง"),
    "Warrior": ("Power grows a little every second of battle.", "전투 중 매초 공격력이 조금씩 오릅니다.", "戦闘中、毎秒攻撃力が少しずつ上がります。", "战斗中每秒攻击力小幅提升。", "戰鬥中每秒攻擊力小幅提升。", "La puissance augmente un peu chaque seconde de combat.", "Die Kraft wächst in jeder Kampfsekunde ein wenig.", "พลังโจมตีเพิ่มขึ้นเล็กน้อยทุกวินาทีในการต่อสู้"),
    "Sage": ("Specials come back faster.", "필살기가 더 빨리 돌아옵니다.", "必殺技がより早く使えるようになります。", "必杀技冷却更快。", "必殺技冷卻更快。", "Les techniques spéciales reviennent plus vite.", "Spezialtechniken laden schneller.", "ท่าพิเศษกลับมาเร็วขึ้น"),
    "Sorcerer": ("Active skills deal more damage.", "액티브 스킬의 피해가 증가합니다.", "アクティブスキルのダメージが上がります。", "主动技能伤害提升。", "主動技能傷害提升。", "Les compétences actives infligent plus de dégâts.", "Aktive Fähigkeiten verursachen mehr Schaden.", "สกิลแอคทีฟสร้างความเสียหายมากขึ้น"),
    "Hunter": ("Skills fire extra projectiles.", "스킬이 투사체를 더 발사합니다.", "スキルの弾数が増えます。", "技能额外发射弹道。", "技能額外發射彈道。", "Les compétences tirent des projectiles en plus.", "Fähigkeiten feuern zusätzliche Geschosse.", "สกิลยิงกระสุนเพิ่ม"),
    "Warlock": ("Specials deal more damage.", "필살기의 피해가 증가합니다.", "必殺技のダメージが上がります。", "必杀技伤害提升。", "必殺技傷害提升。", "Les techniques spéciales infligent plus de dégâts.", "Spezialtechniken verursachen mehr Schaden.", "ท่าพิเศษสร้างความเสียหายมากขึ้น"),
    "Witch": ("Skill sets deal more damage.", "스킬 세트의 피해가 증가합니다.", "スキルセットのダメージが上がります。", "技能组伤害提升。", "技能組傷害提升。", "Les séries de compétences infligent plus de dégâts.", "Fähigkeitensätze verursachen mehr Schaden.", "ชุดสกิลสร้างความเสียหายมากขึ้น"),
    "Knight": ("Becomes unstoppable for a while when hit.", "피격 시 잠시 슈퍼아머가 됩니다.", "被弾すると一定時間スーパーアーマーになります。", "受击时短时间内获得霸体。", "受擊時短時間內獲得霸體。", "Devient inarrêtable un moment quand il est touché.", "Wird bei Treffern kurz unaufhaltsam.", "เมื่อโดนโจมตีจะได้ซูเปอร์อาร์เมอร์ชั่วครู่"),
}

WEAPON_NOUNS = ["blade", "axe", "spear", "bow", "dagger", "staff", "hammer", "scythe"]
ARMOUR_NOUNS = ["mail", "helm", "cloak", "shield"]
RELIC_NOUNS = ["orb", "sigil", "crown", "tome", "fang"]
BASIC_SKILL_NOUNS = ["bolt", "blade", "wave", "nova", "fang", "spear"]
ACTIVE_SKILL_NOUNS = ["storm", "nova", "wave", "lance", "hammer", "scythe"]
SOUL_NOUNS = {"Assassin": "dagger", "Warrior": "axe", "Sage": "staff", "Sorcerer": "orb", "Hunter": "bow",
              "Warlock": "scythe", "Witch": "tome", "Knight": "lance"}

RUNE_TYPES = [
    ("Power", "힘", "力", "力量", "力量", "de force", "Kraft", "พลัง"),
    ("Vitality", "생명", "生命", "生命", "生命", "de vitalité", "Lebens", "ชีวิต"),
    ("Fury", "분노", "憤怒", "狂怒", "狂怒", "de fureur", "Zorn", "โทสะ"),
    ("Precision", "정밀", "精密", "精准", "精準", "de précision", "Präzisions", "แม่นยำ"),
    ("Swiftness", "신속", "迅速", "迅捷", "迅捷", "de célérité", "Eil", "ว่องไว"),
    ("Fortune", "행운", "幸運", "幸运", "幸運", "de fortune", "Glücks", "โชคลาภ"),
]
ROMAN = ["I", "II", "III", "IV", "V", "VI"]


def _t(tup):
    return dict(zip(LANGS, tup))


def element_text(e):
    return _t(ELEMENT_NAMES[e])


def hero_texts():
    return {"HR_%03d" % i: HERO_NAMES[i] for i in range(1, len(HERO_NAMES))}


def skill_name(kind, i):
    from .tables import idle_attributes
    elem, _ = idle_attributes(kind, i)
    nouns = BASIC_SKILL_NOUNS if kind == "SB" else ACTIVE_SKILL_NOUNS
    return compose(elem, nouns[(i - 1) // 4 % len(nouns)] if kind == "SB" else nouns[(i - 1) % len(nouns)])


def skill_comment(kind, i):
    from .tables import idle_attributes
    elem, cls = idle_attributes(kind, i)
    e, c = ELEMENT_NAMES[elem], CLASS_NAMES[cls]
    if kind == "SB":
        pattern = ("A quick attack that fires on its own. Element: {e}, class: {c}.",
                   "스스로 발동하는 빠른 공격입니다. 속성: {e}, 직업: {c}.",
                   "自動で放たれる素早い攻撃。属性：{e}、職業：{c}。",
                   "自动释放的迅捷攻击。属性：{e}，职业：{c}。",
                   "自動施放的迅捷攻擊。屬性：{e}，職業：{c}。",
                   "Une attaque rapide qui part d'elle-même. Élément : {e}, classe : {c}.",
                   "Ein schneller Angriff, der von selbst auslöst. Element: {e}, Klasse: {c}.",
                   "การโจมตีรวดเร็วที่ร่ายเอง ธาตุ: {e} อาชีพ: {c}")
    else:
        pattern = ("A powerful technique with a longer cooldown. Element: {e}, class: {c}.",
                   "재사용 대기시간이 긴 강력한 기술입니다. 속성: {e}, 직업: {c}.",
                   "クールタイムが長い強力な技。属性：{e}、職業：{c}。",
                   "冷却较长的强力技巧。属性：{e}，职业：{c}。",
                   "冷卻較長的強力技巧。屬性：{e}，職業：{c}。",
                   "Une technique puissante à la recharge plus longue. Élément : {e}, classe : {c}.",
                   "Eine mächtige Technik mit längerer Abklingzeit. Element: {e}, Klasse: {c}.",
                   "เทคนิคทรงพลังที่มีคูลดาวน์นานกว่า ธาตุ: {e} อาชีพ: {c}")
    return {lang: pattern[n].format(e=e[n], c=c[n]) for n, lang in enumerate(LANGS)}


def property_names():
    out = {}
    for i in range(1, WEAPONS + 1):
        out["EW_%03d" % i] = compose(ELEMENTS[(i - 1) % 10], WEAPON_NOUNS[(i - 1) // 4 % len(WEAPON_NOUNS)])
    for i in range(1, ARMOURS + 1):
        out["EA_%03d" % i] = compose(ELEMENTS[(i + 2) % 10], ARMOUR_NOUNS[(i - 1) % len(ARMOUR_NOUNS)])
    for i in range(1, RELICS + 1):
        out["RL_%03d" % i] = compose(ELEMENTS[(i + 5) % 10], RELIC_NOUNS[(i - 1) % len(RELIC_NOUNS)])
    for i in range(1, WINGS + 1):
        out["WG_%03d" % i] = compose(ELEMENTS[(i - 1) % 10], "wings")
    for kind in ("SB", "SA"):
        for i in range(1, 25):
            out["%s_%03d" % (kind, i)] = skill_name(kind, i)
    for r in range(1, RUNE_KINDS + 1):
        tier, rtype = (r - 1) // 6, (r - 1) % 6
        t, roman = RUNE_TYPES[rtype], ROMAN[tier]
        out["RN_%03d" % r] = {"en": "%s Rune %s" % (t[0], roman), "ko": "%s의 룬 %s" % (t[1], roman),
                              "ja": "%sのルーン %s" % (t[2], roman), "zhs": "%s符文 %s" % (t[3], roman),
                              "zht": "%s符文 %s" % (t[4], roman), "fr": "Rune %s %s" % (t[5], roman),
                              "de": "%srune %s" % (t[6], roman), "th": "รูน%s %s" % (t[7], roman)}
    for s in range(1, SOUL_WEAPON_KINDS + 1):
        cls, elem = CLASSES[(s - 1) // 10], ELEMENTS[(s - 1) % 10]
        out["SW_%03d" % s] = compose(elem, SOUL_NOUNS[cls])
    return out


SPECIAL_NAMES = {
    80: ("Shadow Rush", "그림자 돌진", "影の突進", "暗影突袭", "暗影突襲", "Ruée de l'ombre", "Schattensturm", "จู่โจมเงา"),
    81: ("Battle Cleave", "전장 가르기", "戦場斬り", "战场劈斩", "戰場劈斬", "Fente de bataille", "Schlachtspalter", "ฟันแยกสมรภูมิ"),
    82: ("Blazing Cleave", "화염 가르기", "炎の斬撃", "烈焰劈斩", "烈焰劈斬", "Fente ardente", "Flammenspalter", "ฟันเพลิง"),
    83: ("Thunder Cleave", "뇌전 가르기", "雷の斬撃", "雷霆劈斩", "雷霆劈斬", "Fente foudroyante", "Donnerspalter", "ฟันสายฟ้า"),
    84: ("Guardian Circle", "수호의 원", "守護の円陣", "守护之环", "守護之環", "Cercle du gardien", "Wächterkreis", "วงพิทักษ์"),
    85: ("Arcane Pillar", "비전 기둥", "秘術の柱", "奥术之柱", "奧術之柱", "Pilier arcanique", "Arkane Säule", "เสาเวทมนตร์"),
    86: ("Cursed Swarm", "저주의 무리", "呪いの群れ", "诅咒之群", "詛咒之群", "Essaim maudit", "Fluchschwarm", "ฝูงคำสาป"),
    87: ("Hex Field", "저주 결계", "呪縛の結界", "咒缚结界", "咒縛結界", "Champ de maléfice", "Hexenfeld", "อาณาเขตคำสาป"),
    88: ("Arrow Rain", "화살비", "矢の雨", "箭雨", "箭雨", "Pluie de flèches", "Pfeilregen", "ฝนธนู"),
    89: ("Sage's Fan", "현자의 부채", "賢者の扇", "贤者之扇", "賢者之扇", "Éventail du sage", "Fächer des Weisen", "พัดแห่งปราชญ์"),
}
SPECIAL_COMMENT = ("Unleashes a {0} special. Strength by tier: {1}.", "{0} 필살기를 펼칩니다. 등급별 위력: {1}.",
                   "{0}の必殺技を放つ。ティアごとの威力：{1}。", "释放{0}必杀技。阶级威力：{1}。", "施放{0}必殺技。階級威力：{1}。",
                   "Déchaîne une technique spéciale ({0}). Puissance selon le rang : {1}.",
                   "Entfesselt eine Spezialtechnik ({0}). Stärke nach Rang: {1}.",
                   "ปล่อยท่าพิเศษธาตุ{0} พลังตามระดับ: {1}")


def selection_texts():
    out = {}
    for sid, name in SPECIAL_NAMES.items():
        out["SKILL_NAME_%03d" % sid] = _t(name)
        out["SKILL_COMMENT_%03d" % sid] = _t(SPECIAL_COMMENT)
    for kind, id0 in (("SB", 0), ("SA", ACTIVE_SKILL_ID0)):
        for i in range(1, 25):
            out["SKILL_NAME_%03d" % (id0 + i)] = skill_name(kind, i)
            out["SKILL_COMMENT_%03d" % (id0 + i)] = skill_comment(kind, i)
    return out


def synergy_texts():
    out = {"SYNERGY_NAME_000": _t(ALL_NAME)}
    for n, e in enumerate(ELEMENTS, start=1):
        out["SYNERGY_NAME_%03d" % n] = element_text(e)
        pattern = MAX_SYNERGY_EFFECTS["element"]
        out["MAX_SYNERGY_INFO_" + e] = {lang: pattern[k].format(e=ELEMENT_NAMES[e][k]) for k, lang in enumerate(LANGS)}
    for n, c in enumerate(CLASSES, start=11):
        out["SYNERGY_NAME_%03d" % n] = _t(CLASS_NAMES[c])
        out["MAX_SYNERGY_INFO_" + c] = _t(CLASS_MAX_EFFECTS[c])
        out["CLASS_MAX_SYNERGY_INFO_COMMENT_" + c] = _t(CLASS_MAX_EFFECTS[c])
    return out
