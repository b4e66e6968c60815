// Player-made card data on disk: picture lists with gaps, missing files, and the erase of everything.
#include "core/background.h"
#include "core/pref_keys.h"
#include "engine/picture.h"
#include "engine/platform.h"
#include "engine/prefs.h"

#include "core_support.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>

namespace {
using 列表 = std::vector<std::string>;

// The smallest block that registers: all five labels are there and the numbers are integers.
// Health 1 makes the card a unit, since 0 would make it a spell. It holds no comma, so the tests
// can join blocks with commas.
std::string 块(const std::string& 名) {
    return "名字：" + 名 + "\n费用：1\n攻击力：1\n血量：1\n技能：无";
}

// The ASSERT leaves only this helper; the calling test records the failure and runs on. Callers
// that check sizes give each picture its own, so the size tells which file was loaded.
void 存图(const TempDir& 数据, const std::string& 文件, int w, int h) {
    ASSERT_TRUE(eng::save_png(数据.file(文件), w, h, std::vector<uint32_t>(size_t(w) * h, 0xFF3366CCu)));
}

struct 尺寸 {
    int w = 0, h = 0;
    friend bool operator==(尺寸, 尺寸) = default;
};
// A null picture becomes nullopt, so one comparison covers both a missing picture and a wrong one,
// without reading through a null pointer.
std::optional<尺寸> 尺寸之(const eng::PicturePtr& p) {
    return p ? std::optional<尺寸>({p->width(), p->height()}) : std::nullopt;
}
} // namespace

TEST(DiyPictures, ListsWithGapsKeepTheirCardsAcrossAStartUp) {
    TempDir 数据;
    {
        // The block ends this store's life before the application opens its own on the same
        // folder; save() is what carries the lists across.
        eng::Preferences 偏好(数据.path);
        偏好.set_string(偏好键::DIY卡牌, 块("甲") + "," + 块("乙") + "," + 块("丙"));
        // Split at the comma this gives "" for 甲 and the file name for 乙; 丙 has no slot until the
        // start-up pads the list.
        偏好.set_string(偏好键::DIY手牌图片, ",乙_手牌_1.png"); // shorter than the card list
        偏好.set_string(偏好键::DIY单位图片, "甲_单位_1.png,,");
        ASSERT_TRUE(偏好.save());
    }
    存图(数据, "乙_手牌_1.png", 2, 3);
    存图(数据, "甲_单位_1.png", 4, 5);
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    EXPECT_EQ(背景::DIY手牌图片, (列表{"", "乙_手牌_1.png", ""})) << "padded to the number of DIY cards";
    EXPECT_EQ(尺寸之(背景::获取DIY手牌图片("甲")), std::nullopt);
    EXPECT_EQ(尺寸之(背景::获取DIY手牌图片("乙")), (尺寸{2, 3}));
    EXPECT_EQ(尺寸之(背景::获取DIY手牌图片("丙")), std::nullopt);
    EXPECT_EQ(尺寸之(背景::获取DIY单位图片("甲")), (尺寸{4, 5}));
    EXPECT_EQ(尺寸之(背景::获取DIY单位图片("乙")), std::nullopt);
    EXPECT_EQ(尺寸之(背景::获取DIY单位图片("普通僵尸")), std::nullopt) << "not a DIY card";

    // The same running game is asked again, so the lookup has to notice the change on disk and not
    // repeat the 2 by 3 picture it gave above.
    eng::remove_file(数据.file("乙_手牌_1.png"));
    EXPECT_EQ(背景::获取DIY手牌图片("乙"), nullptr) << "a picture whose file is gone is simply not shown";
    ASSERT_TRUE(eng::write_file_atomic(数据.file("乙_手牌_1.png"), "不是图片"));
    EXPECT_EQ(背景::获取DIY手牌图片("乙"), nullptr);
}

TEST(DiyPictures, AFifoOrAFolderInPlaceOfAPictureIsWarnedOfAndNeverWaitedFor) {
    TempDir 数据;
    {
        eng::Preferences 偏好(数据.path);
        偏好.set_string(偏好键::DIY卡牌, 块("甲") + "," + 块("乙"));
        偏好.set_string(偏好键::DIY手牌图片, "甲.png,乙.png");
        ASSERT_TRUE(偏好.save());
    }
    // Opening a pipe for reading normally blocks until a writer appears, which is why the lookup
    // of 甲 below runs inside 限时.
    测试::建管道(数据.file("甲.png"));
    测试::fs::create_directory(数据.file("乙.png"));
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    // Created after the start-up, so the warnings checked below can only come from the two
    // lookups.
    测试::日志记录 日志;
    EXPECT_EQ(测试::限时(数据.file("甲.png"), [] { return 背景::获取DIY手牌图片("甲"); }), nullptr);
    EXPECT_EQ(背景::获取DIY手牌图片("乙"), nullptr);
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, 数据.file("甲.png") + "：是管道"));
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, 数据.file("乙.png") + "：是文件夹"));
}

