"""Texts of the dungeon screens, the offline reward and the battlefield around the fight.
Each entry: key -> (en, ko, ja, zhs, zht, fr, de, th)."""

TEXTS = {
    "DUNGEON_TITLE": ("Dungeons", "던전", "ダンジョン", "地下城", "地下城", "Donjons", "Dungeons", "ดันเจี้ยน"),
    "DUNGEON_RESET_IN": ("Keys refill in {0}", "열쇠 충전까지 {0}", "鍵の補充まで{0}", "钥匙补充剩余 {0}", "鑰匙補充剩餘 {0}", "Clés rechargées dans {0}", "Schlüssel neu in {0}", "กุญแจเติมใน {0}"),
    "DUNGEON_SWEEP": ("Sweep", "소탕", "掃討", "扫荡", "掃蕩", "Balayage", "Durchfegen", "กวาดล้าง"),
    "FIRST_CLEAR_BONUS": ("First clear", "최초 클리어", "初回クリア", "首次通关", "首次通關", "Première victoire", "Erster Sieg", "เคลียร์ครั้งแรก"),
    "AUTO_DUNGEON_ON": ("Auto ON", "자동 ON", "オート ON", "自动 开", "自動 開", "Auto ON", "Auto AN", "ออโต้ เปิด"),
    "AUTO_DUNGEON_OFF": ("Auto OFF", "자동 OFF", "オート OFF", "自动 关", "自動 關", "Auto OFF", "Auto AUS", "ออโต้ ปิด"),
    "OFFLINE_REWARD_TITLE": ("While you were away", "자리를 비운 사이", "留守の間に", "离线期间", "離線期間", "Pendant votre absence", "Während du weg warst", "ระหว่างที่คุณไม่อยู่"),
    "COLLECT_TWICE": ("Claim ×2", "2배 받기", "2倍受け取る", "双倍领取", "雙倍領取", "Récupérer ×2", "×2 abholen", "รับ ×2"),
}
