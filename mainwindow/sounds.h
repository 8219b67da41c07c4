#pragma once
// The sound effects, each fetched once by resource ID and kept; a missing one is looked for
// again at every call.
#include <memory>

class Sound;

std::shared_ptr<Sound> GameStartSE();  // 174
std::shared_ptr<Sound> ReverseSE2();   // 170
std::shared_ptr<Sound> PassSE();       // 172
std::shared_ptr<Sound> endsound();     // 168
