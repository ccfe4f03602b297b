"""Product names and the mail texts."""

from .names import LANGS

NAMED_PRODUCTS = {
    "kelvaran.pack.adfree": ("Ad-free pack", "광고 제거 패키지", "広告除去パック", "免广告礼包", "免廣告禮包", "Pack sans pub", "Werbefrei-Paket", "แพ็กไร้โฆษณา"),
    "kelvaran.pack.booster": ("Booster pack", "부스터 패키지", "ブースターパック", "加速器礼包", "加速器禮包", "Pack booster", "Booster-Paket", "แพ็กบูสเตอร์"),
    "FTD_000": ("Daily free diamonds", "일일 무료 다이아", "デイリー無料ダイヤ", "每日免费钻石", "每日免費鑽石", "Diamants gratuits du jour", "Tägliche Gratis-Diamanten", "เพชรฟรีรายวัน"),
    "FTD_007": ("Booster daily bonus", "부스터 일일 보너스", "ブースターデイリーボーナス", "加速器每日奖励", "加速器每日獎勵", "Bonus quotidien du booster", "Täglicher Booster-Bonus", "โบนัสรายวันบูสเตอร์"),
    "FTW_000": ("Weekly free diamonds", "주간 무료 다이아", "ウィークリー無料ダイヤ", "每周免费钻石", "每週免費鑽石", "Diamants gratuits de la semaine", "Wöchentliche Gratis-Diamanten", "เพชรฟรีรายสัปดาห์"),
    "FTW_001": ("Weekly supply crate", "주간 보급 상자", "ウィークリー補給箱", "每周补给箱", "每週補給箱", "Caisse de la semaine", "Wöchentliche Vorratskiste", "กล่องเสบียงรายสัปดาห์"),
    "FTM_000": ("Monthly free diamonds", "월간 무료 다이아", "マンスリー無料ダイヤ", "每月免费钻石", "每月免費鑽石", "Diamants gratuits du mois", "Monatliche Gratis-Diamanten", "เพชรฟรีรายเดือน"),
    "FTM_001": ("Monthly supply crate", "월간 보급 상자", "マンスリー補給箱", "每月补给箱", "每月補給箱", "Caisse du mois", "Monatliche Vorratskiste", "กล่องเสบียงรายเดือน"),
    "SPA_000": ("Power buff video", "공격력 버프 광고", "攻撃力バフ動画", "攻击力增益视频", "攻擊力增益影片", "Vidéo bonus de puissance", "Kraft-Bonus-Video", "วิดีโอบัฟพลังโจมตี"),
    "SPA_001": ("Health buff video", "체력 버프 광고", "体力バフ動画", "生命值增益视频", "生命值增益影片", "Vidéo bonus de santé", "Lebens-Bonus-Video", "วิดีโอบัฟพลังชีวิต"),
    "SPA_002": ("Gold buff video", "골드 버프 광고", "ゴールドバフ動画", "金币增益视频", "金幣增益影片", "Vidéo bonus d'or", "Gold-Bonus-Video", "วิดีโอบัฟทอง"),
    "SPA_003": ("Diamond video", "다이아 광고", "ダイヤ動画", "钻石视频", "鑽石影片", "Vidéo diamants", "Diamanten-Video", "วิดีโอเพชร"),
    "SPA_004": ("Gold video", "골드 광고", "ゴールド動画", "金币视频", "金幣影片", "Vidéo or", "Gold-Video", "วิดีโอทอง"),
    "SPA_005": ("Video package", "광고 패키지", "動画パッケージ", "视频礼包", "影片禮包", "Pack vidéo", "Video-Paket", "แพ็กวิดีโอ"),
    "SPH_000": ("Honour box", "명예 상자", "名誉の箱", "荣誉宝箱", "榮譽寶箱", "Coffre d'honneur", "Ehrentruhe", "กล่องเกียรติยศ"),
    "PRD_000": ("Premium pass", "프리미엄 패스", "プレミアムパス", "高级通行证", "高級通行證", "Passe premium", "Premium-Pass", "พาสพรีเมียม"),
    "PRD_001": ("Premium pass plus", "프리미엄 패스 플러스", "プレミアムパスプラス", "高级通行证增强版", "高級通行證增強版", "Passe premium plus", "Premium-Pass Plus", "พาสพรีเมียมพลัส"),
    "PRD_002": ("Guide pass", "가이드 패스", "ガイドパス", "指南通行证", "指南通行證", "Passe guide", "Führer-Pass", "พาสคู่มือ"),
    "PPL_INFO": ("Log in to collect diamonds for every step of the pass.", "출석할 때마다 패스 단계별 다이아를 받습니다.", "ログインするたびにパスの段階ごとのダイヤを受け取れます。", "每次登录即可领取通行证各阶段的钻石。", "每次登入即可領取通行證各階段的鑽石。", "Connectez-vous pour gagner des diamants à chaque étape.", "Logge dich ein und erhalte Diamanten für jede Pass-Stufe.", "ล็อกอินเพื่อรับเพชรทุกขั้นของพาส"),
    "PPS_INFO": ("Climb stages to collect diamonds for every step of the pass.", "스테이지를 올라갈 때마다 패스 단계별 다이아를 받습니다.", "ステージを進めるたびにパスの段階ごとのダイヤを受け取れます。", "通关关卡即可领取通行证各阶段的钻石。", "通關關卡即可領取通行證各階段的鑽石。", "Montez en niveau pour gagner des diamants à chaque étape.", "Steige in den Stufen auf und erhalte Diamanten für jede Pass-Stufe.", "ไต่ด่านเพื่อรับเพชรทุกขั้นของพาส"),
    "PPH_INFO": ("Level up heroes to collect diamonds for every step of the pass.", "영웅 레벨을 올릴 때마다 패스 단계별 다이아를 받습니다.", "英雄のレベルを上げるたびにパスの段階ごとのダイヤを受け取れます。", "提升英雄等级即可领取通行证各阶段的钻石。", "提升英雄等級即可領取通行證各階段的鑽石。", "Faites monter vos héros pour gagner des diamants à chaque étape.", "Verbessere Helden und erhalte Diamanten für jede Pass-Stufe.", "อัปเลเวลฮีโร่เพื่อรับเพชรทุกขั้นของพาส"),
    "PRD_INFO": ("Unlocks the premium rewards of its pass.", "패스의 프리미엄 보상을 엽니다.", "パスのプレミアム報酬を解放します。", "解锁通行证的高级奖励。", "解鎖通行證的高級獎勵。", "Débloque les récompenses premium de son passe.", "Schaltet die Premium-Belohnungen des Passes frei.", "ปลดล็อกรางวัลพรีเมียมของพาส"),
    "ITEM_NAME_RemoveAd": ("Ad removal", "광고 제거", "広告除去", "免广告", "免廣告", "Suppression des pubs", "Werbefreiheit", "ลบโฆษณา"),
    "ITEM_NAME_Booster": ("Booster", "부스터", "ブースター", "加速器", "加速器", "Booster", "Booster", "บูสเตอร์"),
    "ITEM_NAME_PremiumPass": ("Premium pass", "프리미엄 패스", "プレミアムパス", "高级通行证", "高級通行證", "Passe premium", "Premium-Pass", "พาสพรีเมียม"),
    "ITEM_NAME_PremiumPassPlus": ("Premium pass plus", "프리미엄 패스 플러스", "プレミアムパスプラス", "高级通行证增强版", "高級通行證增強版", "Passe premium plus", "Premium-Pass Plus", "พาสพรีเมียมพลัส"),
    "ITEM_NAME_GuidePass": ("Guide pass", "가이드 패스", "ガイドパス", "指南通行证", "指南通行證", "Passe guide", "Führer-Pass", "พาสคู่มือ"),
}

