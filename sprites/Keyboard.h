#pragma once

#include <bitset>

// Which keys are down, by the host's key codes.
using KeyMap = std::bitset<256>;

void PollKeyboard(KeyMap& map);
