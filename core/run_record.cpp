// 局记录.
#include "core/run_record.h"

#include "engine/log.h"
#include "engine/platform.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string 记录路径(const std::string& 数据目录) {
    return (std::filesystem::path(数据目录) / 局记录文件名).string();
}

// Takes a field when it is there with the right type; a wrong type refuses the whole entry.
template <class T> bool 取(const nlohmann::json& j, const char* 键, T& 值) {
    const auto it = j.find(键);
    if (it == j.end()) {
        return true;
    }
    try {
        值 = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool 写全部(int fd, const std::string& 字) {
    size_t 已写 = 0;
    // A write may take only part of the bytes, so the loop goes on from where the last one
    // stopped.
    while (已写 < 字.size()) {
        const ssize_t n = ::write(fd, 字.data() + 已写, 字.size() - 已写);
        if (n <= 0) {
            return false;
        }
        已写 += size_t(n);
    }
    return true;
}

// Looks at the last byte only. An empty file has no line to close, and a failed read answers false
// too.
bool 缺行尾(int fd, off_t 长度) {
    char 末 = '\n';
    return 长度 > 0 && ::pread(fd, &末, 1, 长度 - 1) == 1 && 末 != '\n';
}

} // namespace

nlohmann::json 记录JSON(const 局记录& r) {
    nlohmann::json 路径 = nlohmann::json::array();
    for (const auto& 点 : r.路径) {
        路径.push_back({点[0], 点[1]});
    }
    // Each inner pair starts with a string, so the library builds an object here and not an array
    // of arrays.
    return {{"类型", r.类型}, {"种子", r.种子},         {"每日", r.每日},         {"重玩", r.重玩},
            {"日期", r.日期}, {"开始", r.开始},         {"结束", r.结束},         {"结果", r.结果},
            {"层数", r.层数}, {"初始卡组", r.初始卡组}, {"终结", r.终结},         {"卡组", r.卡组},
            {"路径", 路径},   {"胜场", r.胜场},         {"纸片获得", r.纸片获得}, {"纸片花费", r.纸片花费},
            {"加入", r.加入}, {"移除", r.移除},         {"用时", r.用时},         {"关卡号", r.关卡号}};
}

std::optional<局记录> 读记录JSON(const nlohmann::json& j, bool 要结果) {
    // Text that failed to parse arrives as a discarded value, which is not an object and ends
    // here; 读取局记录 parses without exceptions and relies on this.
    if (!j.is_object()) {
        return std::nullopt;
    }
    局记录 r;
    const bool 齐 = 取(j, "类型", r.类型) && 取(j, "种子", r.种子) && 取(j, "每日", r.每日) &&
                    取(j, "重玩", r.重玩) && 取(j, "日期", r.日期) && 取(j, "开始", r.开始) &&
                    取(j, "结束", r.结束) && 取(j, "结果", r.结果) && 取(j, "层数", r.层数) &&
                    取(j, "初始卡组", r.初始卡组) && 取(j, "终结", r.终结) && 取(j, "卡组", r.卡组) &&
                    取(j, "路径", r.路径) && 取(j, "胜场", r.胜场) && 取(j, "纸片获得", r.纸片获得) &&
                    取(j, "纸片花费", r.纸片花费) && 取(j, "加入", r.加入) && 取(j, "移除", r.移除) &&
                    取(j, "用时", r.用时) && 取(j, "关卡号", r.关卡号);
    // 要结果 is false for the run in flight, whose 结果 is still empty.
    if (!齐 || (r.类型 != 局记录::爬塔 && r.类型 != 局记录::关卡) || (要结果 && r.结果.empty())) {
        return std::nullopt;
    }
    return r;
}

bool 追加局记录(const std::string& 数据目录, const 局记录& 记录) {
    const std::string 路径 = 记录路径(数据目录);
    // Opened for reading too, because 缺行尾 reads the last byte. O_APPEND puts each write at the end
    // of the file, and O_NONBLOCK keeps the open from waiting on a pipe that stands in the file's
    // place.
    const int fd =
        ::open(路径.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat 信息 {};
    // The type is checked on the open descriptor, so it is that of the very file written below.
    if (fd < 0 || ::fstat(fd, &信息) != 0 || !S_ISREG(信息.st_mode)) {
        eng::log_error("局记录无法写入（不是普通文件或无法打开）：" + 路径);
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    // dump escapes line breaks inside strings, so an entry stays on one line.
    std::string 行 = 记录JSON(记录).dump() + "\n";
    // After a leftover fragment the file gets a newline, the entry and its own newline, so the
    // fragment cannot spoil the new entry.
    if (缺行尾(fd, 信息.st_size)) {
        行.insert(行.begin(), '\n');
    }
    const bool 好 = 写全部(fd, 行) && ::fsync(fd) == 0;
    ::close(fd);
    if (!好) {
        eng::log_error("局记录写入失败：" + 路径);
    }
    return 好;
}

std::vector<局记录> 读取局记录(const std::string& 数据目录) {
    const std::string 路径 = 记录路径(数据目录);
    const eng::FileRead 读 = eng::read_regular_file(路径);
    if (!读.bytes) {
        if (!读.missing()) {
            eng::log_error("局记录无法读取，保持原样：" + 读.problem);
        }
        return {};
    }
    std::vector<局记录> 全部;
    int 行号 = 0, 坏行 = 0;
    size_t 起 = 0;
    while (起 < 读.bytes->size()) {
        size_t 止 = 读.bytes->find('\n', 起);
        止 = 止 == std::string::npos ? 读.bytes->size() : 止;
        const std::string_view 行(读.bytes->data() + 起, 止 - 起);
        // For a last line without a newline 止 is the size, so 起 passes the end and the loop stops.
        起 = 止 + 1;
        // Counted before blank lines are skipped, so the number in the warning matches the line in
        // the file.
        ++行号;
        if (行.empty()) {
            continue;
        }
        if (auto r = 读记录JSON(nlohmann::json::parse(行, nullptr, false))) {
            全部.push_back(std::move(*r));
        } else {
            ++坏行;
            eng::log_warning("局记录第 " + std::to_string(行号) + " 行无法读取，已跳过");
        }
    }
    // A file with at least one good entry, or with blank lines alone, stays in place.
    if (全部.empty() && 坏行 > 0) {
        const auto 秒 = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::string 问题;
        if (const auto 旁 = eng::move_aside(路径, 路径 + ".broken-" + std::to_string(秒), 问题)) {
            eng::log_error("局记录已损坏，已另存为 " + *旁);
        } else {
            eng::log_error("局记录已损坏，且无法另存（" + 问题 + "）");
        }
    }
    return 全部;
}
