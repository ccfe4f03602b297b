/*
 * Keeps a character's running effects in four tables, timed or constant, buff or debuff, and has
 * KelvaranBuffingSystem change the character as they come and go. Adding picks the table by
 * duration, undoes an entry already under that key there, applies the new effect and stores it;
 * removing takes the entry out and reverts it. Each frame Expire gathers the timed effects that
 * have run out and sends their keys through the same removal. InitAllDics alone drops entries
 * without reverting them.
 */
#include "game/combat/KelvaranCharacterAttachmentManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterStatManager.h"

namespace Kelvaran::Core {

namespace {

// Copies the keys, since each removal erases from the map and would leave a reference to the
// erased key dangling.
std::vector<std::string> KeysOf(const KelvaranCharacterAttachmentManager::BuffDic& dic) {
    std::vector<std::string> keys;
    keys.reserve(dic.size());
    for (const auto& entry : dic) keys.push_back(entry.first);
    return keys;
}

}  // namespace

void KelvaranCharacterAttachmentManager::OnCreate() { character = gameObject().GetComponent<KelvaranCharacter>(); }

void KelvaranCharacterAttachmentManager::OnDisable() { InitAllDics(); }

void KelvaranCharacterAttachmentManager::Update() {
    TimingBuffDicUpdate();
    TimingDebuffDicUpdate();
}

const Buff* KelvaranCharacterAttachmentManager::GetConstBuff(const std::string& key) const {
    const auto found = constBuffDic_.find(key);
    return found == constBuffDic_.end() ? nullptr : &found->second;
}

float KelvaranCharacterAttachmentManager::Tenacity() const {
    const KelvaranCharacterStatManager* stats = character ? character->characterStatManager() : nullptr;
    return stats ? static_cast<float>(stats->tenacity()) : 0.0f;
}

void KelvaranCharacterAttachmentManager::ApplyBuff(Buff& buff) {
    if (character) KelvaranBuffingSystem::ApplyBuff(*character, buff);
}
// A buff is undone by applying it as a debuff, and a debuff the other way round, so the two system
// calls must cancel out for the same Buff.
void KelvaranCharacterAttachmentManager::RevertBuff(Buff& buff) {
    if (character) KelvaranBuffingSystem::ApplyDebuff(*character, buff);
}
void KelvaranCharacterAttachmentManager::ApplyDebuff(Buff& buff) {
    if (character) KelvaranBuffingSystem::ApplyDebuff(*character, buff);
}
void KelvaranCharacterAttachmentManager::RevertDebuff(Buff& buff) {
    if (character) KelvaranBuffingSystem::ApplyBuff(*character, buff);
}

void KelvaranCharacterAttachmentManager::AddBuff(Buff buff) {
    // A duration of 0 or below makes the buff constant. Only the chosen table is searched, so a
    // timed and a constant buff can hold the same key at once.
    BuffDic& dic = buff.buffSpec.buffDuration > 0.0f ? timingBuffDic_ : constBuffDic_;
    if (auto old = dic.find(buff.buffKey); old != dic.end()) {
        RevertBuff(old->second);
        dic.erase(old);
    }
    // Applied before it is stored: the system gets a non-const reference, so the table keeps
    // anything written into the buff, and the later revert works from that copy.
    ApplyBuff(buff);
    const std::string key = buff.buffKey;
    dic.insert_or_assign(key, std::move(buff));
}

void KelvaranCharacterAttachmentManager::AddDebuff(Buff buff) {
    const bool timed = buff.buffSpec.buffDuration > 0.0f;
    BuffDic& dic = timed ? timingDebuffDic_ : constDebuffDic_;
    if (auto old = dic.find(buff.buffKey); old != dic.end()) {
        RevertDebuff(old->second);
        dic.erase(old);
    }
    if (timed) {
        // At tenacity 1 or more the debuff is fully resisted: it never lands, rather than never ending.
        // The one it replaces is gone all the same.
        const float factor = 1.0f - Tenacity();
        // Tenacity 0.25 turns a 4 second debuff into 4 x 0.75 = 3 seconds. Constant debuffs skip
        // this step.
        const float shortened = buff.buffSpec.buffDuration * (factor > 0.0f ? factor : 0.0f);
        if (shortened <= 0.0f) return;
        buff.buffSpec.buffDuration = shortened;
    }
    ApplyDebuff(buff);
    const std::string key = buff.buffKey;
    dic.insert_or_assign(key, std::move(buff));
}

void KelvaranCharacterAttachmentManager::RemoveTimingBuff(const std::string& key) {
    if (auto found = timingBuffDic_.find(key); found != timingBuffDic_.end()) {
        // Moved out and erased before the revert, so the table no longer holds the key while the
        // buffing system runs.
        Buff buff = std::move(found->second);
        timingBuffDic_.erase(found);
        RevertBuff(buff);
    }
}

void KelvaranCharacterAttachmentManager::RemoveConstBuff(const std::string& key) {
    if (auto found = constBuffDic_.find(key); found != constBuffDic_.end()) {
        Buff buff = std::move(found->second);
        constBuffDic_.erase(found);
        RevertBuff(buff);
    }
}

// The key is read again after the first erase, so it must not refer to the key string stored in
// the timed table.
void KelvaranCharacterAttachmentManager::RemoveBuff(const std::string& key) {
    RemoveTimingBuff(key);
    RemoveConstBuff(key);
}

void KelvaranCharacterAttachmentManager::RemoveTimingDebuff(const std::string& key) {
    if (auto found = timingDebuffDic_.find(key); found != timingDebuffDic_.end()) {
        Buff buff = std::move(found->second);
        timingDebuffDic_.erase(found);
        RevertDebuff(buff);
    }
}

void KelvaranCharacterAttachmentManager::RemoveConstDebuff(const std::string& key) {
    if (auto found = constDebuffDic_.find(key); found != constDebuffDic_.end()) {
        Buff buff = std::move(found->second);
        constDebuffDic_.erase(found);
        RevertDebuff(buff);
    }
}

void KelvaranCharacterAttachmentManager::RemoveDebuff(const std::string& key) {
    RemoveTimingDebuff(key);
    RemoveConstDebuff(key);
}

void KelvaranCharacterAttachmentManager::RemoveAllTimingBuffsAndDebuffs() {
    RemoveAllTimingBuffs();
    RemoveAllTimingDebuffs();
}

void KelvaranCharacterAttachmentManager::RemoveAllTimingBuffs() {
    for (const std::string& key : KeysOf(timingBuffDic_)) RemoveBuff(key);
}

void KelvaranCharacterAttachmentManager::RemoveAllTimingDebuffs() {
    for (const std::string& key : KeysOf(timingDebuffDic_)) RemoveDebuff(key);
}

void KelvaranCharacterAttachmentManager::RemoveAllConstBuffs() {
    for (const std::string& key : KeysOf(constBuffDic_)) RemoveBuff(key);
}

void KelvaranCharacterAttachmentManager::RemoveAllConstDebuffs() {
    for (const std::string& key : KeysOf(constDebuffDic_)) RemoveDebuff(key);
}

// An empty prefix matches every constant buff; a key shorter than the prefix never matches. Timed
// buffs under the same keys stay.
void KelvaranCharacterAttachmentManager::RemoveAllConstBuffStartsWith(std::string_view str) {
    for (const std::string& key : KeysOf(constBuffDic_))
        if (std::string_view(key).substr(0, str.size()) == str) RemoveConstBuff(key);
}

// Call this only when the stats no longer contain the held effects; otherwise each change would
// count twice.
void KelvaranCharacterAttachmentManager::ReapplyHeld() {
    for (BuffDic* dic : {&timingBuffDic_, &constBuffDic_})
        for (auto& [key, buff] : *dic) ApplyBuff(buff);
    for (BuffDic* dic : {&timingDebuffDic_, &constDebuffDic_})
        for (auto& [key, buff] : *dic) ApplyDebuff(buff);
}

void KelvaranCharacterAttachmentManager::InitAllDics() {
    timingBuffDic_.clear();
    timingDebuffDic_.clear();
    constBuffDic_.clear();
    constDebuffDic_.clear();
}

void KelvaranCharacterAttachmentManager::Expire(BuffDic& dic,
                                                void (KelvaranCharacterAttachmentManager::*remove)(const std::string&)) {
    if (dic.empty()) return;
    removeSet_.clear();
    const float now = static_cast<float>(Engine::Time::time());
    // This loop only gathers keys, because remove erases from the map being walked. With startTime
    // 10 and duration 3, an effect goes on the first update at or after 13.
    for (const auto& [key, buff] : dic) {
        const float duration = buff.buffSpec.buffDuration;
        if (duration > 0.0f && now >= buff.startTime + duration) removeSet_.insert(key);
    }
    for (const std::string& key : removeSet_) (this->*remove)(key);
}

void KelvaranCharacterAttachmentManager::TimingBuffDicUpdate() {
    Expire(timingBuffDic_, &KelvaranCharacterAttachmentManager::RemoveBuff);
}

void KelvaranCharacterAttachmentManager::TimingDebuffDicUpdate() {
    Expire(timingDebuffDic_, &KelvaranCharacterAttachmentManager::RemoveDebuff);
}

}  // namespace Kelvaran::Core
