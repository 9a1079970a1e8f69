#pragma once

#include "util/Bytes.h"

/// The program's emblem, sand pouring into a flask of mire: 200 pixels square, in the form that
/// `Graphics::DrawRGBAImage` takes.
ByteView Emblem();

/// Likewise, an arrow that rises from a box into a cloud.
ByteView UploadEmblem();
