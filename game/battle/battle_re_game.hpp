#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

// One panel of a battle's end: a question (retry? give up? end the battle?), the notice that
// no retry is left, or the victory's reward. Its buttons call these operations; the battle
// controller opens and closes the panels.
class BattleReGame : public engine::Component {
public:
    // The panel's lines: a question uses the first two, the reward panel all four.
    engine::Ref<engine::ui::Text> FirstText, SecondText, ThirdText, FourText;
    // A choice has been made: a second press of a choice button is ignored. The game
    // manager's beat clears it on a battle map, so a lost tap can be made again a second
    // later, and so does an advertisement that fails or is closed unwatched.
    bool select = false;

    void Start() override;

    void gameend();
    void startbattle();
    void Viewperfectlosespeak();
    void IamLose();
    void CloseGame();
    void GoTitle();
    void OpenPause();
    void GolobyForBattle();
    void SelectAds(int a);
    // Clears the latch of the battle-end panel of the current map, if there is one.
    static void ReleaseChoice();

    void SetTextForRegame();
    void SetTextForNonGame();
    void SetTextDoyouwantregame();
    void SetTextNoBattle();
    void SetShowReward();

private:
    // Fills the panel's lines with the row of the current language; another language leaves
    // them as they are.
    void Fill(const char* const (&rows)[3][4]);
};
