// The card editor on the real DIY list: saving walks the picture steps, refused blocks store nothing,
// card names never write outside the data folder, the picker refuses what is no usable picture, a
// dropped file is picked, and a deletion keeps the other cards' blocks and pictures across a restart.
#include "core/diy_picture_names.h"
#include "effects/diy_editor.h"
#include "effects/diy_list.h"
#include "effects/diy_storage.h"
#include "effects/picture_picker.h"
#include "tests/decks/decks_support.h"
#include "tests/support/screenshot.h"

#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The block has six lines and no closing newline or comma, so the store can be compared with
// blocks built here. Health 0 together with a "法术：" line makes the card a spell; the defaults make
// a unit with health 2.
std::string 卡块(const std::string& 名, int 血量 = 2, const std::string& 效果 = "打出：抽牌 1") {
    return "名字：" + 名 + "\n费用：1\n攻击力：1\n血量：" + std::to_string(血量) + "\n技能：测试\n" + 效果;
}

class DiyEditor : public 测试::卡组夹具 {
  protected:
    void 打开列表() {
        世界().load_scene("DIY卡牌");
        帧(3);
    }
    // The reference holds only while the editor is open. Once a step may have closed it, ask
    // 找卡牌编辑器 again, which gives null when there is none.
    编辑卡牌效果& 打开编辑器() {
        点击({0, -4});
        编辑卡牌效果* e = 找卡牌编辑器(世界());
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // Null when no picker is open. It is looked up afresh for every step, so no pointer is carried
    // from one picture step to the next.
    图片选择器* 选择器() {
        const auto 全部 = 世界().find_all<图片选择器>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    void 输入(const std::string& 文本) {
        世界().input().push(eng::InputEvent::typed(文本));
        帧(2);
    }
    // Typed, saved, and each picture step answered with the file of that step (empty: cancelled).
    void 新建(const std::string& 块, const std::vector<std::string>& 图片 = {}) {
        编辑卡牌效果& e = 打开编辑器();
        输入(块);
        // The text must have been taken in by the frames of 输入 before this call, which checks it
        // and moves on to the hand picture.
        e.当输入结束();
        帧();
        // A list shorter than the card's steps leaves the editor waiting: no file stops it at the
        // hand picture, one file stops a unit at the unit picture, and the test carries on from
        // there.
        for (const auto& 文件 : 图片) {
            ASSERT_NE(选择器(), nullptr);
            if (文件.empty()) {
                选择器()->取消();
            } else {
                选择器()->选中(文件);
                选择器()->确认();
            }
            帧();
        }
    }
    // Picked from a folder of their own inside the test's folder.
    std::string 源(const std::string& 名) {
        fs::create_directories(目录.file("源"));
        return 目录.file("源/" + 名);
    }
    std::string 存图(const std::string& 名, int w, int h) {
        const std::string 路径 = 源(名);
        // The pixels are all one colour; it is the width and height that tell the pictures apart
        // when a test reads them back.
        EXPECT_TRUE(eng::save_png(路径, w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0xFF3366CCu)));
        return 路径;
    }
    std::vector<std::string> 列() {
        return 找DIY卡牌列表(世界())->导出()["列"].get<std::vector<std::string>>();
    }
};

TEST_F(DiyEditor, TheLeaveButtonCoversNoPartOfTheFirstCardsCost) {
    启动([](eng::Preferences& 偏好) { 偏好.set_string(偏好键::DIY卡牌, 卡块("纸鹤")); }, true);
    打开列表();
    帧(120);
    const auto 列 = 角色卡牌(世界(), 牌克隆体::图鉴);
    ASSERT_EQ(列.size(), 1u);
    const eng::GameObject* 钮 = 世界().find("离开按钮");
    ASSERT_NE(钮, nullptr);
    const float 钮右 = 钮->transform.position().x +
                       钮->get<eng::SpriteRenderer>()->world_size().x * 钮->transform.lossy_scale().x / 2;
    const eng::TextLabel& 费 = *列[0]->费用文字;
    // The cost disc is 0.4 units in radius on the card, at the list's scale of 0.6.
    EXPECT_GT(费.object().transform.position().x - 0.4f * 0.6f, 钮右);
}

// A player's round picture stays round: it fills the card's picture box as far as its proportions allow,
// over the card's own face, whose paper keeps the name and the text readable.
TEST_F(DiyEditor, APlayersPictureKeepsItsProportionsInThePictureBoxOverTheCardsFace) {
    constexpr int 边 = 64;
    std::vector<uint32_t> 圆(size_t(边 * 边), 0);
    for (int y = 0; y < 边; ++y) {
        for (int x = 0; x < 边; ++x) {
            const int dx = 2 * x + 1 - 边, dy = 2 * y + 1 - 边;
            圆[size_t(y * 边 + x)] = dx * dx + dy * dy < 边 * 边 ? 0xFF2233DDu : 0;
        }
    }
    ASSERT_TRUE(eng::save_png(源("圆.png"), 边, 边, 圆));
    启动({}, true);
    打开列表();
    新建(卡块("圆脸"), {源("圆.png"), ""});
    帧(120);
    const auto 列 = 角色卡牌(世界(), 牌克隆体::图鉴);
    ASSERT_EQ(列.size(), 1u);
    const 牌克隆体& 卡 = *列[0];
    ASSERT_NE(卡.自绘图, nullptr);
    EXPECT_TRUE(卡.自绘图->enabled);
    ASSERT_TRUE(卡.自绘图->picture && 背景::获取DIY手牌图片("圆脸"));
    EXPECT_EQ(卡.自绘图->picture->name(), 背景::获取DIY手牌图片("圆脸")->name());
    const eng::Vec3 缩 = 卡.自绘图->object().transform.local_scale;
    const eng::Vec2 尺 = 卡.自绘图->size;
    EXPECT_FLOAT_EQ(尺.x * 缩.x, 尺.y * 缩.y) << "a square picture stays square";
    EXPECT_FLOAT_EQ(缩.y, 1) << "as tall as the box";
    EXPECT_LT(尺.x * 缩.x, 卡.SR->size.x) << "inside the card";
    EXPECT_EQ(卡.SR->picture ? 卡.SR->picture->name() : "", "圆脸手牌") << "the card's own face under it";
    测试::拍进构建目录(*app, "diy_card_picture.png");
}

TEST_F(DiyEditor, SavingAUnitWalksBothPicturesAndASpellOnlyTheHandPicture) {
    启动();
    打开列表();
    编辑卡牌效果& e = 打开编辑器();
    输入(卡块("单位甲"));
    e.当输入结束();
    EXPECT_EQ(e.导出()["步骤"], "手牌图");
    // Cancelling counts as an answer: the step ends without a picture and the card is still saved.
    选择器()->取消();
    帧();
    EXPECT_EQ(e.导出()["步骤"], "单位图");
    选择器()->取消();
    帧();
    EXPECT_EQ(找卡牌编辑器(世界()), nullptr) << "the finish closes the editor";

    编辑卡牌效果& s = 打开编辑器();
    输入(卡块("法术乙", 0, "法术：抽牌 2"));
    s.当输入结束();
    EXPECT_EQ(s.导出()["步骤"], "手牌图");
    选择器()->取消();
    帧();
    EXPECT_EQ(找卡牌编辑器(世界()), nullptr) << "a spell has no unit picture to pick";
    EXPECT_EQ(列(), (std::vector<std::string>{"单位甲", "法术乙"}));
    帧();
    EXPECT_EQ(列表视图::状态.瀑布流数量, 2) << "the redrawn list scrolls as far as its cards";
    EXPECT_EQ(背景::查卡牌数值("单位甲").血量, 2) << "registered at once";
    EXPECT_NE(std::ranges::find(背景::法术, "法术乙"), 背景::法术.end());
}

// Typed or pasted, every character stays but the separators of the store: "," anywhere, "&" in the name.
TEST_F(DiyEditor, TypedAndPastedTextKeepsEveryCharacterButTheStoresSeparators) {
    启动();
    打开列表();
    编辑卡牌效果& e = 打开编辑器();
    输入("名字：本&甲,\n");
    // Only the comma goes from this line, because "&" is dropped in the name alone: "书,本&册"
    // arrives as "书本&册", while the typed "本&甲," became "本甲".
    eng::set_clipboard_text("技能：书,本&册");
    for (auto k : {eng::Key::LeftCtrl, eng::Key::V}) {
        世界().input().push(eng::InputEvent::key_press(k));
    }
    帧();
    for (auto k : {eng::Key::V, eng::Key::LeftCtrl}) {
        世界().input().push(eng::InputEvent::key_release(k));
    }
    帧(2);
    EXPECT_EQ(e.文本(), "名字：本甲\n技能：书本&册");
    // The cursor counts characters, not bytes: the text above has 13 characters in 35 bytes of
    // UTF-8.
    EXPECT_EQ(e.光标(), 字符数(e.文本()));
}

TEST_F(DiyEditor, RefusedBlocksStoreNothingAndSayWhy) {
    启动();
    打开列表();
    新建(卡块("已有"), {"", ""});
    const std::string 存前 = app->prefs().get_string(偏好键::DIY卡牌);
    struct 例 {
        std::string 块;
        std::string 提示;
    };
    const 例 表[] = {
        {"名字：缺费\n攻击力：1\n血量：1\n技能：无", "保存失败：费用不是整数"},
        {"名字：坏攻\n费用：1\n攻击力：一\n血量：1\n技能：无", "保存失败：攻击力不是整数"},
        {"名字：大血\n费用：1\n攻击力：1\n血量：4294967296\n技能：无", "保存失败：血量不是整数"},
        {"名字：无技\n费用：1\n攻击力：1\n血量：1", "保存失败：缺少“技能：”一行"},
        {卡块("坚果"), "保存失败：已经有一张叫「坚果」的卡牌了"},
        {卡块("已有"), "保存失败：已经有一张叫「已有」的卡牌了"},
        {卡块("错效", 1, "打出：飞 1"), "保存失败：错误：未知的动作名：飞"},
    };
    for (const auto& e : 表) {
        编辑卡牌效果& 编 = 打开编辑器();
        输入(e.块);
        编.当输入结束();
        帧();
        EXPECT_EQ(编.导出()["结论"], e.提示) << e.块;
        EXPECT_EQ(编.导出()["步骤"], "编辑") << e.块;
        编.object().destroy();
        帧();
    }
    // The text box drops "&" from a name as it is typed; the save refuses one that reaches it all the same.
    const auto 与号 = DIY存储::保存(卡块("本&甲"));
    EXPECT_EQ(与号.结果, DIY存储::保存结果::种类::拒绝);
    EXPECT_EQ(与号.提示, "保存失败：名字里不能有“,”或“&”");
    EXPECT_EQ(app->prefs().get_string(偏好键::DIY卡牌), 存前);
    EXPECT_EQ(背景::DIY卡牌, (std::vector<std::string>{"已有"}));
}

TEST_F(DiyEditor, CardNamesNeverWriteOutsideTheDataFolder) {
    // A pair of dots becomes one underscore and so does each slash: "..", "/", "..", "/" give
    // four, then the x.
    EXPECT_EQ(DIY文件名部分("../../x"), "____x");
    EXPECT_EQ(DIY文件名部分("a/b"), "a_b");
    EXPECT_EQ(DIY文件名部分(".."), "_");
    EXPECT_EQ(DIY文件名部分("a\\b:c\x01"), "a_b_c_");
    const std::string 长(30 * 3, 'x');
    std::string 汉;
    for (int i = 0; i < 30; ++i) {
        汉 += "猫";
    }
    // The limit is 64 bytes and 猫 takes 3, so 21 of the 30 fit in 63 bytes and a 22nd would end at
    // 66. The 90 plain letters fill all 64.
    EXPECT_EQ(DIY文件名部分(汉).size(), 63u) << "cut on a character boundary";
    EXPECT_EQ(DIY文件名部分(长).size(), 64u);

    启动();
    打开列表();
    const std::string 图 = 存图("p.png", 3, 4);
    for (const char* 名 : {"../../x", "a/b"}) {
        新建(卡块(名), {图, ""});
        EXPECT_NE(背景::获取DIY手牌图片(名), nullptr) << 名;
    }
    for (const auto& 文件 : 背景::DIY手牌图片) {
        EXPECT_TRUE(fs::exists(fs::path(目录.path) / 文件)) << 文件;
        EXPECT_EQ(fs::path(文件).filename().string(), 文件) << "a plain file name";
    }
    // A name with two "../" would climb one or two folders above the data, so both are searched.
    for (const fs::path& 上层 :
         {fs::path(目录.path).parent_path(), fs::path(目录.path).parent_path().parent_path()}) {
        for (const auto& 项 : fs::directory_iterator(上层)) {
            EXPECT_EQ(项.path().filename().string().find("_手牌_"), std::string::npos) << 项.path();
        }
    }
}

TEST_F(DiyEditor, ThePickerRefusesANonImageAndAThirtyMegabyteFileAndTheEditorGoesOn) {
    启动();
    打开列表();
    const std::string 文本 = 源("笔记.png");
    ASSERT_TRUE(eng::write_file_atomic(文本, "不是图片"));
    const std::string 大 = 源("大.png");
    fs::copy_file(存图("小.png", 2, 2), 大);
    fs::resize_file(大, 30u << 20); // a PNG head, then 30 MB of nothing
    新建(卡块("甲"), {文本});
    EXPECT_EQ(最后提示(), "图片无法读取：笔记.png");
    ASSERT_NE(找卡牌编辑器(世界()), nullptr);
    EXPECT_EQ(找卡牌编辑器(世界())->导出()["步骤"], "单位图") << "the editor goes on to the next step";
    选择器()->选中(大);
    选择器()->确认();
    帧();
    EXPECT_EQ(最后提示(), "图片无法读取：大.png");
    // A card without a picture still holds an empty entry in both lists, which keeps the entries
    // in step with the cards.
    EXPECT_EQ(背景::DIY手牌图片, (std::vector<std::string>{""}));
    EXPECT_EQ(背景::DIY单位图片, (std::vector<std::string>{""}));
    EXPECT_EQ(找卡牌编辑器(世界()), nullptr);
}

TEST_F(DiyEditor, AFileDroppedOntoTheWindowIsPicked) {
    启动();
    打开列表();
    const std::string 图 = 存图("拖.png", 5, 6);
    新建(卡块("甲"));
    ASSERT_NE(选择器(), nullptr);
    // The drop alone answers the step, with no 确认, and the hand picture can be read while the unit
    // step is still open.
    世界().input().push(eng::InputEvent::dropped(图));
    帧(2);
    ASSERT_NE(背景::获取DIY手牌图片("甲"), nullptr);
    EXPECT_EQ(背景::获取DIY手牌图片("甲")->width(), 5);
}

// Past 8192 pixels on a side the picture is refused before it is decoded; a large one that is kept is kept
// at the size the card draws it at (450 × 625 for the hand, 420 × 560 for the unit), its shape kept.
TEST_F(DiyEditor, AnOversizedPictureIsRefusedAndALargeOneIsKeptAtTheCardsSize) {
    启动();
    打开列表();
    const std::string 过宽 = 存图("过宽.png", 8193, 1), 大 = 存图("大.png", 900, 1000),
                      小 = 存图("小.png", 5, 6);
    新建(卡块("甲"), {大, 过宽});
    EXPECT_EQ(最后提示(), "图片无法读取：过宽.png");
    EXPECT_EQ(背景::获取DIY单位图片("甲"), nullptr);
    const auto 手牌 = 背景::获取DIY手牌图片("甲");
    ASSERT_NE(手牌, nullptr);
    EXPECT_EQ(std::pair(手牌->width(), 手牌->height()), std::pair(450, 500));
    EXPECT_EQ(手牌->pixels()[0], 0xFF3366CCu) << "the colour survives the scaling";
    新建(卡块("乙"), {小, 大});
    const auto 单位 = 背景::获取DIY单位图片("乙");
    ASSERT_NE(单位, nullptr);
    EXPECT_EQ(std::pair(单位->width(), 单位->height()), std::pair(420, 466));
    EXPECT_EQ(背景::获取DIY手牌图片("乙")->width(), 5) << "a picture that fits is kept as it is";
    // A picture kept whole by an earlier version is scaled as it is read.
    const std::string 旧文件 = (fs::path(eng::App::current().data_dir()) / 背景::DIY手牌图片[0]).string();
    fs::copy_file(大, 旧文件, fs::copy_options::overwrite_existing);
    const auto 旧 = 背景::获取DIY手牌图片("甲");
    ASSERT_NE(旧, nullptr);
    EXPECT_EQ(std::pair(旧->width(), 旧->height()), std::pair(450, 500));
}

TEST_F(DiyEditor, DeletingTheSecondOfThreeKeepsTheOthersPicturesAndBlocksAfterARestart) {
    启动();
    打开列表();
    // Width is the card's number, height is 1 for a hand picture and 2 for a unit picture, so an
    // entry that slid to the wrong card or list shows in its size.
    新建(卡块("一"), {存图("1.png", 1, 1), 存图("1u.png", 1, 2)});
    新建(卡块("二"), {存图("2.png", 2, 1), ""});
    新建(卡块("三"), {存图("3.png", 3, 1), 存图("3u.png", 3, 2)});
    ASSERT_EQ(列(), (std::vector<std::string>{"一", "二", "三"}));
    帧(60); // the cards settle in their row
    // The position is copied because both clicks must land on the same card: the first only asks,
    // the second deletes.
    const eng::Vec3 第二张 = 角色卡牌(世界(), 牌克隆体::图鉴).at(1)->object().transform.position();
    点击({第二张.x, 第二张.y});
    EXPECT_EQ(最后提示(), "再次点击以删除卡牌。");
    点击({第二张.x, 第二张.y});
    帧(3);
    EXPECT_EQ(列(), (std::vector<std::string>{"一", "三"}));
    EXPECT_EQ(app->prefs().get_string(偏好键::DIY卡牌), 卡块("一") + "," + 卡块("三")) << "the store rebuilt";

    启动();
    EXPECT_EQ(背景::DIY卡牌, (std::vector<std::string>{"一", "三"}));
    ASSERT_EQ(背景::DIY卡牌效果.size(), 2u);
    EXPECT_EQ(背景::获取卡牌属性("三", "打出"), "抽牌 1");
    EXPECT_EQ(背景::获取DIY手牌图片("一")->width(), 1);
    EXPECT_EQ(背景::获取DIY单位图片("一")->height(), 2);
    EXPECT_EQ(背景::获取DIY手牌图片("三")->width(), 3);
    EXPECT_EQ(背景::获取DIY单位图片("三")->height(), 2);
}

TEST_F(DiyEditor, OneEditorAtATimeAndASceneLoadClosesIt) {
    启动();
    打开列表();
    打开编辑器();
    // Made directly, without the button, so the rule of one editor must hold in the editor itself.
    世界().instantiate("编辑卡牌效果", 世界().find("置顶文字"));
    帧(2);
    EXPECT_EQ(世界().find_all<编辑卡牌效果>().size(), 1u);
    世界().load_scene("设置");
    帧(2);
    EXPECT_EQ(找卡牌编辑器(世界()), nullptr);
}

TEST_F(DiyEditor, ThePickerListsFoldersAndPicturesOnlyAndStartsAtHomeAndAboveTheDataFolder) {
    fs::create_directories(源("文件夹"));
    fs::create_directories(源(".藏"));
    for (const char* 名 : {"甲.png", "乙.JPG", "丙.jpeg", "丁.gif", "笔记.txt", ".隐.png"}) {
        ASSERT_TRUE(eng::write_file_atomic(源(名), "x"));
    }
    std::vector<std::string> 名字;
    for (const auto& e : 选图::列出(目录.file("源"))) {
        名字.push_back(e.是目录 ? "[" + e.名字 + "]" : e.名字);
    }
    // Listing goes by the ending, whatever its case, since these files hold only "x". Folders come
    // first: by plain name order 文件夹 would stand between 乙 and 甲.
    EXPECT_EQ(名字, (std::vector<std::string>{"[文件夹]", "丙.jpeg", "乙.JPG", "甲.png"}));
    const auto 起点 = 选图::起点(目录.file("源"));
    EXPECT_NE(std::ranges::find(起点, 目录.path), 起点.end()) << "the data folder's parent";
    EXPECT_NE(std::ranges::find(起点, "/"), 起点.end());
    if (const char* 家 = std::getenv("HOME"); 家 && fs::is_directory(家)) {
        EXPECT_NE(std::ranges::find(起点, std::string(家)), 起点.end());
    }
}

TEST_F(DiyEditor, ThePickerOpensInTheFolderOfThePicturePickedLast) {
    const std::string 图 = 存图("卡图.png", 6, 6);
    启动();
    打开列表();
    新建(卡块("甲"));
    ASSERT_NE(选择器(), nullptr);
    const std::string 首次 = 选择器()->导出()["目录"];
    EXPECT_NE(首次, fs::canonical(目录.file("源")).string()) << "the test's folder is not where it starts";
    选择器()->选中(图);
    选择器()->确认();
    帧();
    选择器()->取消(); // the unit picture
    帧();
    新建(卡块("乙"));
    ASSERT_NE(选择器(), nullptr);
    EXPECT_EQ(选择器()->导出()["目录"], fs::canonical(目录.file("源")).string());
    for (int 步 = 0; 步 < 2; ++步) { // the hand picture, then the unit picture
        选择器()->取消();
        帧();
    }
    fs::remove_all(目录.file("源"));
    新建(卡块("丙"));
    ASSERT_NE(选择器(), nullptr);
    EXPECT_EQ(选择器()->导出()["目录"], 首次) << "a folder gone since: the usual start";
}

// A stand-in for the desktop's dialog that answers with a path, found on PATH like the real one.
TEST_F(DiyEditor, TheSystemDialogButtonRunsTheDialogFoundOnThePathAndTakesItsAnswer) {
    const std::string 图 = 存图("对话框.png", 7, 8);
    fs::create_directories(目录.file("bin"));
    ASSERT_TRUE(eng::write_file_atomic(目录.file("bin/zenity"), "#!/bin/sh\necho '" + 图 + "'\n"));
    fs::permissions(目录.file("bin/zenity"), fs::perms::owner_all);
    const std::string 原PATH = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (目录.file("bin") + ":" + 原PATH).c_str(), 1);
    启动();
    打开列表();
    // The picker opens in here, while the changed PATH is in force. PATH is put back before the
    // first ASSERT, so a failure cannot leave it changed for later tests.
    新建(卡块("甲"));
    ::setenv("PATH", 原PATH.c_str(), 1);
    ASSERT_NE(选择器(), nullptr);
    ASSERT_TRUE(选择器()->导出()["系统对话框"]);
    帧(2); // a window takes clicks from its second frame on
    点击({-5.78f, -3.78f});
    // The dialog is a process of its own: the frames go on until its answer arrives.
    const auto 限 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wait is bounded by real time, not frames, and the short sleep gives the other process
    // room to run; if no answer comes, the ASSERT below fails.
    while (背景::获取DIY手牌图片("甲") == nullptr && std::chrono::steady_clock::now() < 限) {
        帧();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(背景::获取DIY手牌图片("甲"), nullptr);
    EXPECT_EQ(背景::获取DIY手牌图片("甲")->width(), 7);
}

} // namespace
