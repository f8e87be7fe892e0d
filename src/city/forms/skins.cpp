/*
 * Puts materials on models by index and shows the matching suit picture. The components here go
 * through `wearSkin`, which checks the index, except `testskin`, which sets two material slots
 * directly. The hero's body and suit come from the settings, read each time the component is
 * enabled.
 */
#include "city/forms/skins.h"

#include "platform/kits/tween/tween.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "progress/keys.h"

namespace {
constexpr int kBodies = 3;
constexpr int kJointedBody = 1;
}  // namespace

void city::wearSkin(const Renderers& renderers, const Skins& skins, int index) {
    if (!skins.has(index)) return;
    for (const Ref<render::MeshRenderer>& renderer : renderers) {
        // Lists may have empty slots, which are passed over.
        if (renderer) renderer->setMaterial(skins[index]);
    }
}

COMPONENT(TransformGeneric, Component) {
    FIELDS(rendererMaterials, skinRendererMaterials, renderers, skinedRenderers, scalingSpeed);
    OPERATIONS(ChangeSkin, UpdateScale);
}

void TransformGeneric::ChangeSkin(int id) {
    // One id indexes two separate lists, so it can be valid for one and change nothing in the
    // other.
    city::wearSkin(renderers, rendererMaterials, id);
    city::wearSkin(skinedRenderers, skinRendererMaterials, id);
}

void TransformGeneric::UpdateScale(float size) { kits::tween::scale(object(), size, scalingSpeed); }

COMPONENT(z_Spdy_Chg, Component) { FIELDS(Spider_Number, Spider_Texture, SMR_Single, SMR_Muti, mat); }

void z_Spdy_Chg::onEnable() {
    Spider_Number = settings::getInt(keys::kCityHeroBody);
    Spider_Texture = settings::getInt(keys::kCityHeroSuit);
    // A stored body outside 0 to 2 leaves the model as it is.
    if (Spider_Number < 0 || Spider_Number >= kBodies) return;
    // Body 1 takes the list of parts even if `SMR_Single` is set; the others take it only when
    // there is no single renderer.
    const bool inOnePiece = SMR_Single && Spider_Number != kJointedBody;
    city::wearSkin(inOnePiece ? city::Renderers{SMR_Single} : SMR_Muti, mat, Spider_Texture);
}

COMPONENT(testskin, Component) {
    FIELDS(body, a0, a1, b0, b1, c);
    OPERATIONS(M1, M2, M3);
}

void testskin::wear(const Shared<render::Material>& first, const Shared<render::Material>& second) {
    const auto renderer = body->get<render::MeshRenderer>();
    renderer->setMaterial(first, 0);
    renderer->setMaterial(second, 1);
}

COMPONENT(Zom_Rnd, Component) {
    FIELDS(Mat, All);
    OPERATIONS(Rnd);
}

COMPONENT(SuitPicture, Component) { FIELDS(Pictures); }

void SuitPicture::onEnable() {
    const int suit = settings::getInt(keys::kCityHeroSuit);
    if (Pictures.has(suit)) sibling<ui::Image>()->picture = Pictures[suit];
}
