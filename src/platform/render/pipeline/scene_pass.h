#pragma once

#include <deque>

#include "platform/render/pipeline/device.h"
#include "platform/render/pipeline/lighting.h"
#include "platform/render/pipeline/occlusion.h"
#include "platform/render/stage.h"

namespace render {

/// What one picture shows, and how.
struct Shot {
    View view;
    Lighting lighting;
    std::span<const Stage::PlacedMesh> meshes;
    std::span<Drawer* const> drawers;
    LayerMask mask = LayerMask::all();
    std::array<float, layers::kCount> layerCullDistances{};
    const Sky* sky = nullptr;
    std::optional<Haze> haze;
    std::optional<View> sun;  ///< The view of the shadow map, when there are shadows.
};

/// Culls a shot and merges what is left into one draw for each solid texture, the sky, and the see-through things.
class ScenePass {
public:
    /// Needs no graphics device.
    void gather(const Shot& shot);
    /// The textures that `submit` will use.
    std::vector<const Texture*> textures() const;
    void submit(Device& device, const Shot& shot) const;

private:
    /// Solid triangles that are drawn alike.
    struct Batch {
        const Texture* texture = nullptr;
        bool shadowed = false;
        DrawList list;
    };
    /// A mesh or a drawer in view.
    struct Item {
        float turn = 0;  ///< The lower, the earlier it is drawn.
        const Stage::PlacedMesh* mesh = nullptr;
        Drawer* drawer = nullptr;

        int order() const { return mesh ? mesh->renderer->sortingOrder : drawer->sortingOrder; }
    };

    void findMeshes(const Shot& shot);
    void findDrawers(const Shot& shot);
    void addSolidParts(const Shot& shot, const Item& item);
    void addSeeThrough(const Shot& shot, const Item& item);
    bool isHidden(const Shot& shot, const Bounds& bounds) const;
    DrawList& batchFor(const Texture* texture, bool shadowed);

    Occlusion occlusion_;
    std::vector<Item> meshesInView_;
    std::vector<Item> seeThroughItems_;
    std::deque<Batch> batches_;  ///< Kept between frames for their memory.
    std::size_t batchesUsed_ = 0;
    DrawList sky_;
    DrawList seeThrough_;
};

/// Lets a drawer add its triangles, with the default style; an error in it ends only its own part.
void addDrawer(DrawList& list, Drawer& drawer, const Viewpoint& from);

}  // namespace render
