#pragma once

#include <functional>
#include <string>

// The platform's games service as the game uses it: sign-in, achievement progress and the
// achievement list. Answers come back through the callbacks, possibly later; the game never
// waits for them and only writes them to the log.
class GamesService {
public:
    using SignInDone = std::function<void(bool success, const std::string& userName)>;
    using ReportDone = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(SignInDone done) = 0;
    virtual void SignOut() = 0;
    // Progress in percent; 100 completes the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                ReportDone done) = 0;
    virtual void ShowAchievementsUI() = 0;
};
