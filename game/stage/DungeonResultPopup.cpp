/*
 * Builds the popup for a cleared dungeon, books the clear and leads on to the next run.
 * OpenResultPopup spends the entry, raises the level on a first clear, grants the rewards and logs
 * them; ShowButtons then offers the buttons, queues a timed exit or starts the auto countdown.
 * Retry, next level and the countdown all meet in CheckAndEnterDungeon, which chooses between a
 * key and an ad, and EnterDungeon starts the battle. The stored kind and difficulty tell these
 * later steps which run they follow, so OpenResultPopup has to come first.
 */
#include "game/stage/DungeonResultPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/RewardManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

constexpr const char* kAutoExitInvoke = "OnClickExitButton";

void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}

// Serves component handles by switching the object they sit on. A GameObject handle fits the plain
// overload above equally well, and the compiler prefers that one to a template.
template <class C>
void SetShown(const Engine::Handle<C>& handle, bool shown) {
    if (C* component = handle.Get()) component->gameObject().SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}

void Sound(int idx) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(idx);
}

// The count is 0 because only the picture matters here; the dungeon's number travels as text to
// tell the keys apart.
Reward KeyIcon(DungeonType dungeonType) {
    return Reward(RewardType::DungeonKey, 0, std::to_string(Wrenfold::Tools::ToInt(dungeonType)));
}

// An index outside the list reads as 0, which callers take as no entry left or no level cleared.
int32_t EntryOf(const std::vector<int32_t>& list, int32_t kind) {
    return kind >= 0 && static_cast<size_t>(kind) < list.size() ? list[static_cast<size_t>(kind)] : 0;
}

}  // namespace

