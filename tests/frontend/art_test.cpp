// The generated art and sound: every name the game loads is answered, pictures are the same for the same
// name, files in the asset folder win, every card's doodle paints inside its box, and the pictures kept in
// the data folder are the ones the next run shows.
#include "core/background.h"
#include "core/card_data_file.h"
#include "engine/picture.h"
#include "engine/picture_file_cache.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/art_cache.h"
#include "frontend/art_catalog.h"
#include "frontend/art_emblem.h"
#include "frontend/sound.h"
#include "tests/core/core_support.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error, so callers need their own check on the content.
std::string 读(const std::string& 文件) {
    std::ifstream in(std::string(PD_SOURCE_DIR) + "/assets/" + 文件, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The cards of the shipped card data file, read with the game's own parser.
const std::vector<卡牌行>& 卡牌() {
    // Parsed once, on first use, and shared by the tests. A parse error is therefore reported in
    // whichever test asks first.
    static const std::vector<卡牌行> 卡 = [] {
        auto 数据 = 解析卡牌数据(读("卡牌数据文件.txt"));
        EXPECT_FALSE(数据.错误) << 数据.错误->文字();
        return 数据.卡牌;
    }();
    return 卡;
}

// A query over the data file alone, so these tests do not depend on the start-up having run.
std::optional<卡面信息> 查文件(const std::string& 名) {
    for (const 卡牌行& 卡 : 卡牌()) {
        if (卡.名字 == 名) {
            // Every card is given the same class; only the spell flag comes from the data, where
            // zero 血量 marks a spell. Tests that care about the class use another query.
            return 卡面信息{卡牌类别::衍生, 卡.血量 == 0};
        }
    }
    return std::nullopt;
}

uint64_t 像素指纹(const eng::Picture& p) {
    // Each pixel is mixed in before the multiplication, so order counts as well as value. Width
    // and height go in last, to tell apart equal pixels laid out in different shapes.
    uint64_t h = 1469598103934665603ull;
    for (const uint32_t v : p.pixels()) {
        h = (h ^ v) * 1099511628211ull;
    }
    return h ^ uint64_t(p.width()) << 32 ^ uint64_t(p.height());
}

// Names that the rules ask for directly, written out here because they cannot be derived from the
// card or dialogue files. A new fixed name has to be added by hand to be covered.
std::vector<std::string> 规则所用图名() {
    std::vector<std::string> 名{
        "子弹/豌豆子弹", "子弹/黄油子弹", "子弹/卷心菜子弹", "子弹/西瓜子弹", "土豆爆炸！", "战斗",
        "随机事件",      "商店",          "新增卡牌",        "变身茄子",      "沉默乐团",   "黑森林",
        "强欲之壶",      "魔弹射手",      "科技研发",        "天童爱丽丝",    "宝石商石榴", "巨型坚果",
        "白夜",          "纸片",          "敌方手牌",        "卖主的叛徒手牌"};
    for (const char* n :
         {图名::敌方格子, 图名::前线格子, 图名::支援线格子, 图名::铃铛,       图名::我方本体,
          图名::敌方本体, 图名::费用,     图名::箭头,       图名::指向,       图名::打勾,
          图名::遮罩,     图名::转场,     图名::查看按钮,   图名::桌面,       图名::底色,
          图名::标题,     图名::标题按钮, 图名::离开按钮,   图名::设置选项,   图名::导入导出按钮,
          图名::清空按钮, 图名::开始按钮, 图名::卡组按钮,   图名::空初始卡组, 图名::事件选项,
          图名::店员,     图名::气泡,     图名::提示框,     图名::更新日志,   图名::白夜特效}) {
        名.emplace_back(n);
    }
    for (int i = 0; i < 4; ++i) {
        名.push_back("初始卡组/" + std::to_string(i));
        名.emplace_back(图名::后续卡组[i]);
    }
    for (const char* 鸟 : {"小鸟", "大鸟", "高鸟", "黑森林的入口", "终末鸟"}) {
        名.push_back(std::string("鸟CG/") + 鸟);
    }
    for (const char* 词 : {"闪击", "钻地龙",   "光能", "狂热", "致命",     "游击", "固有", "奇巧", "独一无二",
                           "投掷", "双重打击", "打出", "亡语", "回合开始", "抽取", "受击", "暴怒", "龙吼",
                           "流放", "召唤",     "离场", "变形", "魅惑",     "发现", "复制", "前线", "黄油"}) {
        名.push_back(std::string("词条/") + 词);
    }
    return 名;
}

// Collects the names that resolve to nothing, in the order given. It only resolves names and draws
// no picture, so long lists stay cheap.
std::vector<std::string> 未解析(const std::vector<std::string>& 名们, const 卡牌查询& 查询) {
    std::vector<std::string> 缺;
    for (const std::string& 名 : 名们) {
        if (!美术::解析图名(名, 查询)) {
            缺.push_back(名);
        }
    }
    return 缺;
}

// An empty list gives an empty string, so comparing with "" passes when nothing is missing and
// otherwise prints the missing names.
std::string 列出(const std::vector<std::string>& 名们) {
    std::string s;
    for (const std::string& n : 名们) {
        s += n + " ";
    }
    return s;
}

TEST(美术, 游戏按名加载的每张图都有画法) {
    std::vector<std::string> 名们 = 规则所用图名();
    // Speakers come from the dialogue file itself, so a new speaker without a portrait fails here
    // without any change to the test.
    for (const std::string& 人 : 美术::对话说话者(读("对话文件.txt"))) {
        名们.push_back("立绘/" + 人);
    }
    for (const 卡牌行& 卡 : 卡牌()) {
        // Each card is shown both in the hand and on the board, and the two forms are looked up
        // under separate suffixes.
        名们.push_back(卡.名字 + "手牌");
        名们.push_back(卡.名字 + "单位");
    }
    for (const std::string& 名 : 背景::异画数组) {
        名们.push_back(名 + "异画手牌");
        名们.push_back(名 + "异画单位");
    }
    // Guards against an empty or cut-off card file, with which the loops above would add few names
    // and the check below would prove little.
    ASSERT_GT(卡牌().size(), 150u);
    EXPECT_EQ(列出(未解析(名们, 查文件)), "");
}

TEST(美术, 不认识的名字没有图) {
    // Mixes unknown names, known prefixes with an unknown rest, and prefixes or suffixes with no
    // name at all, such as "立绘/" and "手牌".
    const std::vector<std::string> 名们{"不存在的图",  "不存在的卡手牌", "不存在的卡单位",
                                        "词条/不存在", "鸟CG/麻雀",      "立绘/",
                                        "手牌",        "异画手牌",       ""};
    // The lambda runs only when the check fails, and then lists the names that were wrongly
    // answered.
    EXPECT_EQ(未解析(名们, 查文件).size(), 名们.size()) << "answered: " << [&] {
        std::vector<std::string> 答;
        for (const auto& n : 名们) {
            if (美术::解析图名(n, 查文件)) {
                答.push_back(n);
            }
        }
        return 列出(答);
    }();
    eng::World 世界(fs::temp_directory_path().string());
    注册美术资源(世界.resources(), 查文件);
    EXPECT_EQ(世界.resources().picture("不存在的卡手牌"), nullptr);
}

TEST(美术, 同名的图每次都一样且各卡不同) {
    const std::vector<std::string> 名们{"普通僵尸手牌", "豌豆射手单位", "词条/光能", "打勾"};
    std::vector<uint64_t> 第一次;
    for (int 次 = 0; 次 < 2; ++次) {
        // A new store each time, so nothing comes from the cache.
        eng::World 世界(fs::temp_directory_path().string());
        注册美术资源(世界.resources(), 查文件);
        for (size_t i = 0; i < 名们.size(); ++i) {
            const auto p = 世界.resources().picture(名们[i]);
            ASSERT_NE(p, nullptr) << 名们[i];
            EXPECT_EQ(p->name(), 名们[i]);
            if (次 == 0) {
                // The first pass records the fingerprints and the second compares against them by
                // index, so both must walk the names in the same order.
                第一次.push_back(像素指纹(*p));
            } else {
                EXPECT_EQ(像素指纹(*p), 第一次[i]) << 名们[i];
            }
        }
    }
    // Compares each pair once. Equal fingerprints would mean that two different names share a
    // picture.
    for (size_t i = 0; i < 第一次.size(); ++i) {
        for (size_t j = i + 1; j < 第一次.size(); ++j) {
            EXPECT_NE(第一次[i], 第一次[j]) << 名们[i] << " / " << 名们[j];
        }
    }
}

TEST(美术, 资源文件优先于生成的图) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path 目录 = fs::temp_directory_path() / ("art_override_" + std::to_string(::getpid()));
    fs::create_directories(目录 / "pictures");
    // Four opaque red pixels for a 2 by 2 image: red is in the lowest byte and alpha in the
    // highest.
    const std::vector<uint32_t> 红(4, 0xFF0000FFu);
    ASSERT_TRUE(eng::save_png((目录 / "pictures" / "打勾.png").string(), 2, 2, 红));
    {
        // The inner block ends the world's life before the folder it was given is removed.
        eng::World 世界(目录.string());
        注册美术资源(世界.resources(), 查文件);
        const auto 文件图 = 世界.resources().picture(图名::打勾);
        ASSERT_NE(文件图, nullptr);
        // A width of 2 can only come from the file written above.
        EXPECT_EQ(文件图->width(), 2);
        EXPECT_EQ(文件图->pixels()[0], 0xFF0000FFu);
        // The folder has no file of this name, so the store falls back to the generated picture,
        // 30 pixels wide.
        const auto 生成图 = 世界.resources().picture("子弹/豌豆子弹");
        ASSERT_NE(生成图, nullptr);
        EXPECT_EQ(生成图->width(), 30);
    }
    fs::remove_all(目录);
}

TEST(美术, 卡框颜色随卡池) {
    // One card for each case checked below; "传送", with zeros in its third and fourth fields, is
    // the spell. The call returns an error on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(背景::载入卡牌数据(
        "普通僵尸,1,1,1,僵尸\n向日葵,1,0,2,光能\n小鸟,1,1,1,鸟\n使徒,1,1,1,衍生\n传送,1,0,0,法术\n"));
    // The pools decide the class of a card, so they have to be built from the loaded data before
    // the lookups.
    背景::构建卡池();
    EXPECT_EQ(按数据库查卡面("普通僵尸")->类别, 卡牌类别::草坪);
    EXPECT_EQ(按数据库查卡面("向日葵")->类别, 卡牌类别::花园);
    EXPECT_EQ(按数据库查卡面("小鸟")->类别, 卡牌类别::中立);
    EXPECT_EQ(按数据库查卡面("使徒")->类别, 卡牌类别::衍生);
    EXPECT_TRUE(按数据库查卡面("传送")->法术);
    EXPECT_FALSE(按数据库查卡面("普通僵尸")->法术);
    EXPECT_FALSE(按数据库查卡面("不存在"));

    eng::World 世界(fs::temp_directory_path().string());
    // Registered without a query of its own, unlike in the other tests, so the frames follow the
    // card data loaded above.
    注册美术资源(世界.resources());
    const auto 草 = 世界.resources().picture("普通僵尸手牌"), 花 = 世界.resources().picture("向日葵手牌");
    ASSERT_TRUE(草 && 花);
    // A pixel in the frame band on the left edge, half way down: grey-green on 草坪, leaf green on 花园.
    auto 绿度 = [](const eng::Picture& p) {
        // Green sits in the second byte and red in the lowest. Their difference is near zero for
        // grey and grows as the colour turns green.
        const uint32_t v = p.pixels()[size_t(312) * size_t(p.width()) + 24];
        return int((v >> 8) & 255) - int(v & 255);
    };
    EXPECT_GT(绿度(*花), 绿度(*草) + 20);
    // The cards were loaded into state shared with other tests, so it is cleared before the next
    // one runs.
    测试::清空背景();
}

