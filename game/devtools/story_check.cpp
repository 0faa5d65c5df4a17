/*
 * Checks the story's step lists and texts and returns what is broken as readable lines.
 * CheckStoryData drives it: ForEachStory hands over the loaded stories, and the callback tests the
 * links, the steps the code starts by itself, the tutorial window, the house objects and each
 * language's texts. The callback also keeps a copy of the step list by map, which the dialogue
 * check reads at the end, so that check has to run last. Step lists are indexed by step number,
 * and 0 in a link means "none"; IsStep accepts 0 as an index, so callers deal with that meaning
 * themselves.
 */
#include "game/devtools/story_check.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "game/battle/npc.hpp"
#include "game/core/save_load_control.hpp"
#include "game/devtools/story_source.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/event_control.hpp"
#include "game/story/speaker_portraits.hpp"
#include "game/story/tutorial_supporter.hpp"

namespace {

// A taunt step must have seven lines on every battle map, but on MAP_ID the text and speaker of
// the seventh are left unchecked.
constexpr int kTaunts = 7, kTauntsOnId = 6;
constexpr int kLastNight = 8;  // the story position after the seventh battle
const char* const kRedMarker = "a";

// Gives the face's name for reports. There is no default case, so a compiler can warn when a new
// face is not handled; "?" is for a value outside the enum.
const char* FaceName(Face face) {
    switch (face) {
        case Face_Basic:
            return "Face_Basic";
        case Face_Smile:
            return "Face_Smile";
        case Face_Sad:
            return "Face_Sad";
    }
    return "?";
}

// Guards indexing into the list. The test for negative numbers matters because link values come
// from data as plain ints.
bool IsStep(const std::vector<EventStep>& steps, int n) {
    return n >= 0 && n < static_cast<int>(steps.size());
}

// A talk step with no lines is the one case that counts as showing nothing; any other kind passes,
// whatever it holds.
bool ShowsSomething(const EventStep& step) {
    return step.eventcontroltype != EVENT_TALK || !step.EventSpeak.empty();
}

// The basic face stands for the speaker as a whole: a name without that picture counts as unknown
// in this language. Names are looked up per country, so a speaker known in one table may be
// unknown in another.
bool KnownSpeaker(Country country, const std::string& name) {
    return SpeakerPortrait(country, name, Face_Basic) != nullptr;
}

// "A", " a", "ａ" or "'a'": meant as the red marker, but the boss would say it in white.
bool MistypedRedMarker(const std::string& speaker) {
    if (speaker == kRedMarker) return false;
    // Blanks and quotes are dropped first, so " 'A' " is reduced to "A" and recognised. Filtering
    // byte by byte does not damage the full-width letters, because no byte of a multi-byte UTF-8
    // character equals an ASCII one.
    std::string letters;
    for (char c : speaker)
        if (c != ' ' && c != '\t' && c != '\'' && c != '"') letters += c;
    return letters == "a" || letters == "A" || letters == "\xEF\xBD\x81" /* ａ */ ||
           letters == "\xEF\xBC\xA1" /* Ａ */;
}

void CheckConversationLine(const std::string& table, Country country, int n, const EventStep& step,
                           size_t j, std::vector<std::string>& problems) {
    const std::string place = LinePlace(table, n, j, country);
    // Ends the check of this line, since the speaker is read by index further down. The gaps after
    // it are independent of each other and are reported together.
    if (j >= step.EventSpeakerman.size()) {
        problems.push_back(place + ": no speaker slot");
        return;
    }
    if (j >= step.Speakcolor.size()) problems.push_back(place + ": no colour");
    // A step with no face list at all is fine and uses the basic face. A list that is too short is
    // reported: with three lines and two faces, the line at index 2 has none.
    if (!step.face.empty() && j >= step.face.size()) problems.push_back(place + ": no face");
    if (step.EventSpeak[j].empty()) problems.push_back(place + ": no text");
    const std::string& speaker = step.EventSpeakerman[j];
    // Leaves after this report, because a speaker without a basic portrait would otherwise be
    // reported a second time for the line's face.
    if (!KnownSpeaker(country, speaker)) {
        problems.push_back(place + ": speaker '" + speaker + "' has no portrait");
        return;
    }
    const Face face = j < step.face.size() ? step.face[j] : Face_Basic;
    if (!SpeakerPortrait(country, speaker, face))
        problems.push_back(place + ": '" + speaker + "' has no " + FaceName(face) +
                           " picture, so the previous speaker's portrait would stay");
}

void CheckTaunts(const std::string& table, Country country, MapType map, const EventStep& step,
                 std::vector<std::string>& problems) {
    // Both lists must have the full size before the loop below indexes them side by side, so a
    // wrong count is the only report for this step.
    if (step.EventSpeak.size() != kTaunts || step.EventSpeakerman.size() != kTaunts) {
        problems.push_back(StepPlace(table, EventControl::kTauntStep) + ": " +
                           std::to_string(step.EventSpeak.size()) + " taunt lines, seven wanted");
        return;
    }
    const size_t used = map == MAP_ID ? kTauntsOnId : kTaunts;
    for (size_t j = 0; j < used; ++j) {
        const std::string place = LinePlace(table, EventControl::kTauntStep, j, country);
        const std::string& speaker = step.EventSpeakerman[j];
        if (step.EventSpeak[j].empty()) problems.push_back(place + ": no taunt");
        // The near miss is tested before the unknown speaker; otherwise " a" would get the vaguer
        // message. An empty speaker passes both tests and is allowed.
        if (MistypedRedMarker(speaker))
            problems.push_back(place + ": speaker '" + speaker +
                               "' is meant as the red marker but is not exactly \"a\"");
        else if (!speaker.empty() && speaker != kRedMarker && !KnownSpeaker(country, speaker))
            problems.push_back(place + ": speaker '" + speaker +
                               "' is neither the red marker \"a\" nor a known speaker");
    }
}

void CheckCaptions(const std::string& table, Country country, int n, const EventStep& step,
                   std::vector<std::string>& problems) {
    if (step.eventcontroltype == EVENT_TUTORIAL && step.PopUp.empty())
        problems.push_back(StepPlace(table, n) + ": a tutorial without pages");
    // A picture and its text share an index: PopUp[j] is explained by EventSpeakerman[j]. Only
    // pictures are walked, so text beyond the last picture is not reported.
    for (size_t j = 0; j < step.PopUp.size(); ++j)
        if (j >= step.EventSpeakerman.size() || step.EventSpeakerman[j].empty())
            problems.push_back(LinePlace(table, n, j, country) + ": picture without its text");
}

void CheckTitle(const std::string& table, Country country, int n, const EventStep& step,
                std::vector<std::string>& problems) {
    const std::string place = LinePlace(table, n, 0, country);
    // The title sits in the speaker list and the subtitle in the speech list, both at index 0. The
    // emptiness test must come first, as index 0 does not exist in an empty list.
    if (step.EventSpeakerman.empty() || step.EventSpeakerman[0].empty())
        problems.push_back(place + ": no chapter title");
    if (step.EventSpeak.empty() || step.EventSpeak[0].empty())
        problems.push_back(place + ": no subtitle");
}

// The doors, beds, figures and letters of the house: every night has its entry, every entry
// is a step, the bed answers at every midnight, each night's figure speaks on its night and
// each letter holds the document of its night.
class HouseObjectsCheck {
public:
    // All three arguments are kept by reference, so the object is meant for use within the call
    // that creates it, as CheckHouseObjects does.
    HouseObjectsCheck(const std::string& file, const std::vector<EventStep>& steps,
                      std::vector<std::string>& problems)
        : file_(file), steps_(steps), problems_(problems) {}