// Creates the object tree and keeps handles to the parts that later methods show, hide or fill.
// The buttons' callbacks hold a reference to the popup, so they must not be called after it is
// gone.
DungeonResultPopup& DungeonResultPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "DungeonResultPopup");
    DungeonResultPopup& popup = host.AddComponent<DungeonResultPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1200});

    Engine::GameObject& images = UIFactory::Box(panel, "DungeonImages", {0.5f, 0.75f}, {800, 300});
    // The pictures are added in the order of the kinds' numbers, because OpenResultPopup compares
    // a picture's index with the dungeon's number. They start hidden, and opening a result shows
    // the matching one.
    for (int32_t kind = 0; kind < DungeonManager::kDungeonCount; ++kind) {
        const auto name = std::string(Wrenfold::Tools::EnumName(static_cast<DungeonType>(kind)));
        Engine::GameObject& image = UIFactory::Stretched(images.transform(), "Dungeon" + name);
        UIFactory::AddImage(image, "dungeon_" + name, Engine::Color{1, 1, 1, 1}, false);
        image.SetActive(false);
        popup.dungeonImages.emplace_back(&image);
    }
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.93f}, {840, 90});
    popup.titleText = &UIFactory::AddText(title, "", 44);

    popup.rewardIcon = &RewardIcon::Build(panel, "RewardIcon", {0.3f, 0.5f}, {160, 160});
    popup.bonusRewardIcon = &RewardIcon::Build(panel, "BonusRewardIcon", {0.5f, 0.5f}, {160, 160});
    popup.eventRewardIcon = &RewardIcon::Build(panel, "EventRewardIcon", {0.7f, 0.5f}, {160, 160});

    Engine::GameObject& fee = UIFactory::Box(panel, "Fee", {0.5f, 0.35f}, {400, 80});
    popup.feeIcon = &RewardIcon::Build(fee.transform(), "FeeIcon", {0.2f, 0.5f}, {70, 70});
    Engine::GameObject& adIcon = UIFactory::Box(fee.transform(), "AdIcon", {0.2f, 0.5f}, {70, 70});
    UIFactory::AddImage(adIcon, "icon_ad", Engine::Color{1, 1, 1, 1}, false);
    popup.adIconObj = &adIcon;
    Engine::GameObject& feeLabel = UIFactory::Box(fee.transform(), "FeeText", {0.65f, 0.5f}, {240, 70});
    popup.feeText = &UIFactory::AddText(feeLabel, "", 36);

    Engine::GameObject& buttons = UIFactory::Box(panel, "Buttons", {0.5f, 0.12f}, {860, 140});
    popup.buttonsWrapperObj = &buttons;
    Engine::Button& exit = UIFactory::MakeButton(buttons.transform(), "ExitButton", {0.17f, 0.5f}, {260, 120}, {}, "",
                                                 [&popup] { popup.OnClickExitButton(); });
    popup.exitButton = &exit;
    popup.labels.AddButtonLabel(exit, "EXIT");
    // Retry and next level share this layout. The handles are passed by reference, so the helper
    // fills the popup's own fields.
    auto makeEntryButton = [&](const std::string& name, const std::string& labelKey, std::function<void()> onClick,
                               Engine::Handle<Engine::Button>& button, Engine::Handle<RewardIcon>& feeIconOut,
                               Engine::Handle<Engine::GameObject>& adObj, Engine::Handle<Engine::GameObject>& wrapper,
                               float x) {
        Engine::Button& made =
            UIFactory::MakeButton(buttons.transform(), name, {x, 0.5f}, {260, 120}, {}, "", std::move(onClick));
        popup.labels.AddButtonLabel(made, labelKey);
        button = &made;
        Engine::GameObject& feeWrapper = UIFactory::Box(made.gameObject().transform(), "FeeWrapper", {0.8f, 0.5f}, {60, 60});
        feeIconOut = &RewardIcon::Build(feeWrapper.transform(), "FeeIcon", {0.5f, 0.5f}, {60, 60});
        wrapper = &feeWrapper;
        Engine::GameObject& ad = UIFactory::Box(made.gameObject().transform(), "AdMark", {0.85f, 0.8f}, {50, 50});
        UIFactory::AddImage(ad, "icon_ad", Engine::Color{1, 1, 1, 1}, false);
        adObj = &ad;
    };
    makeEntryButton("RetryButton", "RETRY", [&popup] { popup.OnClickRetryButton(); }, popup.retryButton,
                    popup.retryButtonFeeIcon, popup.retryButtonAdObj, popup.retryButtonFeeWrapper, 0.5f);
    makeEntryButton("NextLevelButton", "NEXT_LEVEL", [&popup] { popup.OnClickNextLevelButton(); },
                    popup.nextLevelButton, popup.nextLevelButtonFeeIcon, popup.nextLevelButtonAdObj,
                    popup.nextLevelButtonFeeWrapper, 0.83f);

    Engine::GameObject& autoBar = UIFactory::Box(panel, "AutoDungeon", {0.5f, 0.12f}, {860, 140});
    Engine::GameObject& fill = UIFactory::Box(autoBar.transform(), "Fill", {0.0f, 0.7f}, {860, 30});
    UIFactory::AddImage(fill, "bar_fill", Engine::Color{1, 1, 1, 1}, false);
    popup.autoDungeonFillTransform = &fill.transform();
    popup.labels.AddButtonLabel(UIFactory::MakeButton(autoBar.transform(), "StopButton", {0.5f, 0.25f}, {300, 70}, {},
                                                      "", [&popup] { popup.OnClickStopAutoDungeonButton(); }),
                                "STOP");
    // Hidden at first, as the bar takes the same place as the buttons; the countdown swaps the
    // two.
    autoBar.SetActive(false);
    popup.autoDungeonObj = &autoBar;
    return popup;
}

void DungeonResultPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    // Drops the timed exit that ShowButtons may have queued, which would otherwise fire after the
    // popup was closed in another way.
    CancelInvoke();
    // A closed result never starts a run by itself.
    if (_autoDungeonProgressRoutine != 0) {
        StopRoutine(_autoDungeonProgressRoutine);
        _autoDungeonProgressRoutine = 0;
    }
}

