/*
 * Saves rendered frames as numbered picture files, either one on request or every one while
 * recording is on.
 */
#include "game/view/Recorder.h"

#include "client/Client.h"
#include "dialogs/Prompts.h"
#include "graphics/ImageWriters.h"
#include "renderer/Renderer.h"
#include "util/Files.h"
#include "util/Text.h"

#include <tuple>
#include <utility>

namespace {

/// A failure is printed by the client, and is no reason to interrupt the game.
void Write(ByteView picture, NumberedFiles& series) {
    std::ignore = Client::WriteFile(picture, series.NextName());
}

} // namespace

// The number moves on past a taken name too: with 000000 and 000001 on disk, the result carries
// 000002 and the next search starts at 3.
std::string NumberedFiles::NextName() {
    for (;;) {
        std::string name = Format("%s%06d%s", prefix, number++, suffix);
        if (!PathExists(name))
            return name;
    }
}

void Recorder::ToggleRecording() {
    if (std::exchange(recording, false))
        return;
    // Recording starts only in the callback, which holds this, so the recorder must outlive the
    // prompt.
    ui::Open<ConfirmPrompt>(
        "Recording",
        "You're about to start recording all drawn frames. This may use a load of hard disk space.",
        [this](PromptAnswer answer) { recording = answer == PromptAnswer::Confirmed; });
}

void Recorder::Capture(const Renderer& renderer) {
    // The request is cleared before encoding, so a failed picture is not tried again.
    if (std::exchange(doScreenshot, false))
        if (const std::optional<Bytes> png = EncodePng(renderer.DumpFrame()))
            Write(*png, screenshots);
    if (recording)
        Write(EncodePpm(renderer.DumpFrame()), frames);
}
