// The battle display of UiControl: the health bars in bands, the hearts, the boss's name,
// the cool-down covers and every figure's drawing layer.
#include <algorithm>
#include <string>

#include "engine/reflect/registry.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"

namespace {

// The dolls' bands: a bear's is 100 health wide, a rabbit's 50, a fox's 40; the heroine's
// 100. The heroine's bar has six bands, a doll's four.
constexpr int kHeroineBand = 100;
constexpr int kHeroineTopBand = 5;
constexpr int kDollTopBand = 3;

// Health h on a stack of bands `width` wide: the band that holds h shows what is in it, the
// bands above it are hidden, and the ones below keep the full value they were given, so the
// stack reads as full bands and one partial band. At 250 on the heroine's bar band 2 shows
// 50, bands 3 to 5 are hidden and bands 0 and 1 stay full.
void ShowStack(const HPUI& bar, int h, int width, int top) {
    int k = top;
    while (k > 0 && h <= k * width) --k;
    bar.SetBand(k, static_cast<float>(k == 0 ? std::max(h, 0) : h - k * width));
    bar.HideBands(k + 1, top);
}

void SetShown(const engine::Component* element, bool shown) {
    if (element) element->gameObject().SetActive(shown);
}

struct BossName {
    MapType map;
    const char* names[3];  // Korean, English, Japanese
};
constexpr BossName kBossNames[] = {
    {MAP_PIERROT, {"삐에로", "Pierrot", "ピエロ"}},
    {MAP_ICE, {"베네디", "Vanity", "ベネディ"}},
    {MAP_VENGERS, {"벤전스", "Vengeance", "ベンジェンス"}},
    {MAP_IDELSUTEIN, {"네글렉트", "Neglect", "ネグレクト"}},
    {MAP_GRED, {"그리드", "Greed", "グリッド"}},
    {MAP_ENVY, {"엔비", "Envy", "エヌビー"}},
    {MAP_ID, {"이드", "Id", "イド"}},
};

// The drawing layer of a figure by its height on the screen: the lower it stands, the more
// it is in front. Each row is (below this y, this layer); a figure above every row gets
// `top`.
struct Depth {
    float below;
    const char* layer;
};
constexpr Depth kIceDepths[] = {{-20, "Level9"}, {-12, "Level7"}, {5, "Level5"}, {10, "Level3"}};
constexpr Depth kVengersDepths[] = {{-17, "Level9"}, {1, "Level7"}, {12, "Level5"}};

template <size_t N>
const char* LayerByHeight(const Depth (&depths)[N], const char* top, float y) {
    for (const Depth& d : depths)
        if (y < d.below) return d.layer;
    return top;
}

bool IsHeroine(const engine::Drawable& renderer) {
    return renderer.gameObject().CompareTag("Player");
}

std::string Seconds(float remaining) {
    return std::to_string(static_cast<int>(remaining)) + "초";
}

}  // namespace

void UiControl::FixedUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (!game.battlestart || !game.setgame) return;
    // Her bar follows her health.
    if (const Character* veyla = FindHeroine(); veyla && PlayerHp)
        ShowStack(*PlayerHp, veyla->Hp, kHeroineBand, kHeroineTopBand);
    // Each doll's bar follows its health, in bands of that doll's width.
    if (const PlayerControl* hands = PlayerControl::FindInstance()) {
        const struct {
            const engine::Ref<Character>& doll;
            const engine::Ref<HPUI>& bar;
            int width;
        } dolls[] = {
            {hands->Bear, BearHp, 100}, {hands->rabbit, RabbitHp, 50}, {hands->fox, FoxHp, 40}};
        for (const auto& d : dolls)
            if (d.doll && d.bar) ShowStack(*d.bar, d.doll->Hp, d.width, kDollTopBand);
    }
    // The boss's single bar follows its health while it is shown.
    if (EnermyHpBar && EnermyHpBar->gameObject().activeSelf() && game.Enermy)
        EnermyHpBar->SetBand(0, static_cast<float>(game.Enermy->Hp));
    // Figures lower on the screen are drawn in front.
    SortFigures(game.map);
}

