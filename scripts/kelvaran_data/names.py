"""Proper names and composed item names in the eight languages.

Hero names are built from syllables that carry their own spelling in every script, so
a name reads the same way everywhere. Item names are an element word and a noun put
together by each language's own pattern.
"""

LANGS = ["en", "ko", "ja", "zhs", "zht", "fr", "de", "th"]

ELEMENTS = ["Earth", "Iron", "Fire", "Water", "Ice", "Poison", "Wind", "Electric", "Light", "Darkness"]
CLASSES = ["Assassin", "Warrior", "Sage", "Sorcerer", "Hunter", "Warlock", "Witch", "Knight"]
ATTRIBUTE_NAMES = ["All"] + ELEMENTS + CLASSES  # index = SynergyAttribute value

# Syllable: latin, Hangul, Katakana, simplified Chinese, traditional Chinese, Thai.
SYLLABLES = {
    "a": ("a", "아", "ア", "阿", "阿", "อา"),
    "ka": ("ka", "카", "カ", "卡", "卡", "คา"),
    "ki": ("ki", "키", "キ", "基", "基", "คี"),
    "ko": ("ko", "코", "コ", "科", "科", "โค"),
    "sa": ("sa", "사", "サ", "莎", "莎", "ซา"),
    "se": ("se", "세", "セ", "塞", "塞", "เซ"),
    "ta": ("ta", "타", "タ", "塔", "塔", "ทา"),
    "te": ("te", "테", "テ", "特", "特", "เท"),
    "to": ("to", "토", "ト", "托", "托", "โท"),
    "na": ("na", "나", "ナ", "娜", "娜", "นา"),
    "ni": ("ni", "니", "ニ", "妮", "妮", "นี"),
    "no": ("no", "노", "ノ", "诺", "諾", "โน"),
    "ra": ("ra", "라", "ラ", "拉", "拉", "รา"),
    "ri": ("ri", "리", "リ", "莉", "莉", "รี"),
    "ro": ("ro", "로", "ロ", "罗", "羅", "โร"),
    "ru": ("ru", "루", "ル", "鲁", "魯", "รู"),
    "ma": ("ma", "마", "マ", "玛", "瑪", "มา"),
    "mi": ("mi", "미", "ミ", "米", "米", "มี"),
    "mo": ("mo", "모", "モ", "莫", "莫", "โม"),
    "le": ("le", "레", "レ", "蕾", "蕾", "เล"),
    "lu": ("lu", "루", "ル", "露", "露", "ลู"),
    "ve": ("ve", "베", "ヴェ", "薇", "薇", "เว"),
    "vi": ("vi", "비", "ヴィ", "维", "維", "วี"),
    "vo": ("vo", "보", "ヴォ", "沃", "沃", "โว"),
    "ze": ("ze", "제", "ゼ", "泽", "澤", "เซ"),
    "xe": ("xe", "제", "ゼ", "赛", "賽", "เซ"),
    "da": ("da", "다", "ダ", "达", "達", "ดา"),
    "de": ("de", "데", "デ", "德", "德", "เด"),
    "do": ("do", "도", "ド", "多", "多", "โด"),
    "fa": ("fa", "파", "ファ", "法", "法", "ฟา"),
    "fi": ("fi", "피", "フィ", "菲", "菲", "ฟี"),
    "ga": ("ga", "가", "ガ", "加", "加", "กา"),
    "gi": ("gi", "기", "ギ", "吉", "吉", "กี"),
    "ha": ("ha", "하", "ハ", "哈", "哈", "ฮา"),
    "he": ("he", "헤", "ヘ", "赫", "赫", "เฮ"),
    "ya": ("ya", "야", "ヤ", "雅", "雅", "ยา"),
    "yu": ("yu", "유", "ユ", "尤", "尤", "ยู"),
    "sha": ("sha", "샤", "シャ", "夏", "夏", "ชา"),
    "zo": ("zo", "조", "ゾ", "佐", "佐", "โซ"),
    "ne": ("ne", "네", "ネ", "内", "內", "เน"),
    "el": ("el", "엘", "エル", "艾尔", "艾爾", "เอล"),
    "en": ("en", "엔", "エン", "恩", "恩", "เอน"),
    "ar": ("ar", "아르", "アル", "阿尔", "阿爾", "อาร์"),
    "is": ("is", "이스", "イス", "伊斯", "伊斯", "อิส"),
    "on": ("on", "온", "オン", "昂", "昂", "ออน"),
    "ran": ("ran", "란", "ラン", "兰", "蘭", "ราน"),
    "lin": ("lin", "린", "リン", "琳", "琳", "ลิน"),
    "ren": ("ren", "렌", "レン", "伦", "倫", "เรน"),
    "bel": ("bel", "벨", "ベル", "贝尔", "貝爾", "เบล"),
    "dor": ("dor", "도르", "ドル", "多尔", "多爾", "ดอร์"),
    "mir": ("mir", "미르", "ミル", "米尔", "米爾", "เมียร์"),
    "kai": ("kai", "카이", "カイ", "凯", "凱", "ไค"),
    "rin": ("rin", "린", "リン", "琳", "琳", "ริน"),
    "sol": ("sol", "솔", "ソル", "索尔", "索爾", "ซอล"),
    "tor": ("tor", "토르", "トル", "托尔", "托爾", "ทอร์"),
    "vel": ("vel", "벨", "ヴェル", "维尔", "維爾", "เวล"),
}

