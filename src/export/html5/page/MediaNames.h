// The names under which media files stand in a page, and the test that
// keeps every copied file inside the page's folder.
#pragma once

#include <string>
#include <vector>

namespace html5 {

struct MediaNames {
    std::vector<std::string> renameFrom;
    std::vector<std::string> renameTo;
    // Set around one page whose media are copied flat into its folder.
    bool flatten = false;

    // The name of `path` in the page; `slashes` compares the table entries
    // with "\" read as "/".
    std::string GetHtml5MediaName(const std::string& path, bool slashes) const;
    // Numbered names for media outside the document folder whose file names
    // clash.
    void BuildHtml5MediaRenames(const std::vector<std::string>& paths);
};

// The file of this system a media path stored in the document names:
// absolute under the document's folder, in this system's form.
std::string MediaSource(const std::string& stored);

// Empty when `name` may be written below the page's folder; else why not
// (an absolute path, a drive, a ".." part, an empty name).
std::string MediaNameProblem(const std::string& name);

// The name from `folder` of the file a stored media path names, when the
// file lies below that folder; else empty. A page uses such a file where
// it lies instead of copying it below itself again.
std::string NameBelowFolder(const std::string& stored, const std::string& folder);

// The folder of the page being written, for the media names of its build
// (none outside one).
class ScopedPageFolder {
public:
    explicit ScopedPageFolder(std::string folder);
    ~ScopedPageFolder();
    ScopedPageFolder(const ScopedPageFolder&) = delete;
    ScopedPageFolder& operator=(const ScopedPageFolder&) = delete;
    static const std::string& Current();

private:
    std::string m_Previous;
};

// The names beside the page of media from outside its folder, given while
// one page and its script file are built: a file name another file of the
// page already has gets a numbered one, so that no copy takes another's
// place. A scope joins the one in force.
class ScopedFlatMediaNames {
public:
    ScopedFlatMediaNames();
    ~ScopedFlatMediaNames();
    ScopedFlatMediaNames(const ScopedFlatMediaNames&) = delete;
    ScopedFlatMediaNames& operator=(const ScopedFlatMediaNames&) = delete;
    // The flat name of the file `source`, whose own name is `fileName`
    // (that name outside a scope); empty when that name and all its 99
    // numbered forms are other files'.
    static std::string NameFor(const std::string& source, const std::string& fileName);
    // `name` is taken by the file `source` where it lies below the page.
    static void Claim(const std::string& source, const std::string& name);
};

}  // namespace html5
