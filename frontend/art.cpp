// The picture generator: answers every name the game loads with a painter (see art.h).
#include "frontend/art.h"

#include "core/background.h"
#include "engine/resources.h"
#include "frontend/art_catalog.h"
#include "frontend/art_painters.h"
#include "frontend/sound.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

using namespace 美术;

bool 在(const std::vector<std::string>& 列表, const std::string& 名) {
    return std::find(列表.begin(), 列表.end(), 名) != 列表.end();
}

std::optional<std::string_view> 去前缀(std::string_view 名, std::string_view 前缀) {
    if (名.size() <= 前缀.size() || 名.substr(0, 前缀.size()) != 前缀) {
        return std::nullopt;
    }
    return 名.substr(前缀.size());
}

std::optional<std::string_view> 去后缀(std::string_view 名, std::string_view 后缀) {
    if (名.size() <= 后缀.size() || 名.substr(名.size() - 后缀.size()) != 后缀) {
        return std::nullopt;
    }
    return 名.substr(0, 名.size() - 后缀.size());
}

// Everything one resource store's generator holds: the card query, the opened fonts and the table of
// fixed names. Shared by the copies of the generator that the store keeps.
struct 美术上下文 {
    卡牌查询 查询;
    字库 字;
    卡底库 卡底;
    std::map<std::string_view, 图条目> 固定;

    explicit 美术上下文(卡牌查询 q) : 查询(std::move(q)) {
        for (const 图条目& 条 : 美术图表()) {
            固定.emplace(条.名, 条);
        }
    }

    std::optional<卡面信息> 查卡(std::string_view 卡名) const {
        const std::string 名(卡名);
        if (auto 信息 = 查询 ? 查询(名) : std::nullopt) {
            return 信息;
        }
        // The traitor's picture is named by the design itself, so it is drawn even before the card data
        // knows the card; it shows no attack or health.
        if (名 == "卖主的叛徒") {
            return 卡面信息{卡牌类别::衍生, true};
        }
        return std::nullopt;
    }

    eng::PicturePtr 卡图(const std::string& 名) {
        struct 后缀 {
            std::string_view 字;
            bool 夜, 单位;
        };
        static constexpr 后缀 kSuffixes[] = {{"异画手牌", true, false},
                                             {"手牌", false, false},
                                             {"异画单位", true, true},
                                             {"单位", false, true}};
        for (const 后缀& s : kSuffixes) {
            const auto 卡名 = 去后缀(名, s.字);
            if (!卡名) {
                continue;
            }
            const auto 信息 = 查卡(*卡名);
            if (!信息) {
                return nullptr;
            }
            return s.单位 ? 画单位图(名, *卡名, *信息, s.夜, 字, 卡底)
                          : 画手牌图(名, *卡名, *信息, s.夜, 字, 卡底);
        }
        return nullptr;
    }

    eng::PicturePtr 生成(const std::string& 名) {
        if (auto it = 固定.find(名); it != 固定.end()) {
            return 画条目(it->second, 字);
        }
        if (const auto 词 = 去前缀(名, "词条/"); 词 && std::ranges::find(k词条表, *词) != std::end(k词条表)) {
            return 画词条图标(名, *词, 字);
        }
        if (const auto 人 = 去前缀(名, "立绘/")) {
            return 画立绘(名, *人, 字);
        }
        if (const auto 鸟 = 去前缀(名, "鸟CG/"); 鸟 && std::ranges::find(k鸟表, *鸟) != std::end(k鸟表)) {
            return 画鸟图(名, *鸟, 字);
        }
        return 卡图(名);
    }
};

} // namespace

std::optional<卡面信息> 按数据库查卡面(const std::string& 名字) {
    const int i = 背景::卡牌索引(名字);
    if (i < 0) {
        return std::nullopt;
    }
    卡面信息 信息;
    信息.法术 = 背景::血量列表[size_t(i)] == 0;
    信息.类别 = 在(背景::草坪, 名字)      ? 卡牌类别::草坪
                : 在(背景::花园, 名字)    ? 卡牌类别::花园
                : 在(背景::中立, 名字)    ? 卡牌类别::中立
                : 在(背景::DIY卡牌, 名字) ? 卡牌类别::DIY
                                          : 卡牌类别::衍生;
    return 信息;
}

void 注册美术资源(eng::Resources& 资源, 卡牌查询 查询) {
    auto 环境 = std::make_shared<美术上下文>(查询);
    资源.add_picture_generator([环境](const std::string& 名) { return 环境->生成(名); });
    注册音效(资源, std::move(查询));
}
