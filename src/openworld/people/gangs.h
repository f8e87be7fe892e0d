#pragma once

#include "platform/core/component.h"

class PolicePost;

/// The gangs that hold the streets while a mission is under way: they come round a corner out of the hero's sight and
/// go for him at once. Between missions they stand down, and those out of his sight slip away. How many there are, how
/// tough and how quick depends on the mission being played.
class StreetGangs : public Component {
public:
    /// What the gangs are like in one mission.
    struct Strength {
        int members = 0;           ///< How many are on the streets at once.
        int health = 100;          ///< Each member's.
        float arrival = 10;        ///< Seconds between two members coming.
        float attackInterval = 2;  ///< Seconds between one member's attacks.
        float spread = 3;          ///< Degrees by which a gunman's shot may miss.
        float runSpeed = 4;        ///< How fast they close in.
        bool boss = false;         ///< A boss comes with the first members.
        int bossHealth = 300;
        DESCRIBED_DATA(Strength);
    };

    Ref<Object> _Player;
    Ref<PolicePost> post;       ///< Moves to a street corner out of the hero's sight, where the next one comes.
    List<Ref<Object>> members;  ///< The templates, taken in turn.
    Ref<Object> bossMember;
    /// From the first mission on: the story's two and then each phone call. Past its end the last one holds.
    List<Strength> levels;

    /// The mission being played, counted from 1.
    static int currentMission();
    /// A story mission, or a phone call's mission from its answer until it is won.
    static bool missionUnderWay();

private:
    void onEnable() override;
    void onFrame() override;

    const Strength* strength() const;
    void bringOne(const Strength& strength);
    Ref<Object> bring(const Ref<Object>& source, int health, const Strength& strength);
    void forgetTheFallen();
    void slipAway();
    /// Sets their minds to fighting, or to standing still.
    void standTo(bool fighting);

    List<Ref<Object>> onStreet_;
    Ref<Object> boss_;
    int mission_ = 0;  ///< The mission whose boss has come.
    int next_ = 0;     ///< The template for the next member.
    float nextArrival_ = 0;
    DESCRIBED(StreetGangs);
};