TEST(美术, 每张卡的徽记都画在小框里) {
    美术::字库 字;
    for (const 卡牌行& 卡 : 卡牌()) {
        美术::画布 布(48, 48);
        // Seeded from the card's name, so a card that fails here fails the same way on each run.
        美术::画笔 笔(布, 美术::名字哈希(卡.名字), 0.2f);
        // A card without an emblem of its own gets a seal with the first character of its name, so
        // either way something should be painted.
        if (!美术::画徽记(笔, 卡.名字, {24, 24}, 16, 卡.血量 == 0)) {
            美术::画印章(笔, 字, 美术::首字(卡.名字), {24, 24}, 30, 0.1f);
        }
        // Sums the alpha over all 2304 pixels. A blank box gives 0, and the threshold also rejects
        // a few stray dots.
        float 墨 = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                墨 += 布.取(x, y).a;
            }
        }
        EXPECT_GT(墨, 20.f) << 卡.名字;
    }
}

TEST(美术, 不画也知道图有多大) {
    const std::vector<std::string> 名们{图名::桌面,  图名::转场,  图名::标题按钮, "词条/光能",
                                        "立绘/村民", "鸟CG/小鸟", "普通僵尸手牌", "豌豆射手单位"};
    eng::World 世界(fs::temp_directory_path().string());
    注册美术资源(世界.resources(), 查文件);
    for (const std::string& 名 : 名们) {
        SCOPED_TRACE(名);
        // Computes the size from the name alone; it has to match the drawn picture, or a layout
        // made beforehand would shift once the picture arrives.
        const auto 幅 = 美术::画幅(名, 查文件);
        const auto 图 = 世界.resources().picture(名);
        ASSERT_TRUE(幅 && 图);
        EXPECT_NEAR(幅->x, 图->world_width(), 1e-4f);
        EXPECT_NEAR(幅->y, 图->world_height(), 1e-4f);
    }
    // The sheets drawn with fewer pixels still cover the whole view.
    for (const char* 名 : {图名::桌面, 图名::转场}) {
        // The view is 10 units high, and 10 * 16 / 9 gives the width of 17.78.
        EXPECT_NEAR(美术::画幅(名, 查文件)->x, 17.78f, 1e-3f) << 名;
        EXPECT_NEAR(美术::画幅(名, 查文件)->y, 10.f, 1e-3f) << 名;
    }
    EXPECT_FALSE(美术::画幅("不存在的图", 查文件));
}

