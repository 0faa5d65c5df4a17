/*
 * Puts the end-of-game question in the current language. Declining hides the panel and then runs
 * ResumeAfterPause, the same routine that closing the pause menu uses.
 */
#include "game/story/last_end_talk.hpp"

#include <iterator>

#include "engine/reflect/registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/story/menu_controler.hpp"

namespace {
constexpr const char* kQuestion[] = {
    "게임을 종료하시겠습니까?", "Are you sure you want to end the game?", "ゲームを終了しますか？"};
}

void LastEndTalk::SetText() {
    const auto language = static_cast<size_t>(GameManager::Instance()->country);
    // With a country outside the three entries, the text keeps its old wording.
    if (Text && language < std::size(kQuestion)) Text->text = kQuestion[language];
}

void LastEndTalk::CloseLastEndTalk() {
    gameObject().SetActive(false);
    ResumeAfterPause();
}

VEYLA_COMPONENT(LastEndTalk) {
    r.field("Text", &LastEndTalk::Text);
    r.op("SetText", &LastEndTalk::SetText);
    r.op("CloseLastEndTalk", &LastEndTalk::CloseLastEndTalk);
}
