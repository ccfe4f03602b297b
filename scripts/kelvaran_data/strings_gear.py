"""Hand-written texts: the rune and soul-weapon screens.
Each entry: key -> (en, ko, ja, zhs, zht, fr, de, th)."""

TEXTS = {
    "MERGE": ("Merge", "합성", "合成", "合成", "合成", "Fusionner", "Verschmelzen", "รวม"),
    "MERGE_ALL": ("Merge all", "일괄 합성", "一括合成", "一键合成", "一鍵合成", "Tout fusionner", "Alle verschmelzen", "รวมทั้งหมด"),
    "REROLL": ("Reroll", "다시 뽑기", "引き直し", "重新抽取", "重新抽取", "Relancer", "Neu würfeln", "สุ่มใหม่"),
    "APPLY": ("Apply", "적용", "適用", "应用", "套用", "Appliquer", "Übernehmen", "ใช้"),
    "CANCEL": ("Cancel", "취소", "キャンセル", "取消", "取消", "Annuler", "Abbrechen", "ยกเลิก"),
    "ALL": ("All", "전체", "すべて", "全部", "全部", "Tout", "Alle", "ทั้งหมด"),
    "VIEW_ALL_HEROES": ("All heroes", "전체 영웅", "全英雄", "全部英雄", "全部英雄", "Tous les héros", "Alle Helden", "ฮีโร่ทั้งหมด"),
    "SOUL_WEAPON_CAN_EQUIP": ("A hero can wear it", "장착 가능한 영웅 있음", "装備できる英雄がいます", "有英雄可以装备", "有英雄可以裝備", "Un héros peut la porter", "Ein Held kann sie tragen", "มีฮีโร่ที่สวมใส่ได้"),
    "SOUL_WEAPON_CANNOT_EQUIP": ("No hero can wear it yet", "아직 장착할 영웅 없음", "まだ装備できる英雄がいません", "暂无英雄可以装备", "暫無英雄可以裝備", "Aucun héros ne peut encore la porter", "Noch kann kein Held sie tragen", "ยังไม่มีฮีโร่ที่สวมใส่ได้"),
    "SOUL_WEAPON_CONTINUE": ("Keep summoning", "연속 소환", "連続召喚", "连续召唤", "連續召喚", "Invoquer à la suite", "Weiter beschwören", "อัญเชิญต่อเนื่อง"),
}
