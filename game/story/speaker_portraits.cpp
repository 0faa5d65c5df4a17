#include "game/story/speaker_portraits.hpp"

#include <array>

namespace {

using EC = EventControl;

// One speaker: the names in Korean, English and Japanese (the order of Country), and the
// portrait for Face_Basic, Face_Smile and Face_Sad; nullptr keeps the portrait on screen.
struct SpeakerRow {
    std::array<const char*, 3> names;
    std::array<PortraitField, 3> faces;
};

constexpr std::array<PortraitField, 3> Always(PortraitField p) {
    return {p, p, p};
}

// In this order; the first row whose name matches decides.
const SpeakerRow kSpeakers[] = {
    {{"엄마", "Mom", "お母さん"},
     {&EC::MotherSpeackBox, &EC::MotherSmileSpeakBox, &EC::MotherSadSpeakBox}},
    {{"Veyla", "Veyla", "Veyla"},
     {&EC::VeylaSpeackBox, &EC::VeylaSmileSpeakBox, &EC::VeylaSadSpeakBox}},
    {{"삐에로", "Pierrot", "ピエロ"}, Always(&EC::PierrotSpeackBox)},
    {{"오빠", "Brother", "お兄さん"}, Always(&EC::BroSpeackBox)},
    {{"베네디", "Vanity", "ベネディ"}, Always(&EC::QueenSpeakBox)},
    {{"이모", "Aunt", "おばさん"}, Always(&EC::AuntSpeakBox)},
    {{"벤전스", "Vengeance", "ベンジェンス"}, Always(&EC::VngensSpeakBox)},
    {{"아빠", "Dad", "お父さん"}, Always(&EC::FatherSpeakBox)},
    {{"네글렉트", "Neglect", "ネグレクト"}, Always(&EC::SneakSpeakBox)},
    {{"할머니", "Grandmother", "お婆さん"}, Always(&EC::GrandMotherSpeakBox)},
    {{"파이어 그리드", "Fire greed", "ファイヤーグリッド"}, Always(&EC::FireGridSpeakBox)},
    {{"아이스 그리드", "Ice greed", "アイスグリッド"}, Always(&EC::WaterGridSpeakBox)},
    {{"삼촌", "Uncle", "おじさん"}, Always(&EC::TwinSpeakBox)},
    {{"공장사장", "Factory Owner", "工場の社長"}, Always(&EC::BossSpeakBox)},
    {{"엔비", "Envy", "エヌビー"}, Always(&EC::EnvySpeakBox)},
    {{"곰 인형", "Bear doll", "クマの人形"}, Always(&EC::BearSpeakBox)},
    {{"토끼 인형", "Rabbit doll", "ウサギの人形"}, Always(&EC::RabbitSpeakBox)},
    {{"여우 인형", "Fox doll", "きつねの人形"}, Always(&EC::FoxSpeakBox)},
    {{"이드", "Id", "イド"}, Always(&EC::Id)},
    // The ghosts have no sad picture.
    {{"오빠 유령", "Brother ghost", "お兄さんの幽霊"},
     {&EC::GhostBro, &EC::GhostBroSmile, nullptr}},
    {{"이모 유령", "Aunt ghost", "おばさんの幽霊"}, {&EC::GhostAunt, &EC::GhostAuntSmile, nullptr}},
    {{"공장사장 유령", "Factory Owner Ghost", "工場の社長の幽霊"},
     {&EC::GhostMister, &EC::GhostMisterSmile, nullptr}},
    {{"할머니 유령", "Grandmother ghost", "お婆さんの幽霊"},
     {&EC::GhostGrandMother, &EC::GhostGrandMotherSmile, nullptr}},
    {{"삼촌들 유령", "Uncle ghost", "おじさんの幽霊"},
     {&EC::GhostTwin, &EC::GhostTwinSmile, nullptr}},
    {{"아빠 유령", "Dad ghost", "お父さんの幽霊"},
     {&EC::GhostFather, &EC::GhostFatherSmile, nullptr}},
};

// The row naming `speaker` in the display language, or nullptr.
const SpeakerRow* FindSpeaker(Country country, const std::string& speaker) {
    const int c = static_cast<int>(country);
    if (c < 0 || c > 2) return nullptr;
    for (const SpeakerRow& row : kSpeakers)
        if (speaker == row.names[static_cast<size_t>(c)]) return &row;
    return nullptr;
}

}  // namespace

PortraitField SpeakerPortrait(Country country, const std::string& speaker, Face face) {
    const int f = static_cast<int>(face);
    const SpeakerRow* row = FindSpeaker(country, speaker);
    if (!row || f < 0 || f > 2) return nullptr;
    return row->faces[static_cast<size_t>(f)];
}

// A doll speaks under the name of its own portrait's row.
HouseDoll SpeakingDoll(Country country, const std::string& speaker) {
    const SpeakerRow* row = FindSpeaker(country, speaker);
    if (!row) return HouseDoll::None;
    if (row->faces[0] == &EC::BearSpeakBox) return HouseDoll::Bear;
    if (row->faces[0] == &EC::RabbitSpeakBox) return HouseDoll::Rabbit;
    if (row->faces[0] == &EC::FoxSpeakBox) return HouseDoll::Fox;
    return HouseDoll::None;
}
