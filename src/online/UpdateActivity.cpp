/*
 * Fetches an update, checks it, writes it over the running executable and starts that in place of
 * this process. Run drives the task: FetchVerified downloads and unpacks the package and then
 * checks its signature, and only bytes that passed reach Install. A successful Install never
 * returns, so whatever comes back from it is an error to report. ForwardError then offers the
 * download page and stops the program.
 */
#include "online/UpdateActivity.h"

#include "client/Client.h"
#include "client/http/Http.h"
#include "client/http/PollableFlag.h"
#include "dialogs/Prompts.h"
#include "online/UpdatePackage.h"
#include "util/Files.h"
#include "util/Process.h"
#include "util/Product.h"

#include <cstdio>
#include <unistd.h>

namespace {

/// Returns only if it fails.
void ReplaceExecutableAndRestart(ByteView executable) {
    const std::optional<std::string> path = GetExecutablePath();
    if (!path || !WriteFileSafely(*path, executable, FileAccess::Executable))
        return;
    // exec drops whatever is still in the stdio buffers, so pending output has to be written
    // first.
    std::fflush(stdout);
    // The name is the new process's argument zero. No others follow, so this run's command line is
    // not passed on.
    execl(path->c_str(), "vexel-update", nullptr);
}

std::string DownloadPage() {
    std::string site(product::WebAddress);
    return site + (site.ends_with('/') ? "" : "/") + "Download.html";
}

Failure Corrupted(const std::string& reason) {
    return {"Downloaded update is corrupted\n" + reason};
}

class UpdateDownloadTask : public Task {
public:
    explicit UpdateDownloadTask(std::string_view key) : publicKey(key) {}

private:
    /// Success replaces the process, so a run that ends has failed.
    bool Run() override {
        const Result<Bytes> executable = FetchVerified();
        // An abandoned task stops here, without an error text and before the executable is
        // touched.
        if (IsAbandoned())
            return false;
        ReportError(executable ? Install(*executable).reason : executable.Error());
        return false;
    }

    // Both requests are given this flag, so it stops whichever is running. Unpacking and verifying
    // do not look at it; Run checks for abandonment after them.
    void Interrupt() override { cancel.Set(); }

    Result<Bytes> FetchVerified() {
        BeginStage("Downloading update");
        const auto showProgress = [this](HttpProgress bytes) {
            // The guard also prevents a division by zero. With 512 of 2048 bytes done, 51200 /
            // 2048 reports 25.
            if (bytes.total > 0)
                ReportProgress(static_cast<int>(bytes.done * 100 / bytes.total));
        };
        const HttpResponse package =
            HttpPerform({address}, {.cancel = &cancel, .onProgress = showProgress});
        if (package.status != http::Ok)
            return Failure{"Could not download update"};
        if (package.body.empty())
            return Failure{"Server did not return any data"};

        BeginStage("Unpacking update");
        // The signature covers the executable and not the package, so unpacking has to come before
        // the check.
        Result<Bytes> executable = UnpackUpdate(AsBytes(package.body));
        if (!executable)
            return Corrupted(executable.Error());

        const HttpResponse signature = HttpPerform({address + ".sig"}, {.cancel = &cancel});
        if (!signature.HasContent())
            return Corrupted("Could not download its signature");
        const Result<> verdict =
            VerifyUpdate(offer, *executable, AsBytes(signature.body), publicKey);
        if (!verdict)
            return Corrupted(verdict.Error());
        return executable;
    }

    Failure Install(ByteView executable) {
        BeginStage("Applying update");
        // Saved before the restart, since nothing after a successful exec runs here. Getting past
        // the call means failure, so the preference is set back.
        client.StorePref(Client::JustUpdatedPreference, true);
        client.SavePreferences();
        ReplaceExecutableAndRestart(executable);
        client.StorePref(Client::JustUpdatedPreference, false);
        return {"Update failed - try downloading a new version."};
    }

    void BeginStage(std::string status) {
        ReportStatus(std::move(status));
        ReportProgress(-1);
    }

    void ForwardError() override {
        const std::string message =
            "Please visit the website to download a newer version.\nError: " + ErrorText();
        // The handler captures nothing, so it does not depend on the task. Either answer stops the
        // program; confirming opens the page first.
        ui::Open<ConfirmPrompt>("Autoupdate failed", message, [](PromptAnswer answer) {
            ui::WindowManager& manager = ui::WindowManager::Instance();
            if (answer == PromptAnswer::Confirmed)
                manager.GetDesktop().openUri(DownloadPage());
            manager.Stop();
        });
    }

    /// The window is the only one left, so it stays until the program ends.
    void ForwardDone() override {}

    Client& client = Client::Instance();
    // A copy, so the version that is verified is the one whose address was built below. Members
    // are initialised in this order, and `address` needs both `client` and `offer`.
    const AvailableUpdate offer = client.GetAvailableUpdate();
    const std::string address = client.SaveServerUrl(offer.File);
    const std::string publicKey;
    PollableFlag cancel;
};

} // namespace

UpdateActivity::UpdateActivity(std::string_view publicKey)
    : TaskWindow("Downloading update...", MakeTask<UpdateDownloadTask>(publicKey)) {}
