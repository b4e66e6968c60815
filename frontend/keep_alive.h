// 跨场景保留: marks its object to survive scene loads.
#pragma once

#include "engine/object.h"

class 跨场景保留 final : public eng::Component {
  public:
    void awake() override { object().keep_across_scenes(); }
};
