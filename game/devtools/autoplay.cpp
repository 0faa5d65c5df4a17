#include "game/devtools/autoplay.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/core/time.hpp"
#include "engine/script/script.hpp"
#include "game/battle/npc.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/title_manager.hpp"
#include "game/house/joystick.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/down_message_box.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

using engine::Key;
using engine::Vector2;

// It looks at the game every sixth frame, ten times a second like a quick player; looking
// is a walk over the scene, and every frame would cost more than the game itself.
constexpr int kLookEvery = 6;
// Looks between two taps: long enough for the game to take the first one in (a line of
// dialogue completes on one tap and moves on at the next).
constexpr int kTapPause = 2;
// Looks between two presses of the action key or a summon.
constexpr int kKeyPause = 3;
// Looks a walk may stand still before it turns aside, and for how long it does.
constexpr int kStillTurns = 10;
constexpr int kTurnLooks = 5;

bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

bool Shown(const engine::Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

engine::GameObject* Heroine() {
    return engine::World::current().FindWithTag("Player");
}

// The story objects of the house sit on their room's picture; the room is the picture
// among the three that the object hangs under.
LobyState RoomOf(const engine::GameObject& object, const LobyManager& house) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const engine::GameObject* o = &t->gameObject();
        if (house.VeylaRoom && o == &house.VeylaRoom->gameObject()) return LOBY_VEYLA;
        if (house.MomRoom && o == &house.MomRoom->gameObject()) return LOBY_MOM;
    }
    return LOBY_HALLWAY;
}

// The door of the room in front that leads toward `room`: out of a bedroom to the hallway,
// or from the hallway into the bedroom whose door it is.
engine::GameObject* DoorToward(LobyState room, const LobyManager& house) {
    const LobyState here = house.lobystate;
    for (Npc* npc : engine::World::current().FindObjectsOfType<Npc>()) {
        if (npc->npctype != NPC_DOOR || RoomOf(npc->gameObject(), house) != here) continue;
        if (here != LOBY_HALLWAY) return &npc->gameObject();
        // In the hallway each door's inside mark lies in the room it opens.
        if (npc->InSidePos && RoomOf(npc->InSidePos->gameObject(), house) == room)
            return &npc->gameObject();
    }
    return nullptr;
}

// Where her load is used, by the place's tag; with empty hands, the items lying about. None
// while she holds what she uses where she stands: a mirror, a fire or a water ball.
const char* WantedPlace(const PlayerControl& hands) {
    if (hands.GetCanon) return "Canon";
    if (hands.GetBomb) return "Present";
    if (hands.GetDia || hands.Getemerald || hands.GetLuby) return "Statue";
    if (hands.GetMoney) return "Container";
    if (hands.getdollset != Doll_None) return "MagicSircle";
    if (!hands.GetMirror && !hands.GetFireBall && !hands.GetWaterBall) return "SupportObj";
    return nullptr;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, Options options) : world_(world), options_(options) {}

void Autoplay::Render() {
    if (done_) return;
    // 1. A tap or a key press lifts in the frame after it went down.
    if (tapUp_ || !pressedUp_.empty()) {
        if (tapUp_)
            world_.input().Queue(
                {engine::InputEvent::Type::Pointer, engine::PointerPhase::Up, *tapUp_, Key::Space});
        for (Key k : pressedUp_)
            world_.input().Queue(
                {engine::InputEvent::Type::KeyUp, engine::PointerPhase::Down, {}, k});
        tapUp_.reset();
        pressedUp_.clear();
    }
    if (++frame_ % kLookEvery != 0) return;
    // 2. Has the game moved on? A long stand-still is reported and ends the run.
    const double now = world_.time().unscaledTime;
    const std::string progress = Progress();
    if (progress != lastProgress_) {
        lastProgress_ = progress;
        lastProgressAt_ = now;
    } else if (now - lastProgressAt_ > options_.stuckSeconds) {
        std::cerr << "autoplay: stuck for " << options_.stuckSeconds << " s at " << progress
                  << '\n';
        done_ = true;
        engine::Application::Quit(1);
        return;
    }
    // 3. The day asked for.
    if (ReachedGoalDay()) {
        std::cout << "autoplay: reached day " << options_.untilDay << '\n';
        done_ = true;
        engine::Application::Quit(0);
        return;
    }
    // 4. The next frame's input.
    if (cooldown_ > 0) --cooldown_;
    if (TapThrough()) {
        Hold({});
        return;
    }
    GameManager& game = *GameManager::Instance();
    if (game.map == MAP_LOBY)
        PlayHouse();
    else if (game.map >= MAP_PIERROT && game.map <= MAP_ID)
        PlayBattle();
    else
        Hold({});
}

