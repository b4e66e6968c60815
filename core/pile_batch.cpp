// 卡组插入批: the batch, and the one pass that finds where every inserted card ends up.
#include "core/pile_batch.h"

#include "core/background.h"
#include "engine/random.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

// Free slots among n, found by rank: a Fenwick tree of ones.
class 空位表 {
  public:
    explicit 空位表(size_t n) : 树_(n + 1), 高位_(std::bit_floor(n)) {
        for (size_t i = 1; i <= n; ++i) {
            树_[i] = int(低位(i));
        }
    }
    // Takes the free slot of rank k (0-based) and answers its index.
    size_t 取第(int k) {
        size_t 位 = 0;
        for (size_t 步 = 高位_; 步 > 0; 步 /= 2) {
            if (位 + 步 < 树_.size() && 树_[位 + 步] <= k) {
                位 += 步;
                k -= 树_[位];
            }
        }
        for (size_t i = 位 + 1; i < 树_.size(); i += 低位(i)) {
            树_[i] -= 1;
        }
        return 位;
    }

  private:
    static size_t 低位(size_t i) { return i & (~i + 1); }
    std::vector<int> 树_;
    size_t 高位_;
};

// The old list with the new entries at their final slots; the old entries keep their order in the slots
// left over. A list that fell out of step with the pile keeps what it has and gains what was inserted.
template <class T>
std::vector<T> 合并(std::vector<T>& 旧, const std::vector<int>& 来处, const std::vector<T>& 新) {
    std::vector<T> 结果;
    结果.reserve(旧.size() + 新.size());
    size_t 旧位 = 0;
    for (const int k : 来处) {
        if (k >= 0) {
            结果.push_back(新[size_t(k)]);
        } else if (旧位 < 旧.size()) {
            结果.push_back(std::move(旧[旧位++]));
        }
    }
    std::move(旧.begin() + std::ptrdiff_t(旧位), 旧.end(), std::back_inserter(结果));
    return 结果;
}

} // namespace

int 卡组插入批::张数() const {
    return int(背景::玩家卡组.size() + 待插_.size());
}

void 卡组插入批::插入(std::string 牌名, int 位置) {
    待插_.push_back({std::move(牌名), std::clamp(位置, 0, 张数())});
}

void 卡组插入批::随机插入(std::string 牌名, eng::Random& 随机) {
    插入(std::move(牌名), 随机.range(0, 张数() + 1));
}

void 卡组插入批::落实() {
    if (待插_.empty()) {
        return;
    }
    if (待插_.size() == 1) {
        背景::卡组插入(待插_.front().牌名, 待插_.front().位置);
        待插_.clear();
        return;
    }
    // The last insertion's slot is final as it stands; each earlier one takes the slot of its rank among
    // those the later ones left free.
    const size_t 原有 = 背景::玩家卡组.size();
    std::vector<int> 来处(原有 + 待插_.size(), -1);
    空位表 空位(来处.size());
    for (size_t k = 待插_.size(); k-- > 0;) {
        // Held to the pile as it stands, should it have changed behind the batch's back.
        来处[空位.取第(std::min(待插_[k].位置, int(原有 + k)))] = int(k);
    }
    std::vector<std::string> 名;
    std::vector<int> 费, 攻, 血;
    for (auto& 项 : 待插_) {
        const 卡牌数值 印 = 背景::查卡牌数值(项.牌名);
        名.push_back(std::move(项.牌名));
        费.push_back(印.费用);
        攻.push_back(印.攻击力);
        血.push_back(印.血量);
    }
    待插_.clear();
    背景::玩家卡组 = 合并(背景::玩家卡组, 来处, 名);
    背景::玩家卡组费 = 合并(背景::玩家卡组费, 来处, 费);
    背景::玩家卡组攻 = 合并(背景::玩家卡组攻, 来处, 攻);
    背景::玩家卡组血 = 合并(背景::玩家卡组血, 来处, 血);
}
