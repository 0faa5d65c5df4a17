/*
 * Measures the story's texts against the boxes that show them and reports those that do not fit.
 * FindBoxes first reads each box's font size and rectangle from the templates and the title scene.
 * CheckTextFit then goes through the story scenes, fills the steps in each of three languages and
 * passes them to FitSteps, which picks the box by map, step number and step type; the lobby's
 * documents go through FitLetters instead. Everything ends in Fitter::Fit, which adds to one
 * shared problem list. A box that was not found is skipped without a report, so an empty result
 * does not prove that every text was measured.
 */
#include "game/devtools/text_fit_check.hpp"

#include <cmath>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/render/text_measurer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/devtools/story_source.hpp"
#include "game/story/event_control.hpp"
#include "game/story/letter_text.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// The chapter title's sizes are set by the pop-up controller as it types them, not by the
// text element: 120 for a title (80 on the ending map) and 70 for the subtitle.
constexpr float kTitleSize = 120.0f, kEndingTitleSize = 80.0f, kSubtitleSize = 70.0f;

// A text element as the check needs it: what it is called in a report, its font size and
// its rectangle.
struct Box {
    // Used only in the wording of reports, such as "the dialogue box shows 2".
    std::string name;
    float size = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Chooses the measure: rows against the height when true, the width of a single row when
    // false.
    bool wrap = true;
};

// Copies the numbers out of the element, so a Box stays valid after the scene it came from is
// discarded. Without a text or a RectTransform there is no box, and Fit then skips its texts.
std::optional<Box> BoxOf(const std::string& name, const engine::ui::Text* text) {
    if (!text) return std::nullopt;
    const auto* rect = text->GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::ui::Rect r = rect->rect();
    return Box{name, static_cast<float>(text->fontSize), r.width, r.height, text->wrap};
}

// Follows child names down from root, which is not itself part of the path. For "Frame/Line" the
// first pass cuts at 5 and looks for "Frame", then start is 6 and the second pass takes "Line" up
// to the end at 10; start becomes 11 and the loop ends. A name that is not found makes the result
// null.
const engine::ui::Text* TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        engine::GameObject* next = nullptr;
        // The search does not stop at a match, so among children of the same name the last one is
        // taken.
        for (engine::Transform* child : at->transform().children())
            if (child->gameObject().name() == name) next = &child->gameObject();
        at = next;
        start = end + 1;
    }
    return at ? at->GetComponent<engine::ui::Text>() : nullptr;
}

// Every box the story's texts are shown in, found in the data the way the game builds it.
struct Boxes {
    std::optional<Box> line, speaker, title, tutorial, caption, taunt;
    // Indexed by place in LettersText: element 0 is for document 2, element 5 for document 7,
    // element 6 for the text at kLastLetterStep. A page without a box keeps an empty entry, so the
    // later ones do not shift.
    std::vector<std::optional<Box>> letters;
};

class Fitter {
public:
    explicit Fitter(std::vector<std::string>& problems) : problems_(problems) {}

    // A size above 0 replaces the box's own font size, for texts whose size is set while they are
    // shown; the default 0 keeps the box's.
    void Fit(const std::string& place, const std::string& text, const std::optional<Box>& box,
             float size = 0.0f) {
        if (!box || text.empty()) return;
        const float at = size > 0.0f ? size : box->size;
        // An unwrapped text never gains rows, so only its width can overflow; the height is not
        // looked at.
        if (!box->wrap) {
            const float width = measure_.Width(text, at);
            if (width > box->width)
                problems_.push_back(place + ": '" + text + "' is " + Px(width) + " wide, the " +
                                    box->name + " " + Px(box->width));
            return;
        }
        // Only whole rows count: a height of 100 with rows of 40 gives 2. A box lower than one row
        // still counts as showing 1, so a text of a single row is not reported there.
        const int shows = std::max(1, static_cast<int>(box->height / measure_.RowHeight(at)));
        const int rows = measure_.Rows(text, at, box->width);
        if (rows > shows)
            problems_.push_back(place + ": needs " + std::to_string(rows) + " rows, the " +
                                box->name + " shows " + std::to_string(shows));
    }

private:
    // Rounded up, so that a text 400.2 wide in a box of 400 reads 401 px against 400 px and not as
    // two equal numbers.
    static std::string Px(float v) {
        return std::to_string(static_cast<int>(std::ceil(v))) + " px";
    }

    // Held by reference: the caller's list must outlive the Fitter.
    std::vector<std::string>& problems_;
    engine::TextMeasurer measure_;
};

void FitLetters(Fitter& fit, const std::string& table, Country country,
                const std::vector<EventStep>& steps, const Boxes& boxes) {
    for (int number = 2; number <= 7; ++number) {
        // Documents 2 to 6 lie on consecutive steps from kFirstLetterStep, so document 4 is at
        // kFirstLetterStep + 2; document 7 has its own constant.
        const int step = number == 7 ? EventControl::kDiaryFirstStep
                                     : EventControl::kFirstLetterStep + number - 2;
        const size_t element = static_cast<size_t>(number - 2);
        if (step < static_cast<int>(steps.size()) && element < boxes.letters.size())
            fit.Fit(LinePlace(table, step, 0, country) + " (the whole document)",
                    LetterText(number, false, steps[step].EventSpeakerman), boxes.letters[element]);
    }
    // Number 7 is measured a second time, with the flag set and the paragraphs of the last letter
    // step, against the seventh page.
    if (EventControl::kLastLetterStep < static_cast<int>(steps.size()) && boxes.letters.size() > 6)
        fit.Fit(
            LinePlace(table, EventControl::kLastLetterStep, 0, country) + " (the whole document)",
            LetterText(7, true, steps[EventControl::kLastLetterStep].EventSpeakerman),
            boxes.letters[6]);
}

