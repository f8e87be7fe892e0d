#pragma once

#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/kits/tween/ease.h"

/// Where an actor is at one moment, and how it gets there from the mark before.
struct StageMark {
    float time = 0;  ///< Seconds since the actor was shown.
    Vec3 position;   ///< In the film's space.
    Vec3 angles;
    kits::Ease ease = kits::Ease::Linear;
    float turnSeconds = 0;  ///< The first part of the way, in which it turns; 0 for all of it.
    float hop = 0;          ///< The height of an arc over the way.
    std::string clip;       ///< A clip or an animator state, played as it sets off. Empty for no change.
    float pace = 0;         ///< The speed of its animation from then on; 0 for no change.
    DESCRIBED_DATA(StageMark);
};

/// Moves an actor or a vehicle of a film from mark to mark, and leaves it alone after the last.
class StageMoves : public Component {
public:
    List<StageMark> marks;
    List<Ref<Object>> wheels;  ///< Roll with the distance covered.
    float wheelRadius = 0.35f;

private:
    void onEnable() override;
    void onFrame() override;
    void setOffFor(const StageMark& mark) const;
    void place(const StageMark& from, const StageMark& to);

    Vec3 origin_;  ///< Of the film's space; kept, as an actor may leave the film's tree.
    float clock_ = 0;
    int next_ = 0;
    int begun_ = -1;  ///< The last mark that it has set off for.
    DESCRIBED(StageMoves);
};

/// Something that happens in a film.
struct StageCue {
    float time = 0;  ///< Seconds since the object was shown.
    Bindings actions;
    DESCRIBED_DATA(StageCue);
};

/// Runs cues, such as sounds and effects, while its object is shown.
class StageCues : public Component {
public:
    List<StageCue> cues;

private:
    void onEnable() override;
    void onDisable() override { cancelAllCalls(); }

    DESCRIBED(StageCues);
};

/// The place in the world of the film that the object lies under. Films are neither turned nor scaled.
Vec3 filmOrigin(const Object& object);
