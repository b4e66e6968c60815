// paperduel_icon FILE.png: writes the 256 x 256 desktop icon; the build runs it once.
#include "engine/picture.h"
#include "frontend/art_icon.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paperduel_icon FILE.png\n");
        return 2;
    }
    const auto 图 = 画游戏图标(256);
    return eng::save_png(argv[1], 图->width(), 图->height(), 图->pixels()) ? 0 : 1;
}