    void Run(const std::vector<engine::GameObject*>& built) {
        const LobyManager* house = nullptr;
        std::vector<Npc*> objects;
        for (engine::GameObject* root : built) {
            // The first LobyManager found is the one used, but the search for Npc objects goes on
            // through all the roots, as doors and figures may sit under different ones.
            if (!house) house = root->GetComponentInChildren<LobyManager>(true);
            for (Npc* npc : root->GetComponentsInChildren<Npc>(true)) objects.push_back(npc);
        }
        // Letters are left out because their numbers name documents, not steps, and Letters judges
        // them by its own rule. This loop runs before the test for the manager, so entries are
        // still checked in a scene without one.
        for (const Npc* npc : objects)
            if (npc->npctype != NPC_LETTER) Entries(*npc);
        if (!house) {
            problems_.push_back(file_ + ": no LobyManager");
            return;
        }
        Bed(house->VeylaBed.get());
        Figures(*house);
        Letters(*house);
    }

private:
    // Joins the names from the root down with slashes, so that objects of the same name can be
    // told apart in a report.
    static std::string PathOf(const engine::GameObject& o) {
        std::string path = o.name();
        for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }

    std::string Place(const engine::GameObject& o, int night) const {
        return file_ + ": " + PathOf(o) + ": night " + std::to_string(night);
    }

