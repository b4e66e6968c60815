// Characters stamped into generated pictures: the red seal of a card's first character, the big letters
// of the title and the captions of the gallery. Glyphs come from the game's own fonts through SDL_ttf.
#pragma once

#include "engine/font.h"
#include "engine/handles.h"
#include "frontend/art_kit.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace 美术 {

enum class 字体 {
    楷体, // LXGW WenKai, bold where there is a bold file
    标题, // Smiley Sans
};

// Coverage of a rasterised text, rows top to bottom.
struct 字形图 {
    int 宽 = 0, 高 = 0;
    std::vector<float> 值;
    bool 空() const { return 宽 == 0 || 高 == 0; }
};

// Opened fonts for the painters of one resource store. Holds its own reference on SDL_ttf, so the
// fonts stay valid however the rest of the program initialises and quits the library.
class 字库 {
  public:
    字库() = default;
    ~字库();
    字库(const 字库&) = delete;
    字库& operator=(const 字库&) = delete;

    // The text at an em height of 像素 pixels; empty when no installed font draws it.
    字形图 渲染(字体 f, std::string_view 文字, int 像素);
    // Which font files, of which library versions, the text would come from: pictures kept from an
    // earlier run are good only while this stays the same.
    std::string 来源();

  private:
    TTF_Font* 打开(const std::string& 路径, int 序号, int 像素);
    TTF_Font* 选字体(字体 f, std::string_view 文字, int 像素);
    const std::vector<eng::FontFile>& 候选(字体 f);
    bool 初始化();

    int 状态_ = 0; // 0 untried, 1 ready, -1 unavailable
    std::map<std::pair<std::string, int>, eng::FontPtr> 已开_;
    std::map<字体, std::vector<eng::FontFile>> 候选_;
};

// Stamps the glyph's coverage into the mask, centred on 心 and turned by 角 radians.
void 盖印(遮罩& m, const 字形图& 字, 点 心, float 角 = 0);

std::vector<char32_t> 解码(std::string_view utf8);
std::string 编码(char32_t c);
// The first letter, digit or CJK character of a name ("[一无所有]" gives "一"), or "?" when it has none.
std::string 首字(std::string_view 名);

} // namespace 美术
