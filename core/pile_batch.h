// 卡组插入批: insertions into the draw pile laid in together. Each position counts against the pile as
// the insertions before it in the batch would have left it, so the pile ends exactly as after inserting
// one by one; but the pile is rebuilt once, in time linear in its size (and n log n in the insertions),
// instead of being shifted for every card.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Random;
}

class 卡组插入批 {
  public:
    卡组插入批() = default;
    卡组插入批(const 卡组插入批&) = delete;
    卡组插入批& operator=(const 卡组插入批&) = delete;
    ~卡组插入批() { 落实(); }

    // The pile's size once the batch is in. Nothing else may change the pile while insertions wait.
    int 张数() const;
    // At 位置 of the pile as it stands after the earlier insertions, clamped to its ends.
    void 插入(std::string 牌名, int 位置);
    // At a uniformly random index 0 … 张数(), drawn now.
    void 随机插入(std::string 牌名, eng::Random& 随机);
    // Lays the waiting insertions into the pile and its number lists.
    void 落实();

  private:
    struct 插入项 {
        std::string 牌名;
        int 位置;
    };
    std::vector<插入项> 待插_;
};
