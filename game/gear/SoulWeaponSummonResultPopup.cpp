/*
 * Shows the weapon kept from a summon and offers the ways onward: close, inventory or another
 * summon. OpenSummonResultPopup fills the content, brings the summon button up to date through
 * UpdateUI and then opens the window. While it is open it listens for data events, so soul fire
 * gained in the meantime can bring a hidden summon button back; closing or destroying the popup
 * ends the listening. The other popups are reached through the services, which are tested before
 * use.
 */
#include "game/gear/SoulWeaponSummonResultPopup.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/ItemType.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EventRegister.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

SoulWeaponSummonResultPopup& SoulWeaponSummonResultPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SoulWeaponSummonResultPopup");
    SoulWeaponSummonResultPopup& popup = host.AddComponent<SoulWeaponSummonResultPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1300});
    popup.effectRotatingLines = &EffectRotatingLines::Build(panel, "EffectRotatingLines");
    popup.soulWeaponIndex = &SoulWeaponDetailIndex::Build(panel, "SoulWeaponDetailIndex", {0.5f, 0.6f}, {840, 800});
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "CloseButton", {0.2f, 0.08f}, {240, 100}, {}, "",
                                                      [&popup] { popup.OnClickSummonResultCloseButton(); }),
                                "CLOSE");
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "InventoryButton", {0.5f, 0.08f}, {240, 100}, {}, "",
                                                      [&popup] { popup.OnClickSummonResultInventoryButton(); }),
                                "INVENTORY");
    Engine::Button& summon = UIFactory::MakeButton(panel, "SummonButton", {0.8f, 0.08f}, {240, 100}, {}, "",
                                                   [&popup] { popup.OnClickSummonResultSummonButton(); });
    popup.labels.AddButtonLabel(summon, "SUMMON");
    popup.summonButtonObj = &summon.gameObject();
    // Restarted by UpdateUI: the button shrinks from 1.2 times its size to 1.0 in 0.3 seconds.
    auto bounce = Engine::Tweens::Scale(summon.gameObject().transform(), 1.0f, 0.3f);
    bounce->From(Engine::Vector2{1.2f, 1.2f});
    bounce->SetUpdate(true);
    auto& anim = summon.gameObject().AddComponent<Engine::TweenAnimation>();
    anim.SetTween(bounce);
    popup.summonButtonAnim = &anim;
    // The badge is a child of the button, so hiding the button hides the count with it.
    Engine::GameObject& badge = UIFactory::Box(summon.gameObject().transform(), "SoulFireCount", {0.9f, 0.9f}, {70, 40});
    popup.summonButtonSoulFireCountText = &UIFactory::AddText(badge, "", 24);
    popup.summonButtonSoulFireCountObj = &badge;
    return popup;
}

void SoulWeaponSummonResultPopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    // The base opens first and isOpen() is asked afterwards, so an open that did not take effect
    // registers nothing. The flag keeps a repeated open from registering twice.
    if (!_listening && isOpen()) {
        Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
        _listening = true;
    }
}

void SoulWeaponSummonResultPopup::StopListening() {
    // Closing and destruction both lead here, so a second call has to do nothing.
    if (!_listening) return;
    Wrenfold::Tools::EventRegister::WFEventStopListening<DataEvent>(this);
    _listening = false;
}

void SoulWeaponSummonResultPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    StopListening();
}

void SoulWeaponSummonResultPopup::OnDestroy() { StopListening(); }

void SoulWeaponSummonResultPopup::OnWFEvent(const DataEvent& dataEvent) {
    if (dataEvent.dataEventType != DataEventType::ModifyItem) return;
    // The event names the item by the decimal text of its enum number, hence the comparison of
    // strings.
    if (dataEvent.extraInfo != std::to_string(Wrenfold::Tools::ToInt(ItemType::SoulFire))) return;
    Engine::GameObject* summon = summonButtonObj.Get();
    // Limited to a hidden button, because UpdateUI would restart the bounce of a visible one on
    // every soul-fire event.
    if (summon && !summon->activeSelf()) UpdateUI();
}

void SoulWeaponSummonResultPopup::OpenSummonResultPopup(const SoulWeapon& soulWeapon, bool playSound, bool playAnim) {
    if (SoulWeaponDetailIndex* index = soulWeaponIndex.Get()) index->SetIndex(soulWeapon);
    if (EffectRotatingLines* lines = effectRotatingLines.Get()) {
        lines->ShowEffect(GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, soulWeapon.tier));
    }
    // Events go unheard while the popup is closed, so the button is refreshed here before opening;
    // OpenPopup alone would leave it as it last was.
    UpdateUI();
    OpenPopup(playSound, playAnim);
}

void SoulWeaponSummonResultPopup::UpdateUI() {
    const int32_t soulFire = KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire);
    SoulWeaponManager::UpdateSoulFireText(summonButtonSoulFireCountObj, summonButtonSoulFireCountText);
    Engine::GameObject* summon = summonButtonObj.Get();
    if (!summon) return;
    // With 0 soul fire the button is hidden. If 1 arrives while the popup is open, OnWFEvent comes
    // back here, the button appears and its bounce plays again.
    summon->SetActive(soulFire > 0);
    if (soulFire > 0) {
        if (Engine::TweenAnimation* anim = summonButtonAnim.Get()) anim->Restart();
    }
}

void SoulWeaponSummonResultPopup::OnClickSummonResultCloseButton() { ClosePopup(); }

void SoulWeaponSummonResultPopup::OnClickSummonResultInventoryButton() {
    ClosePopupWithNoSound();
    if (services.inventoryPopup) services.inventoryPopup->OpenPopup();
}

void SoulWeaponSummonResultPopup::OnClickSummonResultSummonButton() {
    ClosePopupWithNoSound();
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    // The result is already closed at this point, so a refused summon leaves the player with the
    // toast and not with the old weapon.
    if (weapons.CanSummonSoulWeapon()) {
        if (services.selectionPopup) services.selectionPopup->StartSelection();
        return;
    }
    if (services.selectionPopup) services.selectionPopup->ClosePopupWithNoSound();
    // A full inventory is reported first, even when soul fire is short as well; every other
    // refusal reads as missing soul fire.
    if (services.showErrorToast) services.showErrorToast(weapons.IsInventoryFull() ? "INVENTORY_IS_FULL" : "NOT_ENOUGH_SOUL_FIRE");
}

}  // namespace Kelvaran::Core