# Heroes 1..80, as syllables; hero 78 is Xeno.
HERO_SYLLABLES = [
    "kai el", "ri na", "to ran", "se lin", "mo ra", "vi ren", "a ya", "do ri",
    "ha na", "kai ro", "le na", "zo ra", "fi on", "ga ren", "mi ra", "ta lin",
    "ve ra", "ar is", "no ra", "sol ka", "yu ri", "de ran", "sha ni", "el ka",
    "ko ren", "ma ri", "ra vel", "ni ko", "bel ra", "te ra", "lu na", "da ren",
    "sa ya", "he lin", "tor ra", "fa ri", "gi na", "mir el", "xe ra", "zo ri",
    "a ren", "ki ra", "se ra", "vo lin", "ya mo", "do ra", "ri on", "ka ya",
    "ne ra", "ha ru", "to mi", "el ra", "ma ren", "vi na", "lu ka", "sha ren",
    "rin ka", "ga ri", "mo ren", "ve lin", "de ka", "fi na", "sol ri", "ko ra",
    "ar ra", "yu na", "bel ka", "te ren", "ni ra", "da lin", "kai ra", "zo lin",
    "ha ren", "mi ka", "tor is", "sa ren", "ve ka", "xe no", "ra lin", "dor is",
]


def syllable_name(spec):
    parts = [SYLLABLES[s] for s in spec.split()]
    latin = "".join(p[0] for p in parts)
    latin = latin[0].upper() + latin[1:]
    ko = "".join(p[1] for p in parts)
    ja = "".join(p[2] for p in parts)
    zhs = "".join(p[3] for p in parts)
    zht = "".join(p[4] for p in parts)
    th = "".join(p[5] for p in parts)
    return {"en": latin, "ko": ko, "ja": ja, "zhs": zhs, "zht": zht, "fr": latin, "de": latin, "th": th}


HERO_NAMES = [None] + [syllable_name(s) for s in HERO_SYLLABLES]

# Element words: English adjective, Korean, Japanese, zh-s, zh-t, French complement,
# German compound prefix, Thai.
ELEMENT_WORDS = {
    "Earth": ("Stone", "대지", "大地", "大地", "大地", "de pierre", "Stein", "ปฐพี"),
    "Iron": ("Steel", "강철", "鋼鉄", "钢铁", "鋼鐵", "d'acier", "Stahl", "เหล็กกล้า"),
    "Fire": ("Flame", "화염", "炎", "火焰", "火焰", "de flammes", "Flammen", "เพลิง"),
    "Water": ("Tide", "파도", "水流", "流水", "流水", "des marées", "Gezeiten", "สายน้ำ"),
    "Ice": ("Frost", "서리", "氷", "寒冰", "寒冰", "de givre", "Frost", "น้ำแข็ง"),
    "Poison": ("Venom", "맹독", "猛毒", "剧毒", "劇毒", "de venin", "Gift", "พิษ"),
    "Wind": ("Gale", "질풍", "疾風", "疾风", "疾風", "des vents", "Sturm", "สายลม"),
    "Electric": ("Thunder", "뇌전", "雷", "雷电", "雷電", "de foudre", "Donner", "สายฟ้า"),
    "Light": ("Holy", "성광", "聖光", "圣光", "聖光", "de lumière", "Licht", "แสงศักดิ์สิทธิ์"),
    "Darkness": ("Shadow", "암흑", "闇", "暗影", "暗影", "des ténèbres", "Schatten", "เงามืด"),
}

