/*
 * Dresses the heroes in their skins. storedSkin turns the stored hero number into an index, which
 * AssignTexture uses to pick textures for shared materials and AssT_Sm to pick a whole material
 * for the body's meshes. AssT_Sm can also draw its skin at random, and then shows the surroundings
 * that match `num`.
 */
#include "rescue/markers/skins.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "rescue/level/choices.h"

namespace {

constexpr int kSkins = 4;
constexpr auto kGlowSlot = "_EmissionMap";
constexpr auto kSeenBeforeKey = "MM_Enter";

/// The stored hero as a skin of the kind whose numbers are `first`, `first` + 2, and so on. Another stays as it is.
int storedSkin(int first) {
    // With `first` 1 the kind has the numbers 1, 3, 5 and 7, so 5 gives (5 - 1) / 2 = skin 2. With
    // `first` 2, number 8 gives skin 3. Number 4 tested with `first` 1 fails the parity test and
    // comes back as 4.
    const int number = settings::getInt(keys::kHeroNumber);
    const bool ofKind = number >= first && number < first + 2 * kSkins && (number - first) % 2 == 0;
    return ofKind ? (number - first) / 2 : number;
}

}  // namespace

void rescue::dress(const Shared<render::Material>& material, const List<Shared<render::Texture>>& textures, int index,
                   const char* slot) {
    if (!material || !textures.has(index)) return;
    material->texture = textures[index];
    material->setTexture(slot, textures[index]);
}

COMPONENT(AssignTexture, Component) {
    FIELDS(cape, bodyMat, headMat, capeMat, bodyTextures, headTextures, capeTextures, num);
}

void AssignTexture::onCreate() { num = storedSkin(1); }

void AssignTexture::onStart() {
    // A robot without a cape, or without a head of its own, leaves that material out.
    if (!rescue::isStuntGame()) {
        // The keywords go on before dress fills the slots of the same names. The stunt game skips
        // this but still gets the textures.
        if (cape && capeMat) capeMat->enableKeyword(kGlowSlot);
        for (const Shared<render::Material>& material : {bodyMat, headMat}) {
            if (material) material->enableKeyword(rescue::kDetailSlot);
        }
    }
    rescue::dress(capeMat, capeTextures, num, kGlowSlot);
    rescue::dress(bodyMat, bodyTextures, num);
    rescue::dress(headMat, headTextures, num);
}

COMPONENT(AssT_Sm, Component) {
    FIELDS(Main, Env, Rdm, Spidy, num, Body, s1, s2, s3, s4);
    OPERATIONS(RanDom, Chng, Env_On);
}

// This is the raw hero number, not yet a skin; onEnable replaces it through RanDom or Chng.
void AssT_Sm::onCreate() { num = settings::getInt(keys::kHeroNumber); }

void AssT_Sm::onEnable() {
    if (Rdm) {
        RanDom();
    } else {
        Chng(storedSkin(2));
    }
    // Has to come last, as it reads the `num` that either branch has just set.
    Env_On();
}

void AssT_Sm::RanDom() {
    num = rng::range(0, kSkins);
    const bool seenBefore = settings::getInt(kSeenBeforeKey) != 0;
    // While the key is still 0, skin 0 is worn whatever was drawn. The key is then set, so later
    // calls wear the draw.
    wear(seenBefore ? num : 0);
    if (!seenBefore) settings::setInt(kSeenBeforeKey, 1);
}

void AssT_Sm::Chng(int skin) {
    num = skin;
    wear(skin);
}

void AssT_Sm::wear(int skin) {
    const List<Shared<render::Material>> materials{s1, s2, s3, s4};
    // Leaving before the search means that a skin without a material doesn't fix the list of
    // meshes.
    if (!materials.has(skin)) return;
    if (!found_) {
        found_ = true;
        worn_ = Spidy ? Body->getAllInChildren<render::MeshRenderer>(Hidden::Include)
                      : Body->getAll<render::MeshRenderer>();
    }
    for (const Ref<render::MeshRenderer>& mesh : worn_) {
        // The list dates from the first change, so an entry may be empty by now.
        if (mesh) mesh->setMaterial(materials[skin]);
    }
}

void AssT_Sm::Env_On() {
    if (Main && Env.has(num)) showOnly(Env, num);
}
