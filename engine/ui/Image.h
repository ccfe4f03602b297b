#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite drawn in a box, optionally filled only in part (health bars, gauges).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::string spriteName;
    Type type = Type::Simple;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine
