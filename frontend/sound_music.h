// The three looping tunes: music boxes playing in a pentatonic scale.
#pragma once

#include "frontend/sound_synth.h"

enum class 曲目 {
    标题,   // bright and unhurried
    战斗,   // a little quicker, with a soft chiptune line under the box and a ticking clock
    终末鸟, // slow, low and in a minor mode over a drone
};

// The whole loop; its last sample runs straight into its first.
音::样本 谱曲(曲目 曲);