# Nouns: en, ko, ja, zhs, zht, fr, German compound tail (lower case), Thai.
NOUNS = {
    "blade": ("Blade", "검", "剣", "剑", "劍", "Lame", "klinge", "ดาบ"),
    "axe": ("Axe", "도끼", "斧", "斧", "斧", "Hache", "axt", "ขวาน"),
    "spear": ("Spear", "창", "槍", "枪", "槍", "Lance", "speer", "หอก"),
    "bow": ("Bow", "활", "弓", "弓", "弓", "Arc", "bogen", "ธนู"),
    "mail": ("Mail", "갑옷", "鎧", "铠甲", "鎧甲", "Cotte", "rüstung", "เกราะ"),
    "cloak": ("Cloak", "망토", "マント", "斗篷", "斗篷", "Cape", "umhang", "ผ้าคลุม"),
    "helm": ("Helm", "투구", "兜", "头盔", "頭盔", "Heaume", "helm", "หมวกเกราะ"),
    "orb": ("Orb", "보주", "宝珠", "宝珠", "寶珠", "Orbe", "kugel", "ลูกแก้ว"),
    "sigil": ("Sigil", "인장", "印章", "印章", "印章", "Sceau", "siegel", "ตราผนึก"),
    "crown": ("Crown", "왕관", "王冠", "王冠", "王冠", "Couronne", "krone", "มงกุฎ"),
    "wings": ("Wings", "날개", "翼", "之翼", "之翼", "Ailes", "schwingen", "ปีก"),
    "bolt": ("Bolt", "화살", "矢", "箭", "箭", "Trait", "pfeil", "ลูกศร"),
    "nova": ("Nova", "폭발", "爆発", "爆发", "爆發", "Nova", "nova", "ระเบิด"),
    "wave": ("Wave", "파동", "波動", "波动", "波動", "Vague", "welle", "คลื่น"),
    "storm": ("Storm", "폭풍", "嵐", "风暴", "風暴", "Tempête", "sturm", "พายุ"),
    "rune": ("Rune", "룬", "ルーン", "符文", "符文", "Rune", "rune", "รูน"),
    "dagger": ("Dagger", "단검", "短剣", "匕首", "匕首", "Dague", "dolch", "มีดสั้น"),
    "staff": ("Staff", "지팡이", "杖", "法杖", "法杖", "Bâton", "stab", "ไม้เท้า"),
    "hammer": ("Hammer", "망치", "槌", "战锤", "戰錘", "Marteau", "hammer", "ค้อน"),
    "scythe": ("Scythe", "낫", "大鎌", "镰刀", "鐮刀", "Faux", "sense", "เคียว"),
    "tome": ("Tome", "마도서", "魔導書", "魔典", "魔典", "Grimoire", "buch", "คัมภีร์"),
    "shield": ("Shield", "방패", "盾", "盾", "盾", "Bouclier", "schild", "โล่"),
    "fang": ("Fang", "송곳니", "牙", "獠牙", "獠牙", "Croc", "zahn", "เขี้ยว"),
    "lance": ("Lance", "기창", "騎槍", "骑枪", "騎槍", "Javeline", "lanze", "ทวน"),
}


def compose(element, noun):
    """Name of an item: element word and noun, by each language's pattern."""
    e = ELEMENT_WORDS[element]
    n = NOUNS[noun]
    zh_join = "" if n[3].startswith("之") else "之"
    return {
        "en": "%s %s" % (e[0], n[0]),
        "ko": "%s의 %s" % (e[1], n[1]),
        "ja": "%sの%s" % (e[2], n[2]),
        "zhs": e[3] + zh_join + n[3],
        "zht": e[4] + zh_join + n[4],
        "fr": "%s %s" % (n[5], e[5]),
        "de": e[6] + n[6],
        "th": n[7] + "แห่ง" + e[7],
    }
