/*
 * Flies a pooled icon across the canvas to a counter and plays the counter's reaction when it
 * lands. CreateUICollectible takes an icon from the pool, dresses and places it, and StartCollect
 * starts FlyingRoutine, which moves it tick by tick and calls Consume at the target. Consume ends
 * in Destroy, which only switches the object off, so it can be used again. The id in
 * _flyingRoutine tells whether a flight is under way and has to be cleared on each way out.
 */
#include "game/stage/UICollectibleObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/frame/CanvasManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::Vector2;

constexpr Vector2 kIconSize{72.0f, 72.0f};

// The rows of kLooks are found by the enum's number, so a new type needs its row at the same
// position: SoulFire is 5 and takes the sixth row, "Item_SoulFire" with sound 31.
struct TypeLook {
    const char* iconId;  // nullptr: the caller's extraInfo
    int creationSound;   // 0: none
};

// By UICollectibleType.
constexpr TypeLook kLooks[] = {
    {"LOOT_Gold", 28}, {"MON_001", 0}, {"Item_TraitPoint", 0}, {"LOOT_FarmingChest", 31},
    {nullptr, 0},      {"Item_SoulFire", 31}, {"MON_008", 31},
};

void PlayUi(int sound) {
    if (sound > 0 && KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}

void Replay(Engine::TweenAnimation* anim) {
    if (anim) {
        anim->Restart();
        anim->Play();
    }
}

// Without an asset manager the id itself serves as the sprite name.
std::string IconName(const std::string& iconId) {
    if (!KelvaranAssetManager::HasInstance()) return iconId;
    return KelvaranAssetManager::Instance().GetIconDic(iconId).name;
}

}  // namespace

Engine::Prefab UICollectibleObject::Template() {
    return {"UICollectible", [](Engine::GameObject& o) {
                // The Image goes on before the component that looks for it in OnCreate.
                o.AddComponent<Engine::Image>().raycastTarget = false;
                o.AddComponent<UICollectibleObject>();
            },
            false};
}

void UICollectibleObject::OnCreate() {
    if (!image) image = gameObject().GetComponent<Engine::Image>();
    Engine::RectTransform& rect = Engine::RectTransform::Of(gameObject());
    rect.anchorMin = rect.anchorMax = Vector2{0.0f, 0.0f};
    rect.sizeDelta = kIconSize;
}

// Forgets the id of a flight cut short by switching the object off. Otherwise isFlying would stay
// true, and the next StartCollect would try to stop a routine from an earlier use.
void UICollectibleObject::OnDisable() { _flyingRoutine.reset(); }

UICollectibleObject* UICollectibleObject::CreateUICollectible(UICollectibleType type, Vector2 startPos, Vector2 targetPos,
                                                              float preDelay, bool isGamePlaneObj, const std::string& extraInfo) {
    Wrenfold::Tools::WFSimpleObjectPooler* pool =
        PoolingManager::HasInstance() ? PoolingManager::Instance().uiCollectiblePooler.Get() : nullptr;
    Engine::Transform* parent = nullptr;
    if (CanvasManager::HasInstance()) {
        CanvasManager& canvases = CanvasManager::Instance();
        parent = isGamePlaneObj ? canvases.uiInGameParentObjTransform.Get() : canvases.uiParentObjTransform.Get();
    }
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    UICollectibleObject* icon = object ? object->GetComponent<UICollectibleObject>() : nullptr;
    // Checked before the icon is touched, so a failed call leaves its fields, parent and active
    // state as they were.
    if (!icon || !parent) {
        KelvaranTools::LogError("CreateUICollectible: no flying icon pool or canvas holder in the scene");
        return nullptr;
    }
    object->transform().SetParent(parent);
    icon->_uiCollectibleType = type;
    icon->_targetPos = targetPos;
    icon->_preDelay = preDelay;
    const auto look = static_cast<size_t>(type);
    // A type beyond the table keeps the sprite the icon already has and plays no creation sound.
    if (look < std::size(kLooks)) {
        if (Engine::Image* picture = icon->image.Get()) picture->spriteName = IconName(kLooks[look].iconId ? kLooks[look].iconId : extraInfo);
        PlayUi(kLooks[look].creationSound);
    }
    // A pooled icon comes with the state of its last use, so scale and position are set again,
    // after the new parent is in place and before the icon is switched on.
    object->transform().localScale = Vector2{1.0f, 1.0f};
    icon->SetCanvasPosition(startPos);
    object->SetActive(true);
    icon->StartCollect();
    return icon;
}

