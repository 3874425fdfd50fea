#include "cli/SaveCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "document/ZevDoc.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace cli {

namespace {

// Prints every message; a question is answered No, so that nothing the
// reader does not understand is passed over and then lost by the save.
class RefusingMessageSink : public platform::StderrMessageSink {
public:
    int Show(const platform::MessageRequest& request) override
    {
        const int answer = StderrMessageSink::Show(request);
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

    // The open makes the document's folder the working folder.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::absolute(output, error);
    if (error) {
        std::fprintf(stderr, "pellwick: %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }
    if (const std::string problem = platform::OutputProblem(target, {input}); !problem.empty()) {
        std::fprintf(stderr, "pellwick: cannot write %s: %s\n", output.c_str(), problem.c_str());
        return 1;
    }

    RefusingMessageSink sink;
    platform::MessageSink* previousSink = platform::SetMessageSink(&sink);
    int saved = 0;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (doc.OnOpenDocument(input)) {
            doc.m_SaveCompressed = gzip ? 1 : 0;
            saved = doc.OnSaveDocument(target);
        }
        SetDocumentHost(nullptr);
    }
    platform::SetMessageSink(previousSink);
    return saved ? 0 : 1;
}

}  // namespace cli
