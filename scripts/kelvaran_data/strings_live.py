"""Texts of the passes, events, mail, notices, coupons and rankings.
Each entry: key -> (en, ko, ja, zhs, zht, fr, de, th)."""

TEXTS = {
    "MAIL_TITLE": ("Mailbox", "우편함", "メールボックス", "邮箱", "郵箱", "Boîte aux lettres", "Postfach", "กล่องจดหมาย"),
    "MAIL_TAB_ADMIN": ("Mail", "우편", "メール", "邮件", "郵件", "Courrier", "Post", "จดหมาย"),
    "MAIL_TAB_RANK": ("Rankings", "랭킹 보상", "ランキング報酬", "排行奖励", "排行獎勵", "Classements", "Ranglisten", "รางวัลอันดับ"),
    "MAIL_TAB_HISTORY": ("History", "수령 기록", "受取履歴", "领取记录", "領取記錄", "Historique", "Verlauf", "ประวัติ"),
    "MAIL_LIST_FULL": ("Only the first 30 mails are shown. Receive some to see the rest.", "우편은 30개까지만 표시됩니다. 수령하면 나머지가 보입니다.", "メールは30件まで表示されます。受け取ると残りが表示されます。", "最多显示30封邮件，领取后可查看其余邮件。", "最多顯示30封郵件，領取後可查看其餘郵件。", "Seuls les 30 premiers courriers sont affichés. Récupérez-en pour voir les autres.", "Nur die ersten 30 Nachrichten werden gezeigt. Hole welche ab, um den Rest zu sehen.", "แสดงจดหมายได้สูงสุด 30 ฉบับ รับบางส่วนเพื่อดูที่เหลือ"),
    "NO_MAIL_HISTORY": ("No mail received yet.", "아직 받은 우편이 없습니다.", "まだ受け取ったメールはありません。", "尚未领取任何邮件。", "尚未領取任何郵件。", "Aucun courrier reçu pour l'instant.", "Noch keine Post erhalten.", "ยังไม่ได้รับจดหมาย"),
    "RECEIVE_ALL": ("Receive all", "모두 받기", "一括受取", "全部领取", "全部領取", "Tout récupérer", "Alle abholen", "รับทั้งหมด"),
    "COUPON_HISTORY": ("Coupon history", "쿠폰 사용 기록", "クーポン使用履歴", "兑换记录", "兌換記錄", "Historique des coupons", "Gutscheinverlauf", "ประวัติคูปอง"),
    "NO_COUPON_HISTORY": ("No coupon used yet.", "아직 사용한 쿠폰이 없습니다.", "まだ使用したクーポンはありません。", "尚未使用兑换码。", "尚未使用兌換碼。", "Aucun coupon utilisé pour l'instant.", "Noch kein Gutschein eingelöst.", "ยังไม่ได้ใช้คูปอง"),
    "DAILY_REWARD_TITLE": ("Daily login reward", "출석 보상", "ログインボーナス", "每日签到奖励", "每日簽到獎勵", "Récompense de connexion", "Tägliche Anmeldebelohnung", "รางวัลเข้าสู่ระบบรายวัน"),
}