// How many pictures are kept under the data folder.
size_t 存下的图(const std::string& 数据目录) {
    size_t n = 0;
    std::error_code ec;
    // The error code form does not throw: a cache folder that was never made counts as zero
    // pictures.
    for (const auto& e : fs::recursive_directory_iterator(fs::path(数据目录) / "picture-cache", ec)) {
        n += e.path().extension() == ".pic";
    }
    return n;
}

// What a store registered as the game does, over the given data folder, shows for the name.
uint64_t 下次运行所见(const std::string& 数据目录, const std::string& 名, const 卡牌查询& 查询 = 查文件) {
    // A new world on each call starts with nothing in memory, so only the data folder can carry a
    // picture from one call to the next. A missing picture gives 0.
    eng::World 世界(fs::temp_directory_path().string());
    注册美术资源(世界.resources(), 查询, 数据目录);
    const auto 图 = 世界.resources().picture(名);
    return 图 ? 像素指纹(*图) : 0;
}

TEST(美术, 画得慢的图存在数据文件夹里下次读回) {
    TempDir 目录;
    const uint64_t 画的 = 下次运行所见(目录.path, 图名::标题);
    美术::字库 字;
    // Opened on the same folder and art version as the game's own cache, so that file_for() points
    // at the very file the first run wrote.
    eng::PictureFileCache 盘(目录.file("picture-cache"), 美术::美术版本(字));
    const std::string 键 = 美术::缓存键(图名::标题, *美术::解析图名(图名::标题, 查文件));
    ASSERT_TRUE(fs::exists(盘.file_for(键))) << "the title takes long to draw, so it is kept";
    EXPECT_EQ(下次运行所见(目录.path, 图名::标题), 画的);

    // What the next run shows is the file: another picture put there in its place is what it shows.
    const eng::Picture 红(图名::标题, 2, 2, std::vector<uint32_t>(4, 0xFF0000FFu));
    // Two red pixels by two under the title's key: drawing could never produce them, so seeing
    // them proves that the file was read.
    ASSERT_TRUE(盘.store(键, 红));
    EXPECT_EQ(下次运行所见(目录.path, 图名::标题), 像素指纹(红));

    // A broken file is drawn again and kept anew.
    ASSERT_TRUE(eng::write_file_atomic(盘.file_for(键), "坏了"));
    {
        测试::日志记录 日志;
        EXPECT_EQ(下次运行所见(目录.path, 图名::标题), 画的);
        // The damage must be reported with the file's path and still cost no more than a redraw.
        EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, 盘.file_for(键)));
    }
    // Loaded straight from disk, to show that the redrawn picture replaced the broken file and was
    // not just kept in memory.
    ASSERT_NE(盘.load(键, 图名::标题), nullptr);
    EXPECT_EQ(像素指纹(*盘.load(键, 图名::标题)), 画的);
}

