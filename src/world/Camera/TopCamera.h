#pragma once

#include "engine/render/Camera.h"

/// Has the Camera on its node draw what another sees into a texture, for an overlay to show.
class TopCamera : public Component {
public:
    static inline Ref<TopCamera> instance;

    Ref<Camera> originalCamera;

    std::shared_ptr<RenderTexture> getTexture() const { return tex; }

private:
    void onCreate() override;
    void onLateFrame() override { cam->copyView(*originalCamera); }

    Ref<Camera> cam;
    std::shared_ptr<RenderTexture> tex;
};
BOOST_DESCRIBE_STRUCT(TopCamera, (Component), (originalCamera))
