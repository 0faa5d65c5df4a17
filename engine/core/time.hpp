#pragma once

#include <string>

namespace engine {

// The clock of the frame loop. Scaled time stands still at time scale 0; unscaled time
// always runs. Inside a fixed step, time() and deltaTime() read the fixed clock, so a
// decision taken in a fixed step sees the same time on every machine.
struct TimeState {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled seconds since start
    double fixedTime = 0.0;     // scaled seconds of the fixed steps run so far
    float deltaTime = 0.0f;     // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.3333f;  // a frame never runs more fixed steps than this
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int frameCount();
    static float realtimeSinceStartup() { return unscaledTime(); }
};

class Application {
public:
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // Ends the frame loop after this frame: the one quit path, so the game can save first.
    static void Quit(int exitCode = 0);
    static bool isQuitting();
    // The folder of the game's persistent data (the save file lives there).
    static const char* persistentDataPath();
    static const std::string& identifier();
    // Hands the address to the platform (a store page opens the store); headless, nothing
    // opens, but the address is kept in World::openedUrls.
    static void OpenURL(const std::string& url);
};

}  // namespace engine