// Stopping first keeps one icon from being moved by two flights at once.
void UICollectibleObject::StartCollect() {
    StopFlyingRoutine();
    _flyingRoutine = StartRoutine(FlyingRoutine());
}

// Diamond has a tween but no sound, DarkCube a sound but no tween, and TraitPoint and Icon
// neither; whatever the type, the icon is switched off at the end.
void UICollectibleObject::Consume() {
    switch (_uiCollectibleType) {
        case UICollectibleType::Gold:
            if (KelvaranPropertyManager::HasInstance()) Replay(KelvaranPropertyManager::Instance().mainMonetaryAnims[0].Get());
            PlayUi(29);
            break;
        case UICollectibleType::Diamond:
            if (KelvaranPropertyManager::HasInstance()) Replay(KelvaranPropertyManager::Instance().mainMonetaryAnims[1].Get());
            break;
        case UICollectibleType::FarmingChest:
            if (links.farmingChestButtonAnim) Replay(links.farmingChestButtonAnim());
            if (links.updateFarmingChestCountText) links.updateFarmingChestCountText();
            PlayUi(32);
            break;
        case UICollectibleType::SoulFire:
            if (links.soulFireButtonAnim) Replay(links.soulFireButtonAnim());
            if (links.updateSoulFireText) links.updateSoulFireText();
            PlayUi(32);
            break;
        case UICollectibleType::DarkCube:
            PlayUi(32);
            break;
        case UICollectibleType::TraitPoint:
        case UICollectibleType::Icon:
            break;
    }
    Destroy();
}

void UICollectibleObject::Destroy() { gameObject().SetActive(false); }

void UICollectibleObject::StopFlyingRoutine() {
    if (_flyingRoutine) StopRoutine(*_flyingRoutine);
    _flyingRoutine.reset();
}

Vector2 UICollectibleObject::canvasPosition() const { return Engine::CanvasPoint::PivotOf(Engine::RectTransform::Of(gameObject())); }

void UICollectibleObject::SetCanvasPosition(Vector2 point) { Engine::CanvasPoint::PlacePivot(Engine::RectTransform::Of(gameObject()), point); }

// Moves the icon once per kTick. A tick at speed s covers s * 0.005 * 192 points, so the first
// step at -20 goes 19.2 points backwards and a step at the top speed of 50 goes 48 points
// forwards.
Engine::Routine UICollectibleObject::FlyingRoutine() {
    // A local copy, so the member still holds the starting speed for the icon's next flight.
    float speed = _initialFlySpeed;
    co_await Engine::WaitForSecondsRealtime(_preDelay);
    co_await Engine::WaitForSecondsRealtime(kTick);
    // Speeds are in the UI's world units per second; positions in canvas points.
    const float arrival = kTick * kPointsPerUnit;
    for (;;) {
        const Vector2 at = canvasPosition();
        const Vector2 gap{_targetPos.x - at.x, _targetPos.y - at.y};
        const float distance = std::hypot(gap.x, gap.y);
        const float step = speed * kTick * kPointsPerUnit;
        Vector2 next = at;
        // A step that would reach or pass the target ends on it, so a fast icon cannot overshoot
        // and swing back. When start and target are the same point, neither branch moves the icon
        // and it lands at once.
        if (step >= distance) {
            next = _targetPos;
        } else if (distance > 0.0f) {
            // A negative step backs straight away from the target.
            next = Vector2{at.x + gap.x / distance * step, at.y + gap.y / distance * step};
        }
        SetCanvasPosition(next);
        if (std::hypot(_targetPos.x - next.x, _targetPos.y - next.y) < arrival) {
            SetCanvasPosition(_targetPos);
            // Cleared before Consume, which switches the object off: from here the icon no longer
            // counts as flying, and nothing can use the id to stop this routine while it is
            // finishing.
            _flyingRoutine.reset();
            Consume();
            co_return;
        }
        // The rate is added, 200 * 0.005 = 1 per tick: from -20 the speed reaches 0 after 20
        // ticks, where the icon turns round, and the cap of 50 after 70.
        speed = std::min(speed + kTick * _decelerationRate, _maxFlySpeed);
        co_await Engine::WaitForSecondsRealtime(kTick);
    }
}

}  // namespace Kelvaran::Core
