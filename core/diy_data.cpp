// 背景: the player-made card pictures (加载图片存档, 获取DIY手牌图片, 获取DIY单位图片) and 删除所有DIY数据.
#include "core/background.h"
#include "core/diy_picture_names.h"
#include "core/picture_names.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/platform.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {
// The stored entry for card i: the first one not yet taken whose file was made for that card, trying the
// card's own place first; a file named in some other way keeps going by its place. So a block that is
// no longer a card (refused at start-up, or gone) never hands its pictures to the cards after it.
std::string 认领(const std::vector<std::string>& 存, std::vector<bool>& 已取, size_t i, DIY图片种类 种类) {
    const std::string& 名 = 背景::DIY卡牌[i];
    const auto 可取 = [&](size_t j) { return j < 存.size() && !已取[j] && 是这张卡的图片(存[j], 名, 种类); };
    size_t j = 可取(i) ? i : 0;
    while (j < 存.size() && !可取(j)) {
        ++j;
    }
    if (j == 存.size() && i < 存.size() && !已取[i] && 存[i].find(DIY图片标记(种类)) == std::string::npos) {
        j = i;
    }
    if (j == 存.size()) {
        return {};
    }
    已取[j] = true;
    return 存[j];
}

std::vector<std::string> 读图片列表(const eng::Preferences& 偏好, const char* 键, DIY图片种类 种类) {
    const std::string 值 = 偏好.get_string(键);
    // Empty entries stay: they hold the place of a card without a picture.
    const auto 存 = 值.empty() ? std::vector<std::string>{} : 分割(值, ",");
    std::vector<bool> 已取(存.size());
    std::vector<std::string> 列表(背景::DIY卡牌.size());
    for (size_t i = 0; i < 列表.size(); ++i) {
        列表[i] = 认领(存, 已取, i, 种类);
    }
    return 列表;
}

// The lists come from the preference store and the names from player-made cards: only a plain file name
// inside the data folder is ever read or deleted, never a path that climbs out of it.
std::optional<std::string> 数据文件(const std::string& 文件名) {
    const std::filesystem::path p(文件名);
    if (文件名.empty() || p.has_parent_path() || p.filename() != p || 文件名 == "." || 文件名 == ".." ||
        文件名.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    return (std::filesystem::path(eng::App::current().data_dir()) / p).string();
}

// Decoded from the file on every call: pictures change in the editor and there are few of them. A file
// kept before pictures were scaled down at saving is scaled here, so it never costs more than a card's size.
eng::PicturePtr 图片(const std::vector<std::string>& 列表, std::string_view 卡牌名, DIY图片种类 种类) {
    const auto it = std::find(背景::DIY卡牌.begin(), 背景::DIY卡牌.end(), 卡牌名);
    const auto i = size_t(it - 背景::DIY卡牌.begin());
    if (it == 背景::DIY卡牌.end() || i >= 列表.size() || 列表[i].empty()) {
        return nullptr;
    }
    const auto 路径 = 数据文件(列表[i]);
    const auto 字节 = 路径 ? eng::read_file(*路径) : std::nullopt;
    if (!字节) {
        return nullptr;
    }
    const bool 手牌 = 种类 == DIY图片种类::手牌;
    return eng::fit_within(eng::decode_picture(列表[i], 字节->data(), 字节->size()),
                           手牌 ? 卡图像素::手牌宽 : 卡图像素::单位宽, 手牌 ? 卡图像素::手牌高 : 卡图像素::单位高);
}

void 删除图片文件(const std::vector<std::string>& 列表) {
    for (const auto& 文件名 : 列表) {
        if (const auto 路径 = 数据文件(文件名)) {
            eng::remove_file(*路径);
        }
    }
}

void 从图鉴中去掉(eng::Preferences& 偏好, const std::vector<std::string>& 名字) {
    const std::string 图鉴 = 偏好.get_string(偏好键::图鉴);
    if (图鉴.empty()) {
        return;
    }
    auto 各名 = 分割去空(图鉴, "&");
    std::erase_if(各名,
                  [&](const std::string& n) { return std::find(名字.begin(), 名字.end(), n) != 名字.end(); });
    偏好.set_string(偏好键::图鉴, 连接(各名, "&"));
}
} // namespace

void 背景::加载图片存档() {
    const auto& 偏好 = eng::App::current().prefs();
    DIY手牌图片 = 读图片列表(偏好, 偏好键::DIY手牌图片, DIY图片种类::手牌);
    DIY单位图片 = 读图片列表(偏好, 偏好键::DIY单位图片, DIY图片种类::单位);
}

eng::PicturePtr 背景::获取DIY手牌图片(std::string_view 卡牌名) {
    return 图片(DIY手牌图片, 卡牌名, DIY图片种类::手牌);
}

eng::PicturePtr 背景::获取DIY单位图片(std::string_view 卡牌名) {
    return 图片(DIY单位图片, 卡牌名, DIY图片种类::单位);
}

void 背景::删除所有DIY数据() {
    auto& 偏好 = eng::App::current().prefs();
    const auto 名字 = DIY卡牌;
    删除图片文件(DIY手牌图片);
    删除图片文件(DIY单位图片);
    DIY卡牌.clear();
    DIY卡牌效果.clear();
    DIY手牌图片.clear();
    DIY单位图片.clear();
    for (const char* 键 : {偏好键::DIY卡牌, 偏好键::DIY手牌图片, 偏好键::DIY单位图片}) {
        偏好.remove(键);
    }
    从图鉴中去掉(偏好, 名字);
    偏好.save();
}
