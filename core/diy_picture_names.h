// DIY图片名: the file names of player-made card pictures in the data folder. A picture's file starts with
// its card's name, which is how a stored picture list finds its cards again whatever blocks came and went.
#pragma once

#include <string>
#include <string_view>

enum class DIY图片种类 { 手牌, 单位 };

// "_手牌_" or "_单位_": what stands between the name and the time in a picture's file name.
std::string_view DIY图片标记(DIY图片种类 种类);
// The card name as part of a file name: path separators, "..", control characters and the characters
// file systems refuse become "_", cut to 64 bytes on a character boundary.
std::string DIY文件名部分(std::string_view 名字);
// 名字 + 标记 + 刻 + ".png".
std::string DIY图片文件名(std::string_view 名字, DIY图片种类 种类, long long 刻);
// The file was made for this card's picture of this kind.
bool 是这张卡的图片(std::string_view 文件名, std::string_view 名字, DIY图片种类 种类);
