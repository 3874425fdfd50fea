/*
 * Opens a document, changes rows of its preloader if asked, and saves it under a .zev name.
 * RunSave checks the arguments and the output first, then installs a message sink that refuses
 * yes/no questions and makes the document the current host. Open, edit and save follow in that
 * order, each run only if the one before succeeded. The host is cleared before the document dies,
 * and the previous sink comes back after that. Exit code 2 means bad arguments, 1 a failed or
 * incomplete save.
 */
#include "cli/SaveCommand.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "effects/ParameterRows.h"
#include "effects/Preloaders.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace cli {

namespace {

// Prints every message; an unknown tag is passed over as every command
// does, any question is answered No.
class RefusingMessageSink : public CliMessageSink {
public:
    // The base class handles the request first, whatever the answer will be. Only a request whose
    // type bits are exactly MB_YESNO is turned into IDNO; other button sets keep the base answer.
    int Show(const platform::MessageRequest& request) override
    {
        const int answer = CliMessageSink::Show(request);
        return (request.flags & platform::MB_TYPEMASK) == platform::MB_YESNO ? platform::IDNO : answer;
    }
};

int Usage()
{
    std::fprintf(stderr, "usage: pellwick save IN.zev -o OUT.zev [--gzip] [--preloader 'LABEL=VALUE']...\n");
    return 2;
}

// Changes rows of the document's preloader as its dialog would, and makes
// the edited kind the document's preloader. False after the message.
bool EditPreloader(CZevDoc& doc, const std::vector<std::string>& edits)
{
    if (edits.empty())
        return true;
    // The edits go to a separate object that replaces the document's preloader only after all of
    // them succeeded, so a failed edit leaves the document's own in place.
    std::unique_ptr<CPreloaderEffect> preloader = effects::EditablePreloader(doc.m_PreloaderEffect.get());
    if (!preloader) {
        std::fprintf(stderr, "pellwick: the document has no preloader with settings to change\n");
        return false;
    }
    for (const std::string& edit : edits) {
        const size_t equals = edit.find('=');
        std::string error;
        if (equals == std::string::npos) {
            std::fprintf(stderr, "pellwick: --preloader takes LABEL=VALUE, not '%s'\n",
                         platform::EscapeControlBytes(edit).c_str());
            return false;
        }
        // Split at the first equals sign: "Text=a=b" sets the row "Text" to "a=b".
        if (!effects::EditParameterRow(*preloader, edit.substr(0, equals), edit.substr(equals + 1), error)) {
            std::fprintf(stderr, "pellwick: the %s preloader %s\n", preloader->GetShortName().c_str(),
                         platform::EscapeControlBytes(error).c_str());
            return false;
        }
    }
    doc.SetPreloaderEffect(std::move(preloader));
    return true;
}

}  // namespace

int RunSave(const std::vector<std::string>& args)
{
    std::string input, output;
    bool gzip = false;
    std::vector<std::string> preloaderEdits;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--gzip")
            gzip = true;
        else if (args[i] == "--preloader" && i + 1 < args.size())
            preloaderEdits.push_back(args[++i]);
        else if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (input.empty() && !args[i].empty() && args[i][0] != '-')
            input = args[i];
        else
            return Usage();
    }
    if (input.empty() || output.empty())
        return Usage();

    // The document's save takes only .zev names; --gzip packs under one.
    std::string extension = std::filesystem::path(output).extension().string();
    // The cast to unsigned char is needed because tolower is undefined for most negative values.
    // "OUT.ZEV" passes; "out.zev.gz" has the extension ".gz" and is refused.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".zev") {
        std::fprintf(stderr, "pellwick: save writes .zev documents, not '%s' (--gzip packs one under its .zev name)\n",
                     platform::EscapeControlBytes(output).c_str());
        return 2;
    }
    if (!ResolveOutputOf(output, {&input}))
        return 1;

    RefusingMessageSink sink;
    platform::MessageSink* previousSink = platform::SetMessageSink(&sink);
    int saved = 0;
    bool lost = false;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentInPlace(doc, input) && EditPreloader(doc, preloaderEdits)) {
            // Set either way: without --gzip, a document whose settings asked for compression is
            // saved uncompressed.
            doc.m_Settings.m_bSaveCompressed = gzip ? 1 : 0;
            saved = doc.OnSaveDocument(output);
            // A save that reported lost content is no success.
            lost = saved && (doc.m_SaveProblem || doc.m_WriteProblems);
        }
        SetDocumentHost(nullptr);
    }
    platform::SetMessageSink(previousSink);
    // The sink is a local object, so its tags can still be read after it was taken out of use.
    if (saved && !sink.UnknownTags().empty())
        std::fprintf(stderr, "pellwick: %s is saved without the %zu unknown tag%s passed over\n", output.c_str(),
                     sink.UnknownTags().size(), sink.UnknownTags().size() == 1 ? "" : "s");
    // The file exists at this point, yet the exit code is 1 so that a script notices the loss.
    if (lost) {
        std::fprintf(stderr, "pellwick: %s is written without what the problems above name\n", output.c_str());
        return 1;
    }
    return saved ? 0 : 1;
}

}  // namespace cli
