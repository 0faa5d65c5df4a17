#include "game/battle/action_button.hpp"

#include "engine/core/input.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/npc.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/joystick.hpp"
#include "game/story/event_control.hpp"

namespace {

// Gives nullptr while she is not on the map. Callers test for that, so a missing figure costs only
// the pose and the rest of the action still runs.
PlayerAnimations* HeroinePoses() {
    const Player* veyla = Player::FindInstance();
    return veyla ? veyla->Poses() : nullptr;
}

// The held flag a pick-up of `item` sets; none for the special dolls, which set getdollset.
bool* HeldFlag(PlayerControl& hands, Carried item) {
    // The pointer leads into PlayerControl itself, so PickUpRoutine sets the flag by writing
    // through it. A nullptr sends it to getdollset instead, so a new carried kind with its own
    // flag needs a case here or it would be recorded as a doll.
    switch (item) {
        case Carried::Canon:
            return &hands.GetCanon;
        case Carried::Mirror:
            return &hands.GetMirror;
        case Carried::Bomb:
            return &hands.GetBomb;
        case Carried::Dia:
            return &hands.GetDia;
        case Carried::Emerald:
            return &hands.Getemerald;
        case Carried::Luby:
            return &hands.GetLuby;
        case Carried::FireBall:
            return &hands.GetFireBall;
        case Carried::WaterBall:
            return &hands.GetWaterBall;
        case Carried::Money:
            return &hands.GetMoney;
        default:
            return nullptr;
    }
}

// The pick-up pose of a magic doll: S1 to S5 by its kind, S6 for anything else.
Carried DollPose(int doll) {
    // Relies on both enums numbering these five kinds in the same unbroken order: Doll_S3 lies 2
    // above Doll_S1, so the result is S1 + 2, the pose S3.
    return doll >= Doll_S1 && doll <= Doll_S5
               ? static_cast<Carried>(static_cast<int>(Carried::S1) + doll - Doll_S1)
               : Carried::S6;
}

}  // namespace

void ActionButton::Start() {
    // Buttons left unset are skipped, so a layout may omit some. The listener keeps a plain
    // pointer to this component and must not be called after it is gone.
    const auto bind = [this](engine::ui::Button* button, void (ActionButton::*press)()) {
        if (button) button->listeners.Add([this, press] { (this->*press)(); });
    };
    bind(Action.get(), &ActionButton::attack);
    bind(Slide.get(), &ActionButton::Sliding);
    bind(BearButton.get(), &ActionButton::MakeBear);
    bind(RabbitButton.get(), &ActionButton::MakeRabbit);
    bind(FoxButton.get(), &ActionButton::MakeFox);
}

// A key presses its button only while the button is on screen: no action under a
// dialogue or a letter, no summons in the house.
void ActionButton::Update() {
    using engine::Key;
    if (KeyPresses(Key::Space, Action)) attack();
    if (KeyPresses(Key::Shift, Slide)) Sliding();
    if (KeyPresses(Key::Num1, BearButton)) MakeBear();
    if (KeyPresses(Key::Num2, RabbitButton)) MakeRabbit();
    if (KeyPresses(Key::Num3, FoxButton)) MakeFox();
}

bool ActionButton::KeyPresses(engine::Key key, const engine::Ref<engine::ui::Button>& button) {
    return engine::Input::GetKeyDown(key) && button && button->gameObject().activeInHierarchy();
}

void ActionButton::attack() {
    UiControl& ui = *UiControl::Instance();
    const Player* veyla = Player::FindInstance();
    // Locked, or with her dead, the button only clicks.
    if (!ui.CanActiveAttack || (veyla && veyla->CharacterState == STATE_DIE)) {
        ui.ActAudioStart();
        return;
    }
    // In the house it acts on what she stands by: her bed, her mother's bed, a ghost, a
    // letter or a door. With nothing there it is the battle's action.
    const Joystick* stick = Joystick::FindInstance();
    switch (stick ? stick->settingclick : Setting_None) {
        case Setting_Bed:
            ui.CanActiveAttack = false;
            StandStill();
            ui.Setinbed();
            ui.CanActiveAttack = true;
            break;
        case Setting_MomBed:
            ui.ActAudioStart();
            ui.CanActiveAttack = false;
            StandStill();
            StartTonightsEvent(stick->TarNpc.get());
            ui.CanActiveAttack = true;
            break;
        case Setting_Npc: {
            // Locked until a letter closes, she walks into another room, or the object
            // turns out to have nothing to say. A toy doll of the house answers to the
            // finder but has no story of its own, so the button comes back at once: kept
            // locked, it would stay dead until she went through a door.
            ui.CanActiveAttack = false;
            StandStill();
            Npc* story = stick->TarNpc ? stick->TarNpc->GetComponent<Npc>() : nullptr;
            if (story)
                story->ActiveNpc();
            else
                ui.CanActiveAttack = true;
            break;
        }
        case Setting_None:
            BattleAction();
            break;
    }
}

