#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace city {

using Renderers = List<Ref<render::MeshRenderer>>;
using Skins = List<Shared<render::Material>>;

/// Gives one of the skins to every renderer. An index outside the list changes nothing.
void wearSkin(const Renderers& renderers, const Skins& skins, int index);

}  // namespace city

/// Recolours and resizes a model.
class TransformGeneric : public Component {
public:
    city::Skins rendererMaterials;
    city::Skins skinRendererMaterials;
    city::Renderers renderers;
    city::Renderers skinedRenderers;
    float scalingSpeed = 1;  ///< Seconds that a change of size takes.

    void ChangeSkin(int id);
    void UpdateScale(float size);

    DESCRIBED(TransformGeneric);
};

/// Dresses the hero in the suit chosen in the menu.
class z_Spdy_Chg : public Component {
public:
    int Spider_Number = 0;                 ///< The body.
    int Spider_Texture = 0;                ///< The suit.
    Ref<render::MeshRenderer> SMR_Single;  ///< Bodies 0 and 2, if they are in one piece.
    city::Renderers SMR_Muti;
    city::Skins mat;

private:
    void onEnable() override;

    DESCRIBED(z_Spdy_Chg);
};

/// Tries three pairs of materials on a body.
class testskin : public Component {
public:
    Ref<Object> body;
    Shared<render::Material> a0, a1, b0, b1;
    city::Skins c;

    void M1() { wear(a0, a1); }
    void M2() { wear(b0, b1); }
    void M3() { wear(c[0], c[1]); }

private:
    void wear(const Shared<render::Material>& first, const Shared<render::Material>& second);

    DESCRIBED(testskin);
};

/// Gives a model a random skin each time it is shown.
class Zom_Rnd : public Component {
public:
    city::Skins Mat;
    city::Renderers All;

    void Rnd() { city::wearSkin(All, Mat, rng::range(0, Mat.count())); }

private:
    void onEnable() override { Rnd(); }

    DESCRIBED(Zom_Rnd);
};

/// Shows the picture of the suit that the hero wears, chosen in the menu, in its image.
class SuitPicture : public Component {
public:
    List<Shared<render::Texture>> Pictures;  ///< One for each suit, in the menu's order.

private:
    void onEnable() override;

    DESCRIBED(SuitPicture);
};
