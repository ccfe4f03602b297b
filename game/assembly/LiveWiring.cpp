/*
 * Fills in the callbacks and pointers through which the live-service screens and managers reach
 * the backend, the shop, the holdings and one another. LinkAll sets the shared LiveServices first,
 * then the passes and events, the mail and the rankings. Some links are plain popup pointers
 * stored at link time, others are lambdas that look their target up again when they run. A popup
 * lookup may give null, and the code here then skips the link or the action. Backend requests go
 * through WithClient, so a caller gets a failed answer instead of silence when there is no client.
 */
#include "game/assembly/LiveWiring.h"

#include <utility>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/live/LiveServices.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/NoticePopupManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestListIndex.h"
#include "game/shop/AdManager.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "platform/backend/BackendClient.h"

namespace Kelvaran::Core {

namespace {

using BackendCallback = LiveServices::BackendCallback;

// A backend call without a client fails as a lost connection would.
template <class Call>
void WithClient(const BackendCallback& done, Call call) {
    // The instance check comes before Instance() because the scene makes a server manager only
    // when it is given a backend client. A manager whose client pointer is null ends in the same
    // failure. The call runs before this function returns, which is why the lambdas passed in
    // below can capture by reference.
    Platform::BackendClient* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
    if (client) {
        call(*client);
        return;
    }
    // The callback fires inside the request itself. A caller that marks itself as waiting must do
    // so before asking, not after: without a client, useCoupon has already delivered the 503
    // answer when it returns.
    done(Platform::BackendAnswer::Failure("503", "NotInitializedException", "no backend client"));
}

// The pointer to member picks the field, so one helper serves both myInDate and myNickName.
// Without a server manager the text is empty.
std::string ServerText(std::string ServerManager::*field) {
    return ServerManager::HasInstance() ? ServerManager::Instance().*field : std::string();
}

// Pays a product in gems through the purchase manager; the product is looked up in the shop table.
void PurchaseByGem(const std::string& productId, std::function<void()> onSuccess) {
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(KelvaranAssetManager::Instance().GetProduct(productId),
                                                           std::move(onSuccess));
}

// A hub row's tap: the stage guide opens as a plain popup, the others check the server time first.
void OpenEventPopup(EventType type) {
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    // There is no default case, so a new EventType opens nothing until it gets a case here and,
    // for its badge, a badgeOf link in LinkPassesAndEvents. The popup is looked up at the tap.
    switch (type) {
        case EventType::SpireLifeGuide:
            if (SpireLifeGuidePopup* guide = popups.spireLifeGuidePopup.Get()) guide->OpenPopup();
            break;
        case EventType::SupportEvent:
            if (SupportEventPopup* support = popups.supportEventPopup.Get()) support->OnClickOpenPopup();
            break;
        case EventType::LaunchEvent:
            if (LaunchEventPopup* launch = popups.launchEventPopup.Get()) launch->OnClickOpenPopup();
            break;
        case EventType::RoutineEvent:
            if (RoutineEventPopup* routine = popups.routineEventPopup.Get()) routine->OnClickOpenPopup();
            break;
    }
}

}  // namespace

void LiveWiring::LinkAll(KelvaranPopupManager& registry) {
    LinkServices();
    LinkPassesAndEvents(registry);
    LinkMailAndNotices(registry);
    LinkRankings(registry);
}

void LiveWiring::LinkServices() {
    LiveServices& s = LiveServices::Current();
    s.getServerTimeStrAsync = SessionCalls::GetServerTime;
    s.myLastServerTime = SessionCalls::LastServerTime;
    s.myLoginTime = [] {
        // Without a server manager the login time is a text that cannot be read as a time, unlike
        // the two texts below, which come back empty.
        return ServerManager::HasInstance() ? ServerManager::Instance().myLoginTime : std::string("InvalidTime");
    };
    s.myInDate = [] { return ServerText(&ServerManager::myInDate); };
    s.myNickName = [] { return ServerText(&ServerManager::myNickName); };
    s.errorMessage = [](const Platform::BackendAnswer& answer) {
        return ServerManager::HasInstance() ? ServerManager::Instance().GetErrorMessage(answer) : answer.Describe();
    };
    s.syncData = SessionCalls::SyncData;
    s.uploadToServer = SessionCalls::UploadToServer;
    s.playRewardedAd = [](std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); };
    s.sendAdWatchedLog = [](std::string_view adType, std::string_view reward, std::string_view extra) {
        KelvaranLogger::Instance().SendAdWatchedLog(adType, reward, extra);
    };
    s.networkCheckPopup = [] { return KelvaranPopupManager::Instance().networkCheckPopup.Get(); };
    s.confirmPopup = [] { return KelvaranPopupManager::Instance().confirmPopup.Get(); };
    s.infoPopup = [] { return KelvaranPopupManager::Instance().infoPopup.Get(); };

