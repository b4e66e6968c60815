// The picture generator: answers every name the game loads with a painter (see art.h).
#include "frontend/art.h"

#include "core/background.h"
#include "engine/picture_file_cache.h"
#include "engine/resources.h"
#include "frontend/art_cache.h"
#include "frontend/art_catalog.h"
#include "frontend/art_painters.h"
#include "frontend/sound.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

using namespace 美术;

bool 在(const std::vector<std::string>& 列表, const std::string& 名) {
    return std::find(列表.begin(), 列表.end(), 名) != 列表.end();
}

// Everything one resource store's generator holds: the card query, the opened fonts, the cached card
// sheets and the pictures kept on disk. Shared by the copies of the generator that the store keeps.
struct 美术上下文 {
    卡牌查询 查询;
    std::string 缓存目录; // empty: nothing is kept on disk
    字库 字;
    卡底库 卡底;
    std::optional<eng::PictureFileCache> 盘;

    eng::PicturePtr 生成(const std::string& 名) {
        const auto 任务 = 解析图名(名, 查询);
        if (!任务) {
            return nullptr;
        }
        const std::string 键 = 缓存键(名, *任务);
        if (eng::PictureFileCache* c = 缓存()) {
            if (eng::PicturePtr p = c->load(键, 名)) {
                return p;
            }
        }
        const auto 起 = 本线程用时();
        eng::PicturePtr p = 画(名, *任务);
        if (eng::PictureFileCache* c = 缓存(); c && p && 值得保存(本线程用时() - 起, *p)) {
            c->store(键, *p);
        }
        return p;
    }

  private:
    // Opened on the first picture: the version asks fontconfig for the fonts, which a run that draws
    // nothing should not wait for.
    eng::PictureFileCache* 缓存() {
        if (!盘 && !缓存目录.empty()) {
            盘.emplace(缓存目录, 美术版本(字));
        }
        return 盘 ? &*盘 : nullptr;
    }

    eng::PicturePtr 画(const std::string& 名, const 图任务& 任务) {
        switch (任务.种) {
        case 图任务::类::固定:
            return 画条目(*任务.条, 字);
        case 图任务::类::词条:
            return 画词条图标(名, 任务.参数, 字);
        case 图任务::类::立绘:
            return 画立绘(名, 任务.参数, 字);
        case 图任务::类::鸟:
            return 画鸟图(名, 任务.参数, 字);
        case 图任务::类::手牌:
            return 画手牌图(名, 任务.参数, 任务.信息, 任务.夜, 字, 卡底);
        case 图任务::类::提示框:
            return 画提示框(名, 任务.宽, 任务.高);
        case 图任务::类::单位:
            break;
        }
        return 画单位图(名, 任务.参数, 任务.信息, 任务.夜, 字, 卡底);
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

void 注册美术资源(eng::Resources& 资源, 卡牌查询 查询, const std::string& 数据目录) {
    auto 环境 = std::make_shared<美术上下文>();
    环境->查询 = 查询;
    if (!数据目录.empty()) {
        环境->缓存目录 = (std::filesystem::path(数据目录) / "picture-cache").string();
    }
    资源.add_picture_generator([环境](const std::string& 名) { return 环境->生成(名); });
    注册音效(资源, std::move(查询));
}
