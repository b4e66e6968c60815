// The table of fixed-name pictures and how one is drawn (see art_catalog.h).
#include "frontend/art_catalog.h"

#include <algorithm>
#include <cmath>

namespace 美术 {

const std::vector<图条目>& 美术图表() {
    static const std::vector<图条目> 表 = [] {
        std::vector<图条目> all = 战斗图条目();
        for (auto part : {界面图条目(), 场景图条目()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return 表;
}

eng::PicturePtr 画条目(const 图条目& 条, 字库& 字) {
    const int w = std::max(1, int(std::lround(条.宽 * 100))), h = std::max(1, int(std::lround(条.高 * 100)));
    画布 布(w, h);
    // Line widths are given for a picture about 250 pixels across and follow the picture's size.
    画笔 笔(布, 名字哈希(条.名), std::clamp(float(std::min(w, h)) / 250.f, 0.08f, 4.f));
    条.画(笔, 字, 条.名);
    return 布.成图(std::string(条.名));
}

} // namespace 美术
