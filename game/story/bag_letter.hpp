#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

// One line of the bag's list: a document's title and the button that reads it again.
// Entry `num` k lists the document of night k + 1; the button's binding to that document
// number is authored with the entry.
class BagLetter : public engine::Component {
public:
    int num = 0;                        // 1 to 6
    engine::Ref<engine::ui::Text> Day;  // authored; nothing writes it
    engine::Ref<engine::ui::Text> LetterName;
    engine::Ref<engine::ui::Text> ButtonName;

    // Writes the title and the button's label in the current language. A language outside
    // the three leaves both as they are; a `num` outside 1 to 6 leaves the title.
    void Setting();
};
