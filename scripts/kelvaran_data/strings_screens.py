"""Hand-written texts: the HUD's drawers and buttons.
Each entry: key -> (en, ko, ja, zhs, zht, fr, de, th)."""

TEXTS = {
    "MAILBOX": ("Mailbox", "우편함", "メールボックス", "邮箱", "郵箱", "Boîte aux lettres", "Postfach", "กล่องจดหมาย"),
    "DAILY_REWARD": ("Daily reward", "출석 보상", "デイリー報酬", "每日奖励", "每日獎勵", "Récompense du jour", "Tagesbelohnung", "รางวัลรายวัน"),
    "POWER_SAVE": ("Power save", "절전 모드", "省電力モード", "省电模式", "省電模式", "Économie d'énergie", "Energiesparen", "ประหยัดพลังงาน"),
}
