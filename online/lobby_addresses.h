// 大厅地址: the lines under a waiting room's status in the lobby window: this machine's LAN address, and what
// the router answered: the public address to tell a player outside the home network, still asking, or that
// the port must be forwarded by hand. A click on an address copies it.
#pragma once

#include "online/port_mapping.h"

#include <string>
#include <vector>

struct 地址行 {
    std::string 文字;
    std::string 复制; // what a click copies; empty for a line that is no address
};

std::vector<地址行> 大厅地址行(const 映射情况& 情况);
// Draws the lines into the current window; a click on an address puts it on the clipboard with a toast.
void 绘制大厅地址(const 映射情况& 情况);
