#include "endurance/leftovers.h"
#include "endurance/monkey.h"
#include "endurance/sandbox.h"
#include "support/journey.h"

#include <iostream>

namespace corvena {
namespace {

constexpr int liveScenes = 22;

int setting(const char* variable, int fallback) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

using Endurance = Journey;

// For a long run, set the two variables and start this test by itself, best under the asan preset.
TEST_F(Endurance, TheAppSurvivesAMonkeyAndAHostileServer) {
    const int seed = setting("CORVENA_MONKEY_SEED", 1);
    const int steps = setting("CORVENA_MONKEY_STEPS", 4000);
    std::cout << "Seed " << seed << ", " << steps << " steps." << std::endl;

    const Sandbox sandbox;
    options.host.dataDir = sandbox.dataDir();
    Monkey monkey(seed, publisher, options, Settings::from(environment));
    Dice dice(QString("checks %1").arg(seed));
    std::map<QString, int> stepsOn;
    bool away = true;
    const auto stepAndCheck = [&] {
        monkey.step();
        const QString scene = monkey.scene();
        away = away || scene != scene::mainMenu;
        const bool goesBack = ++stepsOn[scene] == 10 || dice.oneIn(100);
        ASSERT_TRUE(!goesBack || monkey.findWayToMainMenu()) << "No way back from " << scene.toStdString();
        if (monkey.isOnMainMenu() && std::exchange(away, false)) {
            EXPECT_THAT(findLeftovers(monkey.driver()), IsEmpty());
        }
    };
    for (int step = 0; step < steps; ++step) {
        EXPECT_NO_THROW(stepAndCheck());
        EXPECT_THAT(sandbox.strays(), IsEmpty());
        ASSERT_FALSE(HasFailure()) << monkey.trail();
    }
    std::cout << "Steps on each scene: " << testing::PrintToString(stepsOn) << '\n';
    // Answers race each other, so a run may stray from its usual course and miss a few scenes.
    EXPECT_GE(std::ssize(stepsOn), liveScenes * 2 / 3);
}

} // namespace
} // namespace corvena
