/*
 * Works out the names under which media files lie beside an exported page, so that two different
 * files do not end up under one name. MediaNames does it with a rename table built in advance for
 * paths that start with "../". ScopedFlatMediaNames does it on demand: while at least one such
 * object lives, names are given out and remembered per source, and checked against the folder set
 * by ScopedPageFolder. That state is kept per thread, so the scopes and the calls that rely on
 * them must be on the same thread. MediaNameProblem refuses names that would lead out of the
 * page's folder.
 */
#include "export/html5/page/MediaNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "model/DocumentHost.h"
#include "platform/FileSystem.h"

namespace html5 {

namespace {

bool StartsUp(const std::string& path) { return path.rfind("../", 0) == 0 || path.rfind("..\\", 0) == 0; }

std::string FileName(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Names that differ only in case count as the same, because on a file system that ignores case one
// file would replace the other. The casts matter: tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// With `slashes` the backslashes of the table's paths are turned before comparing, for a `path`
// that already uses forward slashes. The first match counts; without one the bare file name is
// returned.
std::string MediaNames::GetHtml5MediaName(const std::string& path, bool slashes) const
{
    if (!flatten || !StartsUp(path))
        return path;
    for (std::size_t i = 0; i < renameFrom.size() && i < renameTo.size(); ++i) {
        std::string from = renameFrom[i];
        if (slashes)
            std::replace(from.begin(), from.end(), '\\', '/');
        if (from == path)
            return renameTo[i];
    }
    return FileName(path);
}

// The first of several equal file names stays as it is and the later ones are numbered:
// "../a/pic.png" keeps "pic.png" and "../b/pic.png" gets "pic_1.png".
void MediaNames::BuildHtml5MediaRenames(const std::vector<std::string>& paths)
{
    renameFrom.clear();
    renameTo.clear();
    std::vector<std::pair<std::string, std::string>> outside;
    for (const std::string& p : paths)
        if (StartsUp(p))
            outside.emplace_back(p, FileName(p));
    for (std::size_t i = 0; i < outside.size(); ++i) {
        for (std::size_t j = i + 1; j < outside.size(); ++j) {
            // The same path listed twice is one file and needs no second name; only different
            // paths with equal file names clash.
            if (!SameIgnoringCase(outside[i].second, outside[j].second) ||
                SameIgnoringCase(outside[i].first, outside[j].first))
                continue;
            const std::string& name = outside[i].second;
            const std::size_t dot = name.find_last_of('.');
            const std::string title = dot == std::string::npos ? name : name.substr(0, dot);
            const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
            for (int n = 1; n <= 99; ++n) {
                const std::string candidate = title + "_" + std::to_string(n) + ext;
                // A candidate must differ from the outside files' names, from the paths that are
                // kept as they are, and from the names given out so far.
                const bool taken =
                    std::any_of(outside.begin(), outside.end(),
                                [&](const auto& e) { return SameIgnoringCase(e.second, candidate); }) ||
                    std::any_of(paths.begin(), paths.end(), [&](const auto& p) { return SameIgnoringCase(p, candidate); }) ||
                    std::any_of(renameTo.begin(), renameTo.end(),
                                [&](const auto& r) { return SameIgnoringCase(r, candidate); });
                if (!taken) {
                    renameFrom.push_back(outside[j].first);
                    renameTo.push_back(candidate);
                    break;
                }
            }
        }
    }
}

std::string MediaSource(const std::string& stored)
{
    return platform::MapPath(GetDocumentHost().ResolvePath(stored)).string();
}

// An empty result means the file has no name below the folder. With the folder /out,
// /out/img/a.png gives "img/a.png", while /pics/a.png gives "../pics/a.png", which
// MediaNameProblem refuses. "." would be the folder itself.
std::string NameBelowFolder(const std::string& stored, const std::string& folder)
{
    namespace fs = std::filesystem;
    if (folder.empty() || stored.empty())
        return {};
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(MediaSource(stored), ec);
    if (ec || !file.is_absolute())
        return {};
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec)
        return {};
    const std::string name = file.lexically_relative(base).generic_string();
    return name != "." && MediaNameProblem(name).empty() ? name : std::string();
}

namespace {
thread_local std::string g_PageFolder;
}

// The former folder is kept and put back by the destructor, so scopes can be nested as long as
// they end in reverse order.
ScopedPageFolder::ScopedPageFolder(std::string folder) : m_Previous(std::move(g_PageFolder))
{
    g_PageFolder = std::move(folder);
}

ScopedPageFolder::~ScopedPageFolder() { g_PageFolder = std::move(m_Previous); }

const std::string& ScopedPageFolder::Current() { return g_PageFolder; }

namespace {

// `depth` counts the nested scopes; the names in `given` are shared by all of them and last until
// the outermost one ends.
struct FlatNames {
    int depth = 0;
    std::vector<std::pair<std::string, std::string>> given;  // source, name

