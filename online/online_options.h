// 联机选项: the developer options that open the online deck builder straight from the command line: host a
// room (--host) or join one (--join ADDRESS[:PORT], the address or a host name), on another port than 7777
// (--port N), with a deck (--deck).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Options taking a value, and the one that takes none.
std::vector<std::string> 联机选项名();
std::vector<std::string> 联机开关名();
// Whether the command line asks for online play (--host or --join).
bool 要联机(const std::map<std::string, std::string>& 选项);
// What is wrong with the online options as a whole (nullopt when nothing); checked before anything starts.
std::optional<std::string> 联机选项错误(const std::map<std::string, std::string>& 选项);
// Applies the options once the card data is loaded: the deck, the port, and the room or the join. The
// first bad option gives its reason and nothing starts.
std::optional<std::string> 应用联机选项(const std::map<std::string, std::string>& 选项);
