/*
 * Prepares one hero's special skill and fires it through the skill caster each time a timed gauge
 * fills. StartSpecialRoutine stores the hero's stat, builds the skill from the table, scales it by
 * tier, sets up the emitter and starts the gauge coroutine. SpecialRoutine hands the stored skill
 * to the caster at each fire, so a tier update made in between counts from the next one. Three
 * battle events end the gauge; the bar's fade-in is a separate coroutine that changes only the
 * sprites' alpha.
 */
#include "game/combat/KelvaranHeroSpecial.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranSkillCaster.h"
#include "game/combat/SkillLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PropertyType.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {

// Attribute 0 is the element and 1 the class; a list too short yields All, which matches none of
// the class cases in UpdateSpecialKelvaranSkill.
SynergyAttribute AttributeAt(const CharacterBasicStat& stat, size_t i) {
    return i < stat.attributes.size() ? stat.attributes[i] : SynergyAttribute::All;
}

KelvaranSkill TableSkill(int32_t skillID) {
    try {
        return KelvaranAssetManager::Instance().GetSkill(skillID);
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError("No special skill " + std::to_string(skillID) + ": " + error.what());
        return KelvaranSkill{};
    }
}

}  // namespace

void KelvaranHeroSpecial::OnCreate() { skillCaster_ = gameObject().GetComponent<KelvaranSkillCaster>(); }

void KelvaranHeroSpecial::OnEnable() { EventRegister::WFEventStartListening<BattleEvent>(this); }

void KelvaranHeroSpecial::OnDisable() {
    EventRegister::WFEventStopListening<BattleEvent>(this);
    // The ids are cleared without StopRoutine, so no later stop is made with an id from before the
    // disable. OnEnable does not start the gauge again.
    specialRoutine_ = 0;
    barRoutine_ = 0;
}

void KelvaranHeroSpecial::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
        case BattleEventType::InitBattle:
        case BattleEventType::EndBattle:
            StopSpecialRoutine();
            break;
        default:
            break;
    }
}

SynergyAttribute KelvaranHeroSpecial::HeroClass() const { return AttributeAt(basicStat, 1); }

int32_t KelvaranHeroSpecial::SpecialSkillOf(const CharacterBasicStat& stat) {
    return KelvaranAssetManager::GetHeroSpecialIdx(AttributeAt(stat, 0), AttributeAt(stat, 1));
}

float KelvaranHeroSpecial::GetSpecialParamByTier(int32_t classAttribute, int32_t tier) {
    // Rows count from Assassin's value; the tier is clamped, so a tier of 9 in a row of eight
    // columns reads column 7.
    const int32_t row = classAttribute - static_cast<int32_t>(SynergyAttribute::Assassin);
    const auto& table = CORE_CONFIG::SPECIAL_PARAM_BY_TIER;
    if (row < 0 || row >= static_cast<int32_t>(table.size())) return 1.0f;
    const auto& columns = table[static_cast<size_t>(row)];
    return columns[static_cast<size_t>(std::clamp(tier, 0, static_cast<int32_t>(columns.size()) - 1))];
}

void KelvaranHeroSpecial::StartSpecialRoutine(const CharacterBasicStat& stat, int32_t newHeroIdx, int32_t partyPos) {
    StopSpecialRoutine();
    // The fields are set before the two skill calls: SetSpecialKelvaranSkill copies heroIdx and
    // heroPos into the skill, and the update reads heroIdx for the tier and basicStat for the
    // class.
    basicStat = stat;
    heroIdx = newHeroIdx;
    heroPos = partyPos + 1;
    SetSpecialKelvaranSkill(stat);
    UpdateSpecialKelvaranSkill();
    // The emitter gets the skill after its tier change, and partyPos unshifted (-1 for the
    // leader), while the skill carries the shifted slot.
    if (KelvaranBulletEmitter* emitter = skillCaster_ ? skillCaster_->SpecialEmitter() : nullptr) {
        emitter->SetBulletEmitter(specialKelvaranSkill,
                                  KelvaranAssetManager::Instance().GetProjectileInfo(specialKelvaranSkill.projectileID),
                                  KelvaranPlayerManager::CurrentLeader(),
                                  COLOR_PRESET::GetSpecialSkillColor(AttributeAt(stat, 0), AttributeAt(stat, 1)), partyPos);
    }
    // On an inactive object the skill is ready but no gauge runs, and a new call is needed after
    // activation.
    if (gameObject().activeInHierarchy()) specialRoutine_ = StartRoutine(SpecialRoutine());
}

void KelvaranHeroSpecial::StopSpecialRoutine() {
    // Id 0 means no gauge is running, so a repeated stop skips this; the caster is still told to
    // end its fires.
    if (specialRoutine_ != 0) StopRoutine(specialRoutine_);
    specialRoutine_ = 0;
    if (skillCaster_) skillCaster_->StopAllSpecialFireRoutines();
}

void KelvaranHeroSpecial::ResetCooldownGauge() { SetGauge(0.0f); }

