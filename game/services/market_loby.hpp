#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The market window of the house: the health the market has added to Veyla and to the
// dolls, one advertisement offer for each, and how long an offer still rests after its
// reward. It sits on the window, which the house's market button shows; it is refreshed
// every frame while shown.
class MarketLoby : public engine::Component {
public:
    engine::Ref<engine::ui::Image> VeylaImage, DollImage;
    engine::Asset<engine::Sprite> VeylaKoreanImage, VeylaJapneseImage, VeylaEnglishImage,
        DollKoreanImage, DollJapneseImage, DollEnglishImage;
    engine::Ref<engine::ui::Text> VeylaName, NpcName;
    engine::Ref<engine::ui::Text> PlayerHp, NpcHp;
    engine::Ref<engine::ui::Text> VeylaSecond, NpcSecond;
    engine::Ref<engine::GameObject> VeylaAdsButton, NpcAdsButton;
    engine::Ref<engine::GameObject> VeylaAdsSoldOut, NpcAdsSoldOut;
    engine::Ref<engine::ui::Text> MoneyTwo, MoneyFour;  // the offers' rest
    engine::Ref<engine::ui::Text> VeylaAdsText, DollAdsText;

    // Above these an offer is sold out: 398 still offers Veyla's 8 more, 406 does not.
    static constexpr int kPlayerHpLimit = 398;
    static constexpr int kNpcHpLimit = 198;

    void Update() override;

    void SelectAds(int a);
    void AddPlayerHp(int a);
    void AddNpcHp(int a);
    void CloseMarket();
    void ResetMarketUi();

    // An offer's rest as the window shows it, minutes and seconds without leading zeros:
    // 61 is "1 : 1", 300 is "5 : 0".
    static std::string WaitingTime(int seconds);

private:
    void FillTexts();
    // The sold-out marker past the limit, else the button; while the offer rests, its time
    // instead of the button.
    static void ShowOffer(bool soldOut, int rest, const engine::Ref<engine::GameObject>& button,
                          const engine::Ref<engine::GameObject>& soldOutMarker,
                          const engine::Ref<engine::ui::Text>& restText);
};
