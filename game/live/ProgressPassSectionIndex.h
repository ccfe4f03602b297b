#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class ProgressPassManager;

// One section of a progress-pass category in the section list: its number, its goal range, its
// all-claimed mark and its badge. A tap shows its goals.
class ProgressPassSectionIndex : public Engine::Component {
public:
    Engine::Handle<KelvaranNotification> notiObj;
    Engine::Handle<Engine::Text> sectionText;
    Engine::Handle<Engine::Text> sectionRangeText;
    Engine::Handle<Engine::GameObject> rewardedAllObj;
    Engine::Handle<Engine::Image> headerImage;
    Engine::Handle<Engine::Image> bodyImage;
    Engine::Handle<Engine::TweenAnimation> anim;
    ProgressPassManager* manager = nullptr;
    int32_t activatedCategory = 0;
    int32_t activatedSectionNum = 0;

    static ProgressPassSectionIndex& Build(Engine::Transform& parent, int32_t position, ProgressPassManager& manager);

    void SetIndex(int32_t category, int32_t sectionNumber);
    void SetFocused(bool focused);
    void SetNoti(bool shown);
    // The mark shows once both the free and the pass step of the last goal are claimed.
    void UpdateRewardedAll();
    void PlayAnim();
    void OnClickSectionIndex();
};

}  // namespace Kelvaran::Core