void DungeonResultPopup::OnClickStopAutoDungeonButton() {
    // The switch goes off first, so later results start no countdown; the next call ends the one
    // now running and brings the buttons back.
    DungeonManager::Instance().EnableAutoDungeon(false);
    StopAutoDungeonProgressRoutine();
    Sound(kStopAutoSound);
}

void DungeonResultPopup::OpenResultPopup(int32_t dungeonTypeIdx, int32_t difficulty) {
    const auto kind = static_cast<DungeonType>(dungeonTypeIdx);
    // Tested before anything is opened or spent, since the number indexes the reward table below.
    if (!Wrenfold::Tools::IsDefined(kind) || difficulty < 0) {
        KelvaranTools::LogError(fmt::format("Dungeon result: no dungeon {} at level {}", dungeonTypeIdx, difficulty));
        return;
    }
    OpenPopup(true, true);
    // A countdown or timed exit left from the previous result has to end before the new kind and
    // difficulty are stored, or it would act on them.
    StopAutoDungeonProgressRoutine();
    CancelInvoke();
    _dungeonTypeIdx = dungeonTypeIdx;
    _difficulty = difficulty;
    for (size_t i = 0; i < dungeonImages.size(); ++i) SetShown(dungeonImages[i], static_cast<int32_t>(i) == dungeonTypeIdx);

    const std::string kindName =
        KelvaranTools::GetLocalizedString("General", "BATTLE_TYPE_" + std::string(Wrenfold::Tools::EnumName(kind)));
    // Levels count from 0 inside and from 1 on screen: difficulty 4 is shown as level 5.
    SetText(titleText, KelvaranTools::GetLocalizedString("General", "LEVEL_N_CLEARED", kindName, difficulty + 1));

    DungeonManager& dungeons = DungeonManager::Instance();
    const bool isAdStart = dungeonSelectPopup && dungeonSelectPopup->isAdStart;
    // This is a reference to the live list, so reading it again after the spending gives the new
    // count: 3 keys make entryBefore 3 and entryAfter 2.
    const std::vector<int32_t>& entries = isAdStart ? dungeons.dungeonAdRemainingCounts : dungeons.dungeonRemainingCounts;
    const int32_t entryBefore = EntryOf(entries, dungeonTypeIdx);
    // The entry is paid here, on the clear, and not when the run starts. Which count pays depends
    // on the flag that CheckAndEnterDungeon sets on the selection popup.
    if (isAdStart) {
        dungeons.UseDungeonAdRemainingCount(kind, 1, ChangeSourceType::DungeonEnter, true);
    } else {
        dungeons.UseDungeonKey(kind, 1, ChangeSourceType::DungeonEnter, true);
    }
    const int32_t entryAfter = EntryOf(entries, dungeonTypeIdx);

    const Reward reward(DungeonManager::DUNGEON_REWARD_TYPES[static_cast<size_t>(dungeonTypeIdx)],
                        dungeons.GetCurrentDungeonReward(kind, difficulty));
    // Has to be read before GetReward adds to the holdings, or the log would show the same amount
    // before and after.
    const std::string heldBefore = RewardManager::GetRewardCurrentValueForLog(reward);
    _grantedRewards = {reward};

    SetShown(bonusRewardIcon, false);
    // The stored level is the number of levels cleared, so it equals the zero-based difficulty
    // only on a first clear. With 4 stored, clearing difficulty 4 raises it to 5, while clearing
    // difficulty 3 again changes nothing and gives no bonus. The comparison must come before
    // SetDungeonLevel.
    if (difficulty == EntryOf(dungeons.dungeonLevels, dungeonTypeIdx)) {
        if (kind == DungeonType::Tomb) {
            const Reward bonus = DungeonSelectPopup::GetRuneSummonStoneFirstClearBonusReward(difficulty);
            _grantedRewards.push_back(bonus);
            SetShown(bonusRewardIcon, true);
            if (RewardIcon* icon = bonusRewardIcon.Get()) icon->SetRewardIcon(bonus);
        }
        dungeons.SetDungeonLevel(kind, difficulty + 1, true);
    }

    std::optional<mpz_class> darkCubes;
    // An unset link and an empty answer have the same effect: no cubes are granted and the icon
    // stays hidden.
    if (services_.getEventDarkCubes) darkCubes = services_.getEventDarkCubes(kEventDarkCubeBase);
    SetShown(eventRewardIcon, darkCubes.has_value());
    if (darkCubes) {
        const Reward cubes(RewardType::DarkCube, *darkCubes);
        _grantedRewards.push_back(cubes);
        if (RewardIcon* icon = eventRewardIcon.Get()) icon->SetRewardIcon(cubes);
    }

    // The main reward, the bonus and the event cubes are collected first and granted in one call.
    RewardManager::Instance().GetReward(_grantedRewards, ChangeSourceType::DungeonEnter, true);
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);

    // The count in this record is that of the main reward alone; the first-clear bonus and the
    // event cubes are not added to it.
    if (services_.sendDungeonClearLog) {
        services_.sendDungeonClearLog(DungeonClearLog{.dungeonType = kind,
                                                      .difficulty = difficulty,
                                                      .isAd = isAdStart,
                                                      .clearType = KelvaranLogger::DungeonClearType::Enter,
                                                      .heldBefore = heldBefore,
                                                      .rewardCountText = reward.rewardCount.get_str(),
                                                      .heldAfter = RewardManager::GetRewardCurrentValueForLog(reward),
                                                      .entryBefore = entryBefore,
                                                      .entryAfter = entryAfter});
    }

    // Both counts are read after the spending above, so the buttons show what is left for another
    // run.
    ShowButtons(EntryOf(dungeons.dungeonRemainingCounts, dungeonTypeIdx),
                EntryOf(dungeons.dungeonAdRemainingCounts, dungeonTypeIdx));
}