void UiControl::SortFigures(MapType map) {
    const GameManager& game = *GameManager::Instance();
    const PlayerControl* hands = PlayerControl::FindInstance();
    auto each = [&](auto&& sort) {
        if (Character* veyla = FindHeroine(); veyla && veyla->mymeshrenderer)
            sort(*veyla->mymeshrenderer);
        if (hands)
            for (const engine::Ref<Character>* doll : {&hands->Bear, &hands->rabbit, &hands->fox})
                if (*doll && (*doll)->mymeshrenderer) sort(*(*doll)->mymeshrenderer);
        for (const engine::Ref<EnermyArmy>& minion : game.Armies)
            if (minion && minion->mymeshrenderer) sort(*minion->mymeshrenderer);
    };
    auto boss = [&]() -> engine::Drawable* {
        return game.Enermy ? game.Enermy->mymeshrenderer.get() : nullptr;
    };
    switch (map) {
        case MAP_PIERROT:
            each([this](engine::Drawable& r) { SettingSortingLayerForPierrotmap(&r); });
            break;
        case MAP_ICE:
            if (engine::Drawable* b = boss()) SettingSortingLayerForIcemap(b, true);
            each([this](engine::Drawable& r) { SettingSortingLayerForIcemap(&r, false); });
            break;
        case MAP_VENGERS:
            if (engine::Drawable* b = boss()) SettingSortingLayerForKrampus(b, true);
            each([this](engine::Drawable& r) { SettingSortingLayerForKrampus(&r, false); });
            break;
        case MAP_IDELSUTEIN:
            each([this](engine::Drawable& r) { SettingSortingLayerForIdelsutein(&r); });
            break;
        case MAP_GRED:
        case MAP_ENVY:
            each([this](engine::Drawable& r) { SettingSortingLayerForGrid(&r); });
            break;
        default:
            break;
    }
}

// The heroine is drawn in front of a boss who stands higher on the screen, behind one who
// stands lower; every other figure takes order 0 in its layer.
void UiControl::SetOrder(engine::Drawable& renderer) const {
    if (!IsHeroine(renderer)) {
        renderer.sortingOrder = 0;
        return;
    }
    const GameManager& game = *GameManager::Instance();
    const bool bossHigher =
        game.Enermy && game.Enermy->transform().position().y > renderer.transform().position().y;
    renderer.sortingOrder = bossHigher ? 3 : 1;
}

// On the flat maps every figure shares one layer.
void UiControl::SettingSortingLayerForPierrotmap(engine::Drawable* renderer) {
    if (!renderer) return;
    renderer->sortingLayerName = "Level3";
    SetOrder(*renderer);
}

void UiControl::SettingSortingLayerForIdelsutein(engine::Drawable* renderer) {
    SettingSortingLayerForPierrotmap(renderer);
}

void UiControl::SettingSortingLayerForGrid(engine::Drawable* renderer) {
    SettingSortingLayerForPierrotmap(renderer);
}

// The ice and Krampus maps are deep: a figure's layer follows its height, and the boss keeps
// the order its own animation gives it.
void UiControl::SettingSortingLayerForIcemap(engine::Drawable* renderer, bool boss) {
    if (!renderer) return;
    renderer->sortingLayerName =
        LayerByHeight(kIceDepths, "Level1", renderer->transform().position().y);
    if (!boss) SetOrder(*renderer);
}

void UiControl::SettingSortingLayerForKrampus(engine::Drawable* renderer, bool boss) {
    if (!renderer) return;
    renderer->sortingLayerName =
        LayerByHeight(kVengersDepths, "Level3", renderer->transform().position().y);
    if (!boss) SetOrder(*renderer);
}

