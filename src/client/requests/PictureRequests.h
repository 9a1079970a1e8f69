// The requests that end with a picture. They are skipped if their listener has gone before their
// turn comes, so that leafing through a browser builds up no backlog.
#pragma once

#include "client/http/HttpConnection.h"
#include "client/requests/Request.h"
#include "graphics/ImageBuffer.h"
#include "util/Point.h"

class PictureRequest : public TypedRequest<ImageBuffer> {
protected:
    explicit PictureRequest(ui::Point boxSize) : box(boxSize) {}

    /// Makes the picture, fitted into the box, the result.
    void Complete(ImageBuffer picture);

private:
    ui::Point box;
};

/// A picture from the save server. One that cannot be decoded comes as a placeholder.
class ImageRequest : public PictureRequest {
public:
    ImageRequest(std::string address, ui::Point boxSize)
        : PictureRequest(boxSize), url(std::move(address)) {}

    bool Run(ImageCache& images) override;
    const HttpConnection* Connection() const override;
    void Absorb(std::unique_ptr<Request>& other) override;
    void Deliver() override;

private:
    void CompleteAll(const ImageBuffer& image);

    std::string url;
    std::optional<HttpConnection> connection;
    std::vector<std::unique_ptr<ImageRequest>> joined; ///< share this request's download
};