// Keys come before ads: the ad marks and the ad count appear only when no key is left. With 0
// keys, 1 ad entry and an ad maximum of 2, both buttons stay, carry the ad mark, and the fee reads
// "1 / 2".
void DungeonResultPopup::ShowButtons(int32_t keys, int32_t adEntries) {
    DungeonManager& dungeons = DungeonManager::Instance();
    const DungeonType kind = dungeonType();
    const bool hasKeys = keys > 0;
    const bool hasEntry = hasKeys || adEntries > 0;
    SetShown(retryButton, hasEntry);
    SetShown(nextLevelButton, hasEntry);
    SetShown(retryButtonAdObj, !hasKeys);
    SetShown(nextLevelButtonAdObj, !hasKeys);
    SetShown(retryButtonFeeWrapper, false);
    SetShown(nextLevelButtonFeeWrapper, false);
    if (RewardIcon* icon = retryButtonFeeIcon.Get()) icon->SetRewardIcon(KeyIcon(kind));
    if (RewardIcon* icon = nextLevelButtonFeeIcon.Get()) icon->SetRewardIcon(KeyIcon(kind));
    SetShown(adIconObj, !hasKeys);
    SetShown(feeIcon, hasKeys);
    if (hasKeys) {
        if (RewardIcon* icon = feeIcon.Get()) icon->SetRewardIcon(KeyIcon(kind));
        SetText(feeText, fmt::format("{} / {}", keys, dungeons.GetCurrentDungeonMaxCount(kind)));
    } else {
        SetText(feeText, fmt::format("{} / {}", adEntries, CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT));
    }

    // With nothing left to pay for a run, the popup exits by itself after a delay. The return also
    // skips the offer and the auto run.
    if (!hasEntry) {
        Invoke(kAutoExitInvoke, kAutoExitSeconds, [this] { OnClickExitButton(); });
        return;
    }
    dungeons.ShowConditionalProduct(kind, _difficulty);
    const bool adRemoved = services_.isAdRemoved && services_.isAdRemoved();
    // Without a key the next run costs an ad, so the auto mode goes on only if a key is left or
    // ads are removed.
    if (dungeons.isAutoDungeon && (hasKeys || adRemoved)) StartAutoDungeonProgressRoutine();
}