void KelvaranHeroSpecial::SetSpecialKelvaranSkill(const CharacterBasicStat& stat) {
    specialKelvaranSkill = TableSkill(SpecialSkillOf(stat));
    specialKelvaranSkill.kelvaranIdleSkillType = KelvaranIdleSkillType::Special;
    specialKelvaranSkill.dealingType = DealingType::HeroSpecial;
    specialKelvaranSkill.referenceIdx = heroIdx;
    specialKelvaranSkill.heroPos = heroPos;
    // Every special owns its attribute list: two members of one class keep their own elements.
    specialKelvaranSkill.attributes = {AttributeAt(stat, 0)};
}

void KelvaranHeroSpecial::UpdateSpecialKelvaranSkill() {
    int32_t tier = 0;
    if (KelvaranPropertyManager::HasInstance()) {
        const int32_t level = KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx);
        tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, level);
    }
    const SynergyAttribute heroClass = HeroClass();
    const float p = GetSpecialParamByTier(static_cast<int32_t>(heroClass), tier);
    KelvaranSkill& skill = specialKelvaranSkill;
    switch (heroClass) {
        case SynergyAttribute::Assassin:
        case SynergyAttribute::Sorcerer:
        case SynergyAttribute::Witch:
            // The float factor is cut to a whole count: 3.0 gives 3 repeats, 2.9 would give 2.
            skill.repeatCount = static_cast<int32_t>(p);
            break;
        case SynergyAttribute::Warrior:
        case SynergyAttribute::Sage:
            // From the table's power, so repeated updates do not compound.
            skill.power = TableSkill(SpecialSkillOf(basicStat)).power * static_cast<double>(p);
            break;
        case SynergyAttribute::Hunter:
            // Hunters take their projectile count from the max synergy and their repeats from the
            // tier, so the skill has to be updated when either changes.
            skill.projectileCnt = SkillLinks::Current().MaxSynergyClass() == SynergyAttribute::Hunter
                                      ? CORE_CONFIG::MAX_SYNERGY_SPEC_HUNTER_COUNT
                                      : 1;
            skill.repeatCount = static_cast<int32_t>(p);
            break;
        case SynergyAttribute::Warlock:
        case SynergyAttribute::Knight:
            skill.projectileCnt = static_cast<int32_t>(p);
            break;
        default:
            break;
    }
}

void KelvaranHeroSpecial::FireOneTimeSpecialSkill() {
    if (skillCaster_) skillCaster_->ActivateSpecial(heroIdx, specialKelvaranSkill);
}

Engine::Routine KelvaranHeroSpecial::SpecialRoutine() {
    SetGauge(0.0f);
    double start = Engine::Time::time();
    for (;;) {
        co_await Engine::WaitForSeconds(kGaugeTickSeconds);
        const float multiplier =
            KelvaranSpecManager::HasInstance() ? static_cast<float>(KelvaranSpecManager::Instance().specialCooldownMultiplier()) : 1.0f;
        // The period is worked out on each tick, so a changed multiplier acts on a gauge already
        // filling. With a base of 10 and a multiplier of 0.5 it is 5 seconds, and 2 seconds in the
        // gauge shows 0.4. The lower bound keeps a zero cooldown from firing on every tick.
        const float period = std::max(kMinPeriod, baseCooldown * multiplier);
        const double now = Engine::Time::time();
        const float elapsed = static_cast<float>(now - start);
        if (elapsed >= period) {
            if (skillCaster_) skillCaster_->ActivateSpecial(heroIdx, specialKelvaranSkill);
            SetGauge(0.0f);
            // The next fill counts from this tick, so time past the period is dropped and a long
            // frame gives one fire, not several.
            start = now;
        } else {
            SetGauge(std::min(1.0f, elapsed / period));
        }
    }
}

float KelvaranHeroSpecial::gaugeFill() const { return spBarTransform ? spBarTransform->localScale.x : 0.0f; }

void KelvaranHeroSpecial::SetGauge(float fill) {
    if (spBarTransform) spBarTransform->localScale = {fill, 1.0f};
}

void KelvaranHeroSpecial::SetBarAlpha(float alpha) {
    for (Engine::SpriteRenderer* renderer : {currentBarFill, currentBarBackground})
        if (renderer) renderer->color = COLOR_PRESET::GetColorWithAlpha(renderer->color, alpha);
}

void KelvaranHeroSpecial::EnableBar(bool value) { SetBarAlpha(value ? 1.0f : 0.0f); }

void KelvaranHeroSpecial::StartShowBarRoutine() {
    StopShowBarRoutine();
    if (gameObject().activeInHierarchy()) barRoutine_ = StartRoutine(ShowBarRoutine());
}

void KelvaranHeroSpecial::StopShowBarRoutine() {
    if (barRoutine_ != 0) StopRoutine(barRoutine_);
    barRoutine_ = 0;
}

Engine::Routine KelvaranHeroSpecial::ShowBarRoutine() {
    EnableBar(false);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        co_await Engine::EndOfFrame();
        // At 3 per second a frame of 1/60 s adds 0.05, so the bar is full after about 20 frames;
        // the min below trims a last step that overshoots.
        alpha += Engine::Time::deltaTime() * kBarFadePerSecond;
        SetBarAlpha(std::min(alpha, 1.0f));
    }
    EnableBar(true);
}

}  // namespace Kelvaran::Core