TEST(美术, 卡换了卡池就不读旧卡池的图) {
    TempDir 目录;
    // Makes a query that knows a single card and reports it under the given class, so the class is
    // all that changes between runs.
    auto 查为 = [](卡牌类别 类别) {
        return [类别](const std::string& 名) -> std::optional<卡面信息> {
            return 名 == "普通僵尸" ? std::optional(卡面信息{类别, false}) : std::nullopt;
        };
    };
    const uint64_t 草 = 下次运行所见(目录.path, "普通僵尸手牌", 查为(卡牌类别::草坪));
    ASSERT_EQ(存下的图(目录.path), 1u) << "the card with its sheet is worth keeping";
    EXPECT_EQ(下次运行所见(目录.path, "普通僵尸手牌", 查为(卡牌类别::草坪)), 草);
    // Same name and same folder, but another class: a cache keyed by the name alone would return
    // the old frame here.
    const uint64_t 花 = 下次运行所见(目录.path, "普通僵尸手牌", 查为(卡牌类别::花园));
    EXPECT_NE(花, 草);
    EXPECT_EQ(花, 下次运行所见("", "普通僵尸手牌", 查为(卡牌类别::花园))) << "as drawn without any kept file";
}

TEST(音效, 每个音效都有安静的声音) {
    eng::World 世界(fs::temp_directory_path().string());
    注册美术资源(世界.resources(), 查文件);
    std::vector<std::string> 名们;
    for (const std::string_view n : 音效清单()) {
        // rfind with position 0 tests for a prefix. Music is left out because it has its own test
        // with a lower limit on loudness.
        if (n.rfind("音乐/", 0) != 0) {
            名们.emplace_back(n);
        }
    }
    // Names put together from a speaker or a card, added by hand to those from the list.
    名们.insert(名们.end(), {"说话音效/村民", "普通僵尸亡语"});
    for (const std::string& 名 : 名们) {
        const auto s = 世界.resources().sound(名);
        ASSERT_NE(s, nullptr) << 名;
        ASSERT_FALSE(s->samples.empty()) << 名;
        float 峰 = 0;
        for (const float v : s->samples) {
            // Has to be checked for each sample: std::max keeps the old peak when compared with
            // NaN, so a broken sample would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(v)) << 名;
            峰 = std::max(峰, std::abs(v));
        }
        // The lower bound rejects silence, the upper one keeps effects from drowning out the rest.
        EXPECT_GT(峰, 0.05f) << 名;
        EXPECT_LE(峰, 0.35f) << 名;
    }
    EXPECT_EQ(世界.resources().sound("不存在的卡亡语"), nullptr);
    EXPECT_EQ(世界.resources().sound("不存在的音效"), nullptr);
}