# Texts of the summon screens and the in-app purchases.
TEXTS = {
    "SUMMON_X11": ("Summon ×11", "11회 소환", "11回召喚", "召唤×11", "召喚×11", "Invoquer ×11", "×11 beschwören", "อัญเชิญ ×11"),
    "SUMMON_X35": ("Summon ×35", "35회 소환", "35回召喚", "召唤×35", "召喚×35", "Invoquer ×35", "×35 beschwören", "อัญเชิญ ×35"),
    "SUMMON_X105": ("Summon ×105", "105회 소환", "105回召喚", "召唤×105", "召喚×105", "Invoquer ×105", "×105 beschwören", "อัญเชิญ ×105"),
    "FREE_SUMMON": ("Free", "무료", "無料", "免费", "免費", "Gratuit", "Gratis", "ฟรี"),
    "PURCHASE_EVENT_TITLE": ("Purchase days event", "구매 일수 이벤트", "購入日数イベント", "购买天数活动", "購買天數活動", "Événement des jours d'achat", "Kauftage-Event", "กิจกรรมวันซื้อ"),
    "PURCHASE_EVENT_INFO": ("Each day you buy something in the shop opens the next day's reward.",
                            "상점에서 구매한 날마다 다음 날의 보상이 열립니다.",
                            "ショップで購入した日ごとに、次の日の報酬が開きます。",
                            "每有一天在商店购买，就会开启下一天的奖励。",
                            "每有一天在商店購買，就會開啟下一天的獎勵。",
                            "Chaque jour d'achat en boutique débloque la récompense du jour suivant.",
                            "Jeder Tag mit einem Kauf im Shop öffnet die Belohnung des nächsten Tages.",
                            "ทุกวันที่ซื้อในร้านค้าจะเปิดรางวัลของวันถัดไป"),
    "SHOP_RESET_DAILY": ("Daily resets in {0}", "일일 초기화 {0}", "デイリー更新まで{0}", "每日重置 {0}", "每日重置 {0}", "Quotidien : {0}", "Täglich neu in {0}", "รีเซ็ตรายวัน {0}"),
    "SHOP_RESET_WEEKLY": ("Weekly resets in {0}", "주간 초기화 {0}", "ウィークリー更新まで{0}", "每周重置 {0}", "每週重置 {0}", "Hebdo : {0}", "Wöchentlich neu in {0}", "รีเซ็ตรายสัปดาห์ {0}"),
    "SHOP_RESET_MONTHLY": ("Monthly resets in {0}", "월간 초기화 {0}", "マンスリー更新まで{0}", "每月重置 {0}", "每月重置 {0}", "Mensuel : {0}", "Monatlich neu in {0}", "รีเซ็ตรายเดือน {0}"),
    "REPEAT_SUMMON": ("Auto repeat", "자동 반복", "自動リピート", "自动重复", "自動重複", "Répétition auto", "Automatisch wiederholen", "ทำซ้ำอัตโนมัติ"),
    "PURCHASE_PENDING": ("Your payment is pending. The item arrives once the store approves it.",
                         "결제가 대기 중입니다. 스토어 승인 후 상품이 지급됩니다.",
                         "お支払いは保留中です。ストアの承認後にアイテムが届きます。",
                         "付款待处理，商店批准后即会发放物品。",
                         "付款待處理，商店核准後即會發放物品。",
                         "Votre paiement est en attente. L'objet arrivera une fois approuvé par la boutique.",
                         "Deine Zahlung ist ausstehend. Der Artikel kommt, sobald der Store sie bestätigt.",
                         "การชำระเงินรอดำเนินการ จะได้รับไอเทมเมื่อร้านค้าอนุมัติ"),
}

