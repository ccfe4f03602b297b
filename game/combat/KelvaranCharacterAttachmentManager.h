#pragma once

#include <string>
#include <string_view>
#include <map>
#include <set>

#include "engine/core/Component.h"
#include "game/combat/Buff.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// The buffs and debuffs acting on a character, each under a text key: a second effect under a key
// replaces the first (its change is undone first) instead of stacking. Timed effects run out on game
// time, looked at every frame; a timed debuff lasts (1 - tenacity) of its duration. A switched-off or
// respawned character forgets every effect without undoing it (its stats are rewritten at the spawn).
class KelvaranCharacterAttachmentManager : public Engine::Component {
public:
    using BuffDic = std::map<std::string, Buff>;

    KelvaranCharacter* character = nullptr;

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    bool HasConstBuff(const std::string& key) const { return constBuffDic_.contains(key); }
    // Null when the key holds no constant buff.
    const Buff* GetConstBuff(const std::string& key) const;
    void RemoveAllConstBuffStartsWith(std::string_view str);
    virtual void AddBuff(Buff buff);
    virtual void AddDebuff(Buff buff);
    void RemoveTimingBuff(const std::string& key);
    void RemoveConstBuff(const std::string& key);
    void RemoveBuff(const std::string& key);
    void RemoveTimingDebuff(const std::string& key);
    void RemoveConstDebuff(const std::string& key);
    void RemoveDebuff(const std::string& key);
    void RemoveAllTimingBuffsAndDebuffs();
    void RemoveAllTimingBuffs();
    void RemoveAllTimingDebuffs();
    void RemoveAllConstBuffs();
    void RemoveAllConstDebuffs();
    // Puts every held effect's change in force again, after the stats were rewritten from a row while
    // the character lived (a new leader row); timed debuffs keep the duration they landed with.
    void ReapplyHeld();
    // Empties the four tables without undoing anything.
    void InitAllDics();
    void TimingBuffDicUpdate();
    void TimingDebuffDicUpdate();

    const BuffDic& timingBuffDic() const { return timingBuffDic_; }
    const BuffDic& timingDebuffDic() const { return timingDebuffDic_; }
    const BuffDic& constBuffDic() const { return constBuffDic_; }
    const BuffDic& constDebuffDic() const { return constDebuffDic_; }

protected:
    // The owner's tenacity, which shortens timed debuffs.
    virtual float Tenacity() const;
    void ApplyBuff(Buff& buff);
    void RevertBuff(Buff& buff);
    void ApplyDebuff(Buff& buff);
    void RevertDebuff(Buff& buff);
    void Expire(BuffDic& dic, void (KelvaranCharacterAttachmentManager::*remove)(const std::string&));

    BuffDic timingBuffDic_;
    BuffDic timingDebuffDic_;
    BuffDic constBuffDic_;
    BuffDic constDebuffDic_;
    std::set<std::string> removeSet_;
};

}  // namespace Kelvaran::Core
