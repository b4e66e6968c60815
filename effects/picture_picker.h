// 图片选择器: the in-game picture picker of the card editor, drawn in the immediate-mode layer so it works
// alike in a window, on a touch screen and headless. It shows folders and PNG/JPEG files only, starts
// from the places a player keeps pictures (the pictures folder, home, the folders above the data folder),
// shows a thumbnail of the chosen file, takes a file dropped onto the window, and runs the desktop's own
// file dialog when zenity or kdialog is installed.
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace 选图 {

struct 条目 {
    std::string 名字;
    bool 是目录 = false;
};
// The folders (first) and pictures of a folder, by name; hidden entries and other files left out.
std::vector<条目> 列出(const std::string& 目录);
bool 是图片名(const std::string& 文件名);
// Where the picker offers to start: the pictures folder, home, then the data folder's parents, each once
// and only when it exists.
std::vector<std::string> 起点(const std::string& 数据目录);
// The desktop's file dialog program found on PATH (zenity, then kdialog), or none.
std::optional<std::string> 系统对话框程序();

// A small copy of a picture for the picker, its pixels as RGBA in memory order.
struct 缩略图 {
    int 宽 = 0, 高 = 0;
    std::vector<uint32_t> 像素;
};
缩略图 做缩略图(const std::string& 路径, int 最大边);

} // namespace 选图

class 图片选择器 final : public eng::Component {
  public:
    std::string 标题 = "选择图片";
    // Called once: the chosen file's path, or none when the player cancels.
    std::function<void(std::optional<std::string>)> 完成;

    void start() override;
    void update() override;
    void on_gui() override;
    void on_destroy() override;

    void 打开目录(const std::string& 目录);
    void 选中(const std::string& 路径);
    void 确认();
    void 取消();
    nlohmann::json 导出() const;

  private:
    void 结束(std::optional<std::string> 路径);
    void 绘制位置栏();
    void 绘制列表();
    void 绘制缩略图();
    void 绘制按钮();
    void 打开系统对话框();
    void 读系统对话框();
    void 停止系统对话框();

    std::string 目录_;
    std::vector<选图::条目> 条目_;
    std::vector<std::string> 起点_;
    std::string 选中_;
    选图::缩略图 缩略_;
    std::string 路径输入_;
    std::optional<std::string> 对话框程序_;
    pid_t 对话框进程_ = -1;
    int 对话框管道_ = -1;
    std::string 对话框输出_;
    bool 已结束_ = false;
};
