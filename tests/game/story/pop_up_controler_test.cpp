/*
 * Checks the pop-up controller's picture sequences, chapter titles and loading picture in a small
 * world built in code. The constructor makes the controllers and the objects they drive, and each
 * test then fills an event step and starts it through EventControl, or hands over a scene load
 * directly. Pictures go forward by themselves or through NextPopUp, and `canPopup` tells when a
 * picture has finished coming in. The caption is typed by a separate PopupText component, so the
 * tests follow its state beside the controller's.
 */
#include "game/story/pop_up_controler.hpp"

#include "engine/render/camera.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/main_camera.hpp"
#include "game/story/event_control.hpp"
#include "game/story/popup_text.hpp"
#include "support/world_fixture.hpp"

namespace {

// The pop-up controller with the objects it drives, an event list and the controllers it
// reaches, built in code.
class PopUpTest : public testbed::WorldTest {
protected:
    // Every reference is filled in before the frame at the end runs, so no component is updated
    // with its fields still unset.
    PopUpTest() {
        engine::GameObject* manager = Object("GameManager");
        game = manager->AddComponent<GameManager>();
        manager->AddComponent<PlayInformation>();
        Object("AudioManager")->AddComponent<AudioManager>();
        Object("UiControl")->AddComponent<UiControl>();
        engine::GameObject* cam = Object("Main Camera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<MainCamera>();

        engine::GameObject* root = Object("PopUpControler");
        popups = root->AddComponent<PopUpControler>();
        popups->BlackScreen = Child(root, "BlackScreen")->AddComponent<engine::ui::Image>();
        popups->MainText = Child(root, "MainText")->AddComponent<engine::ui::Text>();
        popups->LoadingObj = Child(root, "Loading");
        loadingPicture = popups->LoadingObj->AddComponent<engine::ui::Image>();
        popups->LoadSircle = Child(root, "Circle");
        popups->popuptarget = Child(root, "Picture");
        popups->popuptarget->AddComponent<engine::ui::Image>();
        engine::GameObject* caption = Child(root, "Caption");
        popups->popuptext = caption->AddComponent<engine::ui::Text>();
        typist = caption->AddComponent<PopupText>();
        // The loading object and the picture start hidden, so the tests see them only when the
        // controller brings them up.
        popups->LoadingObj->SetActive(false);
        popups->popuptarget->SetActive(false);

        events = Object("EventControl")->AddComponent<EventControl>();
        // Gives steps 0 to 5; the tests fill step 2 or 3 and leave the others as they are.
        events->eventstep.resize(6);
        Frames(1);
    }

    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* o = Object(name);
        o->transform().SetParent(&parent->transform());
        return o;
    }

    // Sets up step n with `count` pictures and the captions "caption 0", "caption 1" and so on.
    // The captions are appended, so a second call for the same step would add to the first ones.
    // The step is returned so that a test can change it further.
    EventStep& Pictures(int n, int count, EventControlType kind) {
        EventStep& step = events->eventstep[static_cast<size_t>(n)];
        step.eventcontroltype = kind;
        step.PopUp.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            step.EventSpeakerman.push_back("caption " + std::to_string(i));
        return step;
    }

    // Adding 0.5 rounds to the nearest frame at 60 to the second, so a float that falls just short
    // of a whole frame does not lose it.
    float Seconds(float s) {
        Frames(static_cast<int>(s * 60.0f + 0.5f));
        return s;
    }

