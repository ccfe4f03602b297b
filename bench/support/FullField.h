#pragma once

#include <cstdint>

class BattleScene;

// A stage battle with the field full: the party of three, 50 enemies alive and 200 bullets of the
// leader's skills in flight. Made on a scene in battle; topped up again between measured frames.
class FullField {
public:
    static constexpr int kBullets = 200;

    explicit FullField(BattleScene& scene);
    // Spawns the enemies missing and fires skills (playing a frame after each) until the bullets
    // are there again.
    void TopUp();
    int enemies() const;
    int bullets() const;

private:
    BattleScene& scene_;
    int32_t skill_ = 1;
};
