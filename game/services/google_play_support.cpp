/*
 * Sends sign-in, achievement reports and the achievement list to one games service shared by the
 * whole process. Awake gives the local service its identifiers and Start signs in; reports and
 * list requests try the sign-in again before they go out. The local service and the pointer to its
 * replacement are function statics, so they outlast any one component.
 */
#include "game/services/google_play_support.hpp"

#include <array>
#include <iostream>

#include "engine/reflect/registry.hpp"
#include "game/services/local_games_service.hpp"

namespace {

using IdField = std::string GPGSIds::*;
// Indexed by achievement number - 1.
constexpr std::array<IdField, 13> kIdFields{
    &GPGSIds::achievement__gold_hand,
    &GPGSIds::achievement__silver_hand,
    &GPGSIds::achievement_____i_send_comfort__be_strong,
    &GPGSIds::achievement__winner,
    &GPGSIds::achievement__veteran,
    &GPGSIds::achievement__master,
    &GPGSIds::achievement____you_complete_me,
    &GPGSIds::achievement______mirror_mirror_who_is_the_most_beautiful,
    &GPGSIds::achievement___take_the_bomb,
    &GPGSIds::achievement___my_precious,
    &GPGSIds::achievement______would_you_like_blue_pills_or_would_you_like_a_red_pill,
    &GPGSIds::achievement___under_the_sea,
    &GPGSIds::achievement____you_cannot_judge_me,
};

LocalGamesService& LocalService() {
    static LocalGamesService local;
    return local;
}

// Returns a reference to the pointer itself, so UseService can assign through it; null selects the
// local service.
GamesService*& ActiveService() {
    static GamesService* active = nullptr;
    return active;
}

void Log(const std::string& line) {
    std::clog << line << '\n';
}

}  // namespace

// Numbering starts at 1, so MyPrecious, number 10, reads entry 9, achievement___my_precious. The
// index is unchecked: the value must lie within 1 to 13.
const std::string& GPGSIds::Of(Achievement which) const {
    return this->*kIdFields[static_cast<size_t>(which) - 1];
}

GamesService& GooglePlaySupport::Service() {
    GamesService* active = ActiveService();
    return active ? *active : LocalService();
}

// Only the pointer is kept and nothing here deletes it, so the caller must keep the service alive
// until it is replaced.
void GooglePlaySupport::UseService(GamesService* service) {
    ActiveService() = service;
}

void GooglePlaySupport::Awake() {
    // The stand-in knows the identifiers this build was given, and no others.
    std::set<std::string> known;
    for (IdField field : kIdFields)
        if (!(Ids.*field).empty()) known.insert(Ids.*field);
    // Goes to the local service even while another is active, and replaces its whole set;
    // achievements already unlocked stay.
    LocalService().SetKnown(std::move(known));
}

void GooglePlaySupport::Start() {
    OnLogin();
}

void GooglePlaySupport::OnLogin() {
    GamesService& service = Service();
    if (service.IsAuthenticated()) return;
    // The callback captures nothing, so an answer may arrive after this component is gone.
    service.Authenticate([](bool success, const std::string& userName) {
        Log(success ? "Success : " + userName : "Fall");
    });
}

void GooglePlaySupport::OnLogOut() {
    Service().SignOut();
}

void GooglePlaySupport::OnShowLeaderBoard() {
    OnLogin();
    Service().ShowAchievementsUI();
}

// With the local service the sign-in completes inside OnLogin, so the report that follows finds
// the player signed in.
void GooglePlaySupport::ReportAchievement(Achievement which) {
    OnLogin();
    Service().ReportProgress(Ids.Of(which), 100.0, [](bool success) {
        Log(success ? "AddAchievement Success" : "AddAchievement Fall");
    });
}

// A new achievement needs an entry here, a field in GPGSIds and a place in kIdFields matching its
// number.
VEYLA_RECORD(GPGSIds) {
    r.field("achievement__gold_hand", &GPGSIds::achievement__gold_hand);
    r.field("achievement__silver_hand", &GPGSIds::achievement__silver_hand);
    r.field("achievement_____i_send_comfort__be_strong",
            &GPGSIds::achievement_____i_send_comfort__be_strong);
    r.field("achievement__winner", &GPGSIds::achievement__winner);
    r.field("achievement__veteran", &GPGSIds::achievement__veteran);
    r.field("achievement__master", &GPGSIds::achievement__master);
    r.field("achievement____you_complete_me", &GPGSIds::achievement____you_complete_me);
    r.field("achievement______mirror_mirror_who_is_the_most_beautiful",
            &GPGSIds::achievement______mirror_mirror_who_is_the_most_beautiful);
    r.field("achievement___take_the_bomb", &GPGSIds::achievement___take_the_bomb);
    r.field("achievement___my_precious", &GPGSIds::achievement___my_precious);
    r.field("achievement______would_you_like_blue_pills_or_would_you_like_a_red_pill",
            &GPGSIds::achievement______would_you_like_blue_pills_or_would_you_like_a_red_pill);
    r.field("achievement___under_the_sea", &GPGSIds::achievement___under_the_sea);
    r.field("achievement____you_cannot_judge_me", &GPGSIds::achievement____you_cannot_judge_me);
}

VEYLA_COMPONENT(GooglePlaySupport) {
    r.field("Ids", &GooglePlaySupport::Ids);
    r.op("OnLogin", &GooglePlaySupport::OnLogin);
    r.op("OnLogOut", &GooglePlaySupport::OnLogOut);
    r.op("OnShowLeaderBoard", &GooglePlaySupport::OnShowLeaderBoard);
}