// The battle manager's way back reopens the selection popup at this kind's detail.
void DungeonResultPopup::OnClickExitButton() {
    Sound(kEnterSound);
    BattleManager::Instance().ReturnToStageRoutine(DungeonManager::GetBattleType(dungeonType()));
    ClosePopup();
}

void DungeonResultPopup::OnClickRetryButton() {
    Sound(kEnterSound);
    // The level was just cleared, so it is entered without the question that a next level may
    // raise.
    CheckAndEnterDungeon(_difficulty);
}

void DungeonResultPopup::EnterDungeon(int32_t difficulty) {
    BattleEvent::Trigger(BattleEventType::EndBattle, "");
    const DungeonType kind = dungeonType();
    // Kind and difficulty are copied, so the run starts with these values even if the popup's
    // fields change before the callback is called. Without a UI manager there is no fade, and the
    // same steps run at once.
    auto whenDark = [this, kind, difficulty] {
        ClosePopup();
        BattleManager::Instance().StartBattle(DungeonManager::GetBattleType(kind), difficulty, kEnterPreDelay);
        if (UIManager::HasInstance()) UIManager::Instance().FadeIn();
    };
    if (UIManager::HasInstance()) {
        UIManager::Instance().FadeOut(whenDark);
    } else {
        whenDark();
    }
    // These calls stand outside the callback, so the save does not wait for it; the data is synced
    // before the upload is asked for.
    if (services_.syncData) services_.syncData();
    if (services_.uploadToServer) services_.uploadToServer();
}

bool DungeonResultPopup::IsNextLevelAboveBestStage() const {
    const DungeonType kind = dungeonType();
    // The level tested is the highest one that may be entered, taken from the stored progress and
    // not from _difficulty.
    const int32_t highest = EntryOf(DungeonManager::Instance().dungeonLevels, _dungeonTypeIdx);
    return KelvaranPlayerManager::Instance().bestStage < KelvaranLevelManager::GetEnemyLevelByDifficulty(kind, highest);
}

void DungeonResultPopup::ConfirmNotRecommended(std::function<void()> onConfirm, std::function<void()> onClose) {
    if (!confirmPopup) {
        KelvaranTools::LogError("Dungeon result: no confirmation popup for a level above the recommended stage");
        // The caller's close step runs here too, so a caller that has hidden its buttons can bring
        // them back. onConfirm is not called, so no level is entered without a yes.
        if (onClose) onClose();
        return;
    }
    confirmPopup->ShowConfirmPopup(
        KelvaranTools::GetLocalizedString("General", "CONFIRM_CONTINUE_NOT_RECOMMENDED_DUNGEON"), std::move(onConfirm),
        std::move(onClose), false, false, Engine::TextAlignment::Center);
}

void DungeonResultPopup::OnClickNextLevelButton() {
    const int32_t next = _difficulty + 1;
    if (IsNextLevelAboveBestStage()) {
        ConfirmNotRecommended(
            [this, next] {
                // Remembers the yes in the selection popup, where the auto countdown looks before
                // it asks the same question.
                if (dungeonSelectPopup) dungeonSelectPopup->EnableIsUserHardStarted(true);
                Sound(kEnterSound);
                CheckAndEnterDungeon(next);
            },
            {});
        return;
    }
    Sound(kEnterSound);
    CheckAndEnterDungeon(next);
}

