// 图片选择器.
#include "effects/picture_picker.h"

#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "effects/diy_storage.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/platform.h"
#include "engine/utf8.h"
#include "engine/world.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace 选图 {

namespace {

// The cap counts entries kept, not entries skipped, and it is reached in directory order, before
// the sort in 列出.
constexpr size_t k最多条目 = 2000;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the bytes of a UTF-8 name are where char is signed.
std::string 小写(std::string s) {
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// An unset variable reads as an empty string; building a std::string from the null that getenv
// returns would be undefined.
std::string 环境变量(const char* 名) {
    const char* v = std::getenv(名);
    return v ? v : "";
}

// XDG_PICTURES_DIR from user-dirs.dirs ("$HOME/…" or an absolute path), else ~/Pictures.
std::string 图片目录(const std::string& 家) {
    std::string 配置 = 环境变量("XDG_CONFIG_HOME");
    if (配置.empty() && !家.empty()) {
        配置 = 家 + "/.config";
    }
    const auto 读 = eng::read_regular_file(配置 + "/user-dirs.dirs", 64 << 10);
    for (const auto& 行 : 读.bytes ? 分割(*读.bytes, "\n") : std::vector<std::string>{}) {
        const std::string_view t = 去除空白(行);
        constexpr std::string_view 键 = "XDG_PICTURES_DIR=\"";
        // The key ends in a quote itself, so a line holding nothing but the key passes the first
        // two tests. The size test makes sure that the closing quote is a second one.
        if (!t.starts_with(键) || !t.ends_with("\"") || t.size() <= 键.size()) {
            continue;
        }
        std::string 值(t.substr(键.size(), t.size() - 键.size() - 1));
        // "$HOME" is five characters long: with a home of "/h", "$HOME/Pics" becomes "/h/Pics".
        // Other values are returned as written, and 起点 drops them if they are no folder.
        if (值.starts_with("$HOME")) {
            值 = 家 + 值.substr(5);
        }
        return 值;
    }
    return 家.empty() ? "" : 家 + "/Pictures";
}

// The error_code overload turns a failed query, such as a missing path, into false instead of an
// exception.
bool 是目录(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

bool 在PATH上(const std::string& 程序, std::string& 全路径) {
    for (const auto& 目录 : 分割去空(环境变量("PATH"), ":")) {
        const std::string p = 目录 + "/" + 程序;
        // access with X_OK also succeeds for a folder that may be entered, so folders are ruled
        // out separately. The first match in PATH order wins, and 全路径 is written on success alone.
        if (::access(p.c_str(), X_OK) == 0 && !是目录(p)) {
            全路径 = p;
            return true;
        }
    }
    return false;
}

} // namespace

// Judged by the extension, in either case and without opening the file: "a.PNG" counts. A file
// called just ".png" does not, because std::filesystem sees no extension there.
bool 是图片名(const std::string& 文件名) {
    const std::string 后缀 = 小写(fs::path(文件名).extension().string());
    return 后缀 == ".png" || 后缀 == ".jpg" || 后缀 == ".jpeg";
}

// An error while walking ends the loop and what was collected so far is returned; a folder that
// cannot be opened gives an empty list.
std::vector<条目> 列出(const std::string& 目录) {
    std::vector<条目> 出;
    std::error_code ec;
    for (fs::directory_iterator it(目录, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end && 出.size() < k最多条目; it.increment(ec)) {
        const std::string 名 = it->path().filename().string();
        if (名.starts_with(".")) {
            continue;
        }
        // A separate error code keeps one bad entry, such as a broken link, from setting ec and
        // ending the whole walk. Both tests follow links, so a link to a folder is listed as a
        // folder.
        std::error_code e2;
        if (it->is_directory(e2)) {
            出.push_back({名, true});
        } else if (it->is_regular_file(e2) && 是图片名(名)) {
            出.push_back({名, false});
        }
    }
    // When the kinds differ the folder comes first; within a kind the names compare byte by byte,
    // so "B" stands before "a".
    std::ranges::sort(
        出, [](const 条目& a, const 条目& b) { return a.是目录 != b.是目录 ? a.是目录 : a.名字 < b.名字; });
    return 出;
}

std::vector<std::string> 起点(const std::string& 数据目录) {
    const std::string 家 = 环境变量("HOME");
    std::vector<std::string> 出;
    const auto 加 = [&](const std::string& p) {
        // Duplicates are found by comparing path text, so the order of the calls below decides
        // where a place reached twice appears.
        if (是目录(p) && std::ranges::find(出, p) == 出.end()) {
            出.push_back(p);
        }
    };
    加(图片目录(家));
    加(家);
    std::error_code ec;
    // Made absolute first, because a relative path such as "." has no chain of parents to climb.
    // For "/a/b/data" the places added are "/a/b", "/a" and "/".
    fs::path p = fs::absolute(数据目录, ec).parent_path();
    while (!ec && !p.empty()) {
        加(p.string());
        // The parent of the root is the root again, so without this break the loop would not end.
        if (p == p.root_path()) {
            break;
        }
        p = p.parent_path();
    }
    return 出;
}

std::optional<std::string> 系统对话框程序() {
    std::string p;
    if (在PATH上("zenity", p) || 在PATH上("kdialog", p)) {
        return p;
    }
    return std::nullopt;
}

// Shrinks by picking single source pixels, without blending, and does not enlarge: 256×128 with
// 最大边 64 gives a ratio of 0.25 and a 64×32 result. An unreadable, oversized or undecodable file
// gives an empty one, which 绘制缩略图 reports as "无法预览".
缩略图 做缩略图(const std::string& 路径, int 最大边) {
    const auto 字节 = eng::read_regular_file(路径, DIY存储::图片上限字节);
    const auto 图 = 字节.bytes ? eng::decode_picture(路径, 字节.bytes->data(), 字节.bytes->size()) : nullptr;
    if (!图 || 图->width() <= 0 || 图->height() <= 0) {
        return {};
    }
    const int 大 = std::max(图->width(), 图->height());
    const float 比 = 大 > 最大边 ? float(最大边) / float(大) : 1.f;
    // A very flat picture would round down to no rows: 4000×10 at a ratio of 0.016 gives 0.16,
    // which is raised to 1.
    缩略图 出{std::max(1, int(float(图->width()) * 比)), std::max(1, int(float(图->height()) * 比)), {}};
    出.像素.resize(size_t(出.宽) * size_t(出.高));
    for (int y = 0; y < 出.高; ++y) {
        for (int x = 0; x < 出.宽; ++x) {
            // Dividing by the ratio can round up past the last column or row, so the source
            // position is clamped.
            const int sx = std::min(图->width() - 1, int(float(x) / 比));
            const int sy = std::min(图->height() - 1, int(float(y) / 比));
            出.像素[size_t(y) * size_t(出.宽) + size_t(x)] =
                图->pixels()[size_t(sy) * size_t(图->width()) + size_t(sx)];
        }
    }
    return 出;
}

} // namespace 选图

namespace {

// The window stands at one place so that every screen, and every script, finds its buttons there.
const ImVec2 k窗口位置{140, 50}, k窗口大小{1000, 620};
constexpr float k按钮宽 = 120, k按钮高 = 36, k按钮行 = 564;
constexpr float k位置栏宽 = 230, k列表宽 = 470;
constexpr int k缩略边 = 64, k缩略格 = 3;

// Null without an application, without a GUI layer or before that layer is initialised; on_gui
// then draws nothing.
eng::ImGuiLayer* 窗口层() {
    eng::ImGuiLayer* 层 = eng::App::exists() ? eng::App::current().gui() : nullptr;
    return 层 && 层->initialised() ? 层 : nullptr;
}

} // namespace

void 图片选择器::start() {
    const std::string 数据目录 = eng::App::exists() ? eng::App::current().data_dir() : ".";
    起点_ = 选图::起点(数据目录);
    对话框程序_ = 选图::系统对话框程序();
    // A player picks the pictures of several cards from one folder: the picker opens where it was left.
    const std::string 上次 =
        eng::App::exists() ? eng::App::current().prefs().get_string(偏好键::DIY选图目录) : "";
    // The remembered folder may have been deleted since, so it is checked again. After it come the
    // first start place and, if there is none, the data folder.
    打开目录(选图::是目录(上次) ? 上次 : 起点_.empty() ? 数据目录 : 起点_.front());
}

void 图片选择器::打开目录(const std::string& 目录) {
    std::error_code ec;
    // Resolving "..", "." and links here lets "上一级" find the real parent by cutting off the last
    // part of the path. If that fails, the path is used as given.
    目录_ = fs::weakly_canonical(目录, ec).string();
    if (ec) {
        目录_ = 目录;
    }
    条目_ = 选图::列出(目录_);
}

// The picture is read and decoded once here and not on each frame. A file that gives no thumbnail
// stays selected and can still be confirmed.
void 图片选择器::选中(const std::string& 路径) {
    选中_ = 路径;
    缩略_ = 选图::做缩略图(路径, k缩略边);
}

void 图片选择器::确认() {
    if (!选中_.empty()) {
        结束(选中_);
    }
}

void 图片选择器::取消() {
    结束(std::nullopt);
}

// Confirming, cancelling, dropping a file and the system dialog all end here, and the flag makes
// 完成 run at most once. The folder is remembered for a chosen file but not for a cancel. 完成 is a
// member read after destroy(), so the component has to outlive that call.
void 图片选择器::结束(std::optional<std::string> 路径) {
    if (已结束_) {
        return;
    }
    已结束_ = true;
    停止系统对话框();
    if (路径 && eng::App::exists()) {
        auto& 偏好 = eng::App::current().prefs();
        偏好.set_string(偏好键::DIY选图目录, fs::path(*路径).parent_path().string());
        偏好.save();
    }
    object().destroy();
    if (完成) {
        完成(std::move(路径));
    }
}

void 图片选择器::update() {
    if (已结束_) {
        return;
    }
    // A dropped file wins over an answer from the dialog in the same frame, and 结束 closes the
    // dialog. Of several dropped files the first is taken.
    if (const auto& 文件 = world().input().dropped_files(); !文件.empty()) {
        结束(文件.front());
        return;
    }
    读系统对话框();
}

// Covers an object destroyed without going through 结束, which would leave the dialog process and
// its pipe behind. After 结束 it finds both fields at -1 and does nothing.
void 图片选择器::on_destroy() {
    停止系统对话框();
}

void 图片选择器::on_gui() {
    eng::ImGuiLayer* 层 = 窗口层();
    if (!层 || 已结束_) {
        return;
    }
    层->add_glyphs(标题 + "位置上一级路径选择取消系统对话框…无法预览把图片拖进窗口也可以选中：（空）");
    层->add_glyphs(目录_ + 选中_);
    for (const auto& p : 起点_) {
        层->add_glyphs(p);
    }
    for (const auto& e : 条目_) {
        层->add_glyphs(e.名字);
    }
    ImGui::SetNextWindowPos(k窗口位置, ImGuiCond_Always);
    ImGui::SetNextWindowSize(k窗口大小, ImGuiCond_Always);
    const ImGuiWindowFlags 样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                  ImGuiWindowFlags_NoScrollbar;
    // ImGui takes the window's identity from the part after "###", so a different 标题 still means
    // the same window. End is called below whatever Begin returns, as ImGui requires.
    if (ImGui::Begin((标题 + "###图片选择器").c_str(), nullptr, 样式)) {
        绘制位置栏();
        ImGui::SameLine();
        绘制列表();
        ImGui::SameLine();
        绘制缩略图();
        绘制按钮();
    }
    ImGui::End();
}

void 图片选择器::绘制位置栏() {
    ImGui::BeginChild("位置", {k位置栏宽, k按钮行 - 50}, true);
    ImGui::TextUnformatted("位置");
    for (const auto& p : 起点_) {
        // Text after "##" belongs to the widget's identity and is not shown. Paths on disk may
        // hold any bytes, hence valid_utf8 for display, while 打开目录 gets the path unchanged.
        if (ImGui::Selectable((eng::valid_utf8(p) + "##起点").c_str(), p == 目录_)) {
            打开目录(p);
        }
    }
    ImGui::EndChild();
}

void 图片选择器::绘制列表() {
    ImGui::BeginChild("文件", {k列表宽, k按钮行 - 50}, true);
    if (ImGui::Button("上一级")) {
        打开目录(fs::path(目录_).parent_path().string());
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(eng::valid_utf8(目录_).c_str());
    ImGui::SetNextItemWidth(-1);
    char 缓冲[1024] = {};
    // At most 1023 bytes are copied into a zeroed buffer, so the text stays terminated.
    std::strncpy(缓冲, 路径输入_.c_str(), sizeof 缓冲 - 1);
    if (ImGui::IsWindowAppearing()) {
        ImGui::SetKeyboardFocusHere();
    }
    // True on Enter alone; on other frames the else branch keeps the half-typed text in 路径输入_ for
    // the next frame.
    if (ImGui::InputTextWithHint("##路径", "路径", 缓冲, sizeof 缓冲, ImGuiInputTextFlags_EnterReturnsTrue)) {
        const std::string 路径(去除空白(缓冲));
        std::error_code ec;
        if (fs::is_directory(路径, ec)) {
            打开目录(路径);
        } else if (!路径.empty()) {
            // Anything that is no folder is taken for a file: "/a/b.png" opens "/a" and selects
            // "/a/b.png". 打开目录 leaves the selection alone, so the order of the two calls does not
            // lose it.
            打开目录(fs::path(路径).parent_path().string());
            选中(路径);
        }
        路径输入_.clear();
    } else {
        路径输入_ = 缓冲;
    }
    ImGui::Separator();
    for (const auto& e : 条目_) {
        const std::string 全 = (fs::path(目录_) / e.名字).string();
        const std::string 标签 = (e.是目录 ? "[" + e.名字 + "]" : e.名字) + "##" + e.名字;
        if (ImGui::Selectable(eng::valid_utf8(标签).c_str(), 全 == 选中_)) {
            if (e.是目录) {
                打开目录(全);
            } else {
                选中(全);
            }
        }
    }
    ImGui::EndChild();
}

// Drawn as coloured squares, so the same picture shows on the window's renderer and in a screenshot.
void 图片选择器::绘制缩略图() {
    ImGui::BeginChild("预览", {0, k按钮行 - 50}, true);
    ImGui::TextWrapped("%s", eng::valid_utf8(选中_.empty() ? "把图片拖进窗口也可以选中"
                                                           : fs::path(选中_).filename().string())
                                 .c_str());
    if (!选中_.empty() && 缩略_.像素.empty()) {
        ImGui::TextUnformatted("无法预览");
    }
    const ImVec2 原点 = ImGui::GetCursorScreenPos();
    ImDrawList* 画 = ImGui::GetWindowDrawList();
    for (int y = 0; y < 缩略_.高; ++y) {
        for (int x = 0; x < 缩略_.宽; ++x) {
            const ImVec2 a{原点.x + float(x * k缩略格), 原点.y + float(y * k缩略格)};
            // Each thumbnail pixel becomes a 3×3 square, so the longest side of 64 covers 192
            // units.
            画->AddRectFilled(a, {a.x + k缩略格, a.y + k缩略格}, 缩略_.像素[size_t(y * 缩略_.宽 + x)]);
        }
    }
    // Drawing through the draw list does not move ImGui's layout cursor, so the space has to be
    // claimed separately.
    ImGui::Dummy({float(缩略_.宽 * k缩略格), float(缩略_.高 * k缩略格)});
    ImGui::EndChild();
}

void 图片选择器::绘制按钮() {
    if (对话框程序_) {
        ImGui::SetCursorPos({12, k按钮行});
        // Greyed out while a dialog runs, matching the check in 打开系统对话框, so there is one process
        // and one pipe to look after.
        ImGui::BeginDisabled(对话框进程_ > 0);
        if (ImGui::Button("系统对话框…", {k按钮宽 + 40, k按钮高})) {
            打开系统对话框();
        }
        ImGui::EndDisabled();
    }
    // Laid out from the right edge: 取消 starts at 1000 − 12 − 120 = 868 and 选择 at 868 − 8 − 120 =
    // 740.
    const float 右 = k窗口大小.x - 12 - k按钮宽;
    ImGui::SetCursorPos({右 - 8 - k按钮宽, k按钮行});
    ImGui::BeginDisabled(选中_.empty());
    if (ImGui::Button("选择", {k按钮宽, k按钮高})) {
        确认();
    }
    ImGui::EndDisabled();
    ImGui::SetCursorPos({右, k按钮行});
    if (ImGui::Button("取消", {k按钮宽, k按钮高})) {
        取消();
    }
}

// The program's arguments are made before the fork: the child only redirects and execs, no shell.
void 图片选择器::打开系统对话框() {
    if (!对话框程序_ || 对话框进程_ > 0) {
        return;
    }
    const bool 是zenity = fs::path(*对话框程序_).filename() == "zenity";
    std::vector<std::string> 参数 =
        是zenity
            ? std::vector<std::string>{*对话框程序_, "--file-selection", "--title=" + 标题,
                                       "--filename=" + 目录_ + "/",
                                       "--file-filter=图片 | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"}
            : std::vector<std::string>{*对话框程序_, "--getopenfilename", 目录_, "*.png *.jpg *.jpeg|图片"};
    // The pointers lead into the strings of 参数, which must stay unchanged until the exec. execv
    // needs the closing null.
    std::vector<char*> argv;
    for (auto& a : 参数) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int 管[2];
    // With O_CLOEXEC neither pipe end survives the exec under its own number. The copy that dup2
    // puts on standard output lacks the flag and is what the dialog writes to.
    if (::pipe2(管, O_CLOEXEC) != 0) {
        eng::log_warning(std::string("系统对话框无法打开：") + std::strerror(errno));
        return;
    }
    const int 空 = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = ::fork();
    // If the exec fails, _exit leaves without running the game's own exit handlers, and the pipe
    // closes with nothing written, which reads like a cancelled dialog.
    if (pid == 0) {
        ::dup2(管[1], STDOUT_FILENO);
        if (空 >= 0) {
            ::dup2(空, STDIN_FILENO);
            ::dup2(空, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(管[1]);
    if (空 >= 0) {
        ::close(空);
    }
    if (pid < 0) {
        eng::log_warning(std::string("系统对话框无法打开：") + std::strerror(errno));
        ::close(管[0]);
        return;
    }
    ::fcntl(管[0], F_SETFL, O_NONBLOCK);
    对话框进程_ = pid;
    对话框管道_ = 管[0];
    对话框输出_.clear();
}

// Polled once a frame, so the game goes on drawing while the dialog is open.
void 图片选择器::读系统对话框() {
    if (对话框管道_ < 0) {
        return;
    }
    char 块[512];
    for (;;) {
        // Zero means that no writer is left, which can be seen because the parent closed its own
        // write end after the fork. EAGAIN means no answer yet, and the next frame asks again.
        const ssize_t n = ::read(对话框管道_, 块, sizeof 块);
        if (n > 0) {
            对话框输出_.append(块, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        break; // the end: the dialog has closed
    }
    停止系统对话框();
    const std::string 路径(去除空白(分割(对话框输出_, "\n").front()));
    // The dialog prints the path and a newline, or nothing when cancelled; after a cancel the
    // picker stays open.
    if (!路径.empty()) {
        结束(路径);
    }
}

// May be called repeatedly, since each field goes back to -1 once released. waitpid collects the
// process so that no zombie remains, and clearing the id keeps a later call from signalling an
// unrelated process that got the same number.
void 图片选择器::停止系统对话框() {
    if (对话框管道_ >= 0) {
        ::close(对话框管道_);
        对话框管道_ = -1;
    }
    if (对话框进程_ > 0) {
        ::kill(对话框进程_, SIGTERM);
        ::waitpid(对话框进程_, nullptr, 0);
        对话框进程_ = -1;
    }
}

// File names can hold bytes that are not UTF-8, which JSON strings must be, so they are repaired
// on the way out.
nlohmann::json 图片选择器::导出() const {
    nlohmann::json 条目 = nlohmann::json::array(), 起点 = nlohmann::json::array();
    for (const auto& e : 条目_) {
        条目.push_back(eng::valid_utf8(e.名字));
    }
    for (const auto& p : 起点_) {
        起点.push_back(eng::valid_utf8(p));
    }
    return {{"标题", 标题}, {"目录", eng::valid_utf8(目录_)},
            {"条目", 条目}, {"选中", eng::valid_utf8(选中_)},
            {"起点", 起点}, {"系统对话框", 对话框程序_.has_value()}};
}