void ActionButton::StartTonightsEvent(const engine::GameObject* bed) {
    const Npc* story = bed ? bed->GetComponent<Npc>() : nullptr;
    const InitSpecialEvent* entry =
        story ? story->EntryFor(PlayInformation::Instance()->SaveLevel) : nullptr;
    if (entry) EventControl::Instance()->StartEvent(entry->eventnum);
}

// Her state is held twice, in the game manager and on her own Character, and both must change
// together. Writing STATE_IDLE cannot undo a death, because attack has already turned a dead
// heroine away.
void ActionButton::StandStill() {
    GameManager::Instance()->playerstate = PLAYER_IDLE;
    if (Player* veyla = Player::FindInstance()) veyla->CharacterState = STATE_IDLE;
    if (PlayerAnimations* poses = HeroinePoses()) poses->AnimationIdle();
    if (Joystick* stick = Joystick::FindInstance()) stick->OnEndDragForMain();
}

// True also guarantees that the joystick exists and targetitem is set, which is why callers
// dereference targetitem without a further test.
bool ActionButton::CanPickUp(bool holdsTheMapsKind) const {
    const Joystick* stick = Joystick::FindInstance();
    return stick && stick->targetitem && !holdsTheMapsKind;
}

// One row per map: pick up what lies in reach, else use what she carries.
void ActionButton::BattleAction() {
    PlayerControl& hands = *PlayerControl::Instance();
    Joystick& stick = *Joystick::Instance();
    switch (GameManager::Instance()->map) {
        case MAP_PIERROT:
            // Holding the ball blocks the pick-up, so with both a ball and the cannon in reach,
            // empty hands lift and full hands load. The maps below with a place to fill follow the
            // same pattern.
            if (CanPickUp(hands.GetCanon)) {
                PickUp(Carried::Canon);
            } else if (hands.GetCanon && stick.SetCanon) {
                // The put-down starts while the flag and the place reference are still set; both
                // are cleared only afterwards. Clearing SetCanon first would leave nothing to
                // dereference.
                SetInto(*stick.SetCanon, hands.InItCanonball());
                hands.GetCanon = false;
                stick.SetCanon = nullptr;
            }
            break;
        case MAP_ICE:
            // The mirror acts by itself when an ice missile meets it.
            if (CanPickUp(hands.GetMirror)) PickUp(Carried::Mirror);
            break;
        case MAP_VENGERS:
            if (CanPickUp(hands.GetBomb)) {
                PickUp(Carried::Bomb);
            } else if (hands.GetBomb && stick.SetPresent) {
                const MapReceptacle* present = FindMapReceptacle(*stick.SetPresent);
                // A present that is already active takes no second bomb: leaving here keeps both
                // the bomb in her hands and the place in reach.
                if (present && present->IsActive()) break;
                SetInto(*stick.SetPresent, hands.InItTimebomb());
                hands.GetBomb = false;
                stick.SetPresent = nullptr;
            }
            break;
        case MAP_IDELSUTEIN: {
            // The three jewels count as one kind, so holding any of them blocks lifting another.
            // An object in reach without a MapItem is lifted as a LUBY.
            if (CanPickUp(hands.GetDia || hands.Getemerald || hands.GetLuby)) {
                const MapItem* jewel = FindMapItem(*stick.targetitem);
                const int kind = jewel ? jewel->Variant() : LUBY;
                PickUp(kind == DIAMOND   ? Carried::Dia
                       : kind == EMERALD ? Carried::Emerald
                                         : Carried::Luby);
                break;
            }
            // A statue object without a MapReceptacle is treated as not yet active and as wanting
            // SetDia.
            const MapReceptacle* statue =
                stick.SetStatue ? FindMapReceptacle(*stick.SetStatue) : nullptr;
            if (!stick.SetStatue || (statue && statue->IsActive())) break;
            const int wants = statue ? statue->Accepts() : SetDia;
            // A jewel offered to a statue of another kind stays in her hands.
            bool* offered = hands.GetDia       ? &hands.GetDia
                            : hands.Getemerald ? &hands.Getemerald
                            : hands.GetLuby    ? &hands.GetLuby
                                               : nullptr;
            if (!offered) break;
            // The address in offered tells which jewel she holds. With Getemerald set and a statue
            // that wants SetDia, the first test fails on the address and the second on the wish,
            // so the branch ends before anything is cleared.
            const bool fits = (offered == &hands.GetDia && wants == SetDia) ||
                              (offered == &hands.Getemerald && wants == SetEmerald) ||
                              (offered == &hands.GetLuby && wants == SetLuby);
            if (!fits) break;
            SetInto(*stick.SetStatue, offered == &hands.GetDia       ? hands.InItDia()
                                      : offered == &hands.Getemerald ? hands.InItEmerald()
                                                                     : hands.InItLuby());
            *offered = false;
            stick.SetStatue = nullptr;
            break;
        }
        case MAP_GRED:
            // A held ball is thrown first; the ball in reach waits for the next press.
            if (hands.GetFireBall) {
                // A throw has no place to fill, so it bypasses SetInto. Here the flag drops before
                // the routine starts, so the shot cannot rely on reading it.
                hands.GetFireBall = false;
                UiControl::Instance()->StartRoutine(hands.ShotFireBall());
            } else if (hands.GetWaterBall) {
                hands.GetWaterBall = false;
                UiControl::Instance()->StartRoutine(hands.ShotWaterBall());
            } else if (CanPickUp(false)) {
                // Both ball flags are down by now, hence the false given to CanPickUp. A ball in
                // flight cannot be lifted, and an object without a MapItem counts as a fire ball
                // at rest.
                const MapItem* ball = FindMapItem(*stick.targetitem);
                if (!ball || !ball->InFlight())
                    PickUp(ball && ball->Variant() == BALL_WATER ? Carried::WaterBall
                                                                 : Carried::FireBall);
            }
            stick.targetitem = nullptr;
            break;
        case MAP_ENVY:
            if (CanPickUp(hands.GetMoney)) {
                PickUp(Carried::Money);
            } else if (hands.GetMoney && stick.SetContainer) {
                SetInto(*stick.SetContainer, hands.InItMoney());
                hands.GetMoney = false;
                stick.SetContainer = nullptr;
            }
            break;
        case MAP_ID:
            if (CanPickUp(hands.getdollset != Doll_None)) {
                const MapItem* doll = FindMapItem(*stick.targetitem);
                PickUp(DollPose(doll ? doll->Variant() : Doll_None));
            } else if (hands.getdollset != Doll_None && stick.SetSircle) {
                const MapReceptacle* circle = FindMapReceptacle(*stick.SetSircle);
                // Circles number their dolls from 0, so Doll_S3 fits the circle that accepts 2.
                // Unlike a jewel, a wrong doll still leaves her hands; the circle is only told
                // that it was wrong.
                const bool correct = circle && circle->Accepts() == hands.getdollset - Doll_S1;
                SetInto(*stick.SetSircle, hands.InItS(hands.getdollset), correct);
                hands.getdollset = Doll_None;
                stick.SetSircle = nullptr;
            }
            break;
        default:
            break;
    }
}

