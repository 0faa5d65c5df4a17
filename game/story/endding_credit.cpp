#include "game/story/endding_credit.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/services/google_play_support.hpp"

namespace {

// Leaves the text as it is for a language outside the three.
void Write(engine::ui::Text* text, const char* korean, const char* english, const char* japanese) {
    const char* const* chosen =
        ByCountry(GameManager::Instance()->country, korean, english, japanese);
    if (text && chosen) text->text = *chosen;
}

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

engine::ui::Image* EnddingCredit::Panel() {
    return gameObject().GetComponent<engine::ui::Image>();
}

void EnddingCredit::Show(bool shown, std::initializer_list<engine::Component*> elements) {
    for (engine::Component* element : elements)
        if (element) element->gameObject().SetActive(shown);
}

void EnddingCredit::Update() {
    if (!EnddingRoll || !EnddingRoll->activeInHierarchy()) return;
    auto* roll = EnddingRoll->GetComponent<engine::ui::RectTransform>();
    if (!roll) return;
    roll->anchoredPosition.y += kRollSpeed * engine::Time::deltaTime();
    if (roll->anchoredPosition.y > kRollEnd) StartSetReview();
}

void EnddingCredit::StartSetReview() {
    // 1. The roll goes, parked below the screen.
    if (EnddingRoll) {
        EnddingRoll->SetActive(false);
        if (auto* roll = EnddingRoll->GetComponent<engine::ui::RectTransform>())
            roll->anchoredPosition = {0, -kRollEnd};
    }
    // 2. The question's panel and its two answers.
    if (engine::ui::Image* panel = Panel()) {
        panel->sprite = Reviewone;
        panel->setEnabled(true);
    }
    Show(true, {Yes.get(), No.get(), MainText.get(), YesText.get(), NoText.get()});
    Show(false, {ContinueText.get()});
    // 3. Its words, in the player's language.
    Write(MainText.get(),
          "'Somnirel'을 재미있게 즐기셨나요? \n 리뷰로 응원을해주시면 개발자들에게 큰 힘이 됩니다.",
          "Did you enjoy ‘Somnirel’? \n If you support us with reviews, it will be a great help "
          "to the developers.",
          "「Somnirel」をたのしんでいただけましたか？ \n "
          "レビューでおうえんしてくださればかいはつ者たちに大きな力になります。");
    Write(YesText.get(), "리뷰하러가기", "Go to review", "レビューを作成");
    Write(NoText.get(), "아 니 요", "No", "いいえ");
}

void EnddingCredit::SetReivew() {
    // 1. The game's store page.
    engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
    // 2. The thanks' panel with its one button.
    UiControl::Instance()->ActAudioStart();
    if (engine::ui::Image* panel = Panel()) panel->sprite = ReviewTwo;
    Show(false, {Yes.get(), No.get(), YesText.get(), NoText.get()});
    Show(true, {Continue.get(), MainText.get(), ContinueText.get()});
    // 3. Its words.
    Write(MainText.get(),
          "유저 여러분의 격려와 응원 진심으로 감사 드리며, \n 더 좋은 게임으로 보답하겠습니다.",
          "We sincerely thank you for your support and encouragement, \n and we will repay you "
          "with better game",
          "ユーザーの皆さまのごげきれいとおうえんに心から感謝申し上げ、\n "
          "より良いゲームでおこたえいたします。");
    Write(ContinueText.get(), "계속하기", "To Continue", "つづけます");
}

void EnddingCredit::GoTitle() {
    PlayInformation& record = *PlayInformation::Instance();
    // 1. One more play-through.
    record.PlayTime += 1;
    // 2. Its achievements: every heart kept or not, then the first three play-throughs.
    GooglePlaySupport& games = *GooglePlaySupport::Instance();
    games.ReportAchievement(record.Heart > 4 ? Achievement::GoldHand : Achievement::SilverHand);
    if (record.PlayTime >= 1 && record.PlayTime <= 3)
        games.ReportAchievement(
            static_cast<Achievement>(static_cast<int>(Achievement::Winner) + record.PlayTime - 1));
    // 3. The ending's figures and this panel go. The buttons go too, so a second tap while
    //    the title loads cannot count a second play-through.
    UiControl& ui = *UiControl::Instance();
    Hide(ui.EnddingFamily.get());
    Hide(ui.EnddingFlower.get());
    Hide(ui.EnddingVeyla.get());
    Hide(&ui.gameObject());
    for (engine::ui::Text* text : {MainText.get(), NoText.get(), YesText.get(), ContinueText.get()})
        if (text) text->text.clear();
    Show(false, {Yes.get(), No.get(), Continue.get()});
    if (engine::ui::Image* panel = Panel()) panel->setEnabled(false);
    // 4. A new play-through starts at the first night with every heart; the rest is kept.
    record.SaveLevel = 1;
    record.Heart = 5;
    record.midnight = 0;
    SaveLoadControl::Instance()->Save();
    // 5. Back to the title with fresh controllers.
    GameManager::Instance()->TitleReset();
}

VEYLA_COMPONENT(EnddingCredit) {
    r.field("Yes", &EnddingCredit::Yes);
    r.field("No", &EnddingCredit::No);
    r.field("Continue", &EnddingCredit::Continue);
    r.field("Reviewone", &EnddingCredit::Reviewone);
    r.field("ReviewTwo", &EnddingCredit::ReviewTwo);
    r.field("EnddingRoll", &EnddingCredit::EnddingRoll);
    r.field("MainText", &EnddingCredit::MainText);
    r.field("NoText", &EnddingCredit::NoText);
    r.field("YesText", &EnddingCredit::YesText);
    r.field("ContinueText", &EnddingCredit::ContinueText);
    r.op("StartSetReview", &EnddingCredit::StartSetReview);
    r.op("SetReivew", &EnddingCredit::SetReivew);
    r.op("GoTitle", &EnddingCredit::GoTitle);
}