    void Entries(const Npc& npc) {
        // Nights count from 1 up to and including kLastNight. An entry whose event is 0 passes as
        // "nothing happens"; only a missing entry or a number outside the list is reported.
        for (int night = 1; night <= kLastNight; ++night) {
            const InitSpecialEvent* entry = npc.EntryFor(night);
            if (!entry)
                problems_.push_back(Place(npc.gameObject(), night) + ": no entry");
            else if (entry->eventnum != 0 && !IsStep(steps_, entry->eventnum))
                problems_.push_back(Place(npc.gameObject(), night) + ": event " +
                                    std::to_string(entry->eventnum) + " is no step");
        }
    }

    // The entry of `night` must lead to a step that shows something.
    void MustSpeak(const engine::GameObject* object, const char* what, int night) {
        if (!object) {
            problems_.push_back(file_ + ": no " + std::string(what));
            return;
        }
        // Follows the whole path from object to Npc, to the night's entry, to the step shown after
        // displacements. A break anywhere gives -1 and the same report, so "says nothing" can also
        // mean that the Npc or its entry is missing.
        const Npc* npc = object->GetComponent<Npc>();
        const InitSpecialEvent* entry = npc ? npc->EntryFor(night) : nullptr;
        const int shown = entry ? ShownStep(steps_, entry->eventnum) : -1;
        // The sign is tested first, because -1 must not be used as an index.
        if (shown < 0 || !ShowsSomething(steps_[shown]))
            problems_.push_back(Place(*object, night) + ": the " + what + " says nothing");
    }

    // Midnights follow the battles of nights 1 to 6, at story positions 2 to 7.
    void Bed(const engine::GameObject* bed) {
        // The bed is one object asked six times; if it is missing, the same report therefore
        // appears six times.
        for (int night = 2; night <= 7; ++night) MustSpeak(bed, "bed at midnight", night);
    }

    // The seventh figure stays hidden until its battle begins, so nobody can use it.
    void Figures(const LobyManager& house) {
        // The order is the order of the nights: night 3 reads index 2, LittleKrampus. Moving an
        // entry would test a figure on the wrong night.
        const engine::GameObject* figures[] = {house.LittlePierrot.get(), house.LittleQueen.get(),
                                               house.LittleKrampus.get(), house.LittleSneak.get(),
                                               house.LittleTwin.get(),    house.LittleMister.get()};
        for (int night = 1; night <= 6; ++night)
            MustSpeak(figures[night - 1], "night's figure", night);
    }

    // The k-th letter appears on night k + 1 and holds that night's document, k + 1; the
    // seventh is never put out but must still open a document if it were.
    void Letters(const LobyManager& house) {
        // Ordered by letter number, so letter k is at k - 1.
        const Npc* letters[] = {house.Firstletter.get(),  house.Secondletter.get(),
                                house.Thirdletter.get(),  house.Fourthletter.get(),
                                house.Fifthletter.get(),  house.Sixthletter.get(),
                                house.Seventhletter.get()};
        for (int k = 1; k <= 7; ++k) {
            const Npc* letter = letters[k - 1];
            if (!letter) {
                problems_.push_back(file_ + ": no letter " + std::to_string(k));
                continue;
            }
            // A letter's document is the event of its first entry. A letter without entries counts
            // as 0, which fits neither rule below and is therefore reported.
            const int held =
                letter->InitSpecialEvent.empty() ? 0 : letter->InitSpecialEvent[0].eventnum;
            // Letter 3 must hold exactly 4. For the seventh, any document from 2 to 7 will do.
            const bool right = k <= 6 ? held == k + 1 : held >= 2 && held <= 7;
            if (!right)
                problems_.push_back(file_ + ": " + PathOf(letter->gameObject()) +
                                    ": holds document " + std::to_string(held) + ", not night " +
                                    std::to_string(k + 1) + "'s");
        }
    }

