/*
 * Writes a message into a text element and, for two of its three variants, lowers the alpha frame
 * by frame until the text is invisible. Start has to run first: it finds the element and saves the
 * colour that the non-red variants restore.
 */
#include "game/story/message_box.hpp"

#include "engine/reflect/registry.hpp"

void MessageBox::Start() {
    if (!MyText) MyText = GetComponent<engine::ui::Text>();
    if (!MyText) return;
    // Saved before a message can turn the text red or fade it.
    MyOrignalColor = MyText->color;
    MyText->text.clear();
}

void MessageBox::ShowMessage(std::string MessageToShow) {
    Show(std::move(MessageToShow), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, true);
}

void MessageBox::ShowMessageForTitle(std::string MessageToShow) {
    Show(std::move(MessageToShow), MyOrignalColor, true);
}

void MessageBox::ShowMessageLong(std::string MessageToShow) {
    Show(std::move(MessageToShow), MyOrignalColor, false);
}

// Only one fade runs at a time: a new message stops the one that runs.
void MessageBox::Show(std::string text, engine::Color color, bool fades) {
    if (!MyText) return;
    // This also restores the alpha, which an earlier fade may have left at 0.
    MyText->color = color;
    MyText->text = std::move(text);
    StopRoutine(fading_);
    if (fades) fading_ = StartRoutine(Fading());
}

engine::Routine MessageBox::Fading() {
    co_await engine::NextFrame{};
    while (MyText && MyText->color.a >= 0.1f) {
        const float alpha = MyText->color.a - fadingRate;
        // The jump to 0 ends the loop: from 1.0 at 0.007 a step, step 128 leaves 0.104 and step
        // 129 would leave 0.097, so it becomes 0.
        MyText->color.a = alpha <= 0.1f ? 0.0f : alpha;
        co_await engine::NextFrame{};
    }
}

VEYLA_COMPONENT(MessageBox) {
    r.field("MyText", &MessageBox::MyText);
    r.field("fadingRate", &MessageBox::fadingRate);
    r.field("MyOrignalColor", &MessageBox::MyOrignalColor);
    r.op("ShowMessage", &MessageBox::ShowMessage);
    r.op("ShowMessageForTitle", &MessageBox::ShowMessageForTitle);
    r.op("ShowMessageLong", &MessageBox::ShowMessageLong);
}