void FitSteps(Fitter& fit, const std::string& table, Country country, MapType map,
              const std::vector<EventStep>& steps, const Boxes& boxes) {
    const bool battle = map >= MAP_PIERROT && map <= MAP_ID;
    for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
        const EventStep& s = steps[n];
        // These steps are left to FitLetters below, whatever their type; measured here too, their
        // paragraphs would be held against the wrong box.
        if (map == MAP_LOBY && n >= EventControl::kFirstLetterStep &&
            n <= EventControl::kLastLetterStep)
            continue;
        // Tested before the step types, because the taunts are recognised by their step number
        // alone.
        if (battle && n == EventControl::kTauntStep) {
            for (size_t j = 0; j < s.EventSpeak.size(); ++j)
                fit.Fit(LinePlace(table, n, j, country), s.EventSpeak[j], boxes.taunt);
        } else if (s.eventcontroltype == EVENT_TALK) {
            for (size_t j = 0; j < s.EventSpeak.size(); ++j) {
                fit.Fit(LinePlace(table, n, j, country), s.EventSpeak[j], boxes.line);
                // The speaker list may be shorter than the lines; lines beyond its end have no
                // name to measure.
                if (j < s.EventSpeakerman.size())
                    fit.Fit(LinePlace(table, n, j, country), s.EventSpeakerman[j], boxes.speaker);
            }
        } else if (s.eventcontroltype == EVENT_START_VIEW) {
            // Title and subtitle are both held against the title's box, each at its own size: on
            // the ending map 80 and 70, elsewhere 120 and 70. Only the first entry of each list is
            // measured.
            if (!s.EventSpeakerman.empty())
                fit.Fit(LinePlace(table, n, 0, country), s.EventSpeakerman[0], boxes.title,
                        map == MAP_ENDING ? kEndingTitleSize : kTitleSize);
            if (!s.EventSpeak.empty())
                fit.Fit(LinePlace(table, n, 0, country), s.EventSpeak[0], boxes.title,
                        kSubtitleSize);
        } else if (s.eventcontroltype == EVENT_TUTORIAL || s.eventcontroltype == EVENT_IMAGE_VIEW ||
                   s.eventcontroltype == EVENT_SPEICIALIMAGE_VIEW) {
            // For these types the shown text is read from EventSpeakerman, not from EventSpeak.
            const auto& box = s.eventcontroltype == EVENT_TUTORIAL ? boxes.tutorial : boxes.caption;
            for (size_t j = 0; j < s.EventSpeakerman.size(); ++j)
                fit.Fit(LinePlace(table, n, j, country), s.EventSpeakerman[j], box);
        }
    }
    if (map == MAP_LOBY) FitLetters(fit, table, country, steps, boxes);
}

Boxes FindBoxes(engine::World& world, engine::reflect::DataLoader& loader) {
    Boxes boxes;
    // Turns a template that cannot be had into null, so one missing template costs only its own
    // boxes and the search goes on.
    auto from = [&](const char* name) -> engine::GameObject* {
        try {
            return loader.Template(name);
        } catch (const std::exception&) {
            return nullptr;  // the template check names it
        }
    };
    if (engine::GameObject* box = from("DownMessageBox")) {
        boxes.line = BoxOf("dialogue box", TextAt(box, "Frame/Line"));
        boxes.speaker = BoxOf("name plate", TextAt(box, "Frame/NamePlate/Speaker"));
    }
    if (engine::GameObject* window = from("TutorialWindow"))
        boxes.tutorial = BoxOf("tutorial page", TextAt(window, "Tutorial/TutorialText"));
    if (engine::GameObject* bubble = from("SpeechBubbleMiddle"))
        boxes.taunt = BoxOf("taunt bubble", TextAt(bubble, "Text"));
    // The pop-up controller lives in the title scene and goes along to every other.
    engine::Scene scratch("text fit");
    try {
        std::vector<engine::GameObject*> built = loader.BuildScene("TitleScene", scratch);
        const PopUpControler* popups = nullptr;
        for (engine::GameObject* root : built)
            if (!popups) popups = root->GetComponentInChildren<PopUpControler>(true);
        if (popups) {
            // The font size read here is not used for titles, since FitSteps passes one with each;
            // the rectangle is what counts.
            boxes.title = BoxOf("chapter title", popups->MainText.get());
            boxes.caption = BoxOf("picture caption", popups->popuptext.get());
            for (const auto& text : popups->LettersText)
                boxes.letters.push_back(BoxOf("document page", text.get()));
        }
        // Possible at this point because the boxes hold copies and nothing below uses popups.
        world.DiscardDetached(built);
    } catch (const engine::LoadError&) {
        // the scene check names it
    }
    return boxes;
}

}  // namespace

std::vector<std::string> CheckTextFit(engine::World& world, engine::reflect::DataLoader& loader) {
    std::vector<std::string> problems;
    // Found once, before the story scenes are built, and used for all maps and languages.
    const Boxes boxes = FindBoxes(world, loader);
    Fitter fit(problems);
    // Scenes that fail to build are not reported, and the returned list, which would name a scene
    // without an EventControl, is dropped: this check's result holds text fit problems only.
    ForEachStory(world, loader, false, [&](const LoadedStory& story) {
        for (Country country : {Country::Korean, Country::EngLand, Country::Japanese}) {
            std::string table;
            // A language whose table cannot be read is passed over. Row errors are not asked for
            // either, so after a bad row the steps are measured as far as they were filled.
            if (auto steps = StepsInLanguage(story.steps, story.map, country, &table))
                FitSteps(fit, table, country, story.map, *steps, boxes);
        }
    });
    return problems;
}
