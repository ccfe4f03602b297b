/*
 * Carries a battle pick-up from the pool through its effect and back. CreateBuffItem dresses a
 * pooled object and switches it on, which starts the life timer and the pop-in. It then ends in
 * one of two ways, by Consume or by the timer through DestroyWithAnim, and both finish in Destroy,
 * whose switching off clears timers and scaling. Timed effects go to KelvaranSpecManager, while
 * those on the player character go through services that all items share; a service that is not
 * connected is skipped.
 */
#include "game/stage/BuffItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/holdings/SpecTimingBuffType.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/MotionRoutines.h"
#include "game/tools/NumberFormat.h"
#include "game/combat/PoolingManager.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

// The stat effects use these fixed values, the same numbers the texts show.
constexpr double kMoveSpeedUp = 0.3;
constexpr double kPowerUp = 0.1;
constexpr double kDefendUp = 0.2;

// The meaning of enumIdx depends on buffType: a CharacterStatType value goes with CharacterStat, a
// PlayerOnlyBuff value with PlayerOnlyBuff. Both arrive as plain integers, so the compiler does
// not notice a mismatched pair.
SpecBuff Modifier(BuffType buffType, int32_t enumIdx, double value, SpecBuffCalcType calcType) {
    return SpecBuff{.buffType = buffType, .enumIdx = enumIdx, .targetIdx = 0, .buffValue = BigDecimal(value), .calcType = calcType};
}

void AddTimedEffect(SpecTimingBuffType type, SpecBuff modifier, float seconds) {
    KelvaranSpecManager::Instance().AddTimingBuff(type, {std::move(modifier)}, seconds);
}

}  // namespace

// There is no underscore before the name: SuperArmor gives "BUFF_ITEMSuperArmor".
std::string BuffItem::GetBuffKey(BuffItemType type) { return fmt::format("BUFF_ITEM{}", Wrenfold::Tools::EnumName(type)); }

std::string BuffItem::GetBuffInfoText(BuffItemType type) {
    // The type's value is the index and is not checked here, so the caller must pass a defined
    // type, as Consume does.
    const auto value = CORE_CONFIG::BUFF_ITEM_VALUE_PARAMS[static_cast<size_t>(Wrenfold::Tools::ToInt(type))];
    // Super armour's entry is a number of seconds and is shown as it is; the others are shares
    // shown as per cent, so 0.3 becomes "30".
    const double shown = type == BuffItemType::SuperArmor ? value : value * 100.0;
    const std::string number = NumberFormat::Format(shown, "#,0").value_or(std::string());
    return KelvaranTools::GetLocalizedString("General", fmt::format("BUFF_ITEM_INFO_{}", Wrenfold::Tools::EnumName(type)),
                                             number);
}

BuffItem* BuffItem::CreateBuffItem(BuffItemType type, Engine::Vector2 pos, DroppingType dropping, bool /*startCollect*/) {
    Wrenfold::Tools::WFSimpleObjectPooler* pool = PoolingManager::HasInstance() ? PoolingManager::Instance().buffItemPooler.Get() : nullptr;
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    BuffItem* item = object ? object->GetComponent<BuffItem>() : nullptr;
    if (!item) return nullptr;
    // Type, icon and position are set while the item is still to be switched on, so it appears
    // complete.
    item->buffItemType = type;
    if (Engine::SpriteRenderer* sprite = object->GetComponent<Engine::SpriteRenderer>())
        sprite->sprite = KelvaranAssetManager::Instance().GetIconDic(fmt::format("BuffItem_{:03}", Wrenfold::Tools::ToInt(type))).name;
    object->transform().setPosition(pos);
    item->droppingType = dropping;
    object->SetActive(true);
    return item;
}

void BuffItem::OnEnable() {
    CollectibleObject::OnEnable();
    // Started on each switch-on, so an item reused from the pool gets its full life again.
    Invoke("DestroyWithAnim", kLifeSeconds, [this] { DestroyWithAnim(); });
    StartScaleUpRoutine();
}

void BuffItem::OnDisable() {
    CollectibleObject::OnDisable();
    // Without this, a timer left from this use could remove the item early in its next one.
    CancelInvoke();
    StopScaleRoutine();
}

