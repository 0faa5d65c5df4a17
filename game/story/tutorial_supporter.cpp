/*
 * Forwards the tutorial window's button presses to the UiControl singleton and keeps no state; the
 * three operations are registered by name, so window data can bind to them.
 */
#include "game/story/tutorial_supporter.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"

void TutorialSupporter::NextTutorial() {
    UiControl::Instance()->NextTutorial();
}

void TutorialSupporter::prevTutorial() {
    UiControl::Instance()->PrevTutorial();
}

void TutorialSupporter::Endtutorial() {
    UiControl::Instance()->EndTutorial();
}

VEYLA_COMPONENT(TutorialSupporter) {
    r.op("NextTutorial", &TutorialSupporter::NextTutorial);
    r.op("prevTutorial", &TutorialSupporter::prevTutorial);
    r.op("Endtutorial", &TutorialSupporter::Endtutorial);
}
