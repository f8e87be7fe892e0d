/*
 * Checks that threat values are interpolated between table rows and held at both ends.
 */
#include "city/enemies/threat_levels.h"

#include <gtest/gtest.h>

namespace {

Threat row(int level, int robots, float health) {
    Threat threat;
    threat.Level = level;
    threat.Robots = robots;
    threat.RobotHealth = health;
    return threat;
}

TEST(ThreatLevelsTest, ALevelBetweenTwoRowsTakesTheValuesInBetweenAndTheEndsHoldBeyondThem) {
    const List<Threat> table{row(1, 2, 60), row(11, 5, 160), row(21, 6, 260)};
    struct Case {
        int level;
        int robots;
        float health;
    };
    // Level 6 lies halfway from 1 to 11: robots 3.5 round to 4, health is 110. Level 14 is three
    // tenths on from 11: robots 5.3 round to 5, health is 190.
    for (const Case& wanted : {Case{1, 2, 60}, Case{6, 4, 110}, Case{11, 5, 160}, Case{14, 5, 190}, Case{21, 6, 260},
                               Case{100, 6, 260}, Case{0, 2, 60}}) {
        const Threat threat = ThreatLevels::at(table, wanted.level);
        EXPECT_EQ(threat.Robots, wanted.robots) << "level " << wanted.level;
        EXPECT_FLOAT_EQ(threat.RobotHealth, wanted.health) << "level " << wanted.level;
    }
}

}  // namespace
