// 转场: the transition curtain. It fades to opaque, replaces every open scene with `场景` and fades back,
// surviving the load it triggers.
#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

#include <string>

namespace eng {
class SpriteRenderer;
class World;
} // namespace eng

class 转场 final : public eng::Component {
  public:
    std::string 场景;
    void start() override;

  private:
    eng::Sequence 过场(eng::SpriteRenderer* 幕布);
};

// Creates a curtain that goes to the scene.
void 转场到(eng::World& 世界, const std::string& 场景);
