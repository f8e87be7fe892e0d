#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace physics {

/// An axis-aligned box.
using Aabb = btDbvtVolume;

/// The box that holds `box` all along a move by `motion`.
inline Aabb stretched(Aabb box, const btVector3& motion) {
    box.SignedExpand(motion);
    return box;
}

inline Aabb padded(Aabb box, float margin) {
    box.Expand({margin, margin, margin});
    return box;
}

/// A straight path from `origin` to `origin + motion`. Places on it are fractions from 0 to 1.
struct Segment {
    btVector3 origin;
    btVector3 motion;

    btVector3 at(float fraction) const { return origin + motion * fraction; }
};

/// Finds items by their boxes. The order of visits depends only on the history of changes.
template <class Item>
class BoxTree {
public:
    btDbvtNode* insert(const Aabb& box, Item* item) {
        ++insertedSinceBalance_;
        return tree_.insert(box, item);
    }

    void remove(btDbvtNode* leaf) { tree_.remove(leaf); }
    void move(btDbvtNode* leaf, Aabb box) { tree_.update(leaf, box); }

    /// Rebuilds the tree once much of it is new, as items that arrive in rows leave it lopsided.
    void balance() {
        if (insertedSinceBalance_ > kFewItems && insertedSinceBalance_ * 2 > tree_.m_leaves) {
            tree_.optimizeTopDown(kBottomUpGroup);
            insertedSinceBalance_ = 0;
        }
    }

    template <class Visit>
    void forEachIn(const Aabb& box, Visit&& visit) const {
        descend(
            tree_.m_root, [&](const Aabb& node) { return Intersect(node, box); }, visit);
    }

    /// Visits the items that a box of `halfSize` may meet while its centre follows `path`.
    template <class Visit>
    void forEachAlong(const Segment& path, const btVector3& halfSize, Visit&& visit) const {
        const btVector3 halfMotion = path.motion * 0.5f;
        const btVector3 middle = path.origin + halfMotion;
        const btVector3 span = halfMotion.absolute();
        const Aabb whole = Aabb::FromCE(middle, span + halfSize);
        const auto isCrossed = [&](const Aabb& node) {
            if (!Intersect(node, whole)) {
                return false;
            }
            const btVector3 reach = node.Extents() + halfSize + btVector3(kSlack, kSlack, kSlack);
            const btVector3 aside = halfMotion.cross(middle - node.Center()).absolute();
            return aside.x() <= reach.y() * span.z() + reach.z() * span.y() &&
                   aside.y() <= reach.x() * span.z() + reach.z() * span.x() &&
                   aside.z() <= reach.x() * span.y() + reach.y() * span.x();
        };
        descend(tree_.m_root, isCrossed, visit);
    }

private:
    static constexpr int kFewItems = 16;
    static constexpr int kBottomUpGroup = 4;
    static constexpr float kSlack = 0.01f;  ///< Covers rounding on long paths.

    template <class Test, class Visit>
    static void descend(const btDbvtNode* node, const Test& test, Visit& visit) {
        while (node != nullptr && test(node->volume)) {
            if (node->isleaf()) {
                visit(*static_cast<Item*>(node->data));
                return;
            }
            descend(node->childs[0], test, visit);
            node = node->childs[1];
        }
    }

    btDbvt tree_;
    int insertedSinceBalance_ = 0;
};

}  // namespace physics
