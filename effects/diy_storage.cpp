// DIY存储.
#include "effects/diy_storage.h"

#include "core/background.h"
#include "core/diy_blocks.h"
#include "core/picture_names.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "effects/effect_validator.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/platform.h"
#include "engine/utf8.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace DIY存储 {

namespace {

// Splits the text into the block's rows. A row loses one trailing carriage return, and a row that
// held nothing else is dropped: "a\r\n\r\nb" gives "a" and "b".
DIY块 拆成行(std::string_view 文本) {
    DIY块 块;
    for (auto& 行 : 分割去空(文本, "\n")) {
        if (!行.empty() && 行.back() == '\r') {
            行.pop_back();
        }
        if (!行.empty()) {
            块.push_back(std::move(行));
        }
    }
    return 块;
}

// A name some card already has, built in or player-made, registered or only stored: a second one would
// never be found by the lookups that take the first.
bool 名字已被占用(const std::string& 名字) {
    return 背景::卡牌索引(名字) >= 0 ||
           std::ranges::any_of(背景::DIY卡牌效果, [&](const DIY块& 块) { return 块名字(块) == 名字; });
}

保存结果 拒绝(std::string 原因) {
    保存结果 r;
    r.提示 = "保存失败：" + std::move(原因);
    return r;
}

// Why the block would not come back as a card after a restart, or none.
std::optional<std::string> 无法注册的原因(const DIY块& 块) {
    // The first failing label in this order gives the reason; a missing label and a value that is
    // no integer read the same.
    for (const char* 标签 : {"费用", "攻击力", "血量"}) {
        const auto 值 = 块标签值(块, 标签);
        if (!值 || !解析整数(*值)) {
            return std::string(标签) + "不是整数";
        }
    }
    if (!块标签值(块, "技能")) {
        return std::string("缺少“技能：”一行");
    }
    return std::nullopt;
}

void 存入偏好(std::string_view 文本) {
    auto& 偏好 = eng::App::current().prefs();
    // The blocks share one string with "," between them: "A" followed by a save of "B" becomes
    // "A,B", and the first save adds no comma. 删除 rebuilds the string with the same separator.
    std::string 值 = 偏好.get_string(偏好键::DIY卡牌);
    if (!值.empty()) {
        值 += ",";
    }
    值 += 文本;
    偏好.set_string(偏好键::DIY卡牌, 值);
    偏好.save();
}

// Only sets the value. The caller calls save() afterwards, which lets 删除 change three keys and
// save once.
void 保存图片列表(const char* 键, const std::vector<std::string>& 列表) {
    eng::App::current().prefs().set_string(键, 连接(列表, ","));
}

// The bytes to keep: the file as it is, or scaled down to the size the card draws it at, so a huge picture
// never costs its size again at each start.
std::optional<std::string> 读取图片(const std::string& 路径, DIY图片种类 种类) {
    auto 读 = eng::read_regular_file(路径, 图片上限字节);
    if (!读.bytes) {
        eng::log_warning("图片无法读取：" + (读.problem.empty() ? 路径 : 读.problem));
        return std::nullopt;
    }
    const auto 图 = eng::decode_picture(路径, 读.bytes->data(), 读.bytes->size());
    if (!图) {
        return std::nullopt;
    }
    const bool 手牌 = 种类 == DIY图片种类::手牌;
    const auto 留 = eng::fit_within(图, 手牌 ? 卡图像素::手牌宽 : 卡图像素::单位宽,
                                    手牌 ? 卡图像素::手牌高 : 卡图像素::单位高);
    // The same picture back means it already fits, so the file's own bytes are kept without
    // encoding again. A scaled picture is stored as PNG whatever format was picked.
    if (留 == 图) {
        return std::move(读.bytes);
    }
    std::string png = eng::encode_png(*留);
    return png.empty() ? std::nullopt : std::optional(std::move(png));
}

std::string 无法读取提示(const std::string& 路径) {
    return "图片无法读取：" + eng::valid_utf8(std::filesystem::path(路径).filename().string());
}

} // namespace

