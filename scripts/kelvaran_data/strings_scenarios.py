"""The offer scenarios' texts: the lines of each scenario ("CP_{scenario:000}_{TYPE}_{id}", TYPE one of
START, END, EXPECT, CHOICE) and the labels of the scenario view. Each entry: (en, ko, ja, zhs, zht, fr, de, th)."""

from .names import LANGS
from .design import OFFER_SCENARIOS

TEXTS = {
    "SKIP_TO_END": ("Skip to end", "끝으로 건너뛰기", "最後までスキップ", "跳到结尾", "跳到結尾", "Passer à la fin", "Zum Ende springen", "ข้ามไปตอนจบ"),
}

SCENARIO_LINES = {
    1: {
        "START_01": ("Psst, over here. A traveller with coin, I see.", "쉿, 이쪽이야. 돈 좀 있는 여행자로군.", "おい、こっちだ。懐の温かい旅人だな。", "嘘，这边。看来是个有钱的旅人。", "噓，這邊。看來是個有錢的旅人。", "Psst, par ici. Un voyageur fortuné, à ce que je vois.", "Pst, hier drüben. Ein Reisender mit Geld, wie ich sehe.", "ชู่ว ทางนี้ นักเดินทางกระเป๋าหนักสินะ"),
        "START_02": ("I found a crate on the battlefield. Interested?", "전장에서 상자를 하나 주웠지. 관심 있나?", "戦場で箱を拾ったんだ。興味はあるか？", "我在战场上捡到一个箱子，有兴趣吗？", "我在戰場上撿到一個箱子，有興趣嗎？", "J'ai trouvé une caisse sur le champ de bataille. Intéressé ?", "Ich habe auf dem Schlachtfeld eine Kiste gefunden. Interesse?", "ข้าเจอกล่องในสนามรบ สนใจไหม?"),
        "START_04": ("A crate from the battlefield? Show me.", "전장에서 주운 상자라고? 보여 줘.", "戦場の箱だと？見せてくれ。", "战场上的箱子？给我看看。", "戰場上的箱子？給我看看。", "Une caisse du champ de bataille ? Montre-moi.", "Eine Kiste vom Schlachtfeld? Zeig her.", "กล่องจากสนามรบเหรอ? เอามาดูสิ"),
        "START_03": ("Pick one. Choose well.", "하나 골라. 잘 선택해.", "一つ選べ。よく考えてな。", "选一个吧，好好挑。", "選一個吧，好好挑。", "Choisis-en une. Choisis bien.", "Wähl eine. Wähl gut.", "เลือกหนึ่งอย่าง เลือกให้ดี"),
        "CHOICE_01": ("Just a look, thanks.", "구경만 할게.", "見るだけにしておく。", "我只是看看。", "我只是看看。", "Je regarde seulement, merci.", "Nur schauen, danke.", "ขอดูเฉย ๆ"),
        "CHOICE_02": ("I'll take the small one.", "작은 걸로 할게.", "小さいのをもらおう。", "我要小的那个。", "我要小的那個。", "Je prends la petite.", "Ich nehme die kleine.", "ขออันเล็ก"),
        "CHOICE_03": ("Give me the big one!", "큰 걸로 줘!", "大きいのをくれ！", "给我大的那个！", "給我大的那個！", "Donne-moi la grande !", "Gib mir die große!", "ขออันใหญ่!"),
        "EXPECT_01": ("A free sample is still something.", "공짜 샘플도 나쁘지 않지.", "無料のお試しでも悪くない。", "免费的样品也不错。", "免費的樣品也不錯。", "Un échantillon gratuit, c'est déjà ça.", "Eine Gratisprobe ist auch etwas.", "ของฟรีก็ยังดี"),
        "EXPECT_02": ("Sensible. It will serve you well.", "현명하군. 쓸모가 있을 거야.", "堅実だな。役に立つはずだ。", "明智，它会派上用场的。", "明智，它會派上用場的。", "Raisonnable. Elle te sera utile.", "Vernünftig. Sie wird dir nützen.", "ฉลาดดี มันจะมีประโยชน์"),
        "EXPECT_03": ("Bold! Fortune favours you.", "대담하군! 행운이 함께하길.", "大胆だな！幸運を。", "真大胆！好运与你同在。", "真大膽！好運與你同在。", "Audacieux ! La chance te sourit.", "Mutig! Das Glück ist mit dir.", "กล้าหาญ! โชคเข้าข้างเจ้าแล้ว"),
        "END_01": ("Come back when you change your mind.", "마음이 바뀌면 다시 와.", "気が変わったらまた来な。", "改变主意了再来吧。", "改變主意了再來吧。", "Reviens si tu changes d'avis.", "Komm wieder, wenn du es dir anders überlegst.", "เปลี่ยนใจเมื่อไรก็กลับมา"),
        "END_02": ("Pleasure doing business.", "거래 즐거웠어.", "いい取引だった。", "合作愉快。", "合作愉快。", "Ravi de faire affaire.", "Angenehmes Geschäft.", "ยินดีที่ได้ค้าขาย"),
        "END_03": ("You will not regret it!", "후회하지 않을 거야!", "後悔はさせないぜ！", "你不会后悔的！", "你不會後悔的！", "Tu ne le regretteras pas !", "Du wirst es nicht bereuen!", "เจ้าจะไม่เสียใจแน่!"),
    },
    2: {
        "START_01": ("The stars told me we would meet today.", "별들이 오늘 우리가 만날 거라고 했지.", "星が今日会うと告げていた。", "星辰告诉我今天会与你相遇。", "星辰告訴我今天會與你相遇。", "Les étoiles m'ont dit que nous nous verrions aujourd'hui.", "Die Sterne sagten mir, dass wir uns heute treffen.", "ดวงดาวบอกข้าว่าเราจะพบกันวันนี้"),
        "START_02": ("I keep treasures for heroes on the rise.", "떠오르는 영웅을 위한 보물을 간직하고 있어.", "成長する英雄のための宝を預かっている。", "我为崛起的英雄保管着宝物。", "我為崛起的英雄保管著寶物。", "Je garde des trésors pour les héros qui montent.", "Ich hüte Schätze für aufstrebende Helden.", "ข้าเก็บสมบัติไว้ให้ฮีโร่ที่กำลังรุ่ง"),
        "START_04": ("The stars? I only trust my blade.", "별이라고? 난 내 칼만 믿어.", "星だと？俺は剣しか信じない。", "星辰？我只相信我的剑。", "星辰？我只相信我的劍。", "Les étoiles ? Je ne crois qu'en ma lame.", "Die Sterne? Ich traue nur meiner Klinge.", "ดวงดาวเหรอ? ข้าเชื่อแค่ดาบของข้า"),
        "START_03": ("Which one calls to you?", "어느 것이 마음에 드나?", "どれが君を呼んでいる？", "哪一个在呼唤你？", "哪一個在呼喚你？", "Lequel t'appelle ?", "Welcher ruft dich?", "อันไหนเรียกหาเจ้า?"),
        "CHOICE_01": ("Maybe another time.", "다음에 할게.", "また今度にする。", "下次吧。", "下次吧。", "Une autre fois, peut-être.", "Vielleicht ein andermal.", "ไว้คราวหน้า"),
        "CHOICE_02": ("The modest one.", "소박한 걸로.", "控えめなものを。", "朴素的那个。", "樸素的那個。", "Le plus modeste.", "Den bescheidenen.", "อันเรียบ ๆ"),
        "CHOICE_03": ("The brightest one!", "가장 빛나는 걸로!", "一番輝いているものを！", "最闪亮的那个！", "最閃亮的那個！", "Le plus brillant !", "Den hellsten!", "อันที่สว่างที่สุด!"),
        "EXPECT_01": ("The stars are patient.", "별들은 참을성이 많지.", "星は気長に待つ。", "星辰很有耐心。", "星辰很有耐心。", "Les étoiles sont patientes.", "Die Sterne sind geduldig.", "ดวงดาวอดทนเสมอ"),
        "EXPECT_02": ("A humble start hides great roads.", "소박한 시작 뒤에 큰 길이 있다.", "控えめな始まりに大きな道が隠れている。", "平凡的开始藏着伟大的道路。", "平凡的開始藏著偉大的道路。", "Un humble départ cache de grands chemins.", "Ein bescheidener Anfang birgt große Wege.", "จุดเริ่มเล็ก ๆ ซ่อนเส้นทางยิ่งใหญ่"),
        "EXPECT_03": ("Then shine as bright as it does.", "그럼 그만큼 빛나 보거라.", "ならばそれと同じほど輝け。", "那就像它一样闪耀吧。", "那就像它一樣閃耀吧。", "Alors brille autant que lui.", "Dann strahle so hell wie er.", "ถ้าเช่นนั้นจงส่องสว่างให้เท่ามัน"),
        "END_01": ("Until the stars align again.", "별들이 다시 모일 때까지.", "星が再び揃う時まで。", "直到星辰再次相会。", "直到星辰再次相會。", "Jusqu'à ce que les étoiles s'alignent à nouveau.", "Bis sich die Sterne wieder fügen.", "จนกว่าดวงดาวจะเรียงตัวอีกครั้ง"),
        "END_02": ("May it guide your steps.", "네 발걸음을 이끌어 주길.", "君の歩みを導かんことを。", "愿它指引你的脚步。", "願它指引你的腳步。", "Qu'il guide tes pas.", "Möge er deine Schritte leiten.", "ขอให้มันนำทางเจ้า"),
        "END_03": ("The stars smile on you tonight.", "오늘 밤 별들이 너에게 미소 짓는다.", "今宵、星は君に微笑む。", "今夜星辰为你微笑。", "今夜星辰為你微笑。", "Les étoiles te sourient ce soir.", "Die Sterne lächeln dir heute Nacht zu.", "คืนนี้ดวงดาวยิ้มให้เจ้า"),
    },
}


def scenario_texts():
    out = {}
    for s in range(1, OFFER_SCENARIOS + 1):
        for part, texts in SCENARIO_LINES[s].items():
            kind, n = part.split("_")
            out["CP_%03d_%s_%s" % (s, kind, n)] = dict(zip(LANGS, texts))
    return out
