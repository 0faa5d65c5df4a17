#pragma once

#include "engine/core/component.hpp"
#include "engine/core/input.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/player_animations.hpp"

// The action button, the slide button and the three summon buttons, with the keyboard doing
// the same on a desktop: space the action, shift the slide, 1 2 3 the bear, the rabbit and
// the fox. The action does whatever fits where Veyla stands: in the house it puts her to bed,
// starts the mother's bed's event of the night, or opens a door, a letter or a figure; on a
// battle map it picks up the item in reach or sets the carried one into its place (a
// cannonball into the cannon, a jewel into its statue) or throws a ball.
//
// Every routine started here runs on the battle controller (UiControl), so stopping its
// routines at a battle's end stops a pick-up or a put-down half way too. The covers over the
// buttons belong to the battle controller, which the game manager's frame timers keep up.
class ActionButton : public engine::Component, public engine::Singleton<ActionButton> {
public:
    engine::Ref<engine::ui::Button> Action, Slide, BearButton, RabbitButton, FoxButton;

    void Start() override;
    void Update() override;

    void attack();
    void Sliding();
    void MakeBear();
    void MakeRabbit();
    void MakeFox();

private:
    // The battle action of the current map, with nothing of the house in reach.
    void BattleAction();
    // An item lies in reach and she holds none of the map's kind.
    bool CanPickUp(bool holdsTheMapsKind) const;
    // Lifts the item in reach: the routine's first step runs at once and reads the find,
    // which is cleared right after.
    void PickUp(Carried item);
    engine::Routine PickUpRoutine(Carried item);
    // Sets the carried item into the place object in reach.
    void SetInto(engine::GameObject& place, engine::Routine putDown, bool correct = true);
    // The bed, the mother's bed and a person are talked to standing.
    void StandStill();
    // The mother's bed: the story event its list holds for tonight.
    static void StartTonightsEvent(const engine::GameObject* bed);
    static bool KeyPresses(engine::Key key, const engine::Ref<engine::ui::Button>& button);
};