    const std::string* Of(const std::string& source) const
    {
        for (const auto& [s, n] : given)
            if (s == source)
                return &n;
        return nullptr;
    }
    bool Taken(const std::string& name) const
    {
        return std::any_of(given.begin(), given.end(), [&](const auto& e) { return SameIgnoringCase(e.second, name); });
    }
};
thread_local FlatNames g_FlatNames;

// A file of the page's folder other than `source` stands at `name`: a copy
// there would take its place. One of the same bytes is a copy made before.
bool HeldByAnother(const std::string& name, const std::string& source)
{
    namespace fs = std::filesystem;
    const std::string& folder = ScopedPageFolder::Current();
    std::error_code ec;
    const fs::path there = fs::path(folder) / name;
    if (folder.empty() || !fs::exists(there, ec) || fs::equivalent(there, source, ec))
        return false;
    std::string held, own, problem;
    // A file that cannot be read counts as different, so in doubt the copy gets another name.
    return !platform::ReadRegularFile(there, held, 512u << 20, problem) ||
           !platform::ReadRegularFile(source, own, 512u << 20, problem) || held != own;
}

}  // namespace

ScopedFlatMediaNames::ScopedFlatMediaNames() { ++g_FlatNames.depth; }

ScopedFlatMediaNames::~ScopedFlatMediaNames()
{
    if (--g_FlatNames.depth == 0)
        g_FlatNames.given.clear();
}

// Outside any scope the name comes back unchanged. Inside, /a/pic.png gets "pic.png" and then
// /b/pic.png gets "pic_1.png"; asking again for a known source returns its first name. An empty
// result means no free name was found.
std::string ScopedFlatMediaNames::NameFor(const std::string& source, const std::string& fileName)
{
    FlatNames& names = g_FlatNames;
    if (names.depth == 0)
        return fileName;
    if (const std::string* known = names.Of(source))
        return *known;
    const auto taken = [&](const std::string& name) { return names.Taken(name) || HeldByAnother(name, source); };
    std::string name = fileName;
    if (taken(name)) {
        const std::size_t dot = fileName.find_last_of('.');
        const std::string title = dot == std::string::npos ? fileName : fileName.substr(0, dot);
        const std::string ext = dot == std::string::npos ? "" : fileName.substr(dot);
        // Empty marks that nothing is found yet and keeps the loop below going.
        name.clear();
        for (int n = 1; n <= 99 && name.empty(); ++n)
            if (const std::string candidate = title + "_" + std::to_string(n) + ext; !taken(candidate))
                name = candidate;
        // All 99 taken: a copy under any of them would replace another file.
        if (name.empty())
            return {};
    }
    names.given.emplace_back(source, name);
    return name;
}

// Records a name settled elsewhere, without testing whether it is taken; a source that already has
// one keeps it.
void ScopedFlatMediaNames::Claim(const std::string& source, const std::string& name)
{
    if (g_FlatNames.depth > 0 && !g_FlatNames.Of(source))
        g_FlatNames.given.emplace_back(source, name);
}

std::string MediaNameProblem(const std::string& name)
{
    if (name.empty())
        return "the media file has no name";
    // Refuses absolute paths and anything with a drive letter, "C:pic.png" included.
    if (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return "\"" + name + "\" is not inside the page's folder";
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Whole parts are compared: "img/../a.png" is refused, but "a..b.png" passes.
        if (part == "..")
            return "\"" + name + "\" would leave the page's folder";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

}  // namespace html5
