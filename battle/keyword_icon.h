// 词条图标: one keyword icon of a unit, laid out in columns beside it; its picture is "词条/<keyword>".
#pragma once

#include "engine/object.h"

#include <string>

class 词条图标 final : public eng::Component {
  public:
    int 词条数 = 0;       // the icon's index among the unit's icons
    std::string 哪个图标; // the keyword

    void start() override;

  private:
    eng::Sequence 出现();
};