void UiControl::PlayerHpbarSet() {
    if (!PlayerHp) return;
    PlayerHp->gameObject().SetActive(true);
    const int hearts = PlayInformation::Instance()->Heart;
    const bool counted = hearts >= 1 && hearts <= 5;
    for (size_t i = 0; i < PlayerHp->Heart.size(); ++i)
        if (PlayerHp->Heart[i])
            PlayerHp->Heart[i]->SetActive(counted && static_cast<int>(i) < hearts);
}

void UiControl::EnermyhpBarNameSetting() {
    if (!EnermyHpBar || !EnermyHpBar->Name) return;
    const GameManager& game = *GameManager::Instance();
    const auto language = static_cast<size_t>(game.country);
    if (language >= 3) return;
    for (const BossName& boss : kBossNames)
        if (boss.map == game.map) EnermyHpBar->Name->text = boss.names[language];
}

void UiControl::ResetSelect() {
    const GameManager& game = *GameManager::Instance();
    if (!game.battlestart) return;
    const struct {
        const engine::Ref<engine::ui::Image>& cover;
        const engine::Ref<engine::ui::Text>& seconds;
        float remaining;
    } dolls[] = {{BearShadow, BearRemainText, game.BearSummonRemainTime},
                 {RabbitShadow, RabbitRemainText, game.RabbitSummonRemainTime},
                 {FoxShadow, FoxRemainText, game.FoxSummonRemainTime}};
    if (game.NpcSummonCount != 0.0f) {
        for (const auto& d : dolls)
            if (d.cover) d.cover->fillAmount = d.remaining / 15.0f;
        if (SlidingShadow)
            SlidingShadow->fillAmount = game.SliddingRemainTime / GameManager::kSlideCooldown;
        return;
    }
    for (const auto& d : dolls) ShowCover(d.cover.get(), d.seconds.get(), 0.0f, 0.0f);
    // The slide cover takes the seconds left as its fill here, not their share of the 5 s
    // cool-down: any slide still cooling shows its cover full until the frame timer takes
    // over on the next frame.
    ShowCover(SlidingShadow.get(), nullptr, game.SliddingRemainTime, std::nullopt);
    if (SlidingText) SlidingText->text = Seconds(game.SliddingRemainTime);
}

void UiControl::ShowCover(engine::ui::Image* cover, engine::ui::Text* seconds, float fill,
                          std::optional<float> left) {
    if (cover) cover->fillAmount = fill;
    if (!seconds) return;
    seconds->gameObject().SetActive(left.has_value());
    if (left) seconds->text = Seconds(*left);
}

void UiControl::ShowBars() {
    const GameManager& game = *GameManager::Instance();
    // In a battle the boss's bar comes up with its name, and hers with its hearts while
    // she lives.
    if (game.battlestart) {
        SetShown(EnermyHpBar.get(), true);
        EnermyhpBarNameSetting();
        if (const Character* veyla = FindHeroine(); veyla && veyla->Hp > 0) PlayerHpbarSet();
    }
    // Each doll on the map shows its bar.
    if (const PlayerControl* hands = PlayerControl::FindInstance()) {
        if (hands->Bear) SetShown(BearHp.get(), true);
        if (hands->rabbit) SetShown(RabbitHp.get(), true);
        if (hands->fox) SetShown(FoxHp.get(), true);
    }
}

void UiControl::HideBars() {
    const GameManager& game = *GameManager::Instance();
    // During a battle or at its end every health bar goes.
    if (game.battlestart || game.GameEnd)
        for (const engine::Ref<HPUI>* bar : {&PlayerHp, &EnermyHpBar, &BearHp, &RabbitHp, &FoxHp})
            SetShown(bar->get(), false);
    // The Pierrot map hides its boss's bar even outside the battle.
    if (game.map == MAP_PIERROT) SetShown(EnermyHpBar.get(), false);
}
