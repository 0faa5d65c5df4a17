#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"
#include "game/story/bag_letter.hpp"

// The bag window: the documents found so far, three to a page, each of which can be read
// again. The house's bag button shows it on page 1 and calls setting(); reading from here
// changes nothing in the story. The window is this component's own object.
//
// Tonight's document joins the list only once it has been read: at midnight its entry waits
// until sleeping is allowed, which reading it is what allows.
class Bag : public engine::Component {
public:
    int Page = 1;  // 1 or 2
    // The window's picture on page 1 and on page 2, drawn on this object's image.
    engine::Asset<engine::Sprite> BagOne, BagTwo;
    engine::Ref<BagLetter> one, two, three, four, five, six;
    engine::Ref<engine::GameObject> Next, Prev;  // the page buttons

    // Fills the entries of the current page and shows those found so far.
    void setting();
    void SetNext();
    void SetPrev();
    void CloseBag();
    // Reads document `a` (2 to 7) again; the window goes while it is read.
    void OpenLetter(int a);

private:
    // The entries found by the story position and the time of day, in list order.
    int EntriesFound() const;
};