# Patterns of generated product names; {n} is a number.
PATTERNS = {
    "gems": ("{n} gems", "젬 {n}개", "ジェム{n}個", "{n}颗宝石", "{n}顆寶石", "{n} gemmes", "{n} Juwelen", "เจม {n}"),
    "goldpack": ("{n}-hour gold pack", "{n}시간 골드 꾸러미", "{n}時間ゴールドパック", "{n}小时金币包", "{n}小時金幣包", "Sac d'or de {n} h", "{n}-Stunden-Goldbeutel", "ถุงทอง {n} ชั่วโมง"),
    "skillpack": ("Daily skill pack", "일일 스킬 꾸러미", "デイリースキルパック", "每日技能包", "每日技能包", "Pack de compétences du jour", "Tägliches Fähigkeitenpaket", "แพ็กสกิลรายวัน"),
    "chests": ("Pile of farming chests", "파밍 상자 묶음", "ファーミング宝箱セット", "收获宝箱组合", "收穫寶箱組合", "Lot de coffres de butin", "Stapel Beutetruhen", "กองกล่องสมบัติ"),
    "runestones": ("Rune stone bundle", "룬 소환석 묶음", "ルーン召喚石セット", "符文召唤石组合", "符文召喚石組合", "Lot de pierres de rune", "Runenstein-Bündel", "ชุดหินอัญเชิญรูน"),
    "grade": ("Grade package {n}", "등급 패키지 {n}", "グレードパッケージ{n}", "等级礼包{n}", "等級禮包{n}", "Pack de rang {n}", "Rangpaket {n}", "แพ็กเกจระดับ {n}"),
    "event": ("Dark cube package {n}", "어둠의 큐브 패키지 {n}", "闇のキューブパッケージ{n}", "黑暗魔方礼包{n}", "黑暗魔方禮包{n}", "Pack du cube obscur {n}", "Dunkelwürfel-Paket {n}", "แพ็กคิวบ์มืด {n}"),
    "PPL": ("Login pass {n}", "출석 패스 {n}", "ログインパス{n}", "登录通行证{n}", "登入通行證{n}", "Passe de connexion {n}", "Login-Pass {n}", "พาสล็อกอิน {n}"),
    "PPS": ("Stage pass {n}", "스테이지 패스 {n}", "ステージパス{n}", "关卡通行证{n}", "關卡通行證{n}", "Passe de niveaux {n}", "Stufen-Pass {n}", "พาสด่าน {n}"),
    "PPH": ("Hero level pass {n}", "영웅 레벨 패스 {n}", "英雄レベルパス{n}", "英雄等级通行证{n}", "英雄等級通行證{n}", "Passe des héros {n}", "Heldenstufen-Pass {n}", "พาสเลเวลฮีโร่ {n}"),
    "CP": ("Special offer {n}", "특별 제안 {n}", "特別オファー{n}", "特惠{n}", "特惠{n}", "Offre spéciale {n}", "Sonderangebot {n}", "ข้อเสนอพิเศษ {n}"),
    "currency": ("{x} ×{n}", "{x} {n}", "{x}{n}", "{x}{n}", "{x}{n}", "{x} ×{n}", "{x} ×{n}", "{x} {n}"),
}

