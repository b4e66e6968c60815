// The generated pictures kept in the data folder between runs (see engine/picture_file_cache.h): what a
// picture's file is keyed by, which version of the art it belongs to, and which pictures are worth it.
#pragma once

#include "frontend/art_catalog.h"

#include <chrono>
#include <string>

namespace 美术 {

// The art's version: a number raised by hand when the pictures change for a reason their code does not
// show, a digest of the art's source files taken by the build, and the fonts the painters draw text with.
std::string 美术版本(字库& 字);

// What a picture depends on besides the version: its name, and for a card the pool and kind the card
// query answered (a card that changes pool changes colour).
std::string 缓存键(const std::string& 名, const 图任务& 任务);

// Kept when reading it back would be quicker than drawing it was, by a little more than opening a file
// costs: the tiny icons are not worth a file.
bool 值得保存(std::chrono::nanoseconds 耗时, const eng::Picture& 图);

// The CPU time this thread has used so far: what a painter cost, without the waits of a busy machine.
std::chrono::nanoseconds 本线程用时();

} // namespace 美术