    const std::string& file_;
    const std::vector<EventStep>& steps_;
    std::vector<std::string>& problems_;
};

bool HasTutorialWindow(const std::vector<engine::GameObject*>& built) {
    return std::any_of(built.begin(), built.end(), [](engine::GameObject* root) {
        return root->GetComponentInChildren<TutorialSupporter>(true) != nullptr;
    });
}

void CheckTutorialsHaveAWindow(const std::string& file, const std::vector<EventStep>& steps,
                               const std::vector<engine::GameObject*>& built,
                               std::vector<std::string>& problems) {
    // One window under any root serves all the tutorials of the scene, so there is nothing more to
    // test once it is found.
    if (HasTutorialWindow(built)) return;
    for (size_t n = 0; n < steps.size(); ++n)
        if (steps[n].eventcontroltype == EVENT_TUTORIAL)
            problems.push_back(StepPlace(file, static_cast<int>(n)) +
                               ": a tutorial, but the scene has no tutorial window to close it");
}

// Each language's table written over a copy of the authored list, as a scene load does; a
// table that cannot be read, and its bad rows, are the table check's to report.
void CheckTables(MapType map, const std::vector<EventStep>& authored,
                 std::vector<std::string>& problems) {
    for (Country country : {Country::Korean, Country::EngLand, Country::Japanese}) {
        // StepsInLanguage fills this in with the table's name, which the reports of CheckStepTexts
        // then carry. When it yields no steps, the language is skipped.
        std::string file;
        if (auto steps = StepsInLanguage(authored, map, country, &file))
            for (std::string& p : CheckStepTexts(file, country, map, *steps))
                problems.push_back(std::move(p));
    }
}

}  // namespace

std::vector<std::string> CheckHouseObjects(const std::string& file,
                                           const std::vector<EventStep>& steps,
                                           const std::vector<engine::GameObject*>& roots) {
    std::vector<std::string> problems;
    HouseObjectsCheck(file, steps, problems).Run(roots);
    return problems;
}

// Follows displacements from step n to the step that would really be shown, or returns -1 if there
// is none. If step 3 is disabled and displaced by 5, and 5 is enabled, the answer is 5; if 3 is
// displaced by 0, it is -1. Step 0 itself is not returned, but its displacement is followed.
int ShownStep(const std::vector<EventStep>& steps, int n) {
    // A path without repeats visits at most as many steps as the list has, so reaching the limit
    // means the path goes round.
    for (size_t hops = 0; hops <= steps.size(); ++hops) {
        if (!IsStep(steps, n)) return -1;
        if (n != 0 && !steps[n].DisableEvent) return n;
        if (steps[n].DisplaceEvent == 0) return -1;
        n = steps[n].DisplaceEvent;
    }
    return -1;  // a circle; CheckStepLinks reports it
}

std::vector<std::string> CheckStepLinks(const std::string& file,
                                        const std::vector<EventStep>& steps) {
    std::vector<std::string> problems;
    const int count = static_cast<int>(steps.size());
    for (int n = 0; n < count; ++n) {
        const EventStep& s = steps[n];
        const std::pair<const char*, int> links[] = {{"NextEvent", s.NextEvent},
                                                     {"TargetEvent", s.TargetEvent},
                                                     {"DisplaceEvent", s.DisplaceEvent}};
        // 0 means that the link is not used, so it is skipped even though IsStep would accept it.
        for (auto [field, target] : links)
            if (target != 0 && !IsStep(steps, target))
                problems.push_back(StepPlace(file, n) + ": " + field + " " +
                                   std::to_string(target) + " is no step");
    }
    // A circle is reported once, at its lowest step.
    std::set<int> reported;
    // Follows the displacements from each step in turn and remembers the path in order.
    // DisableEvent is not looked at, so a circle is found even while its steps are enabled. The
    // walk ends at 0 or at a number outside the list, which the loop above has already reported.
    for (int start = 0; start < count; ++start) {
        std::vector<int> chain{start};
        for (int n = steps[start].DisplaceEvent; n != 0 && IsStep(steps, n);
             n = steps[n].DisplaceEvent) {
            auto again = std::find(chain.begin(), chain.end(), n);
            if (again != chain.end()) {
                // The circle begins at the repeated step, not at the start of the chain. With 2 →
                // 5 → 3 → 5 the chain is 2, 5, 3 and the repeat is 5, so the circle is 5 and 3,
                // the lowest is 3 and the text reads "5 → 3 → 5". Starting from 3 or 5 gives the
                // same lowest step, and the set keeps it from being reported again.
                const int lowest = *std::min_element(again, chain.end());
                if (reported.insert(lowest).second) {
                    std::string circle;
                    for (auto it = again; it != chain.end(); ++it)
                        circle += std::to_string(*it) + " → ";
                    problems.push_back(StepPlace(file, lowest) +
                                       ": displacements go round in a circle " + circle +
                                       std::to_string(n));
                }
                // Needed whether or not the circle was reported just now: without it the walk
                // would go round forever.
                break;
            }
            chain.push_back(n);
        }
    }
    return problems;
}

