/*
 * Downloads, decodes and fits pictures for their listeners. A run first looks in the cache, then
 * polls a connection until the response is there. Requests for the same URL join the one already
 * active, which completes and delivers them along with itself. The cache keeps the full-size
 * picture, and each request resizes a copy to its own box.
 */
#include "client/requests/PictureRequests.h"

#include "client/requests/ImageCache.h"
#include "graphics/Graphics.h"

namespace {

/// A black square with an "x" in its middle.
ImageBuffer Placeholder() {
    constexpr int Side = 32;
    constexpr int MarkCorner = 14; // of the glyph's cell, both across and down
    ImageBuffer placeholder(Side, Side);
    placeholder.SetCharacter(MarkCorner, MarkCorner, 'x', White);
    return placeholder;
}

ImageBuffer DecodeOrPlaceholder(std::string_view file) {
    std::optional<ImageBuffer> image = Graphics::ReadMLi(AsBytes(file));
    if (image && !image->Pixels().empty())
        return std::move(*image);
    return Placeholder();
}

} // namespace

void PictureRequest::Complete(ImageBuffer picture) {
    picture.Resize(box.X, box.Y, /*resample=*/true, /*keepAspect=*/true);
    result = std::move(picture);
}

bool ImageRequest::Run(ImageCache& images) {
    if (!connection) {
        // Others may have joined before the first run, and their listeners still want the picture
        // even if this request's own has gone.
        if (IsAbandoned() && joined.empty())
            return true;
        if (const ImageBuffer* cached = images.Find(url)) {
            CompleteAll(*cached);
            return true;
        }
        connection.emplace(HttpRequest{url});
    }
    if (!connection->Poll())
        return false;

    const HttpResponse response = connection->TakeResponse();
    connection.reset();
    // A placeholder is cached like a real picture, so the same URL is not fetched again while it
    // stays there. Without content, the results remain failures.
    if (response.HasContent())
        CompleteAll(images.Add(url, DecodeOrPlaceholder(response.body)));
    return true;
}

const HttpConnection* ImageRequest::Connection() const {
    return connection ? &*connection : nullptr;
}

// Only the URL has to match; the boxes may differ.
void ImageRequest::Absorb(std::unique_ptr<Request>& other) {
    const auto* image = dynamic_cast<const ImageRequest*>(other.get());
    if (image && image->url == url)
        joined.emplace_back(static_cast<ImageRequest*>(other.release()));
}

// Joined requests do not pass through the worker's completed queue themselves, so they are
// delivered from here.
void ImageRequest::Deliver() {
    PictureRequest::Deliver();
    for (const auto& request : joined)
        request->Deliver();
}

void ImageRequest::CompleteAll(const ImageBuffer& image) {
    Complete(image);
    for (const auto& request : joined)
        request->Complete(image);
}
