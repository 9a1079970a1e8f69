/*
 * Draws a save into a thumbnail as a background request. Unlike a download it has no connection to
 * wait for, so its first run is also its last.
 */
#include "client/requests/PictureRequests.h"
#include "client/requests/RequestBroker.h"
#include "renderer/SaveRenderer.h"
#include "simulation/saves/GameSave.h"

namespace {

/// A save drawn into a thumbnail.
class ThumbRenderRequest : public PictureRequest {
public:
    ThumbRenderRequest(GameSave copy, bool withDecorations, bool withFire, ui::Point boxSize)
        : PictureRequest(boxSize),
          save(std::move(copy)),
          decorations(withDecorations),
          fire(withFire) {}

    // Rendering occupies the worker's thread until it is done, and no other request advances
    // meanwhile. That makes it worthwhile to skip a save whose listener has gone.
    bool Run(ImageCache&) override {
        if (IsAbandoned())
            return true;
        // If there is no picture, the result stays the failure it began as.
        if (auto picture = SaveRenderer::Instance().Render(save, decorations, fire))
            Complete(std::move(*picture));
        return true;
    }

private:
    GameSave save;
    bool decorations;
    bool fire;
};

} // namespace

void RequestBroker::QueueThumbnailRender(const GameSave& save, bool decorations, bool fire,
                                         ui::Point box, const RequestListener& listener,
                                         Receiver<ImageBuffer> receive) {
    // The copy is made here, on the caller's thread, so the caller may change its save as soon as
    // this returns.
    Submit<ImageBuffer>(std::make_unique<ThumbRenderRequest>(save, decorations, fire, box),
                        listener, std::move(receive));
}
