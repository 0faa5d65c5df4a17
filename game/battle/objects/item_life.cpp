/*
 * Turns elapsed time into beats and reports when an item's beats are spent.
 */
#include "game/battle/objects/item_life.hpp"

#include "engine/reflect/registry.hpp"

bool ItemLife::CountBeats(float dt) {
    const int before = remainTime;
    zeroTime += dt;
    if (zeroTime > beatTime) {
        // Time beyond beatTime is dropped, and one call takes at most one beat however large dt
        // is.
        zeroTime = 0.0f;
        --remainTime;
    }
    return before <= 0;
}

VEYLA_RECORD(ItemLife) {
    r.field("zeroTime", &ItemLife::zeroTime);
    r.field("beatTime", &ItemLife::beatTime);
    r.field("remainTime", &ItemLife::remainTime);
}
