// BOSS入场: the boss entrance of the three boss fights. The boss's picture slides in from the right over a
// backdrop in the boss's colour between two black bars, with its title from the left; then everything
// slides out and the entrance destroys itself. It holds no token and catches no pointer, so the battle
// goes on underneath.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
class World;
} // namespace eng

class BOSS入场 final : public eng::Component {
  public:
    std::string BOSS;
    eng::SpriteRenderer* BOSS图 = nullptr;
    eng::SpriteRenderer* 底色 = nullptr;
    eng::TextLabel* 文字 = nullptr;
    eng::TextLabel* 文字影子 = nullptr;
    eng::Transform* 上黑边 = nullptr;
    eng::Transform* 下黑边 = nullptr;
    eng::Transform* BOSS位置 = nullptr;
    eng::ObjectRef 音源;
    std::string 音效;

    void start() override;

    // Whether the name is one of the bosses with an entrance.
    static bool 有入场(std::string_view boss);

  private:
    eng::Sequence 入场();
};

// The entrance of that boss built on o (the template the battle setup instantiates); any other name keeps
// the plain backdrop, no picture and no title.
BOSS入场& 搭建BOSS入场(eng::GameObject& o, const std::string& boss);
