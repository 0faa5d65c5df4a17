/*
 * Writes a bag entry's title and button label, picking both from fixed tables by the entry's num
 * and the game's current language.
 */
#include "game/story/bag_letter.hpp"

#include "engine/reflect/registry.hpp"
#include "game/core/game_manager.hpp"

namespace {

// The documents' titles by entry (num 1 to 6) in Korean, English and Japanese, the order of
// Country.
const char* const kTitles[6][3] = {
    {"그을린 편지", "Scorched letter", "煤けた手紙"},
    {"골동품 거래서", "Antique order", "骨董品取引書"},
    {"화재 감식 보고서", "Fire report", "火災鑑識報告書"},
    {"보석 감정 보고서", "Jewelry appraisal report", "ほうせき鑑定報告書"},
    {"사망 경위서", "Death certificate", "死亡いきさつ書"},
    {"엄마의 일기장", "Mother's Diary", "おかあさんの にっきちょう"},
};

const char* const kButtonLabels[3] = {"자세히보기", "To check", "確認する"};

}  // namespace

void BagLetter::Setting() {
    // The value of country is used directly as the column of both tables, so its order must match
    // theirs; the range check keeps other values from indexing past them.
    const int language = static_cast<int>(GameManager::Instance()->country);
    if (language < 0 || language > 2) return;
    // num counts from 1: num 3 with language 1 reads kTitles[2][1], "Fire report".
    if (LetterName && num >= 1 && num <= 6) LetterName->text = kTitles[num - 1][language];
    if (ButtonName) ButtonName->text = kButtonLabels[language];
}

VEYLA_COMPONENT(BagLetter) {
    r.field("num", &BagLetter::num);
    r.field("Day", &BagLetter::Day);
    r.field("LetterName", &BagLetter::LetterName);
    r.field("ButtonName", &BagLetter::ButtonName);
    r.op("Setting", &BagLetter::Setting);
}
