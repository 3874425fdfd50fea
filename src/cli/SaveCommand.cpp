#include "cli/SaveCommand.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace cli {

namespace {

// Prints every message; a question is answered No, so that nothing the
// reader does not understand is passed over and then lost by the save.
class RefusingMessageSink : public CliMessageSink {
public:
    int Show(const platform::MessageRequest& request) override
    {
        const int answer = CliMessageSink::Show(request);
        return (request.flags & platform::MB_TYPEMASK) == platform::MB_YESNO ? platform::IDNO : answer;
    }
};

int Usage()
{
    std::fprintf(stderr, "usage: pellwick save IN.zev -o OUT.zev [--gzip]\n");
    return 2;
}

}  // namespace

int RunSave(const std::vector<std::string>& args)
{
    std::string input, output;
    bool gzip = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--gzip")
            gzip = true;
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
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentInPlace(doc, input)) {
            doc.m_SaveCompressed = gzip ? 1 : 0;
            saved = doc.OnSaveDocument(output);
        }
        SetDocumentHost(nullptr);
    }
    platform::SetMessageSink(previousSink);
    return saved ? 0 : 1;
}

}  // namespace cli