std::string Autoplay::Progress() const {
    // Everything a playing game changes within two minutes: where the story is, which line
    // is shown, where the heroine stands, how the battle stands.
    std::ostringstream out;
    const GameManager* game = GameManager::FindInstance();
    const PlayInformation* record = PlayInformation::FindInstance();
    const EventControl* story = EventControl::FindInstance();
    out << "map " << (game ? static_cast<int>(game->map) : -1) << ", night "
        << (record ? record->SaveLevel : 0) << ", hearts " << (record ? record->Heart : 0);
    const LobyManager* house =
        game && game->map == MAP_LOBY ? LobyManager::FindInstance() : nullptr;
    if (house) out << ", midnight " << house->MidNight << ", room " << house->lobystate;
    if (story) out << ", story step " << story->eventNum << " line " << story->eventCount;
    if (game && game->Enermy) out << ", boss health " << game->Enermy->Hp;
    if (const engine::GameObject* heroine = Heroine()) {
        const Vector2 at = Flat(heroine->transform().position());
        out << ", heroine at (" << std::lround(at.x) << ", " << std::lround(at.y) << ")";
    }
    return out.str();
}

bool Autoplay::ReachedGoalDay() const {
    if (options_.untilDay <= 0) return false;
    const GameManager* game = GameManager::FindInstance();
    if (!game || game->map != MAP_LOBY) return false;
    const PlayInformation* record = PlayInformation::FindInstance();
    const LobyManager* house = LobyManager::FindInstance();
    return record && house && game->playerstate != PLAYER_LOADING &&
           record->SaveLevel == options_.untilDay && !house->MidNight;
}

bool Autoplay::TapThrough() {
    // The title: its first tap once the logos are over, then the language.
    const GameManager* game = GameManager::FindInstance();
    TitleManager* title = !game || game->map == MAP_NONE ? TitleManager::FindInstance() : nullptr;
    if (title) {
        if (Shown(title->LanguageSelect.get()) && TapShown("English")) return true;
        if (!title->click) {
            Tap({1080, 300});
            return true;
        }
        return false;
    }
    UiControl* ui = UiControl::FindInstance();
    PopUpControler* popups = PopUpControler::FindInstance();
    // A tutorial turns its pages and closes only on the last: next and close by turns.
    if (ui && Shown(ui->Tutorial.get())) {
        if (cooldown_ > 0) return true;
        tutorialNext_ = !tutorialNext_;
        return TapShown(tutorialNext_ ? "Next" : "Close") || TapShown("Close");
    }
    // The battle question in the house: yes, to the night's battle.
    if (ui && Shown(ui->Battlequest.get()) && TapShown("Yes")) return true;
    // A picture of a sequence, a conversation, a document, a chapter title, a result.
    if (popups && popups->popupusing && TapShown("Picture")) return true;
    const DownMessageBox* box = DownMessageBox::FindInstance();
    if (box && Shown(box->BoxImage.get())) {
        Tap({1080, 960});
        return true;
    }
    if (popups && std::any_of(popups->Letters.begin(), popups->Letters.end(),
                              [](const auto& page) { return Shown(page.get()); })) {
        Tap({1080, 540});
        return true;
    }
    // A chapter title is typed on the black screen; a tap completes it.
    if (popups && popups->TargetEvent &&
        popups->TargetEvent->eventcontroltype == EVENT_START_VIEW &&
        Shown(popups->MainText.get())) {
        Tap({1080, 540});
        return true;
    }
    // The end of a battle: the plain reward and home, a retry, the result banner.
    if (!game || !game->GameEnd) return false;
    for (const char* button : {"Plain", "Yes", "BannerTouch"})
        if (TapShown(button)) return true;
    return false;
}

bool Autoplay::StoryWaitsFor(const Npc& npc) const {
    // The object's entry for tonight names a step the story has not used up.
    const PlayInformation* record = PlayInformation::FindInstance();
    const EventControl* story = EventControl::FindInstance();
    if (!record || !story) return false;
    const ::InitSpecialEvent* entry = npc.EntryFor(record->SaveLevel);
    if (!entry || entry->eventnum <= 0) return false;
    const int n = entry->eventnum;
    return n < static_cast<int>(story->eventstep.size()) && !story->eventstep[n].DisableEvent;
}

