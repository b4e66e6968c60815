// What the kept pictures are keyed by (see art_cache.h).
#include "frontend/art_cache.h"

#include <ctime>

#ifndef PD_ART_DIGEST
#error "PD_ART_DIGEST, the digest of the art's sources, comes from the build (cmake/art_digest.cmake)"
#endif

namespace 美术 {

namespace {
// Raise when the pictures change while no art source does (say, a painter starts reading new data).
constexpr int k手动版本 = 1;
// Reading a kept picture back costs about this much a pixel (the LZ4 unpacking and the digest, under 1 ns
// here for a hand card), and this much a file.
constexpr auto k读回每像素 = std::chrono::nanoseconds(1);
constexpr auto k读回每个 = std::chrono::microseconds(300);
} // namespace

std::string 美术版本(字库& 字) {
    return std::to_string(k手动版本) + " " + PD_ART_DIGEST + " " + 字.来源();
}

std::string 缓存键(const std::string& 名, const 图任务& 任务) {
    if (任务.种 != 图任务::类::手牌 && 任务.种 != 图任务::类::单位) {
        return 名;
    }
    return 名 + "|" + std::to_string(int(任务.信息.类别)) + (任务.信息.法术 ? "|法术" : "|单位");
}

bool 值得保存(std::chrono::nanoseconds 耗时, const eng::Picture& 图) {
    return 耗时 > k读回每像素 * (int64_t(图.width()) * 图.height()) + k读回每个;
}

std::chrono::nanoseconds 本线程用时() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

} // namespace 美术
