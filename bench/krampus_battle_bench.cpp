// Fixed steps per second of the Krampus battle, headless, with the game's own scenes and
// templates: /0 Krampus and Veyla alone, /1 with the three dolls and eight hand monsters.
// Each benchmark frame is one fixed step (0.02 s), so `times_real_time` is how many seconds
// of battle one second of this machine plays.
#include <benchmark/benchmark.h>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr size_t kMinions = 8;

// The battle as the story would have set it up, without the story's waits: the factory
// places Veyla and Krampus on VengersMap, both too sturdy for the fight to end.
class KrampusFight {
public:
    explicit KrampusFight(bool allies) : loader_(world_, VEYLA_GAME_DATA) {
        engine::ContentRoots::Set(VEYLA_GAME_DATA, VEYLA_BAKED_DATA);
        loader_.Install();
        world_.LoadScene("TitleScene");
        world_.Frame(kStep);
        PlayInformation::Instance()->SaveLevel = 3;
        world_.LoadScene("VengersMap");
        world_.Frame(kStep);
        game_ = GameManager::Instance();
        game_->map = MAP_VENGERS;
        game_->Debugging = true;  // the heroine and the dolls get health for hours
        factory_ = CharacterManager::Instance();
        factory_->MakePlayer();
        UiControl& ui = *UiControl::Instance();
        ui.TargetAppearTransform = ui.BossAppearTransform;
        factory_->MakeKrampus();
        if (Enermy* boss = game_->Enermy.get()) {
            boss->Hp = 100000000;
            boss->ActiveStart();  // he wakes 2 s in, as at the battle's start
        }
        game_->playerstate = PLAYER_IDLE;
        game_->setgame = true;
        game_->battlestart = true;
        game_->GameEnd = false;
        if (allies) {
            factory_->MakeBear();
            factory_->MakeRabbit();
            factory_->MakeFox();
        }
        allies_ = allies;
        Refill();
    }

    void Step() {
        world_.Frame(kStep);
        // The dolls keep killing hand monsters; new ones land as fast as they fall.
        if (allies_ && game_->Armies.size() < kMinions) Refill();
    }

private:
    // Hand monsters dropped straight onto the floor round the heroine, awake at once.
    void Refill() {
        if (!allies_ || !factory_->HandMonster) return;
        while (game_->Armies.size() < kMinions) {
            engine::GameObject* made = engine::Instantiate(*factory_->HandMonster);
            const float x = -30.0f + 7.5f * static_cast<float>(game_->Armies.size());
            made->transform().setPosition({x, -12.0f, 0.0f});
            made->transform().SetParent(&factory_->transform(), true);
            auto* minion = made->GetComponent<EnermyArmy>();
            game_->Armies.push_back(minion);
            minion->OnCompleteThrowSimulationMonster();
        }
    }

    engine::World world_;
    engine::reflect::DataLoader loader_;
    GameManager* game_ = nullptr;
    CharacterManager* factory_ = nullptr;
    bool allies_ = false;
};

void KrampusBattle(benchmark::State& state) {
    KrampusFight fight(state.range(0) == 1);
    // A few seconds in, so the minions have landed and the boss has closed in.
    for (int i = 0; i < 250; ++i) fight.Step();
    for (auto _ : state) fight.Step();
    const auto steps = static_cast<double>(state.iterations());
    state.counters["steps_per_second"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(steps * kStep, benchmark::Counter::kIsRate);
}
BENCHMARK(KrampusBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