CURRENCY_KEYS = {"DarkStone": "DARK_STONE", "HeroCrystal": "HERO_CRYSTAL", "RelicFragment": "RELIC_FRAGMENT",
                 "Feather": "FEATHER", "RunePowder": "RUNE_POWDER"}


def grouped(n, lang):
    """A whole number with the language's digit grouping."""
    text = "{:,}".format(n)
    return text.replace(",", {"fr": " ", "de": "."}.get(lang, ","))


def _fmt(pattern, **kw):
    out = {}
    for k, lang in enumerate(LANGS):
        args = {name: grouped(v, lang) if isinstance(v, int) and v >= 1000 else v for name, v in kw.items()}
        out[lang] = PATTERNS[pattern][k].format(**args)
    return out


def product_names(products, general):
    """Shop names of every product row; `general` holds the reward-name texts."""
    out = {k: dict(zip(LANGS, v)) for k, v in NAMED_PRODUCTS.items()}
    for row in products:
        pid, reward = row["PRODUCT_ID"], row["REWARD"]
        if pid in out:
            continue
        kind, count = reward.split("/")[0], reward.split("/")[1]
        extra = reward.split("/")[2] if reward.count("/") >= 2 else ""
        if pid.startswith("kelvaran.cash"):
            out[pid] = _fmt("gems", n=int(count))
        elif kind == "GoldPack":
            out[pid] = _fmt("goldpack", n=extra)
        elif kind == "SkillPack":
            out[pid] = _fmt("skillpack")
        elif kind == "FarmingChest":
            out[pid] = _fmt("chests")
        elif kind == "RuneSummonStone":
            out[pid] = _fmt("runestones")
        elif kind in CURRENCY_KEYS:
            names = general[CURRENCY_KEYS[kind]]
            out[pid] = {lang: PATTERNS["currency"][k].format(n=grouped(int(count), lang), x=names[lang])
                        for k, lang in enumerate(LANGS)}
        elif pid.startswith("PKG_"):
            n = int(pid[4:])
            out[pid] = _fmt("grade", n=n) if n <= 6 else _fmt("event", n=n - 7)
        elif pid[:3] in ("PPL", "PPS", "PPH"):
            out[pid] = _fmt(pid[:3], n=int(pid[4:]))
        elif pid.startswith("CP_"):
            out[pid] = _fmt("CP", n=int(pid.split("_")[2]))
        else:
            raise ValueError("product without a name: " + pid)
    return out


