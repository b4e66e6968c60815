// The doodles that card emblems are assembled from. Each draws itself centred on 心 inside a square of
// half-size 尺 and may pick a variant by words of the card name (双胞 gives two heads, 寒冰 an icy cap);
// the pen's random source, seeded by the name, varies the rest.
#pragma once

#include "frontend/art_pen.h"

#include <string_view>

namespace 美术 {

using 图案函数 = void (*)(画笔& 笔, 点 心, float 尺, std::string_view 名);

inline bool 含(std::string_view 名, std::string_view 词) {
    return 名.find(词) != std::string_view::npos;
}
// A face: two dot eyes and a smile, the mark of every living plant.
void 画脸(画笔& 笔, 点 心, float 尺, bool 生气 = false);

// Plants.
void 画向日葵(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画豌豆(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画坚果(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画蘑菇(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画伞(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画投石机(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画玉米(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画卷心菜(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画西瓜(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画土豆(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画火焰(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画茄子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画咖啡(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画豆子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画叶子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画花(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画果子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画大嘴(画笔& 笔, 点 心, float 尺, std::string_view 名);

// Creatures and things.
void 画僵尸(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画鸟(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画星星(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画太阳(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画月亮(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画大炮(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画炸弹(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画传送门(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画药水(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画脑子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画钟(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画卷轴(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画爱心(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画剑(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画盾(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画宝石(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画雪花(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画毒液(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画音符(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画机器人(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画金币(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画礼盒(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画小车(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画恐龙(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画蜜蜂(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画猴子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画章鱼(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画幽灵(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画墓碑(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画罐子(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画翅膀(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画眼睛(画笔& 笔, 点 心, float 尺, std::string_view 名);
void 画笑脸(画笔& 笔, 点 心, float 尺, std::string_view 名);

} // namespace 美术
