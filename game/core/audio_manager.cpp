/*
 * Holds the music clips and plays one at a time through a single source, MyAudio. Code hands over
 * a clip directly, while data gives a name that is first looked up in a table; both ways end in
 * StartAudio, where the StopAudio flag can hold the music back. Separately, a pair of switches
 * turns the boss's and the minions' own sound sources off and on, finding both through the game
 * manager.
 */
#include "game/core/audio_manager.hpp"

#include "engine/reflect/registry.hpp"
#include "game/core/game_manager.hpp"

// Clears whatever value the flag held before, so music may start from here on.
void AudioManager::Start() {
    StopAudio = false;
}

// The flag guards new starts only: setting it does not silence a clip that is already playing. The
// clip goes onto the source before Play, which plays what the source holds.
void AudioManager::StartAudio(const Clip& clip) {
    if (StopAudio || !MyAudio) return;
    MyAudio->clip = clip;
    MyAudio->Play();
}

// The match is exact and case-sensitive: "win" finds a clip, "Win" gives null. The table is local
// to the call, but its pointers lead to members, so the result stays valid as long as the manager
// lives. A new clip field needs its own row here to be found by name.
const AudioManager::Clip* AudioManager::ClipNamed(const std::string& name) const {
    const std::pair<const char*, const Clip*> clips[] = {{"Title", &Title},
                                                         {"Prologue", &Prologue},
                                                         {"D7loby", &D7loby},
                                                         {"D6loby", &D6loby},
                                                         {"D5loby", &D5loby},
                                                         {"D4loby", &D4loby},
                                                         {"D3loby", &D3loby},
                                                         {"D2loby", &D2loby},
                                                         {"D1loby", &D1loby},
                                                         {"BattleSound", &BattleSound},
                                                         {"CartoonSound", &CartoonSound},
                                                         {"win", &win},
                                                         {"lose", &lose},
                                                         {"Dday", &Dday},
                                                         {"Ending", &Ending},
                                                         {"Credit", &Credit}};
    for (auto& [n, clip] : clips)
        if (name == n) return clip;
    return nullptr;
}

// An unknown name is ignored, and what was playing carries on.
void AudioManager::StartAudioNamed(const std::string& clipName) {
    if (const Clip* clip = ClipNamed(clipName)) StartAudio(*clip);
}

void AudioManager::DisAbleListener() {
    SetListeners(false);
}
void AudioManager::ActiveListener() {
    SetListeners(true);
}

void AudioManager::SetListeners(bool enabled) {
    // The heroine's, the boss's, the dolls' and the minions' sources join here as those
    // combatants arrive; the battle map is where all but the heroine's are silenced.
    GameManager* game = GameManager::Instance();
    // On the title and in the house both switches do nothing, enabling included.
    if (game->map == MAP_NONE || game->map == MAP_LOBY) return;
    if (Enermy* boss = game->Enermy.get())
        if (auto* source = boss->GetComponent<engine::AudioSource>()) source->setEnabled(enabled);
    // A listed minion may already be gone, so each reference is tested first. Minions that join
    // the list after this call are not affected by it.
    for (auto& army : game->Armies)
        if (army)
            if (auto* source = army->GetComponent<engine::AudioSource>())
                source->setEnabled(enabled);
}

VEYLA_COMPONENT(AudioManager) {
    r.field("StopAudio", &AudioManager::StopAudio);
    r.field("MyAudio", &AudioManager::MyAudio);
    r.field("Title", &AudioManager::Title);
    r.field("Prologue", &AudioManager::Prologue);
    r.field("D7loby", &AudioManager::D7loby);
    r.field("D6loby", &AudioManager::D6loby);
    r.field("D5loby", &AudioManager::D5loby);
    r.field("D4loby", &AudioManager::D4loby);
    r.field("D3loby", &AudioManager::D3loby);
    r.field("D2loby", &AudioManager::D2loby);
    r.field("D1loby", &AudioManager::D1loby);
    r.field("BattleSound", &AudioManager::BattleSound);
    r.field("CartoonSound", &AudioManager::CartoonSound);
    r.field("win", &AudioManager::win);
    r.field("lose", &AudioManager::lose);
    r.field("Dday", &AudioManager::Dday);
    r.field("Ending", &AudioManager::Ending);
    r.field("Credit", &AudioManager::Credit);
    // Data calls this by the name StartAudio but reaches the variant that takes a clip's name, not
    // a clip.
    r.op("StartAudio", &AudioManager::StartAudioNamed);
    r.op("DisAbleListener", &AudioManager::DisAbleListener);
    r.op("ActiveListener", &AudioManager::ActiveListener);
}