MAIL = {
    "title_1": ("Welcome to Kelvaran", "켈바란에 오신 것을 환영합니다", "ケルヴァランへようこそ", "欢迎来到凯尔瓦兰", "歡迎來到凱爾瓦蘭", "Bienvenue à Kelvaran", "Willkommen in Kelvaran", "ยินดีต้อนรับสู่เคลวารัน"),
    "content_1": ("A small gift to start your journey. Good luck, hero!", "여정을 시작하는 당신을 위한 작은 선물입니다. 행운을 빌어요, 영웅!", "旅立つあなたへのささやかな贈り物です。幸運を、英雄！", "为你的旅程准备的小礼物。祝你好运，英雄！", "為你的旅程準備的小禮物。祝你好運，英雄！", "Un petit cadeau pour bien commencer. Bonne chance, héros !", "Ein kleines Geschenk für den Start deiner Reise. Viel Glück, Held!", "ของขวัญเล็ก ๆ สำหรับการเริ่มต้นเดินทาง โชคดีนะฮีโร่!"),
    "title_3": ("Launch celebration gift", "출시 기념 선물", "リリース記念ギフト", "上线纪念礼物", "上線紀念禮物", "Cadeau de lancement", "Geschenk zum Start", "ของขวัญฉลองเปิดตัว"),
    "content_3": ("Thank you for playing in our first days. Please accept this gift.", "출시 초기에 함께해 주셔서 감사합니다. 선물을 받아 주세요.", "リリース直後から遊んでいただきありがとうございます。贈り物をお受け取りください。", "感谢你在上线初期的陪伴，请收下这份礼物。", "感謝你在上線初期的陪伴，請收下這份禮物。", "Merci de jouer dès nos premiers jours. Acceptez ce cadeau.", "Danke, dass du von Anfang an dabei bist. Nimm dieses Geschenk an.", "ขอบคุณที่ร่วมเล่นตั้งแต่วันแรก ๆ โปรดรับของขวัญนี้"),
    "URGENT_MAINTENANCE": ("Emergency maintenance will begin shortly. Please finish your battle and save.", "곧 긴급 점검이 시작됩니다. 전투를 마치고 저장해 주세요.", "まもなく緊急メンテナンスを開始します。戦闘を終えて保存してください。", "紧急维护即将开始，请结束战斗并保存。", "緊急維護即將開始，請結束戰鬥並儲存。", "Une maintenance d'urgence va commencer. Terminez votre combat et sauvegardez.", "Gleich beginnt eine Notfallwartung. Bitte beende deinen Kampf und speichere.", "กำลังจะเริ่มปิดปรับปรุงฉุกเฉิน โปรดจบการต่อสู้และบันทึก"),
    "URGENT_SERVER_ISSUE": ("We are looking into a server problem. Thank you for your patience.", "서버 문제를 확인하고 있습니다. 양해 부탁드립니다.", "サーバーの問題を確認しています。ご不便をおかけします。", "我们正在排查服务器问题，感谢您的耐心。", "我們正在排查伺服器問題，感謝您的耐心。", "Nous examinons un problème de serveur. Merci de votre patience.", "Wir untersuchen ein Serverproblem. Danke für deine Geduld.", "เรากำลังตรวจสอบปัญหาเซิร์ฟเวอร์ ขอบคุณที่อดทนรอ"),
}