    s.getPostList = [](int32_t kind, int32_t limit, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.GetPostList(kind, limit, done); });
    };
    s.receivePost = [](int32_t kind, const std::string& postKey, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.ReceivePost(kind, postKey, done); });
    };
    s.receiveAllPosts = [](int32_t kind, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.ReceiveAllPosts(kind, done); });
    };
    s.getNoticeList = [](int32_t limit, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.GetNoticeList(limit, done); });
    };
    s.useCoupon = [](const std::string& code, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.UseCoupon(code, done); });
    };
    s.getRankingList = [](const std::string& uuid, int32_t limit, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.GetRankingList(uuid, limit, done); });
    };
    s.getMyRank = [](const std::string& uuid, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.GetMyRank(uuid, done); });
    };
    s.getRankingRewardList = [](const std::string& uuid, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.GetRankingRewardList(uuid, done); });
    };
    s.updateRankingScore = [](const std::string& uuid, Platform::BackendParams columns, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) {
            // The score goes to the PlayerInfoIdle row named by idleTableRowInDate at the moment
            // of the call. Instance() needs no test here, since WithClient found the client
            // through that same manager. The columns can be moved out because the lambda runs at
            // most once per request.
            client.UpdateRankingScore(uuid, "PlayerInfoIdle", ServerManager::Instance().idleTableRowInDate, std::move(columns),
                                      done);
        });
    };
}