    GameManager* game;
    PopUpControler* popups;
    PopupText* typist;
    EventControl* events;
    engine::ui::Image* loadingPicture;
};

TEST_F(PopUpTest, LeftAloneAThreePictureSequenceAdvancesByItselfAndEnds) {
    Pictures(2, 3, EVENT_IMAGE_VIEW);
    events->StartEvent(2);
    EXPECT_TRUE(popups->popupusing);
    EXPECT_FALSE(popups->canPopup);  // still fading in from black
    Seconds(1.1f);
    EXPECT_TRUE(popups->canPopup);
    // Each picture: a second in, ten seconds shown, a second out.
    const int expected[] = {0, 1, 2};
    // Each picture takes 12 s, and the first check is at 1.1 s. The checks fall at 1.1, 13.1 and
    // 25.1 s, each just after a picture has come in, and the loop ends at 37.1 s, past the end of
    // the third at 36 s.
    for (int picture : expected) {
        EXPECT_EQ(popups->popupint, picture);
        EXPECT_EQ(typist->cnt, picture);
        Seconds(12.0f);
    }
    EXPECT_FALSE(popups->popupusing);
    EXPECT_FALSE(popups->popuptarget->activeSelf());
    EXPECT_TRUE(events->eventstep[2].DisableEvent);  // seen once per scene load
}

TEST_F(PopUpTest, ATapWhileTheCaptionTypesCompletesItAndTheNextTapAdvances) {
    EventStep& step = Pictures(2, 2, EVENT_IMAGE_VIEW);
    // Much longer than the captions from Pictures(), so that it is still being typed when the test
    // looks.
    step.EventSpeakerman[0] = "A long caption that takes a while to type out";
    events->StartEvent(2);
    Seconds(1.05f);  // the picture is in, the caption still typing
    ASSERT_TRUE(popups->canPopup);
    ASSERT_FALSE(typist->text_full);
    // While the caption is unfinished this call only completes it, and the picture stays at 0.
    popups->NextPopUp();
    Frames(1);
    EXPECT_TRUE(typist->text_full);
    EXPECT_EQ(popups->popuptext->text, step.EventSpeakerman[0]);
    EXPECT_EQ(popups->popupint, 0);
    popups->NextPopUp();
    // With the caption complete the index moves at once, without a frame in between; `canPopup`
    // drops again while the next picture comes in.
    EXPECT_EQ(popups->popupint, 1);
    EXPECT_FALSE(popups->canPopup);
}

TEST_F(PopUpTest, SpecialPicturesComeAndGoWithoutFading) {
    Pictures(2, 1, EVENT_SPEICIALIMAGE_VIEW);
    events->StartEvent(2);
    // Two frames are enough here, where an ordinary picture needs a second to fade in.
    Frames(2);
    EXPECT_TRUE(popups->canPopup);
    auto* picture = popups->popuptarget->GetComponent<engine::ui::Image>();
    // An ordinary picture comes up from black, so a full colour channel this early shows that
    // there was no fade.
    EXPECT_FLOAT_EQ(picture->color.r, 1.0f);
    // Without this wait NextPopUp would complete the caption instead of ending the sequence.
    Seconds(0.5f);  // the caption is typed
    popups->NextPopUp();
    Frames(2);
    EXPECT_FALSE(popups->popupusing);
}

TEST_F(PopUpTest, AChapterWithoutATitleShowsItsSubtitleAndLeavesTheBlackScreenOn) {
    EventStep& step = events->eventstep[3];
    step.eventcontroltype = EVENT_START_VIEW;
    step.EventSpeakerman = {""};
    step.EventSpeak = {"Midnight"};
    events->StartEvent(3);
    EXPECT_TRUE(popups->BlackScreen->gameObject().activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(popups->MainText->text, "Midnight");
    EXPECT_EQ(popups->MainText->fontSize, 70);
    // Those parts add up to 7.5 s, and 9 s have passed in all, so the title is well over.
    Seconds(8.0f);  // 3 s in, 1.5 s held, 2.5 s out, 0.5 s
    EXPECT_FALSE(popups->MainText->gameObject().activeSelf());
    EXPECT_TRUE(popups->BlackScreen->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popups->BlackScreen->color.a, 1.0f);
}

TEST_F(PopUpTest, TheLoadingPictureFadesInUnlessABossIsThere) {
    // The fade takes two seconds, so one second gives an alpha of 0.5; with a boss present the
    // picture keeps its full alpha.
    struct Case {
        bool boss;
        float alphaAfterASecond;
    } cases[] = {{false, 0.5f}, {true, 1.0f}};
    for (const Case& c : cases) {
        game->Enermy = c.boss ? Object("Boss")->AddComponent<Enermy>() : nullptr;
        // Both rounds use the same picture, so the alpha left by the first has to be reset.
        loadingPicture->color = engine::Color::white();
        auto op = world.LoadSceneAsync("HarnessScene");
        // Holds the loaded scene back, so that it does not replace the objects under test while
        // the fade is measured.
        op->allowSceneActivation = false;
        popups->SetLoadingScene(op);
        Seconds(1.0f);
        EXPECT_NEAR(loadingPicture->color.a, c.alphaAfterASecond, 0.02f) << "boss " << c.boss;
        // Stops the first round's fade, which would otherwise go on changing the alpha during the
        // second.
        popups->StopAllRoutines();
    }
}

}  // namespace
