// 地图蓝图: the generator. The draws come in a fixed order (six discarded, the first row, then per row the
// crossing removal and the next row's nodes, last the boss), each node's picture drawn right before its
// roads.
//
// Stored runs keep only the seed and the player's position: the map is made again on every map start. So
// the generator (eng::Random, xorshift128+ with our own mapping from bits to ranges), the way the seed
// enters it and the order of the draws here must never change, or every stored run reopens on a different
// map. tests/run/map_generator_test.cpp holds one seed's whole map to catch that.
#include "run/map_generator.h"

#include "engine/random.h"

#include <algorithm>
#include <cassert>

namespace {

using namespace 地图规格;

bool 有路(const 地图节点& 点, int d) {
    return std::ranges::find(点.道路方向, d) != 点.道路方向.end();
}

// Gives the node the straight road when it has none yet, after one of its slanted roads was taken away.
void 改走直路(地图节点& 点, int 去掉的) {
    std::erase(点.道路方向, 去掉的);
    if (!有路(点, 0)) {
        点.道路方向.push_back(0);
    }
}

class 蓝图绘制 {
  public:
    explicit 蓝图绘制(int 种子) : 随机_(uint64_t(uint32_t(种子))) {}

    地图蓝图 画(bool 第一次生成) {
        for (int i = 0; i < 6; ++i) {
            随机_.range(0, 100);
        }
        std::vector<size_t> 本层 = 第一层(第一次生成);
        for (int 行 = 2; 行 <= 层数; ++行) {
            std::vector<int> 下层位置;
            for (size_t i : 本层) {
                去掉交叉(本层, i);
                for (int d : 图_.节点[i].道路方向) {
                    const int 列 = 图_.节点[i].列 + d;
                    if (std::ranges::find(下层位置, 列) == 下层位置.end()) {
                        下层位置.push_back(列);
                    }
                }
            }
            for (size_t i : 本层) {
                const 地图节点& 点 = 图_.节点[i];
                for (int d : 点.道路方向) {
                    图_.道路.push_back({{float(点.列), float(点.行)}, {float(点.列 + d), float(点.行 + 1)}});
                }
            }
            本层.clear();
            for (int 列 : 下层位置) {
                本层.push_back(生成端点(列, 行, false));
                if (行 == 层数) {
                    图_.道路.push_back({{float(列), float(行)}, {0, float(boss行)}});
                }
            }
        }
        放置boss();
        return std::move(图_);
    }

  private:
    std::vector<size_t> 第一层(bool 第一次生成) {
        const int 数 = 随机_.range(1, 5);
        std::vector<int> 空列 = {-3, -2, -1, 0, 1, 2, 3};
        std::vector<size_t> 本层;
        for (int k = 0; k < 数; ++k) {
            const auto i = size_t(随机_.range(0, int(空列.size())));
            本层.push_back(生成端点(空列[i], 1, 第一次生成));
            空列.erase(空列.begin() + std::ptrdiff_t(i));
        }
        return 本层;
    }

    // The picture, then the roads: one, then another with probability 1/3, then a third with 1/3 again.
    size_t 生成端点(int 列, int 行, bool 第一层) {
        地图节点 点;
        点.列 = 列;
        点.行 = 行;
        点.房间类型 = 端点集[size_t(随机_.range(0, int(端点集.size())))];
        点.第一层 = 第一层;
        std::vector<int> 可选 = {-1, 0, 1};
        std::erase(可选, 列 == 最左列 ? -1 : 列 == 最右列 ? 1 : 2);
        for (int s = 0; s < 1;) {
            if (可选.empty()) {
                ++s;
                continue;
            }
            const auto i = size_t(随机_.range(0, int(可选.size())));
            点.道路方向.push_back(可选[i]);
            可选.erase(可选.begin() + std::ptrdiff_t(i));
            s += 随机_.range(0, 3);
        }
        图_.节点.push_back(std::move(点));
        return 图_.节点.size() - 1;
    }

    // Two roads between the same rows would cross where a node goes up-left and its left neighbour
    // up-right (or the mirror): a coin takes one of them away.
    void 去掉交叉(const std::vector<size_t>& 本层, size_t x) {
        for (const int d : {-1, 1}) {
            if (!有路(图_.节点[x], d)) {
                continue;
            }
            for (size_t y : 本层) {
                地图节点& 邻 = 图_.节点[y];
                if (邻.列 == 图_.节点[x].列 + d && 有路(邻, -d)) {
                    if (随机_.range(0, 2) != 0) {
                        改走直路(邻, -d);
                    } else {
                        改走直路(图_.节点[x], d);
                    }
                }
            }
        }
    }

    void 放置boss() {
        地图节点 boss;
        boss.列 = 0;
        boss.行 = boss行;
        boss.房间类型 = "战斗";
        boss.boss = true;
        图_.boss名 = 抽到的boss(随机_.range(1, 10));
        图_.节点.push_back(std::move(boss));
    }

    eng::Random 随机_;
    地图蓝图 图_;
};

} // namespace

const char* 抽到的boss(int 签) {
    assert(签 >= 1 && 签 <= 9);
    return boss集[签 <= 4 ? 0 : 签 == 5 ? 1 : 2];
}

地图蓝图 生成地图蓝图(int 种子, bool 第一次生成) {
    return 蓝图绘制(种子).画(第一次生成);
}