engine::GameObject* Autoplay::HouseGoal() {
    LobyManager& house = *LobyManager::Instance();
    const PlayInformation& record = *PlayInformation::Instance();
    // What was used belongs to one day or one night.
    const std::string now = std::to_string(record.SaveLevel) + (house.MidNight ? "n" : "d");
    if (now != usedFor_) {
        used_.clear();
        usedFor_ = now;
    }
    // 1. Once the day's story is told, the bed.
    if (house.CanSleep && house.VeylaBed) return house.VeylaBed.get();
    // 2. Tonight's document, the figure, the mother's bed, any door whose step waits.
    std::vector<engine::GameObject*> wanted;
    for (Npc* npc : world_.FindObjectsOfType<Npc>()) {
        engine::GameObject* object = &npc->gameObject();
        if (used_.count(object)) continue;
        const bool letter = npc->npctype == NPC_LETTER;
        if (letter || (npc->npctype != NPC_DOOR && StoryWaitsFor(*npc))) wanted.push_back(object);
    }
    if (house.MomBed && !used_.count(house.MomBed.get()))
        if (Npc* bed = house.MomBed->GetComponent<Npc>(); bed && StoryWaitsFor(*bed))
            wanted.push_back(house.MomBed.get());
    // 3. Nothing calls: on through the house, from each bedroom to the other.
    if (house.lobystate != LOBY_HALLWAY) lastBedroom_ = house.lobystate;
    if (wanted.empty())
        return DoorToward(house.lobystate != LOBY_HALLWAY ? LOBY_HALLWAY
                          : lastBedroom_ == LOBY_VEYLA    ? LOBY_MOM
                                                          : LOBY_VEYLA,
                          house);
    // Something in this room comes first; else the way to the room of the first.
    for (engine::GameObject* goal : wanted)
        if (RoomOf(*goal, house) == house.lobystate) return goal;
    return DoorToward(RoomOf(*wanted.front(), house), house);
}

void Autoplay::PlayHouse() {
    GameManager& game = *GameManager::Instance();
    Joystick* stick = Joystick::FindInstance();
    engine::GameObject* heroine = Heroine();
    if (!stick || !heroine || !Shown(UiControl::Instance()->Joystic.get()) ||
        game.playerstate == PLAYER_CAMERA_MOVE || game.playerstate == PLAYER_LOADING) {
        Hold({});
        return;
    }
    engine::GameObject* goal = HouseGoal();
    if (!goal) {
        Hold({});
        return;
    }
    // In front of it: use it.
    if (stick->TarNpc.get() == goal) {
        Hold({});
        if (cooldown_ == 0) {
            Act();
            if (goal->GetComponent<Npc>() && goal->GetComponent<Npc>()->npctype != NPC_DOOR)
                used_.insert(goal);
        }
        return;
    }
    WalkTo(Flat(goal->transform().position()));
}

void Autoplay::PlayBattle() {
    GameManager& game = *GameManager::Instance();
    engine::GameObject* heroine = Heroine();
    PlayerControl* hands = PlayerControl::FindInstance();
    Joystick* stick = Joystick::FindInstance();
    UiControl& ui = *UiControl::Instance();
    if (!game.battlestart || !heroine || !hands || !stick || !game.Enermy) {
        Hold({});
        return;
    }
    // 1. The dolls, each as soon as its button is ready.
    if (cooldown_ == 0) {
        const struct {
            const engine::Ref<engine::GameObject>& button;
            float remaining;
            Key key;
        } dolls[] = {{ui.Bear, game.BearSummonRemainTime, Key::Num1},
                     {ui.Rabbit, game.RabbitSummonRemainTime, Key::Num2},
                     {ui.Fox, game.FoxSummonRemainTime, Key::Num3}};
        for (const auto& doll : dolls)
            if (Shown(doll.button.get()) && doll.remaining <= 0) {
                Press(doll.key);
                return;
            }
    }
    // 2. What she carries goes where it is used; a found item is picked up.
    const bool carrying = hands->GetCanon || hands->GetBomb || hands->GetDia || hands->Getemerald ||
                          hands->GetLuby || hands->GetMoney || hands->getdollset != Doll_None;
    const bool placeInFront = stick->SetCanon || stick->SetPresent || stick->SetStatue ||
                              stick->SetContainer || stick->SetSircle;
    if ((carrying && placeInFront) || (!carrying && stick->targetitem)) {
        Hold({});
        if (cooldown_ == 0) Act();
        return;
    }
    const Vector2 at = Flat(heroine->transform().position());
    if (engine::GameObject* nearest = NearestTagged(WantedPlace(*hands), at)) {
        Approach(Flat(nearest->transform().position()));
        return;
    }
    // 3. A thrown ball flies at the boss; otherwise keep a distance from it.
    const Vector2 boss = Flat(game.Enermy->transform().position());
    if ((hands->GetFireBall || hands->GetWaterBall) && cooldown_ == 0) {
        Act();
        return;
    }
    const Vector2 away = at - boss;
    if (away.x * away.x + away.y * away.y < 100.0f)
        WalkTo(at + away * 2.0f, 1.0f);
    else
        Hold({});
}

