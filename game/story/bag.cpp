/*
 * Fills the bag window from the story position and answers its buttons. EntriesFound turns
 * SaveLevel and the house's midnight flags into a count, and setting() redraws the window from
 * that count and Page, so a page turn only has to change Page and call setting() again. The count
 * is worked out anew on each call, so the list stays as it was until setting() runs.
 */
#include "game/story/bag.hpp"

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/image.hpp"
#include "game/battle/player.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/pop_up_controler.hpp"

int Bag::EntriesFound() const {
    // Night n has brought the documents of nights 2 to n - 1, and tonight's once read.
    const int level = PlayInformation::Instance()->SaveLevel;
    // Level 8 has all six, so the sum below runs for levels 2 to 7 only; its largest result, 7 - 2
    // + 1 = 6, still fits the six entries.
    if (level < 2 || level > 8) return 0;
    if (level == 8) return 6;
    const LobyManager* house = LobyManager::FindInstance();
    // With no house present, tonight's document counts as read. Level 4 gives 3 entries, but only
    // 2 at midnight until sleeping is allowed.
    const bool readTonight = !house || !house->MidNight || house->CanSleep;
    return level - 2 + (readTonight ? 1 : 0);
}

void Bag::setting() {
    const std::array<BagLetter*, 6> entries = {one.get(),  two.get(),  three.get(),
                                               four.get(), five.get(), six.get()};
    // 1. Titles and labels in the current language.
    for (BagLetter* entry : entries)
        if (entry) entry->Setting();
    // 2. Everything hidden; the page's button and picture.
    if (Next) Next->SetActive(false);
    if (Prev) Prev->SetActive(false);
    for (BagLetter* entry : entries)
        if (entry) entry->gameObject().SetActive(false);
    auto* window = GetComponent<engine::ui::Image>();
    if (Page == 1) {
        if (Next) Next->SetActive(true);
        if (window) window->sprite = BagOne;
    } else if (Page == 2) {
        if (Prev) Prev->SetActive(true);
        if (window) window->sprite = BagTwo;
    }
    // 3. and 4. The entries found so far, less those of the other page: page 1 lists
    //    entries 1 to 3, page 2 entries 4 to 6.
    const int found = EntriesFound();
    for (int k = 0; k < found; ++k) {
        // k counts from 0: with 4 found, page 1 shows k 0 to 2 and page 2 only k 3.
        const bool onThisPage = !(Page == 1 && k >= 3) && !(Page == 2 && k < 3);
        if (entries[static_cast<size_t>(k)] && onThisPage)
            entries[static_cast<size_t>(k)]->gameObject().SetActive(true);
    }
}

// Page is not checked against a limit here; setting() hides Next on page 2 and Prev on page 1, and
// that keeps it at 1 or 2.
void Bag::SetNext() {
    UiControl::Instance()->ActAudioStart();
    Page += 1;
    setting();
}

void Bag::SetPrev() {
    UiControl::Instance()->ActAudioStart();
    Page -= 1;
    setting();
}

void Bag::CloseBag() {
    UiControl& ui = *UiControl::Instance();
    ui.CloseAudioStart();
    gameObject().SetActive(false);
    if (LobyManager* house = LobyManager::FindInstance()) house->BagOpen = false;
    ui.EnableUi();
    // Opening the bag switched the heroine's sound source off; it comes back on, silent.
    if (Player* heroine = Player::FindInstance())
        if (auto* steps = heroine->GetComponent<engine::AudioSource>()) {
            steps->setEnabled(true);
            steps->Stop();
        }
}

void Bag::OpenLetter(int a) {
    PopUpControler::Instance()->ViewLetter(&gameObject(), a);
    // BagOpen is not cleared here as it is in CloseBag: the window is only out of sight.
    gameObject().SetActive(false);
}

VEYLA_COMPONENT(Bag) {
    r.field("Page", &Bag::Page);
    r.field("BagOne", &Bag::BagOne);
    r.field("BagTwo", &Bag::BagTwo);
    r.field("one", &Bag::one);
    r.field("two", &Bag::two);
    r.field("three", &Bag::three);
    r.field("four", &Bag::four);
    r.field("five", &Bag::five);
    r.field("six", &Bag::six);
    r.field("Next", &Bag::Next);
    r.field("Prev", &Bag::Prev);
    r.op("setting", &Bag::setting);
    r.op("SetNext", &Bag::SetNext);
    r.op("SetPrev", &Bag::SetPrev);
    r.op("CloseBag", &Bag::CloseBag);
    r.op("OpenLetter", &Bag::OpenLetter);
}
