#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/simulation/body_state.h"
#include "platform/physics/simulation/proxy.h"

namespace physics {

/// The running bodies and colliders, and where they are. A change only leaves a note, which `catchUp` follows up, so
/// that what stands still costs nothing.
class Space {
public:
    Proxy* add(Collider& collider);
    void remove(Proxy& proxy);
    void markStale(Proxy& proxy);
    /// The collider's transform moved: when only its body's own write moved it, the shape follows the body.
    void markMoved(Proxy& proxy);
    /// The dynamic body whose transform is being written, if any.
    void setWriting(const BodyState* body) { writing_ = body; }

    void add(BodyState& body);
    void remove(BodyState& body);
    void markStale(BodyState& body);
    /// The body turned kinematic or dynamic, or got a new place in the scene's tree.
    void reclassify(BodyState& body);

    /// Brings bodies, shapes and trees up to date with the transforms.
    void catchUp();
    /// Follows the writes to the bodies' transforms so far, and says when the next ones are made.
    void catchUpBodies(bool nextAreBetweenSteps);
    /// Widens a proxy's place in its tree to hold `box`.
    void cover(Proxy& proxy, const Aabb& box);
    /// Frees the removed proxies. Nothing may point to one any longer.
    void dropRemoved() { removed_.clear(); }

    /// Those above come before those below them.
    const std::vector<BodyState*>& dynamicBodies() const { return dynamic_; }
    /// Those that sweep their transform moves.
    const std::vector<BodyState*>& sweepingBodies() const { return sweeping_; }

    template <class Visit>
    void forEachIn(const Aabb& box, Visit&& visit) const {
        still_.forEachIn(box, visit);
        movers_.forEachIn(box, visit);
    }

    template <class Visit>
    void forEachAlong(const Segment& path, const btVector3& halfSize, Visit&& visit) const {
        still_.forEachAlong(path, halfSize, visit);
        movers_.forEachAlong(path, halfSize, visit);
    }

    /// Visits two proxies, at least one with a body, whose places may have come to overlap since the last call.
    template <class Visit>
    void forEachNewNeighbour(Visit&& visit) {
        for (Proxy* proxy : seekingPairs_) {
            proxy->seeksPairs = false;
            if (!proxy->collider) continue;
            const auto meet = [&](Proxy& other) { visit(*proxy, other); };
            if (proxy->body) still_.forEachIn(proxy->leaf->volume, meet);
            movers_.forEachIn(proxy->leaf->volume, meet);
        }
        seekingPairs_.clear();
    }

private:
    const BodyState* writing_ = nullptr;
    BoxTree<Proxy>& treeOf(const Proxy& proxy) { return proxy.amongMovers ? movers_ : still_; }
    void refresh(Proxy& proxy);
    void seekPairs(Proxy& proxy);
    void offerBodyTo(const Object& object);

    BoxTree<Proxy> still_;   ///< The proxies without a body.
    BoxTree<Proxy> movers_;  ///< Those with one.
    std::map<std::uint32_t, std::unique_ptr<Proxy>> proxies_;
    std::vector<std::unique_ptr<Proxy>> removed_;
    std::vector<Proxy*> staleProxies_;
    std::vector<Proxy*> seekingPairs_;
    std::vector<BodyState*> dynamic_;
    std::vector<BodyState*> sweeping_;
    std::vector<BodyState*> staleBodies_;
    std::uint32_t lastId_ = 0;
    bool betweenSteps_ = true;
};

}  // namespace physics
