// The differential check: each document saved, exported by `pellwick
// export` to SWF and to HTML5 on both runtimes, its chosen frames drawn by
// `pellwick render`; Ruffle's picture of the SWF held at each frame and
// Chromium's picture of each page held there are compared with the drawing,
// and every button is pressed in both players. All documents of one run
// share one browser a player.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Described.h"

namespace differential {

enum class Runtime { Swf, CreateJs, Own };
constexpr Runtime kRuntimes[] = {Runtime::Swf, Runtime::CreateJs, Runtime::Own};
const char* RuntimeName(Runtime runtime);

// The least PSNR a player's picture has against `render`, in dB: the floor
// the page and movie picture tests hold pictures to.
constexpr double kLeastPsnr = 25.0;
// The least PSNR within the box of each object drawn: a box holds little
// but the object, so its figure falls far faster than the stage's when the
// object is drawn wrong.
constexpr double kLeastRegionPsnr = 20.0;

struct Difference {
    Difference(Runtime r, int f, std::string w) : runtime(r), frame(f), what(std::move(w)) {}
    Runtime runtime;
    int frame = -1;  // -1: the export or the page as a whole
    std::string what;
    // The other runtimes with a picture of the same moment, each with what
    // of this one's falls short against it (as a picture must agree with
    // `render`): the boxes' names, "" for the whole picture.
    std::map<Runtime, std::set<std::string>> shortAgainst;
    // Whether this picture agrees with `other`'s within the box `name`
    // (the whole picture where `name` is empty).
    bool AgreesWith(Runtime other, const std::string& name) const;
    // Boxes that fall short only where others overlap them that fall
    // short too or that a known difference names: the box's name, and theirs.
    std::map<std::string, std::vector<std::string>> shortWithin;
};

// A difference today's outputs are known to have: the runtime and the
// documents it shows in (an object of theirs it names).
struct Known {
    const char* name;
    Runtime runtime;
    std::function<bool(const Document&, const Object&)> names;
    // Set where the difference is known to be one the outputs share: it
    // explains only a box where the picture agrees with that runtime's.
    std::optional<Runtime> sharedWith = std::nullopt;
};
const std::vector<Known>& KnownDifferences();
// Whether a known difference names the document.
bool Names(const Known& known, const Document& document);

struct Verdict {
    std::vector<Difference> differences;
    // Differences of a runtime that no known difference explains.
    std::vector<Difference> Unexplained(const Document& document) const;
    bool Differs(Runtime runtime) const;
};

class Checker {
public:
    // Runs commands `jobs` at a time; writes everything below `folder`.
    Checker(std::filesystem::path folder, int jobs);
    // One verdict a document, in order; `tag` names their folders.
    std::vector<Verdict> Run(const std::vector<Document>& documents, const std::string& tag);
    // The folder of document `i` of the run `tag`, with its .zev files.
    std::filesystem::path FolderOf(const std::string& tag, std::size_t i) const;

private:
    std::filesystem::path m_Folder;
    int m_Jobs;
};

// The counts of a long run: documents with a kind (a kind of object or of
// tween) per runtime that held, differed as known, and differed otherwise.
struct Tally {
    struct Row {
        int held = 0, known = 0, unexplained = 0;
    };
    std::map<std::string, std::map<Runtime, Row>> rows;
    void Add(const Document& document, const Verdict& verdict);
    std::string Table() const;
    // {"kind": {"runtime": [held, known, unexplained]}}, for adding runs up.
    std::string Json() const;
};

}  // namespace differential
