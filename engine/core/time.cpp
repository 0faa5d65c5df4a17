/*
 * Answers the game's static clock and application queries from the current world. Each call needs
 * a live World, since World::current() throws std::logic_error without one. Times are kept as
 * double seconds and narrowed to float only on the way out.
 */
#include "engine/core/time.hpp"

#include "engine/core/world.hpp"

namespace engine {
namespace {
const TimeState& Clock() {
    return World::current().time();
}
}  // namespace

float Time::time() {
    const TimeState& t = Clock();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::deltaTime() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(Clock().fixedTime);
}
float Time::timeScale() {
    return Clock().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales are stored as 0, so scaled time can stop but not run backwards. Frame has
    // already computed deltaTime when component callbacks run, so a change made there counts from
    // the next frame.
    World::current().time().timeScale = scale < 0 ? 0 : scale;
}
int Time::frameCount() {
    return Clock().frameCount;
}

int Application::targetFrameRate() {
    return Clock().targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
    World::current().time().targetFrameRate = fps;
}
void Application::Quit(int exitCode) {
    World::current().RequestQuit(exitCode);
}
bool Application::isQuitting() {
    return World::current().quitRequested();
}
const char* Application::persistentDataPath() {
    return World::current().persistentDataPath.c_str();
}
const std::string& Application::identifier() {
    return World::current().applicationIdentifier;
}
void Application::OpenURL(const std::string& url) {
    World& world = World::current();
    // Recorded first, and whether or not an opener is set.
    world.openedUrls.push_back(url);
    if (world.urlOpener) world.urlOpener(url);
}

}  // namespace engine
