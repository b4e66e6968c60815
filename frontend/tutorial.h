// 新手教程: the tutorial's script of toasts and waits inside its special battle.
#pragma once

#include "battle/template_names.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <string>

namespace eng {
class World;
}

class 新手教程 final : public eng::Component {
  public:
    std::string 牌 = 模板名::卡牌;
    int 旧数量 = 0;
    int 旧回合数 = 0;
    eng::ObjectRef 目标;
    int 当前步骤 = 0;

    void start() override;

  private:
    eng::Sequence 脚本();
    eng::Sequence 等待(int 步骤);
    void 放敌人();
};

// Created by the battle setup when the boss is "新手教程".
void 放置新手教程(eng::World& 世界);