void LiveWiring::LinkPassesAndEvents(KelvaranPopupManager& registry) {
    if (MonthlyPassPurchasePopup* pass = registry.monthlyPassPurchasePopup.Get()) {
        pass->itemInfoPopup = registry.itemInfoPopup.Get();
        pass->purchaseByGem = PurchaseByGem;
    }
    HoldingsLinks::Current().activateGuidePass = [] {
        if (SpireLifeGuidePopup* guide = KelvaranPopupManager::Instance().spireLifeGuidePopup.Get()) guide->ActivateGuidePass();
    };
    if (SpireLifeGuidePurchasePopup* guidePass = registry.spireLifeGuidePurchasePopup.Get()) {
        // The guide and its purchase popup point at each other: this side is set here, the other
        // where the guide gets its purchasePopup below.
        guidePass->spireLifeGuidePopup = registry.spireLifeGuidePopup.Get();
        guidePass->purchaseByGem = PurchaseByGem;
    }
    EventPopup* hub = registry.eventPopup.Get();
    if (hub) {
        hub->openEventPopup = OpenEventPopup;
        hub->updateDrawerNoti = [] { IconsDrawerManager::Instance().UpdateNoti(); };
    }
    // Makes one badge callback per event type. The inner lambda copies type, because the parameter
    // is gone by the time a popup reports a change. For example, badgeOf(EventType::LaunchEvent)
    // called with true sets the LaunchEvent badge on the hub, or does nothing if there is no hub.
    auto badgeOf = [](EventType type) -> std::function<void(bool)> {
        return [type](bool on) {
            if (EventPopup* events = KelvaranPopupManager::Instance().eventPopup.Get()) events->SetEventNotification(type, on);
        };
    };
    if (SpireLifeGuidePopup* guide = registry.spireLifeGuidePopup.Get()) {
        guide->onNotificationChanged = badgeOf(EventType::SpireLifeGuide);
        guide->purchasePopup = registry.spireLifeGuidePurchasePopup.Get();
    }
    if (SupportEventPopup* support = registry.supportEventPopup.Get()) support->onNotificationChanged = badgeOf(EventType::SupportEvent);
    if (LaunchEventPopup* launch = registry.launchEventPopup.Get()) launch->onNotificationChanged = badgeOf(EventType::LaunchEvent);
    RoutineEventManager& event = RoutineEventManager::Instance();
    event.readBonusInputs = [] {
        const RoutineEventManager& manager = RoutineEventManager::Instance();
        const KelvaranSynergyManager& synergies = KelvaranSynergyManager::Instance();
        // An attribute unknown (All) is never the event's top step.
        auto isTop = [](SynergyAttribute top, SynergyAttribute wanted) { return wanted != SynergyAttribute::All && top == wanted; };
        // The values are matched by position, so this order has to stay in step with BonusInputs:
        // honour level, element count, element on top, class count, class on top. If eventElemAttr
        // and maxSynergyElem are both All, the top flag is false although they are equal.
        return RoutineEventManager::BonusInputs{KelvaranPropertyManager::Instance().GetCurrentHonorLevel(),
                                                synergies.GetAttributeCount(manager.eventElemAttr),
                                                isTop(synergies.maxSynergyElem, manager.eventElemAttr),
                                                synergies.GetAttributeCount(manager.eventClassAttr),
                                                isTop(synergies.maxSynergyClass, manager.eventClassAttr)};
    };
    // These two entries are added to services that the shop fills as well, so set them field by
    // field; assigning a fresh struct would drop the rest. The prize list is returned as a copy.
    SummonManager::Instance().services.routineEventPrizes = [] { return RoutineEventManager::Instance().summonList; };
    SummonManager::Instance().services.routineEventBonus = [](const std::string& serverTime, int64_t base) -> mpz_class {
        // No bonus outside the event's time or for a player who has not joined, whatever the base.
        // The written return type turns both this 0 and the computed amount into an mpz_class.
        if (!RoutineEventManager::IsEventInTime(serverTime) || !RoutineEventManager::Instance().IsJoinedCurrentEvent()) return 0;
        return RoutineEventManager::Instance().GetBonusFactoredAmountAnywhere(base);
    };
    event.onSummonListChanged = [] {
        if (RoutineEventPopup* popup = KelvaranPopupManager::Instance().routineEventPopup.Get()) popup->InitRewardIcons();
    };
    // The registry's handle is copied into the lambda, not the popup it gives now. Get() runs at
    // each call, so the answer is the one valid at that moment.
    event.conditionalProductPopup = [popup = registry.conditionalProductPopup] { return popup.Get(); };
    if (RoutineEventPopup* routine = registry.routineEventPopup.Get()) {
        routine->onNotificationChanged = badgeOf(EventType::RoutineEvent);
        routine->itemInfoPopup = [popup = registry.itemInfoPopup] { return popup.Get(); };
    }

    ProgressPassManager::Instance().openPassPurchase = [](const std::string& productId) {
        if (PurchaseConfirmPopup* confirm = KelvaranPopupManager::Instance().purchaseConfirmPopup.Get())
            confirm->ShowPurchaseConfirmPopup(productId);
    };
    MonthlyPassManager& monthly = MonthlyPassManager::Instance();
    monthly.getNewTargetNum = [](int32_t questIdx) {
        const std::vector<std::string>& ids = KelvaranAssetManager::Instance().monthlyPassQuestIdStrings();
        // An index outside the id table gives -1 instead of a read past its end. With three ids,
        // index 2 asks for the third id's target, while 3 and -1 both give -1.
        return questIdx >= 0 && questIdx < static_cast<int32_t>(ids.size())
                   ? QuestListIndex::GetNewTargetNumOf(ids[static_cast<size_t>(questIdx)])
                   : mpz_class(-1);
    };
    monthly.doChestSummon = [](int32_t summonCountType) {
        SummonManager::Instance().DoChestSummon(static_cast<SummonCountType>(summonCountType));
    };
    monthly.isHeroOwned = [](int32_t heroIdx) {
        return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx) > 0;
    };
    monthly.monthlyPassPurchasePopup = [popup = registry.monthlyPassPurchasePopup] { return popup.Get(); };
    if (MissionPopup* mission = registry.missionPopup.Get()) {
        monthly.LinkMissionPopup(*mission);
        // The registry read the quest table before the pass manager existed: its weekly flags, by pass quest.
        monthly.InitIsWeeklyQuest();
        const std::vector<bool>& weekly = KelvaranAssetManager::Instance().monthlyPassIsWeeklyQuest();
        // A quest's index is added before its flag is set, so there is a place to write to. For
        // flags {false, true} the loop adds two indices and sets the flag of index 1.
        for (size_t quest = 0; quest < weekly.size(); ++quest) {
            monthly.AddIsWeeklyQuestIndex();
            if (weekly[quest]) monthly.SetIsWeeklyQuest(static_cast<int32_t>(quest), true);
        }
        // The quest lists draw themselves when their tab opens; the pass tabs are drawn by their managers.
        mission->displayInnerTab = [](MissionCategory tab, int32_t innerTab) {
            // Other categories match neither test and draw nothing. innerTab is read as a
            // MonthlyPassTabCategory for the monthly pass, so the order of that enum has to match
            // the window's inner tabs.
            if (tab == MissionCategory::ProgressPass) ProgressPassManager::Instance().DisplayTab(innerTab, -1, true);
            if (tab == MissionCategory::MonthlyPass)
                MonthlyPassManager::Instance().DisplayTab(static_cast<MonthlyPassTabCategory>(innerTab));
        };
    }
}

