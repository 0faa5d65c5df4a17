#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"

class GamesService;

// The thirteen achievements, numbered as the story and the battles name them.
enum class Achievement {
    GoldHand = 1,        // the credits end with every heart kept
    SilverHand,          // the credits end with a heart lost
    ISendComfort,        // a lost battle given up with no heart left
    Winner,              // the first play-through finished
    Veteran,             // the second
    Master,              // the third
    YouCompleteMe,       // the Pierrot beaten at full health
    MirrorMirror,        // the Ice Queen
    TakeTheBomb,         // Krampus
    MyPrecious,          // Idelsutein
    BluePillsOrRedPill,  // the Greed twins
    UnderTheSea,         // Envy
    YouCannotJudgeMe,    // Id
};

// The achievement identifiers the games service issued for this build. They are opaque
// strings that change with the store account, so they are settings of the GooglePlaySupport
// template (data/templates/GooglePlaySupport.json), never constants in the code.
struct GPGSIds {
    std::string achievement__gold_hand;
    std::string achievement__silver_hand;
    std::string achievement_____i_send_comfort__be_strong;
    std::string achievement__winner;
    std::string achievement__veteran;
    std::string achievement__master;
    std::string achievement____you_complete_me;
    std::string achievement______mirror_mirror_who_is_the_most_beautiful;
    std::string achievement___take_the_bomb;
    std::string achievement___my_precious;
    std::string achievement______would_you_like_blue_pills_or_would_you_like_a_red_pill;
    std::string achievement___under_the_sea;
    std::string achievement____you_cannot_judge_me;

    const std::string& Of(Achievement which) const;
};

// The game's side of the games service: signs the player in when a scene starts, reports
// achievements and opens the achievement list. Every scene carries one; the sign-in lives in
// the service, so the next scene's instance finds the player signed in already. Nothing
// waits for an answer: each is only written to the log ("Success : <name>" or "Fall" after a
// sign-in, "AddAchievement Success" or "AddAchievement Fall" after a report).
class GooglePlaySupport : public engine::Component, public engine::Singleton<GooglePlaySupport> {
public:
    GPGSIds Ids;

    void Awake() override;
    void Start() override;

    void OnLogin();
    void OnLogOut();
    void OnShowLeaderBoard();
    // Signs in if needed and reports the achievement complete (progress 100).
    void ReportAchievement(Achievement which);

    // The service every instance talks to: the local stand-in unless one is put in its place
    // (a store build's client, a test's fake). nullptr brings the stand-in back.
    static GamesService& Service();
    static void UseService(GamesService* service);
};
