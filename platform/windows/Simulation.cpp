/*
 * Keeps `current` pointing at the live Simulation, and allows every locale.
 */
#include "platform/windows/Simulation.h"

Simulation* Simulation::current = nullptr;

Simulation::Simulation() {
    current = this;
}

Simulation::~Simulation() {
    current = nullptr;
}

bool Simulation::CanSwitchTo(Locale) {
    return true;
}