void DungeonResultPopup::CheckAndEnterDungeon(int32_t difficulty) {
    // One entry at a time: a second tap while the screen fades to the run does nothing.
    if (UIManager::HasInstance() && UIManager::Instance().isFading()) return;
    DungeonManager& dungeons = DungeonManager::Instance();
    const DungeonType kind = dungeonType();
    // A key is used before an ad. Nothing is spent here: SetIsAdStart only notes how the run is to
    // be paid, and the count falls when its result opens. The note therefore has to be set before
    // EnterDungeon.
    if (EntryOf(dungeons.dungeonRemainingCounts, _dungeonTypeIdx) > 0) {
        if (!dungeons.CheckDungeonCount(kind)) return;
        if (dungeonSelectPopup) dungeonSelectPopup->SetIsAdStart(false);
        EnterDungeon(difficulty);
        return;
    }
    if (EntryOf(dungeons.dungeonAdRemainingCounts, _dungeonTypeIdx) <= 0) return;
    // The ad may answer after this popup is gone. The weak pointer expires together with _life, so
    // the callback can return before it touches the captured this.
    std::weak_ptr<const int> alive = _life;
    auto answer = [this, alive, kind, difficulty](bool watched) {
        if (alive.expired()) return;
        // An ad that was not watched to its end starts no run and costs no entry; the player gets
        // the network check instead.
        if (!watched) {
            if (networkCheckPopup) networkCheckPopup->ShowNetworkCheck({});
            return;
        }
        // Tested again, since the count may have changed while the ad was playing.
        if (!DungeonManager::Instance().CheckDungeonAdCount(kind)) return;
        if (dungeonSelectPopup) dungeonSelectPopup->SetIsAdStart(true);
        EnterDungeon(difficulty);
        if (services_.sendAdWatchedLog) services_.sendAdWatchedLog("Dungeon", Wrenfold::Tools::EnumName(kind), "Enter");
    };
    // A missing ad link is answered as not watched, so it takes the same way out as a failed ad.
    if (!services_.playRewardedAd) {
        KelvaranTools::LogError("Dungeon result: no rewarded ad to play");
        answer(false);
        return;
    }
    services_.playRewardedAd(answer);
}

void DungeonResultPopup::StartAutoDungeonProgressRoutine() {
    // An older countdown is stopped first, as two running at once would both try to enter a run.
    if (_autoDungeonProgressRoutine != 0) StopRoutine(_autoDungeonProgressRoutine);
    _autoDungeonProgressRoutine = StartRoutine(AutoDungeonProgressRoutine());
}

// Also works when no countdown is running: it then just restores the resting state, with the bar
// hidden and the buttons shown, which OpenResultPopup needs for each new result.
void DungeonResultPopup::StopAutoDungeonProgressRoutine() {
    if (_autoDungeonProgressRoutine != 0) StopRoutine(_autoDungeonProgressRoutine);
    _autoDungeonProgressRoutine = 0;
    SetShown(autoDungeonObj, false);
    SetShown(buttonsWrapperObj, true);
}

void DungeonResultPopup::SetFill(float ratio) {
    if (Engine::Transform* fill = autoDungeonFillTransform.Get()) fill->localScale = {ratio, 1.0f};
}

// Scaled frame time: a paused game holds the bar.
Engine::Routine DungeonResultPopup::AutoDungeonProgressRoutine() {
    SetShown(buttonsWrapperObj, false);
    SetShown(autoDungeonObj, true);
    double elapsed = 0.0;
    while (elapsed < kAutoProgressSeconds) {
        // The bar is drawn with the time gathered so far, and the frame's time is added only after
        // the next frame begins, so the first drawing shows an empty bar.
        co_await Engine::EndOfFrame();
        SetFill(static_cast<float>(elapsed / kAutoProgressSeconds));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop ends before it draws a full bar, so the last step is set here.
    SetFill(1.0f);
    // Cleared while the routine is still running, because entering the next run can close the
    // popup, and ClosePopup would otherwise stop the very routine that called it.
    _autoDungeonProgressRoutine = 0;
    const int32_t next = _difficulty + 1;
    const bool hardStarted = dungeonSelectPopup && dungeonSelectPopup->isUserHardStarted;
    // A player who has already said yes to a hard level is not asked again, so the auto run can go
    // on unattended.
    if (!hardStarted && IsNextLevelAboveBestStage()) {
        ConfirmNotRecommended(
            [this, next] {
                Sound(kEnterSound);
                CheckAndEnterDungeon(next);
            },
            [this] { StopAutoDungeonProgressRoutine(); });
        co_return;
    }
    Sound(kEnterSound);
    CheckAndEnterDungeon(next);
}

}  // namespace Kelvaran::Core
