#pragma once

#include <vector>

#include "platform/animation/machine.h"
#include "platform/core/component.h"

namespace anim {

/// A graph's channels bound to the objects below one root. It turns a machine's states into their pose.
class Puppet {
public:
    Puppet(const Graph& graph, Object& root);

    /// Writes what the playing clips animate. A value that none animates any more goes back to its rest, once.
    void pose(const Machine& machine);
    /// Puts back every value that the last pose wrote.
    void release();

    /// The scale in which root motion is measured: that of the figure, which may be larger than its root.
    float figureScale() const;
    /// Whether it moves a figure's joints and nothing else.
    bool isFigure() const { return isFigure_; }

private:
    /// One animated value.
    struct Channel {
        Vec4 value{0};
        Vec4 sum{0};       ///< Of the weighted samples in the layer being mixed,
        float weight = 0;  ///< and of their weights.
        Property property = Property::Rotation;
        bool touched = false;
        bool written = false;  ///< By the last pose.
        Ref<Object> target;
        Vec4 rest{0};
        Vec3 origin;  ///< From which an offset is measured.
        Ref<Component> component;
        const FieldInfo* field = nullptr;
    };

    static Channel bind(const Track& track, Object& root);
    static void bindField(Channel& channel, const Track& track);
    static void write(const Channel& channel);

    void addSamples(const Playback& playback, float share);
    void layOver(const std::vector<bool>& masked, float layerWeight);

    std::vector<Channel> channels_;
    std::vector<std::vector<bool>> masks_;  ///< For each layer, the channels it leaves alone; empty for none.
    Ref<Object> figure_;
    bool isFigure_ = false;
};

}  // namespace anim
