#pragma once

#include "platform/core/component.h"

namespace render {
class Material;
class MeshRenderer;
class Texture;
}  // namespace render

namespace rescue {

/// The material slot of a hero's details.
inline constexpr auto kDetailSlot = "_DetailAlbedoMap";

/// Gives a material one of the textures, as its main one and in `slot`. An index with no entry changes nothing.
void dress(const Shared<render::Material>& material, const List<Shared<render::Texture>>& textures, int index,
           const char* slot = kDetailSlot);

}  // namespace rescue

/// Gives the robot's materials the textures of the chosen skin.
class AssignTexture : public Component {
public:
    bool cape = false;  ///< The cape glows.
    Shared<render::Material> bodyMat;
    Shared<render::Material> headMat;
    Shared<render::Material> capeMat;
    List<Shared<render::Texture>> bodyTextures;
    List<Shared<render::Texture>> headTextures;
    List<Shared<render::Texture>> capeTextures;
    int num = 0;  ///< The skin.

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(AssignTexture);
};

/// Gives the spider hero the material of the chosen skin, or of a random one, and shows what goes with it.
class AssT_Sm : public Component {
public:
    bool Main = false;      ///< It also switches `Env`.
    List<Ref<Object>> Env;  ///< By skin.
    bool Rdm = false;       ///< A random skin.
    bool Spidy = false;     ///< The body is jointed: every mesh below it takes the material.
    int num = 0;            ///< The skin.
    Ref<Object> Body;
    Shared<render::Material> s1;
    Shared<render::Material> s2;
    Shared<render::Material> s3;
    Shared<render::Material> s4;

    void RanDom();
    void Chng(int skin);
    void Env_On();

private:
    void onCreate() override;
    void onEnable() override;
    void wear(int skin);

    /// The body's renderers as they were at its first change, before anything was hung on its joints.
    List<Ref<render::MeshRenderer>> worn_;
    bool found_ = false;

    DESCRIBED(AssT_Sm);
};