void LiveWiring::LinkMailAndNotices(KelvaranPopupManager& registry) {
    MailPopupManager* mail = registry.mailPopupManager.Get();
    MailDetailPopup* detail = registry.mailDetailPopup.Get();
    if (mail) {
        mail->mailDetailPopup = detail;
        mail->noticePopup = registry.noticePopupManager.Get();
    }
    // The mail list and the mail detail refer to each other; if one is missing, the other is
    // linked to null.
    if (detail) detail->mailPopupManager = mail;
    if (ServerManager::HasInstance())
        ServerManager::Instance().GetSignInHooks().refillMailList = [] {
            if (MailPopupManager* popup = KelvaranPopupManager::Instance().mailPopupManager.Get()) popup->OpenPopupInner(false);
        };
}

void LiveWiring::LinkRankings(KelvaranPopupManager& registry) {
    if (RankingPopup* ranking = registry.rankingPopup.Get()) {
        // The facts are read when the popup asks, not copied now, so diamonds earned later in the
        // session count.
        ranking->readAdmissionFacts = [] {
            const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
            return RankingPopup::AdmissionFacts{KelvaranPlayerManager::Instance().isAbuser, holdings.totalEarnedDiamond,
                                                holdings.diamondAbusingScore};
        };
        // The save manager is missing in a scene without a backend, hence the test. The hook is
        // set only if the ranking popup exists at link time, and looks it up again when it runs.
        if (SaveAndLoadManager::HasInstance())
            SaveAndLoadManager::Instance().GetHooks().checkIsAbuserByEventRanking = [] {
                if (RankingPopup* popup = KelvaranPopupManager::Instance().rankingPopup.Get()) popup->CheckIsAbuserByEventRanking();
            };
    }
}

}  // namespace Kelvaran::Core