TEST(DiyPictures, EraseRemovesFilesKeysAndCodexNamesKeepingTheRestInOrder) {
    TempDir 数据;
    {
        eng::Preferences 偏好(数据.path);
        偏好.set_string(偏好键::DIY卡牌, 块("甲") + "," + 块("乙"));
        偏好.set_string(偏好键::DIY手牌图片, "甲_手牌_1.png,");
        偏好.set_string(偏好键::DIY单位图片, "甲_单位_1.png,../外面.png");
        // The empty piece in && and the trailing & are there on purpose: the erase must drop them
        // along with 甲 and 乙, leaving three names joined by single separators.
        偏好.set_string(偏好键::图鉴, "普通僵尸&甲&路障僵尸&&乙&传送&");
        偏好.set_string(偏好键::存档, "1,0,0,0,5,30,甲,乙,丙");
        ASSERT_TRUE(偏好.save());
    }
    for (const char* f : {"甲_手牌_1.png", "甲_单位_1.png"}) {
        存图(数据, f, 1, 1);
    }
    // 乙's unit picture names a file outside the data folder (a damaged or hand-edited store): it is never
    // read or deleted.
    const std::string 外面 = 数据.path + "/../外面.png";
    ASSERT_TRUE(eng::write_file_atomic(外面, "外面的文件"));
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    ASSERT_EQ(背景::DIY卡牌, (列表{"甲", "乙"}));

    EXPECT_EQ(背景::获取DIY单位图片("乙"), nullptr);
    背景::删除所有DIY数据();
    EXPECT_TRUE(eng::file_exists(外面)) << "a path out of the data folder is not followed";
    eng::remove_file(外面);
    EXPECT_FALSE(eng::file_exists(数据.file("甲_手牌_1.png")));
    EXPECT_FALSE(eng::file_exists(数据.file("甲_单位_1.png")));
    EXPECT_TRUE(背景::DIY卡牌.empty());
    EXPECT_TRUE(背景::DIY卡牌效果.empty());
    EXPECT_TRUE(背景::DIY手牌图片.empty() && 背景::DIY单位图片.empty());
    EXPECT_EQ(背景::获取卡牌属性("甲", "技能"), "");
    EXPECT_GE(背景::卡牌索引("甲"), 0) << "the statistics keep the card until the next start";

    // A fresh store reads the folder again, so these checks see what the erase wrote to disk, not
    // just what the running application holds in memory.
    const eng::Preferences 存储(数据.path);
    for (const char* 键 : {偏好键::DIY卡牌, 偏好键::DIY手牌图片, 偏好键::DIY单位图片}) {
        EXPECT_FALSE(存储.has(键)) << 键;
    }
    EXPECT_EQ(存储.get_string(偏好键::图鉴), "普通僵尸&路障僵尸&传送");
    EXPECT_EQ(存储.get_string(偏好键::存档), "1,0,0,0,5,30,甲,乙,丙")
        << "the run is not the erase's business";
}

// The lists were saved while 乙 was a card; now its block no longer registers (a bad number). Its pictures
// must not slide onto 丙, and 丙 keeps its own.
TEST(DiyPictures, ABlockThatNoLongerRegistersNeverHandsItsPicturesToTheCardsAfterIt) {
    TempDir 数据;
    {
        eng::Preferences 偏好(数据.path);
        偏好.set_string(偏好键::DIY卡牌,
                        块("甲") + ",名字：乙\n费用：一\n攻击力：1\n血量：1\n技能：无," + 块("丙"));
        // Slots follow the saved blocks, not the registered cards. 丙 is block 2 but registered
        // card 1, so indexing by registered card would hand it the 2 by 2 picture of 乙 instead of
        // its own 3 by 3.
        偏好.set_string(偏好键::DIY手牌图片, "甲_手牌_1.png,乙_手牌_1.png,丙_手牌_1.png");
        // Only the middle slot is filled, so any unit picture found for 丙 would have to be the 4
        // by 4 one that belongs to 乙.
        偏好.set_string(偏好键::DIY单位图片, ",乙_单位_1.png,");
        ASSERT_TRUE(偏好.save());
    }
    存图(数据, "甲_手牌_1.png", 1, 1);
    存图(数据, "乙_手牌_1.png", 2, 2);
    存图(数据, "丙_手牌_1.png", 3, 3);
    存图(数据, "乙_单位_1.png", 4, 4);
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    ASSERT_EQ(背景::DIY卡牌, (列表{"甲", "丙"}));
    EXPECT_EQ(尺寸之(背景::获取DIY手牌图片("甲")), (尺寸{1, 1}));
    EXPECT_EQ(尺寸之(背景::获取DIY手牌图片("丙")), (尺寸{3, 3}));
    EXPECT_EQ(尺寸之(背景::获取DIY单位图片("丙")), std::nullopt) << "乙's unit picture stays 乙's";
}