保存结果 保存(std::string_view 原文) {
    // The text box keeps these out as they are typed; a pasted text is held to the same rules here.
    const std::string 文本 = 背景::滤掉禁用字符(原文, 背景::DIY禁用字符);
    // The verdict is plain text; "错误" anywhere in it refuses the save, and the verdict itself
    // becomes the reason shown.
    if (const std::string 结论 = 验证语法(文本); 结论.find("错误") != std::string::npos) {
        return 拒绝(结论);
    }
    DIY块 块 = 拆成行(文本);
    const auto 名 = 块名字(块);
    if (!名 || 名->empty()) {
        eng::log_warning("未找到卡牌名字");
        return {保存结果::种类::无名字, {}, {}, -1, false};
    }
    if (名->find_first_of(背景::卡名禁用字符) != std::string::npos) {
        return 拒绝("名字里不能有“,”或“&”");
    }
    if (const auto 原因 = 无法注册的原因(块)) {
        return 拒绝(*原因);
    }
    if (名字已被占用(*名)) {
        return 拒绝("已经有一张叫「" + *名 + "」的卡牌了");
    }
    // Every refusal lies above this line, so a refused block leaves the lists and the store
    // untouched. The parse has to come before the push, which moves 块 away.
    auto 卡 = 解析DIY卡牌(块).卡牌;
    背景::DIY卡牌效果.push_back(std::move(块));
    存入偏好(文本);
    背景::DIY卡牌.push_back(*名);
    // Health decides the kind: above 0 is a unit, anything else is a spell and also joins 背景::法术.
    const bool 是单位 = 卡->血量 > 0;
    背景::添加(卡->名字, 卡->费用, 卡->攻击力, 卡->血量, 卡->技能);
    if (!是单位) {
        背景::法术.push_back(*名);
    }
    // The new card is the last one, and both picture lists grow to reach it with empty names. With
    // three cards before, the index is 3 and the lists get at least 4 entries; the max keeps a
    // longer list from being cut.
    const int 索引 = int(背景::DIY卡牌.size()) - 1;
    背景::DIY手牌图片.resize(std::max(背景::DIY手牌图片.size(), size_t(索引 + 1)));
    背景::DIY单位图片.resize(std::max(背景::DIY单位图片.size(), size_t(索引 + 1)));
    return {保存结果::种类::已保存, {}, *名, 索引, 是单位};
}

long long 当前刻() {
    using namespace std::chrono;
    const auto 现在 = system_clock::now();
    const std::time_t 秒 = system_clock::to_time_t(现在);
    std::tm 本地{};
    localtime_r(&秒, &本地);
    // 0001-01-01 to 1970-01-01 in 100-nanosecond steps.
    constexpr long long k纪元 = 621355968000000000LL;
    const auto 百纳秒 = duration_cast<duration<long long, std::ratio<1, 10000000>>>(现在.time_since_epoch());
    // The zone offset is in seconds, hence the factor: UTC+8 adds 28800 × 10000000 = 288000000000
    // steps.
    return k纪元 + 百纳秒.count() + (long long)本地.tm_gmtoff * 10000000LL;
}

std::optional<std::string> 设置图片(int 索引, DIY图片种类 种类, const std::string& 路径) {
    // An index without a card gets the same message as an unreadable file.
    if (索引 < 0 || size_t(索引) >= 背景::DIY卡牌.size()) {
        return 无法读取提示(路径);
    }
    const auto 字节 = 读取图片(路径, 种类);
    if (!字节) {
        return 无法读取提示(路径);
    }
    const std::string 文件名 = DIY图片文件名(背景::DIY卡牌[size_t(索引)], 种类, 当前刻());
    auto& app = eng::App::current();
    // The file is written before the list names it, so a failed write leaves the card's former
    // picture name in place.
    if (!eng::write_file_atomic((std::filesystem::path(app.data_dir()) / 文件名).string(), *字节)) {
        return "图片无法保存：" + eng::valid_utf8(std::filesystem::path(路径).filename().string());
    }
    const bool 手牌 = 种类 == DIY图片种类::手牌;
    auto& 列表 = 手牌 ? 背景::DIY手牌图片 : 背景::DIY单位图片;
    // The list can be shorter than the card list; it is widened before the index is used.
    列表.resize(std::max(列表.size(), 背景::DIY卡牌.size()));
    列表[size_t(索引)] = 文件名;
    保存图片列表(手牌 ? 偏好键::DIY手牌图片 : 偏好键::DIY单位图片, 列表);
    app.prefs().save();
    return std::nullopt;
}

void 删除(const std::string& 名字) {
    const auto it = std::ranges::find(背景::DIY卡牌, 名字);
    if (it == 背景::DIY卡牌.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator; the picture lists below still need
    // the position.
    const auto i = size_t(it - 背景::DIY卡牌.begin());
    背景::DIY卡牌.erase(it);
    // The block is looked up by name rather than by i, since a stored block need not be registered
    // and the two lists may not line up.
    if (const auto 块 =
            std::ranges::find_if(背景::DIY卡牌效果, [&](const DIY块& b) { return 块名字(b) == 名字; });
        块 != 背景::DIY卡牌效果.end()) {
        背景::DIY卡牌效果.erase(块);
    }
    for (auto* 列表 : {&背景::DIY手牌图片, &背景::DIY单位图片}) {
        // Erasing the entry shifts the later ones along with their cards: with card 1 of 0 to 2
        // gone, picture 2 becomes picture 1. A list too short to reach i has nothing to remove.
        if (i < 列表->size()) {
            列表->erase(列表->begin() + long(i));
        }
    }
    // The stored text is rebuilt from the blocks that remain, rows joined by line breaks and
    // blocks by commas, instead of cutting the card out of the old string.
    std::vector<std::string> 各块;
    for (const auto& 块 : 背景::DIY卡牌效果) {
        各块.push_back(连接(块, "\n"));
    }
    auto& 偏好 = eng::App::current().prefs();
    偏好.set_string(偏好键::DIY卡牌, 连接(各块, ","));
    保存图片列表(偏好键::DIY手牌图片, 背景::DIY手牌图片);
    保存图片列表(偏好键::DIY单位图片, 背景::DIY单位图片);
    偏好.save();
}

} // namespace DIY存储