engine::GameObject* Autoplay::NearestTagged(const char* tag, Vector2 at) const {
    if (!tag) return nullptr;
    engine::GameObject* nearest = nullptr;
    float best = 1e9f;
    for (engine::GameObject* o : world_.objects()) {
        if (o->tag() != tag || !o->activeInHierarchy()) continue;
        const float distance = (Flat(o->transform().position()) - at).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = o;
        }
    }
    return nearest;
}

void Autoplay::WalkTo(Vector2 goal, float near) {
    engine::GameObject* heroine = Heroine();
    if (!heroine) return;
    const Vector2 at = Flat(heroine->transform().position());
    // A walk that gets nowhere for a while (a wall, the shelf above the floor) turns
    // aside for a while.
    const Vector2 moved = at - lastSpot_;
    still_ = (moved.x * moved.x + moved.y * moved.y < 1e-4f && !held_.empty()) ? still_ + 1 : 0;
    lastSpot_ = at;
    const Vector2 d = goal - at;
    std::set<Key> keys;
    if (still_ > kStillTurns) {
        // Blocked: try the other axis for half a second.
        keys.insert(std::fabs(d.x) > std::fabs(d.y) ? (d.y > 0 ? Key::Up : Key::Down)
                                                    : (d.x > 0 ? Key::Right : Key::Left));
        if (still_ > kStillTurns + kTurnLooks) still_ = 0;
    } else {
        if (d.x > near) keys.insert(Key::Right);
        if (d.x < -near) keys.insert(Key::Left);
        if (d.y > near) keys.insert(Key::Up);
        if (d.y < -near) keys.insert(Key::Down);
    }
    Hold(keys);
}

void Autoplay::Approach(Vector2 thing) {
    // The finder looks ahead only while she walks sideways, in a box from her feet to five
    // units above them: line up at its height a little to one side, then walk at it.
    engine::GameObject* heroine = Heroine();
    if (!heroine) return;
    const Vector2 at = Flat(heroine->transform().position());
    // Standing on it she sees nothing: step aside and come at it again.
    const float side = at.x < thing.x ? -1.0f : 1.0f;
    const bool level = std::fabs(at.y - (thing.y - 0.5f)) <= 0.6f;
    if (!level || std::fabs(at.x - thing.x) < 1.2f)
        WalkTo({thing.x + side * 2.5f, level ? at.y : thing.y - 0.5f}, 0.4f);
    else
        WalkTo({thing.x, at.y}, 0.1f);
}

void Autoplay::Act() {
    Press(Key::Space);
}

void Autoplay::Tap(Vector2 at) {
    if (cooldown_ > 0) return;
    world_.input().Queue(
        {engine::InputEvent::Type::Pointer, engine::PointerPhase::Down, at, Key::Space});
    tapUp_ = at;
    cooldown_ = kTapPause;
}

bool Autoplay::TapShown(const std::string& element) {
    const auto& find = engine::script::DefaultHostHooks().findElement;
    if (!find) return false;
    const std::optional<Vector2> at = find(element);
    if (!at) return false;
    Tap(*at);
    return true;
}

void Autoplay::Hold(const std::set<Key>& keys) {
    for (Key k : held_)
        if (!keys.count(k))
            world_.input().Queue(
                {engine::InputEvent::Type::KeyUp, engine::PointerPhase::Down, {}, k});
    for (Key k : keys)
        if (!held_.count(k))
            world_.input().Queue(
                {engine::InputEvent::Type::KeyDown, engine::PointerPhase::Down, {}, k});
    held_ = keys;
}

void Autoplay::Press(Key key) {
    world_.input().Queue({engine::InputEvent::Type::KeyDown, engine::PointerPhase::Down, {}, key});
    pressedUp_.push_back(key);
    cooldown_ = kKeyPause;
}