TEST(音效, 乐曲是首尾相接的整小节) {
    eng::World 世界(fs::temp_directory_path().string());
    注册美术资源(世界.resources(), 查文件);
    // Each piece with its tempo in beats per minute, from which the length of a bar is worked out
    // below.
    const std::pair<const char*, double> 曲们[] = {
        {音名::标题音乐, 84}, {音名::战斗音乐, 112}, {音名::终末鸟音乐, 54}};
    for (const auto& [名, 拍速] : 曲们) {
        const auto s = 世界.resources().sound(名);
        ASSERT_NE(s, nullptr) << 名;
        const auto& v = s->samples;
        // Four beats to a bar at 44100 samples a second: at tempo 84 that is 4 * 60 / 84 * 44100 =
        // 126000 samples.
        const double 小节 = 4 * 60.0 / 拍速 * 44100;
        const double 余 = std::fmod(double(v.size()), 小节);
        // A piece slightly short of a whole bar leaves a remainder close to a full bar, so the
        // distance is taken to the nearer side. Up to 16 samples of rounding are allowed.
        EXPECT_LT(std::min(余, 小节 - 余), 8 * 2.0) << 名;
        // The seam is no bigger a step than any other: the notes that ring past the end were folded back.
        float 最大步 = 0, 峰 = 0;
        for (size_t i = 1; i < v.size(); ++i) {
            最大步 = std::max(最大步, std::abs(v[i] - v[i - 1]));
            峰 = std::max(峰, std::abs(v[i]));
        }
        // When looped, the last sample is followed by the first, so a jump larger than those
        // inside the piece would be heard as a click.
        EXPECT_LE(std::abs(v.front() - v.back()), 最大步) << 名;
        EXPECT_LE(峰, 0.25f) << 名;
    }
}

} // namespace