// Starts the put-down routine before the place is told of the item. A place without a
// MapReceptacle still gets the routine, but nothing receives the result.
void ActionButton::SetInto(engine::GameObject& place, engine::Routine putDown, bool correct) {
    UiControl& ui = *UiControl::Instance();
    ui.StartRoutine(std::move(putDown));
    if (MapReceptacle* receptacle = FindMapReceptacle(place)) receptacle->Receive(correct);
    ui.CanActiveAttack = true;
}

void ActionButton::PickUp(Carried item) {
    UiControl& ui = *UiControl::Instance();
    ui.GetAudioStart();
    ui.CanActiveAttack = true;
    ui.StartRoutine(PickUpRoutine(item));
    Joystick::Instance()->targetitem = nullptr;
}

// Needs targetitem set when it starts. Everything that depends on the find happens before the
// wait, so the item may vanish during the half second without harm to the last step.
engine::Routine ActionButton::PickUpRoutine(Carried item) {
    PlayerControl& hands = *PlayerControl::Instance();
    MapItem* lifted = FindMapItem(*Joystick::Instance()->targetitem);
    // The item stops its own routines before she lifts it.
    if (lifted) lifted->StopAllCorutine();
    // The lifting pose, and her hands hold the item (a magic doll by its kind).
    if (PlayerAnimations* poses = HeroinePoses()) poses->AnimationUp(item);
    if (bool* held = HeldFlag(hands, item))
        *held = true;
    else
        hands.getdollset = static_cast<GetDollSet>(lifted ? lifted->Variant() : Doll_S6);
    // She is busy lifting, and the item on the map goes at its next count.
    GameManager::Instance()->playerstate = PLAYER_PUTUP;
    if (lifted) lifted->SetRemainTime(0);
    // Half a second later she stands free again.
    co_await engine::Wait{0.5f};
    // Does not run if UiControl's routines are stopped during the wait; playerstate then stays
    // PLAYER_PUTUP until other code changes it.
    GameManager::Instance()->playerstate = PLAYER_IDLE;
}