std::vector<std::string> CheckNamedSteps(const std::string& file,
                                         const std::vector<EventStep>& steps,
                                         const std::vector<int>& numbers) {
    std::vector<std::string> problems;
    // Here 0 is taken as a real step number, not as "none", so it is reported only when the list
    // is empty.
    for (int n : numbers)
        if (!IsStep(steps, n))
            problems.push_back(file + ": no step " + std::to_string(n) +
                               ", which the game starts or reads by itself");
    return problems;
}

std::vector<std::string> CheckStepTexts(const std::string& table, Country country, MapType map,
                                        const std::vector<EventStep>& steps) {
    std::vector<std::string> problems;
    // Depends on the order of the enum: the battle maps must lie together from MAP_PIERROT to
    // MAP_ID.
    const bool battle = map >= MAP_PIERROT && map <= MAP_ID;
    for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
        const EventStep& step = steps[n];
        // Steps with a fixed role are picked out by map and number before the step's type is
        // asked. Otherwise a taunt step marked as talk would go through the conversation check,
        // where an empty speaker or the marker "a" is judged as a name that needs a portrait.
        if (battle && n == EventControl::kTauntStep) {
            CheckTaunts(table, country, map, step, problems);
        } else if (map == MAP_LOBY && n >= EventControl::kFirstLetterStep &&
                   n <= EventControl::kLastLetterStep) {
            if (step.EventSpeakerman.empty())
                problems.push_back(StepPlace(table, n) + ": a letter without paragraphs");
            // A letter keeps its paragraphs in the speaker list; its speech list is not examined.
            for (size_t j = 0; j < step.EventSpeakerman.size(); ++j)
                if (step.EventSpeakerman[j].empty())
                    problems.push_back(LinePlace(table, n, j, country) + ": empty paragraph");
        } else if (step.eventcontroltype == EVENT_TALK) {
            // The spoken lines set the count. A talk step without lines passes here;
            // CheckStoryData reports it if the code starts that step itself.
            for (size_t j = 0; j < step.EventSpeak.size(); ++j)
                CheckConversationLine(table, country, n, step, j, problems);
        } else if (step.eventcontroltype == EVENT_START_VIEW) {
            CheckTitle(table, country, n, step, problems);
        } else if (step.eventcontroltype == EVENT_IMAGE_VIEW ||
                   step.eventcontroltype == EVENT_SPEICIALIMAGE_VIEW ||
                   step.eventcontroltype == EVENT_TUTORIAL) {
            CheckCaptions(table, country, n, step, problems);
        }
    }
    return problems;
}

std::vector<std::string> CheckStoryData(engine::World& world, engine::reflect::DataLoader& loader) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> more) {
        for (std::string& p : more) problems.push_back(std::move(p));
    };
    // Filled by the callback below and read by the dialogue check after it. It holds copies, so
    // the lists stay available once the callback has returned.
    std::map<MapType, std::vector<EventStep>> steps;
    // The callback adds its reports while the stories are being walked; what ForEachStory itself
    // returns is appended after them.
    add(ForEachStory(world, loader, false, [&](const LoadedStory& story) {
        const std::string& file = story.stepsFile;
        const std::vector<EventStep>& list = story.steps;
        steps[story.map] = list;
        std::vector<int> numbers;
        for (const NamedStep& named : StepsNamedByTheCode(story.map)) {
            numbers.push_back(named.step);
            // A number that is no step is skipped here, both because it cannot be indexed and
            // because CheckNamedSteps reports it just below. Steps the code merely reads may be
            // empty; only those it starts must show something.
            if (named.started && IsStep(list, named.step) && !ShowsSomething(list[named.step]))
                problems.push_back(StepPlace(file, named.step) +
                                   ": started by the game, but shows nothing");
        }
        add(CheckNamedSteps(file, list, numbers));
        add(CheckStepLinks(file, list));
        CheckTutorialsHaveAWindow(file, list, story.built, problems);
        if (story.map == MAP_LOBY)
            add(CheckHouseObjects(std::string("data/scenes/") + story.source.scene + ".json", list,
                                  story.built));
        CheckTables(story.map, list, problems);
    }));
    // The pointer refers to the copy kept in the map. Null tells the check that no step list was
    // loaded for that map, which is different from a list that is empty.
    add(CheckDialogueTables([&](MapType map) -> const std::vector<EventStep>* {
        auto it = steps.find(map);
        return it == steps.end() ? nullptr : &it->second;
    }));
    return problems;
}