void BuffItem::DestroyWithAnim() {
    StartScaleDownRoutine();
    // The shrink takes 0.25 seconds and the removal comes after 0.3, so the animation can finish
    // while the object is still active.
    Invoke("Destroy", APPEAR_DURATION, [this] { Destroy(); });
}

void BuffItem::StartScaleUpRoutine() {
    // The running routine is stopped first, or two of them would write the same scale.
    StopScaleRoutine();
    _scaleRoutine = StartRoutine(KelvaranTools::OutBackScaleRoutine(&transform(), kShownScale, kScaleSeconds));
}

void BuffItem::StartScaleDownRoutine() {
    StopScaleRoutine();
    // Shrinks from the present scale, not from kShownScale, so an item caught in the middle of its
    // pop-in does not jump in size.
    _scaleRoutine = StartRoutine(KelvaranTools::OutBackScaleBackwardRoutine(&transform(), transform().localScale, kScaleSeconds));
}

void BuffItem::StopScaleRoutine() {
    if (_scaleRoutine != 0) StopRoutine(_scaleRoutine);
    // Zero stands for no routine, which makes a repeated call harmless.
    _scaleRoutine = 0;
}

void BuffItem::Consume() {
    StopScaleRoutine();
    CancelInvoke();
    // An undefined type leaves the field without effect, text or sound, and never reaches the
    // table lookup in GetBuffInfoText.
    if (!Wrenfold::Tools::IsDefined(buffItemType)) {
        Destroy();
        return;
    }
    constexpr float duration = CORE_CONFIG::BUFF_ITEM_DURATION;
    // Stays at -1 for CastSkill and GetHealth, which play no sound from here.
    int playerSound = -1;
    std::string text;
    switch (buffItemType) {
        case BuffItemType::CastSkill:
            // The service supplies the text itself; without it the text stays empty.
            if (services_.castSkill) text = services_.castSkill();
            break;
        case BuffItemType::MoveSpeedUp:
            AddTimedEffect(SpecTimingBuffType::BUFF_ITEM_MoveSpeedUp,
                           Modifier(BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::MoveSpeed),
                                    kMoveSpeedUp, SpecBuffCalcType::Multiply),
                           duration);
            playerSound = 1;
            break;
        case BuffItemType::GetHealth:
            if (services_.healHalfMaxHealth) services_.healHalfMaxHealth();
            break;
        case BuffItemType::PowerUp:
            AddTimedEffect(SpecTimingBuffType::BUFF_ITEM_PowerUp,
                           Modifier(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Power), kPowerUp,
                                    SpecBuffCalcType::Multiply),
                           duration);
            playerSound = 2;
            break;
        case BuffItemType::DefendUp:
            AddTimedEffect(SpecTimingBuffType::BUFF_ITEM_DefendUp,
                           Modifier(BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::DefendMultiplier),
                                    kDefendUp, SpecBuffCalcType::Multiply),
                           duration);
            playerSound = 3;
            break;
        case BuffItemType::SuperArmor: {
            // Super armour lasts for its own table entry instead of the common duration. The
            // character's buff and the timed modifier get the same seconds, so a change to one
            // must be made to both.
            const float seconds = CORE_CONFIG::BUFF_ITEM_VALUE_PARAMS[static_cast<size_t>(BuffItemType::SuperArmor)];
            if (services_.addSuperArmorBuff) services_.addSuperArmorBuff(GetBuffKey(buffItemType), seconds);
            AddTimedEffect(SpecTimingBuffType::BUFF_ITEM_SuperArmor,
                           Modifier(BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::SuperArmor), 1.0,
                                    SpecBuffCalcType::Add),
                           seconds);
            playerSound = 4;
            break;
        }
    }
    // CastSkill is left out because its text was already set above and would be overwritten.
    if (buffItemType != BuffItemType::CastSkill) text = GetBuffInfoText(buffItemType);
    if (services_.showBuffText) services_.showBuffText(text);
    if (playerSound >= 0) KelvaranAudioManager::Instance().PlayPlayerSound(playerSound);
    Destroy();
}

// The object is only switched off, not deleted, so the pool can hand it out again.
void BuffItem::Destroy() { gameObject().SetActive(false); }

}  // namespace Kelvaran::Core