// Refused without a heroine, during a jump, outside a running game or while the cool-down lasts.
// The cool-down is only read here, not started.
void ActionButton::Sliding() {
    const GameManager& game = *GameManager::Instance();
    PlayerControl& hands = *PlayerControl::Instance();
    Player* veyla = Player::FindInstance();
    // Exactly 0: the game manager sets a cool-down that overshoots below 0 back to 0.
    if (!veyla || hands.Jump || !game.setgame || game.SliddingRemainTime != 0.0f) return;
    if (PlayerAnimations* poses = HeroinePoses()) poses->AnimationJump();
    veyla->sliding();
}

namespace {

// A doll comes when the battle runs, it is not on the map, and both the shared and its own
// cool-down have run out.
bool MaySummon(const engine::Ref<Character>& doll, float ownCooldown) {
    // The doll reference empties when its figure is destroyed, which allows a new summon. With the
    // bear's own cool-down at 0 but NpcSummonCount at 3, the answer is still no.
    const GameManager& game = *GameManager::Instance();
    return game.battlestart && !doll && game.NpcSummonCount <= 0.0f && ownCooldown <= 0.0f &&
           game.setgame;
}

}  // namespace

// A refused summon does nothing at all. The two methods below differ only in the doll and the
// cool-down they pass.
void ActionButton::MakeBear() {
    if (MaySummon(PlayerControl::Instance()->Bear, GameManager::Instance()->BearSummonRemainTime))
        CharacterManager::Instance()->MakeBear();
}

void ActionButton::MakeRabbit() {
    if (MaySummon(PlayerControl::Instance()->rabbit,
                  GameManager::Instance()->RabbitSummonRemainTime))
        CharacterManager::Instance()->MakeRabbit();
}

void ActionButton::MakeFox() {
    if (MaySummon(PlayerControl::Instance()->fox, GameManager::Instance()->FoxSummonRemainTime))
        CharacterManager::Instance()->MakeFox();
}

VEYLA_COMPONENT(ActionButton) {
    r.field("Action", &ActionButton::Action);
    r.field("Slide", &ActionButton::Slide);
    r.field("BearButton", &ActionButton::BearButton);
    r.field("RabbitButton", &ActionButton::RabbitButton);
    r.field("FoxButton", &ActionButton::FoxButton);
    r.op("attack", &ActionButton::attack);
    r.op("Sliding", &ActionButton::Sliding);
    r.op("MakeBear", &ActionButton::MakeBear);
    r.op("MakeRabbit", &ActionButton::MakeRabbit);
    r.op("MakeFox", &ActionButton::MakeFox);
}
